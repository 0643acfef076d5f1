#include "desktop/register/TGefahrstoffkatasterForm.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/TLocaleRes.h"
#include "core/TNoLogging.h"
#include "desktop/base/RecordModel.h"
#include "desktop/base/TDBSpeedButton.h"
#include "desktop/common/ProgramPictures.h"
#include "desktop/preview/TAusgabeForm.h"
#include "desktop/register/TPlaetzeFrame.h"
#include "desktop/register/TSubstanzenFrame.h"
#include "desktop/tests/Artefacts.h"
#include "desktop/tests/DesktopFixture.h"
#include "desktop/tests/PreviewEnvironment.h"
#include "documents/instructions/TBaOutput.h"
#include "documents/lists/TGefahrstoffkatasterOutput.h"
#include "layout/ListRows.h"
#include "layout/TOutput.h"
#include "layout/tests/LayoutTestSupport.h"
#include "platform/dataset/TableFile.h"
#include "platform/dataset/TableView.h"
#include "platform/file/FileSizeLimit.h"
#include "platform/file/RegularFile.h"
#include "productdata/TPlaetzeModule.h"
#include "productdata/TStammdatenKundenModule.h"
#include "testsupport/TestPaths.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <set>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

namespace desktop {
namespace {

namespace dataset = platform::dataset;
using dataset::Value;

constexpr int kQuantities = 1;
constexpr int kAnweisungen = 2;

const std::filesystem::path kDelivery = testsupport::sampleDeliveryDir();

TEST(SelectionCondition, JoinsPlacesAndProductsWithEveryValueQuoted)
{
    EXPECT_EQ(SelectionCondition({"A", "B"}, {"4711"}),
              "(Platz = 'A' or Platz = 'B') and (Kennung = '4711')");
    EXPECT_EQ(SelectionCondition({}, {"4711"}), "(Kennung = '4711')");
    EXPECT_EQ(SelectionCondition({"O'Brien"}, {}), "(Platz = 'O''Brien')");
    EXPECT_EQ(SelectionCondition({}, {}), "");
}

TEST(RegisterFields, SplitsAtTabsAndReadsQuotedFields)
{
    EXPECT_EQ(RegisterFields("4711\tTestprodukt"), (std::vector<std::string>{"4711", "Testprodukt"}));
    EXPECT_EQ(RegisterFields("\"47\"\"11\"\t\"Name\tmit Tab\""),
              (std::vector<std::string>{"47\"11", "Name\tmit Tab"}));
    EXPECT_EQ(RegisterFields("nur eine Zeile"), (std::vector<std::string>{"nur eine Zeile"}));
}

// Local tables with the places A, B and O'Brien and a little stock, and a delivery folder with
// the sample's names and master tables and a "GK.csv".
class Gefahrstoffkataster : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-kataster-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(tables());
        std::filesystem::create_directories(delivery());
        auto locale = std::make_shared<core::TLocaleRes>();
        locale->SetLocale("de-DE");
        core::LocaleRes().set(locale);
        auto logging = std::make_shared<core::TNoLogging>();
        logging->SetModalDialogForm(dialog);
        core::Logging().set(logging);
        core::programmWerte().AktuellerAnschriftKurzname = "Nordhalde";

        write(productdata::kPlaceFile, productdata::PlaceFields(),
                  {{"A", Value{}, Value{}}, {"B", Value{}, Value{}}, {"O'Brien", Value{}, Value{}}});
        write(productdata::kStockFile, productdata::StockFields(),
                  {{"4711", "A", 2.0, "kg", std::int64_t{1}, std::int64_t{2}},
                   {"4711", "C", 1.0, "kg", Value{}, Value{}},
                   {"0815", "B", 1.0, "kg", Value{}, Value{}},
                   {"4711", "O'Brien", 500.0, "g", std::int64_t{1}, std::int64_t{1}},
                   {"4711", "O", 7.0, "g", std::int64_t{1}, std::int64_t{1}}});
        write(productdata::kAnweisungDatei, productdata::InstructionFields(), {});
        for (const char* file : {"Namen.cds", "Stamm.cds"})
            std::filesystem::copy_file(kDelivery / file, delivery() / file);
        // The delivery holds the products the stock keeps, so that only the rows at places the
        // places table lacks are marked.
        auto namen = dataset::readTable(delivery() / "Namen.cds");
        ASSERT_TRUE(namen.ok()) << namen.error();
        for (const char* kennung : {"4711", "0815"}) {
            std::vector<Value> zeile(namen->fieldCount());
            zeile[*namen->findField("Kennung")] = kennung;
            zeile[*namen->findField("IsoLocale")] = "de-DE";
            zeile[*namen->findField("Name")] = std::string("Testprodukt ") + kennung;
            ASSERT_TRUE(namen->appendRow(std::move(zeile)).ok());
        }
        ASSERT_TRUE(dataset::writeTable(*namen, delivery() / "Namen.cds").ok());
        std::ofstream(delivery() / "GK.csv") << "4711\tTestprodukt\r\nohne Tab\r\n";
    }
    void TearDown() override
    {
        core::programmWerte().AktuellerAnschriftKurzname.clear();
        core::Logging().reset();
        core::LocaleRes().reset();
        std::filesystem::remove_all(m_dir);
    }

    void write(std::string_view file, std::span<const dataset::Field> felder,
                   const std::vector<std::vector<Value>>& zeilen)
    {
        dataset::Table table(std::vector<dataset::Field>(felder.begin(), felder.end()));
        for (const auto& zeile : zeilen)
            ASSERT_TRUE(table.appendRow(zeile).ok());
        ASSERT_TRUE(dataset::writeTable(table, tables() / file).ok());
    }

    // The window over the local tables, with the fixture's delivery or another one.
    std::unique_ptr<TGefahrstoffkatasterForm> open(std::filesystem::path deliveryFolder = {})
    {
        RegisterServices services;
        services.places = std::make_unique<productdata::TPlaetzeModule>();
        services.places->TabellenSetzen(tables());
        services.deliveryFolder = deliveryFolder.empty() ? delivery() : deliveryFolder;
        services.statusMessage = [this](const std::string& line) { statusLines.push_back(line); };
        return std::make_unique<TGefahrstoffkatasterForm>(std::move(services));
    }

    // Two windows over the same tables, as two users have them: each adds with its own step,
    // "theirs" closes first without a word, then "mine", whose close names what the two made
    // together (`said`) as a notice: nothing failed.
    void closeTwoWriters(const std::function<void(TGefahrstoffkatasterForm&)>& addTheirs,
                         const std::function<void(TGefahrstoffkatasterForm&)>& addMine,
                         const std::string& said)
    {
        auto mine = open();
        auto theirs = open();
        addTheirs(*theirs);
        addMine(*mine);
        ASSERT_TRUE(theirs->close());
        EXPECT_TRUE(dialog->messages.empty());
        ASSERT_TRUE(mine->close());
        ASSERT_EQ(dialog->messages.size(), 1U);
        EXPECT_EQ(dialog->messages[0], said);
        EXPECT_EQ(dialog->types.back(), core::TMsgDlgType::mtInformation);
    }

    static void choose(QTreeWidget* tree, const std::vector<QString>& texte)
    {
        tree->clearSelection();
        for (const QString& text : texte) {
            const auto gefunden = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(gefunden.size(), 1) << text.toStdString();
            gefunden.front()->setSelected(true);
        }
    }

    // The tab-separated fields of an export line.
    static std::vector<std::string> fields(const std::string& line)
    {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            parts.push_back(line.substr(start, tab - start));
        parts.push_back(line.substr(start));
        return parts;
    }

    static std::vector<std::string> column(const RecordModel& source, const char* field)
    {
        std::vector<std::string> werte;
        for (int zeile = 0; zeile < source.rowCount(); ++zeile)
            werte.push_back(dataset::toText(source.values(zeile).at(*source.fieldIndex(field))));
        return werte;
    }

    // Shows the window active, so that keys reach its widgets, on a page.
    static void showOn(TGefahrstoffkatasterForm& form, int page)
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.GefahrstoffkatasterPageControl()->setCurrentIndex(page);
    }

    // Types the text into the cell's editor as the user does and closes it with Enter.
    static void type(TGefahrstoffkatasterForm& form, int row, const char* field,
                     const QString& text)
    {
        auto* grid = form.findChild<QTableView*>(QStringLiteral("BestandGrid"));
        ASSERT_NE(grid, nullptr);
        RecordModel& stock = form.BestandSource();
        const QModelIndex cell = stock.index(row, static_cast<int>(*stock.fieldIndex(field)));
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QWidget* editor = grid->indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits its text from the event loop
    }

    static void click(TGefahrstoffkatasterForm& form, const char* button)
    {
        form.findChild<QToolButton*>(QString::fromLatin1(button))->click();
    }

    // The visible rows of a local table as stored.
    std::vector<std::vector<std::string>> stored(std::string_view file) const
    {
        auto gelesen = dataset::readTable(tables() / file);
        EXPECT_TRUE(gelesen.ok()) << gelesen.error();
        std::vector<std::vector<std::string>> rows;
        for (const dataset::Row& row : gelesen ? gelesen->rows() : std::vector<dataset::Row>{}) {
            if (!row.visible())
                continue;
            rows.emplace_back();
            for (const Value& value : row.values.unpacked())
                rows.back().push_back(dataset::toText(value));
        }
        return rows;
    }

    std::filesystem::path tables() const { return m_dir / "lokal"; }
    std::filesystem::path delivery() const { return m_dir / "lieferung"; }

    std::shared_ptr<testing::RecordingDialog> dialog =
        std::make_shared<testing::RecordingDialog>();
    // The lines the window showed in the status bar.
    std::vector<std::string> statusLines;

private:
    std::filesystem::path m_dir;
};

TEST_F(Gefahrstoffkataster, TreeSelectionsFilterTheStockThroughQuotedValues)
{
    auto form = open();
    ASSERT_TRUE(form->Bereit());
    form->GefahrstoffkatasterPageControl()->setCurrentIndex(kQuantities);
    QTreeWidget* substanzen = form->SubstanzenFrame()->SubstanzenTree();
    QTreeWidget* places = form->PlaetzeFrame()->PlaetzeTree();

    choose(substanzen, {QStringLiteral("4711: Testprodukt*")});
    choose(places, {QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(form->BestandSource().view()->filter(),
              "(Platz = 'A' or Platz = 'B') and (Kennung = '4711')");
    EXPECT_EQ(column(form->BestandSource(), "Platz"), (std::vector<std::string>{"A"}));
    EXPECT_EQ(form->SubstanzButton()->text().toStdString(), "4711 (?)");

    choose(places, {QStringLiteral("O'Brien")});
    EXPECT_EQ(column(form->BestandSource(), "Platz"), (std::vector<std::string>{"O'Brien"}));
    EXPECT_EQ(form->MengenLabel()->text().toStdString(),
              "0.5 kg + 0 l + 0 m³"); // not the 7 g at "O"

    // Nothing selected in either tree shows every row.
    places->clearSelection();
    substanzen->clearSelection();
    EXPECT_EQ(form->BestandSource().rowCount(), 5);
    EXPECT_TRUE(dialog->messages.empty());
}

// Stock rows that cannot be right are marked and name what is wrong in the screen language, in
// their tooltip and, while current, under the grid: rows at the places C and O, which the places
// table lacks, and a row whose unit and counts are edited into ones the register cannot sum or
// believe.
TEST_F(Gefahrstoffkataster, StockRowsThatCannotBeRightAreMarkedAndSayWhy)
{
    auto form = open();
    ASSERT_TRUE(form->Bereit());
    form->GefahrstoffkatasterPageControl()->setCurrentIndex(kQuantities);
    form->PlaetzeFrame()->PlaetzeTree()->clearSelection();
    form->SubstanzenFrame()->SubstanzenTree()->clearSelection();
    RecordModel& stock = form->BestandSource();
    ASSERT_EQ(stock.rowCount(), 5);
    const std::vector<std::string> places = column(stock, "Platz");
    const auto row = [&](std::string_view place) {
        return static_cast<int>(std::ranges::find(places, place) - places.begin());
    };
    const std::string kNoPlace = "Platz.cds enth\u00E4lt keinen solchen Platz";
    for (const char* place : {"A", "B", "O'Brien"})
        EXPECT_EQ(stock.rowNote(row(place)), "") << place;
    for (const char* place : {"C", "O"}) {
        SCOPED_TRACE(place);
        EXPECT_EQ(stock.rowNote(row(place)), kNoPlace);
        EXPECT_EQ(stock.data(stock.index(row(place), 0), Qt::ToolTipRole).toString().toStdString(),
                  kNoPlace);
        EXPECT_NE(stock.data(stock.index(row(place), 0), Qt::BackgroundRole),
                  stock.data(stock.index(row("A"), 0), Qt::BackgroundRole));
    }
    ASSERT_TRUE(stock.gehZu(row("C")));
    EXPECT_EQ(form->BestandHinweisLabel()->text().toStdString(), kNoPlace);
    ASSERT_TRUE(stock.gehZu(row("A")));
    EXPECT_EQ(form->BestandHinweisLabel()->text().toStdString(), "");

    ASSERT_TRUE(stock.setValueText(row("A"), *stock.fieldIndex("GroesseEinheit"), Value{"Stk"}));
    ASSERT_TRUE(stock.setValueText(row("A"), *stock.fieldIndex("AnzDurchschnitt"), Value{"5"}));
    const std::string wrong =
        "die Einheit \u201EStk\u201C ist keine, die das Gefahrstoffkataster summiert (g, kg, t, "
        "ml, l, cc, ccm, cm\u00B3, m\u00B3); die durchschnittliche Anzahl der Gebinde 5 liegt "
        "\u00FCber dem Maximum 2";
    EXPECT_EQ(stock.rowNote(row("A")), wrong);
    EXPECT_EQ(form->BestandHinweisLabel()->text().toStdString(), wrong);
    EXPECT_TRUE(dialog->messages.empty());
}

// The window opens on the rows the register list lists, in German and in English: a row at
// "Keller 9", a place the places table lacks, is shown and counted and carries the note the list
// names it with; the stock of NC-9999, which the delivery and so the substance tree lack, is
// shown and counted too, marked with the words the list prints in its name's place; a row without a
// product, which the list passes over, is marked and not counted. Its totals are the list's: 3 x 1
// l + 2 x 1 l + 6 x 500 ml and 4 x 1 kg + 1 x 2 kg. Choosing a place narrows the rows and the
// totals; choosing the root again shows every row.
TEST_F(Gefahrstoffkataster, OpensOnTheRowsTheRegisterListListsWithItsNotesAndTotals)
{
    write(productdata::kPlaceFile, productdata::PlaceFields(),
          {{"S\u00E4ureschrank", Value{}, Value{}}, {"Labor 2.14", Value{}, Value{}}});
    const auto row = [](const char* kennung, const char* platz, double size, const char* unit,
                        std::int64_t average) {
        return std::vector<Value>{kennung, platz, size, unit, average, average * 2};
    };
    write(productdata::kStockFile, productdata::StockFields(),
          {row("NC-1002", "S\u00E4ureschrank", 1, "l", 3), row("NC-1002", "Keller 9", 1, "l", 2),
           row("NC-1003", "S\u00E4ureschrank", 1, "kg", 4),
           row("NC-1001", "Labor 2.14", 500, "ml", 6),
           row("NC-9999", "S\u00E4ureschrank", 2, "kg", 1), row("", "Labor 2.14", 5, "l", 1)});
    using Rows = std::set<std::pair<std::string, std::string>>;
    struct Case {
        const char* screen;
        std::string noPlace;
        std::string noProduct;
        // What the list says of the rows it doubts, in the log and in the preview's note.
        std::string kellerDoubt;
        std::string notHeldDoubt;
    };
    const Case cases[] = {
        {"de-DE", "Platz.cds enth\u00E4lt keinen solchen Platz", "kein Produkt angegeben",
         "Bestand.cds: Produkt NC-1002, Platz Keller 9: Platz.cds enth\u00E4lt keinen solchen "
         "Platz; die Zeile wird aufgef\u00FChrt, wie sie steht",
         "Bestand.cds: Produkt NC-9999, Platz S\u00E4ureschrank: die Lieferung enth\u00E4lt kein "
         "solches Produkt; sein Bestand wird ohne Name, Einstufung und WGK aufgef\u00FChrt, als "
         "ohne Daten gekennzeichnet"},
        {"en-GB", "Platz.cds holds no such place", "no product is given",
         "Bestand.cds: product NC-1002, place Keller 9: Platz.cds holds no such place; the row is "
         "listed as it stands",
         "Bestand.cds: product NC-9999, place S\u00E4ureschrank: the delivery holds no such "
         "product; its stock is listed without name, classification and WGK, marked as without "
         "data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        auto screen = std::make_shared<core::TLocaleRes>();
        screen->SetLocale(c.screen);
        core::LocaleRes().set(screen);

        // The list over the same tables, and what it names while its rows are collected.
        layout::test::MapSettings settings;
        documents::TGefahrstoffkatasterOutput list(&settings, kDelivery, tables());
        list.SetDruckLand(c.screen);
        layout::TOutput engine;
        engine.SetEinstellungen(&settings);
        list.SetAusgabe(&engine);
        std::vector<std::string> named;
        {
            const core::ReportedErrors errors;
            ASSERT_TRUE(layout::collectListRows(list));
            named = errors.errors();
        }
        list.SetAusgabe(nullptr);
        ASSERT_GT(list.CsvDaten.size(), 1U);
        const std::vector<std::string> header = fields(list.CsvDaten.front());
        const auto columnOf = [&](std::string_view title) {
            return static_cast<std::size_t>(std::ranges::find(header, title) - header.begin());
        };
        const std::size_t kennungColumn = columnOf(core::LocaleRes()->LoadStringKennungLang());
        const std::size_t placeColumn = columnOf(core::LocaleRes()->LoadString(757));
        ASSERT_LT(std::max(kennungColumn, placeColumn), header.size());
        const std::size_t nameColumn = columnOf(std::string(core::LocaleRes()->LoadString(790)));
        ASSERT_LT(nameColumn, header.size());
        Rows listed;
        std::string notHeldMark;
        for (std::size_t i = 1; i < list.CsvDaten.size(); ++i) {
            const std::vector<std::string> line = fields(list.CsvDaten[i]);
            listed.emplace(line.at(kennungColumn), line.at(placeColumn));
            if (line.at(kennungColumn) == "NC-9999")
                notHeldMark = line.at(nameColumn);
        }
        EXPECT_FALSE(notHeldMark.empty());

        auto form = open(kDelivery);
        ASSERT_TRUE(form->Bereit());
        form->GefahrstoffkatasterPageControl()->setCurrentIndex(kQuantities);
        RecordModel& stock = form->BestandSource();
        const std::vector<std::string> kennungen = column(stock, "Kennung");
        const std::vector<std::string> plaetze = column(stock, "Platz");
        Rows shown;
        int keller = -1;
        for (int i = 0; i < stock.rowCount(); ++i) {
            const std::string& kennung = kennungen.at(i);
            const std::string& platz = plaetze.at(i);
            if (kennung.empty()) {
                EXPECT_EQ(stock.rowNote(i), c.noProduct);
                continue;
            }
            shown.emplace(kennung, platz);
            if (platz == "Keller 9")
                keller = i;
            EXPECT_EQ(stock.rowNote(i) == notHeldMark, kennung == "NC-9999") << kennung;
        }
        EXPECT_EQ(shown, listed);
        EXPECT_EQ(stock.rowCount(), static_cast<int>(listed.size()) + 1);
        ASSERT_GE(keller, 0);
        EXPECT_EQ(stock.rowNote(keller), c.noPlace);
        for (const std::string& doubt : {c.kellerDoubt, c.notHeldDoubt})
            EXPECT_EQ(std::ranges::count(named, doubt), 1) << ::testing::PrintToString(named);

        // The list's preview says the same once, in its warning bar; a layout over fewer places
        // names only the doubts it still lists.
        {
            OutputFormServices services;
            services.settings = &settings;
            TAusgabeForm preview(services);
            auto owned = std::make_unique<documents::TGefahrstoffkatasterOutput>(
                &settings, kDelivery, tables());
            documents::TGefahrstoffkatasterOutput& previewed = *owned;
            previewed.SetDruckLand(c.screen);
            preview.SetInstructions(std::move(owned));
            ASSERT_TRUE(preview.BildschirmZeichnen());
            const QLabel* bar = preview.findChild<QLabel*>(QStringLiteral("WarnungLabel"));
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->text().toStdString(), c.kellerDoubt + "\n" + c.notHeldDoubt);
            preview.resize(1000, 500);
            saveArtefact(preview,
                         (std::string("register-list-doubts-") + c.screen + ".png").c_str());
            previewed.SetPlaetze("S\u00E4ureschrank");
            ASSERT_TRUE(preview.BildschirmZeichnen());
            EXPECT_EQ(bar->text().toStdString(), c.notHeldDoubt);
        }
        EXPECT_EQ(form->MengenLabel()->text().toStdString(), "6 kg + 8 l + 0 m\u00B3");

        choose(form->PlaetzeFrame()->PlaetzeTree(), {QStringLiteral("S\u00E4ureschrank")});
        EXPECT_EQ(column(stock, "Kennung"),
                  (std::vector<std::string>{"NC-1002", "NC-1003", "NC-9999"}));
        EXPECT_EQ(form->MengenLabel()->text().toStdString(), "6 kg + 3 l + 0 m\u00B3");
        // The root again: every row.
        choose(form->PlaetzeFrame()->PlaetzeTree(), {QStringLiteral("Nordhalde")});
        EXPECT_EQ(stock.rowCount(), static_cast<int>(listed.size()) + 1);
        form->resize(1000, 420);
        ASSERT_TRUE(stock.gehZu(keller));
        saveArtefact(*form, (std::string("register-window-") + c.screen + ".png").c_str());
        EXPECT_TRUE(dialog->messages.empty());
    }
}

TEST_F(Gefahrstoffkataster, SubstanceTreeListsGkEntriesAndCountsTheRoot)
{
    auto form = open();
    form->GefahrstoffkatasterPageControl()->setCurrentIndex(kQuantities);
    const TSubstanzenFrame& frame = *form->SubstanzenFrame();
    std::string kennung, land, name;
    ASSERT_TRUE(frame.AnzeigeZerlegen("ohne Tab*", kennung, land, name));
    EXPECT_EQ(kennung + "|" + land + "|" + name, "ohne Tab|?|ohne Tab");
    EXPECT_FALSE(frame.AnzeigeZerlegen("gibt es nicht", kennung, land, name));
    EXPECT_EQ(kennung + land + name, "");
    const int knoten = frame.SubstanzenTree()->topLevelItem(0)->childCount();
    EXPECT_EQ(frame.GetSelektionstitel(),
              std::to_string(knoten) + " " + std::string(core::LocaleRes()->LoadString(295)));
    EXPECT_EQ(frame.GetSelektierteTrees().size(), static_cast<std::size_t>(knoten));

    // The places page hides the substance tree and its button; back again they follow it.
    form->show();
    form->GefahrstoffkatasterPageControl()->setCurrentIndex(0);
    EXPECT_FALSE(form->SubstanzButton()->isVisible());
    EXPECT_FALSE(form->SubstanzenFrame()->isVisible());
    form->GefahrstoffkatasterPageControl()->setCurrentIndex(kQuantities);
    EXPECT_TRUE(form->SubstanzenFrame()->isVisible());
}

TEST_F(Gefahrstoffkataster, ANewStockRowTakesTheSelectionAndIsWrittenOnClosing)
{
    {
        auto form = open();
        form->GefahrstoffkatasterPageControl()->setCurrentIndex(kQuantities);
        choose(form->SubstanzenFrame()->SubstanzenTree(), {QStringLiteral("4711: Testprodukt*")});
        choose(form->PlaetzeFrame()->PlaetzeTree(), {QStringLiteral("B")});
        form->Einfuegen();
        RecordModel& stock = form->BestandSource();
        ASSERT_EQ(stock.rowCount(), 1);
        ASSERT_TRUE(stock.setValueText(0, *stock.fieldIndex("Groesse"), Value{"2.5"}).ok());
        dialog->answer = core::modal::mrYes; // keep the size not yet posted
        form->close();
        EXPECT_EQ(dialog->messages.size(), 1U);
    }
    auto gelesen = dataset::readTable(tables() / productdata::kStockFile);
    ASSERT_TRUE(gelesen.ok()) << gelesen.error();
    ASSERT_EQ(gelesen->visibleRowCount(), 6U);
    const auto& neu = gelesen->rows().back().values;
    EXPECT_EQ(dataset::toText(neu[0]), "4711");
    EXPECT_EQ(dataset::toText(neu[1]), "B");
    EXPECT_EQ(dataset::toText(neu[2]), "2.5");
}

// The user changes the average count at place A from 1 to 9 in the stock grid, typing into the
// cell's editor, and then cancels, posts, moves on or closes in each way the window offers.
// Cancel (the navigator's button or Escape) drops the change whether the editor is still open or
// not; post and moving to another row keep it; closing with it pending asks, and keeps it only
// on "Yes". Bestand.cds holds the change exactly when it was kept.
TEST_F(Gefahrstoffkataster, CancelDropsEveryEditNotYetPostedAndNothingCancelledIsWritten)
{
    enum class Then : std::uint8_t {
        CancelButton,
        Escape,
        PostButton,
        OtherRow,
        CloseYes,
        CloseNo,
        CloseStay
    };
    struct Case {
        const char* name;
        bool enter; // Enter closes the editor before the step; else it is still open
        Then then;
        bool kept;
    };
    const Case cases[] = {
        {"enter, cancel", true, Then::CancelButton, false},
        {"editor open, cancel", false, Then::CancelButton, false},
        {"enter, escape", true, Then::Escape, false},
        {"editor open, escape", false, Then::Escape, false},
        {"enter, post", true, Then::PostButton, true},
        {"editor open, post", false, Then::PostButton, true},
        {"enter, other row", true, Then::OtherRow, true},
        {"editor open, close, yes", false, Then::CloseYes, true},
        {"enter, close, no", true, Then::CloseNo, false},
        {"enter, close, cancel, then no", true, Then::CloseStay, false},
    };
    const auto storedAverageAtA = [&] {
        auto gelesen = dataset::readTable(tables() / productdata::kStockFile);
        EXPECT_TRUE(gelesen.ok()) << gelesen.error();
        for (const dataset::Row& row : gelesen->rows()) {
            if (dataset::toText(row.values[1]) == "A")
                return dataset::toText(row.values[4]);
        }
        return std::string("no row");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp(); // the fixture's tables again, the count at A 1
        auto form = open();
        ASSERT_TRUE(form->Bereit());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->GefahrstoffkatasterPageControl()->setCurrentIndex(kQuantities);
        RecordModel& stock = form->BestandSource();
        const int field = static_cast<int>(*stock.fieldIndex("AnzDurchschnitt"));
        const std::vector<std::string> places = column(stock, "Platz");
        const int a = static_cast<int>(std::ranges::find(places, "A") - places.begin());
        ASSERT_LT(a, stock.rowCount());
        auto* grid = form->findChild<QTableView*>(QStringLiteral("BestandGrid"));
        ASSERT_NE(grid, nullptr);
        const QModelIndex cell = stock.index(a, field);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QWidget* editor = grid->indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("9"));
        if (c.enter) {
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // the editor commits its text from the event loop
            EXPECT_EQ(stock.data(cell, Qt::DisplayRole).toString().toStdString(), "9");
            EXPECT_TRUE(stock.hasPendingEdit());
        }
        dialog->messages.clear();
        dialog->answer = core::modal::mrNo;
        switch (c.then) {
        case Then::CancelButton:
            form->findChild<QToolButton*>(QStringLiteral("Abbrechen"))->click();
            break;
        case Then::Escape:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        case Then::PostButton:
            form->findChild<QToolButton*>(QStringLiteral("Speichern"))->click();
            break;
        case Then::OtherRow:
            grid->setCurrentIndex(stock.index(a == 0 ? 1 : 0, field));
            break;
        case Then::CloseYes:
            dialog->answer = core::modal::mrYes;
            break;
        case Then::CloseNo:
            break;
        case Then::CloseStay:
            dialog->answer = core::modal::mrCancel;
            EXPECT_FALSE(form->close()); // the window stays, the change still pending
            EXPECT_TRUE(stock.hasPendingEdit());
            dialog->answer = core::modal::mrNo;
            break;
        }
        const bool closing =
            c.then == Then::CloseYes || c.then == Then::CloseNo || c.then == Then::CloseStay;
        if (!closing) {
            EXPECT_EQ(grid->indexWidget(cell), nullptr); // no editor left open
            EXPECT_FALSE(stock.hasPendingEdit());
            const std::vector<std::string> now = column(stock, "Platz");
            const int row = static_cast<int>(std::ranges::find(now, "A") - now.begin());
            EXPECT_EQ(dataset::toText(stock.values(row).at(static_cast<std::size_t>(field))),
                      c.kept ? "9" : "1");
        }
        EXPECT_TRUE(form->close());
        // Each close with the change pending asked once.
        EXPECT_EQ(dialog->messages.size(), !closing ? 0U : c.then == Then::CloseStay ? 2U : 1U);
        form.reset();
        EXPECT_EQ(storedAverageAtA(), c.kept ? "9" : "1");
    }
}

// The user adds a stock row (taking the chosen product and place) or a place with the navigator,
// fills it in or not, and then cancels, posts or closes. A new row or place is an edit like any
// other until posted: cancel and Escape take it out again, and closing asks about it when it was
// filled in. One nobody filled in is never written, whatever follows: Bestand.cds keeps its 5
// rows and Platz.cds its 3 places unless the new one was filled in and kept.
TEST_F(Gefahrstoffkataster, ANewRowOrPlaceWaitsUntilPostedAndOneNeverFilledInIsNeverWritten)
{
    enum class Then : std::uint8_t { CancelButton, Escape, PostButton, CloseYes, CloseNo };
    struct Case {
        const char* name;
        bool place; // a place on the places page; else a stock row
        bool filled;
        Then then;
        bool written;
    };
    const Case cases[] = {
        {"row, cancel", false, false, Then::CancelButton, false},
        {"row, escape", false, false, Then::Escape, false},
        {"row, post", false, false, Then::PostButton, false},
        {"row, close", false, false, Then::CloseYes, false},
        {"row filled in, cancel", false, true, Then::CancelButton, false},
        {"row filled in, escape", false, true, Then::Escape, false},
        {"row filled in, post", false, true, Then::PostButton, true},
        {"row filled in, close, yes", false, true, Then::CloseYes, true},
        {"row filled in, close, no", false, true, Then::CloseNo, false},
        {"place, cancel", true, false, Then::CancelButton, false},
        {"place, escape", true, false, Then::Escape, false},
        {"place, post", true, false, Then::PostButton, false},
        {"place, close", true, false, Then::CloseYes, false},
        {"place described, cancel", true, true, Then::CancelButton, false},
        {"place described, post", true, true, Then::PostButton, true},
        {"place described, close, yes", true, true, Then::CloseYes, true},
        {"place described, close, no", true, true, Then::CloseNo, false},
    };
    const std::string neuerPlatz(core::LocaleRes()->LoadString(230));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto form = open();
        ASSERT_TRUE(form->Bereit());
        showOn(*form, c.place ? 0 : kQuantities);
        if (!c.place)
            choose(form->SubstanzenFrame()->SubstanzenTree(),
                   {QStringLiteral("4711: Testprodukt*")});
        choose(form->PlaetzeFrame()->PlaetzeTree(), {QStringLiteral("B")});
        RecordModel& stock = form->BestandSource();
        const int rows = stock.rowCount();
        click(*form, "Einfuegen");
        QTreeWidget* tree = form->PlaetzeFrame()->PlaetzeTree();
        const auto placeShown = [&] {
            return !tree->findItems(QString::fromStdString(neuerPlatz),
                                    Qt::MatchExactly | Qt::MatchRecursive)
                        .isEmpty();
        };
        if (c.place) {
            EXPECT_TRUE(placeShown());
        } else {
            ASSERT_EQ(stock.rowCount(), rows + 1);
            EXPECT_TRUE(stock.inserting());
        }
        if (c.filled && c.place) {
            auto* memo = form->findChild<QWidget*>(QStringLiteral("Beschreibung"));
            ASSERT_NE(memo, nullptr);
            memo->setFocus();
            QTest::keyClicks(memo, QStringLiteral("Regal 4"));
        } else if (c.filled) {
            type(*form, stock.currentRow(), "Groesse", QStringLiteral("2.5"));
            EXPECT_TRUE(stock.hasEditToKeep());
        }
        dialog->messages.clear();
        dialog->answer = c.then == Then::CloseNo ? core::modal::mrNo : core::modal::mrYes;
        switch (c.then) {
        case Then::CancelButton:
            click(*form, "Abbrechen");
            break;
        case Then::Escape:
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        case Then::PostButton:
            click(*form, "Speichern");
            break;
        case Then::CloseYes:
        case Then::CloseNo:
            break;
        }
        const bool closing = c.then == Then::CloseYes || c.then == Then::CloseNo;
        if (!closing) {
            EXPECT_FALSE(stock.hasPendingEdit());
            EXPECT_EQ(stock.rowCount(), rows + (c.written && !c.place ? 1 : 0));
            EXPECT_EQ(placeShown(), c.written && c.place);
        }
        EXPECT_TRUE(form->close());
        // Closing asked only about a new row or place filled in and not yet posted.
        EXPECT_EQ(dialog->messages.size(), closing && c.filled ? 1U : 0U);
        form.reset();
        EXPECT_EQ(stored(productdata::kStockFile).size(), c.written && !c.place ? 6U : 5U);
        const auto places = stored(productdata::kPlaceFile);
        EXPECT_EQ(places.size(), c.written && c.place ? 4U : 3U);
        if (c.written && c.place) {
            EXPECT_EQ(places.back().front(), neuerPlatz);
            EXPECT_EQ(places.back().back(), "Regal 4");
        }
    }
}

// ➕ on the places page with B chosen makes the pending "Neuer Platz" below B the tree's current
// item, so that the next command acts on it: 🗑 and Delete take it out again, F2 opens its name
// for editing and a name typed there is written, and a second ➕ adds below B again, not below
// the root.
TEST_F(Gefahrstoffkataster, AfterANewPlaceEveryCommandActsOnIt)
{
    enum class Then : std::uint8_t { DeleteButton, DeleteKey, F2, PlusAgain };
    struct Case {
        const char* name;
        Then then;
        std::vector<std::string> placesAfter; // Platz.cds after closing
    };
    const Case cases[] = {
        {"🗑", Then::DeleteButton, {"A", "B", "O'Brien"}},
        {"Delete", Then::DeleteKey, {"A", "B", "O'Brien"}},
        {"F2, a name typed", Then::F2, {"A", "B", "O'Brien", "Regal 9"}},
        {"➕ again", Then::PlusAgain, {"A", "B", "O'Brien"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto form = open();
        ASSERT_TRUE(form->Bereit());
        showOn(*form, 0);
        QTreeWidget* tree = form->PlaetzeFrame()->PlaetzeTree();
        choose(tree, {QStringLiteral("B")});
        tree->setCurrentItem(tree->selectedItems().front());
        click(*form, "Einfuegen");
        const QString neuerPlatz =
            QString::fromStdString(std::string(core::LocaleRes()->LoadString(230)));
        ASSERT_NE(tree->currentItem(), nullptr);
        EXPECT_EQ(tree->currentItem()->text(0), neuerPlatz);
        EXPECT_EQ(tree->currentItem()->parent()->text(0), QStringLiteral("B"));
        dialog->messages.clear();
        switch (c.then) {
        case Then::DeleteButton:
            click(*form, "Loeschen");
            break;
        case Then::DeleteKey:
            QTest::keyClick(tree, Qt::Key_Delete);
            break;
        case Then::F2: {
            QTest::keyClick(tree, Qt::Key_F2);
            QWidget* editor = tree->indexWidget(tree->currentIndex());
            ASSERT_NE(editor, nullptr) << "F2 opened no editor on the new place";
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QStringLiteral("Regal 9"));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            break;
        }
        case Then::PlusAgain:
            click(*form, "Einfuegen");
            ASSERT_NE(tree->currentItem(), nullptr);
            EXPECT_EQ(tree->currentItem()->text(0), neuerPlatz);
            EXPECT_EQ(tree->currentItem()->parent()->text(0), QStringLiteral("B"));
            break;
        }
        const auto named = tree->findItems(neuerPlatz, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(named.size(), c.then == Then::PlusAgain ? 1 : 0);
        EXPECT_TRUE(dialog->messages.empty()) << dialog->messages.front();
        EXPECT_TRUE(form->close());
        form.reset();
        std::vector<std::string> places;
        for (const auto& row : stored(productdata::kPlaceFile))
            places.push_back(row.front());
        std::ranges::sort(places);
        EXPECT_EQ(places, c.placesAfter);
    }
}

// On the German screen the window speaks German: a refused place name and a refused number in a
// cell say what is wrong in the screen language, and ✓ on a new row nobody filled in says in the
// status line that the row was not kept.
TEST_F(Gefahrstoffkataster, MessagesComeInTheScreenLanguage)
{
    auto form = open();
    ASSERT_TRUE(form->Bereit());
    showOn(*form, kQuantities);
    RecordModel& stock = form->BestandSource();
    const std::vector<std::string> places = column(stock, "Platz");
    const int a = static_cast<int>(std::ranges::find(places, "A") - places.begin());
    struct Case {
        const char* field;
        const char* typed;
        std::string said;
    };
    const Case cases[] = {
        {"Groesse", "zwei", "Gebindegr\u00F6\u00DFe: \u201Ezwei\u201C ist keine Zahl"},
        {"AnzMaximal", "2,5", "Menge Maximum: \u201E2,5\u201C ist keine Zahl"},
        {"AnzMaximal", "2.5", "Menge Maximum: \u201E2.5\u201C ist keine ganze Zahl"},
        {"GroesseEinheit", "Kilogramm-Fass", "Einheit: \u201EKilogramm-Fass\u201C ist l\u00E4nger "
                                             "als die 11 Zeichen, die das Feld aufnimmt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog->messages.clear();
        type(*form, a, c.field, QString::fromUtf8(c.typed));
        ASSERT_EQ(dialog->messages.size(), 1U);
        EXPECT_EQ(dialog->messages[0], c.said);
    }
    click(*form, "Abbrechen");

    dialog->messages.clear();
    click(*form, "Einfuegen");
    ASSERT_TRUE(stock.inserting());
    click(*form, "Speichern");
    EXPECT_FALSE(stock.inserting());
    EXPECT_TRUE(dialog->messages.empty());
    EXPECT_EQ(statusLines, std::vector<std::string>{
                               "Die neue Zeile wurde nicht \u00FCbernommen: Es war nichts in ihr "
                               "eingetragen."});
    EXPECT_TRUE(form->close());
    form.reset();
    EXPECT_EQ(stored(productdata::kStockFile).size(), 5U);

    // A place of the name a new place gets stands already.
    write(productdata::kPlaceFile, productdata::PlaceFields(),
          {{"A", Value{}, Value{}}, {"Neuer Platz", Value{}, Value{}}});
    form = open();
    showOn(*form, 0);
    click(*form, "Einfuegen");
    ASSERT_EQ(dialog->messages.size(), 1U);
    EXPECT_EQ(dialog->messages[0], "ein Platz namens \u201ENeuer Platz\u201C besteht schon");
}

// The tables are written before the window goes. A stock file the other user removed is no
// clash: this user's table is written. One that cannot be read back, or a write that fails, keeps
// the window open with its change and says why in the screen language, naming the file with the
// system's own text quoted; the user may repair it and close again, or choose to leave the change.
TEST_F(Gefahrstoffkataster, AFailedSaveKeepsTheWindowWithItsChangeUnlessTheUserLeavesIt)
{
    enum class Damage : std::uint8_t { Removed, Unreadable, LinkInACircle, FileSizeLimit };
    struct Case {
        const char* name;
        Damage damage;
        bool leave; // the user chooses to close and drop the change
    };
    const Case cases[] = {
        {"removed", Damage::Removed, false},
        {"unreadable, repaired, closed again", Damage::Unreadable, false},
        {"unreadable, change left", Damage::Unreadable, true},
        {"a link round in a circle, repaired, closed again", Damage::LinkInACircle, false},
        {"beyond the file-size limit, lifted, closed again", Damage::FileSizeLimit, false},
    };
    const auto averageAtA = [&] {
        for (const auto& row : stored(productdata::kStockFile)) {
            if (row.at(1) == "A")
                return row.at(4);
        }
        return std::string("no row");
    };
    platform::letWritesFailAtFileSizeLimit();
    rlimit unlimited{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto form = open();
        ASSERT_TRUE(form->Bereit());
        showOn(*form, kQuantities);
        RecordModel& stock = form->BestandSource();
        const std::vector<std::string> places = column(stock, "Platz");
        const int a = static_cast<int>(std::ranges::find(places, "A") - places.begin());
        type(*form, a, "AnzDurchschnitt", QStringLiteral("9"));
        click(*form, "Speichern");
        ASSERT_FALSE(stock.hasPendingEdit());
        const std::filesystem::path file = tables() / productdata::kStockFile;
        const auto original = stored(productdata::kStockFile);
        std::string reason; // what the question says went wrong
        switch (c.damage) {
        case Damage::Removed:
            std::filesystem::remove(file);
            break;
        case Damage::Unreadable:
            std::ofstream(file, std::ios::trunc) << "kein Paket";
            reason = core::screenMessage(22, {file.string()});
            break;
        case Damage::LinkInACircle:
            std::filesystem::remove(file);
            std::filesystem::create_symlink(productdata::kStockFile, file);
            reason = core::screenMessage(19, {file.string(), platform::systemError(ELOOP)});
            break;
        case Damage::FileSizeLimit: {
            rlimit small = unlimited;
            small.rlim_cur = 16;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
            reason = core::screenMessage(14, {file.string(), platform::systemError(EFBIG)});
            break;
        }
        }
        dialog->messages.clear();
        if (c.damage == Damage::Removed) {
            EXPECT_TRUE(form->close());
            EXPECT_TRUE(dialog->messages.empty());
            EXPECT_EQ(stored(productdata::kStockFile).size(), original.size());
            EXPECT_EQ(averageAtA(), "9");
            continue;
        }
        dialog->answer = c.leave ? core::modal::mrYes : core::modal::mrNo;
        EXPECT_EQ(form->close(), c.leave);
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        ASSERT_EQ(dialog->messages.size(), 1U);
        // Enter keeps the window and the change: only a deliberate "Yes" drops it.
        EXPECT_EQ(dialog->defaults.back(), core::TMsgDlgBtn::mbNo);
        EXPECT_EQ(dialog->messages[0], core::screenMessage(706, {reason}));
        EXPECT_EQ(dialog->messages[0].find("cannot"), std::string::npos) << "English words";
        if (c.damage == Damage::Unreadable) {
            std::ifstream junk(file);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(junk), {}), "kein Paket");
        }
        if (c.leave)
            continue;
        // The window stays with the change; repaired, the file takes it on the next close.
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(dataset::toText(stock.values(a).at(*stock.fieldIndex("AnzDurchschnitt"))), "9");
        std::filesystem::remove(file);
        write(productdata::kStockFile, productdata::StockFields(),
              {{"4711", "A", 2.0, "kg", std::int64_t{1}, std::int64_t{2}}});
        EXPECT_TRUE(form->close());
        EXPECT_EQ(dialog->messages.size(), 1U);
        EXPECT_EQ(averageAtA(), "9");
    }
}

// Two users each add stock of product 4711 at place B in 1 kg packages, and one window adds a
// second row of 4711 at A in 2 kg packages, which the tables hold already. Every row is kept and
// counted, and nothing is silent: the save names the twin to the user that made it, the window
// marks both rows, and the printed register names them among its doubts.
TEST_F(Gefahrstoffkataster, TwinStockRowsAreKeptAndNamedByTheSaveTheWindowAndTheRegister)
{
    const auto addStock = [&](TGefahrstoffkatasterForm& form, const char* place,
                              const char* size, const char* average) {
        showOn(form, kQuantities);
        choose(form.SubstanzenFrame()->SubstanzenTree(), {QStringLiteral("4711: Testprodukt*")});
        choose(form.PlaetzeFrame()->PlaetzeTree(), {QString::fromLatin1(place)});
        click(form, "Einfuegen");
        const int row = form.BestandSource().currentRow();
        type(form, row, "Groesse", QString::fromLatin1(size));
        type(form, row, "GroesseEinheit", QStringLiteral("kg"));
        type(form, row, "AnzDurchschnitt", QString::fromLatin1(average));
        click(form, "Speichern");
    };
    const std::string twinNote = core::screenMessage(707, {"1", "kg"});
    closeTwoWriters([&](TGefahrstoffkatasterForm& form) { addStock(form, "B", "1", "3"); },
                    [&](TGefahrstoffkatasterForm& form) { addStock(form, "B", "1", "1"); },
                    core::screenMessage(710, {productdata::kStockFile, "4711 / B / 1 kg"}));
    {
        dialog->messages.clear();
        auto form = open();
        addStock(*form, "A", "2", "5");
        form->PlaetzeFrame()->PlaetzeTree()->clearSelection();
        form->SubstanzenFrame()->SubstanzenTree()->clearSelection();
        RecordModel& stock = form->BestandSource();
        int marked = 0;
        for (int row = 0; row < stock.rowCount(); ++row)
            marked += stock.rowNote(row).find(core::screenMessage(707, {"", ""}).substr(0, 12)) !=
                              std::string::npos
                          ? 1
                          : 0;
        EXPECT_EQ(marked, 4); // both rows at A and both at B
        ASSERT_TRUE(form->close());
        ASSERT_EQ(dialog->messages.size(), 1U);
        EXPECT_EQ(dialog->messages[0],
                  core::screenMessage(710, {productdata::kStockFile, "4711 / A / 2 kg"}));
    }
    const auto rows = stored(productdata::kStockFile);
    for (const char* place : {"A", "B"}) {
        EXPECT_EQ(std::ranges::count_if(
                      rows, [&](const auto& row) { return row[0] == "4711" && row[1] == place; }),
                  2)
            << place;
    }

    layout::test::MapSettings settings;
    documents::TGefahrstoffkatasterOutput list(&settings, kDelivery, tables());
    list.SetDruckLand("de-DE");
    layout::TOutput engine;
    engine.SetEinstellungen(&settings);
    list.SetAusgabe(&engine);
    std::vector<std::string> named;
    {
        const core::ReportedErrors errors;
        ASSERT_TRUE(layout::collectListRows(list));
        named = errors.errors();
    }
    const std::string doubtAtB = std::string(productdata::kStockFile) + ": " +
                                 core::screenMessage(1002, {"4711", "B", twinNote});
    EXPECT_EQ(std::ranges::count(named, doubtAtB), 2) << ::testing::PrintToString(named);
    EXPECT_NE(engine.GetHint().find(doubtAtB), std::string::npos) << engine.GetHint();
    list.SetAusgabe(nullptr);
}

// An instruction is one per product, language and place. ➕ with NC-1001 (de) and a place where
// it has one, a sign toggled, ✓; or a stored row moved onto that place: the window refuses the
// post in the screen language, naming and marking the row that holds the key, and keeps the edit
// until the user changes or drops it. Another place is taken, and so is a sign changed in one of
// twins already stored, which keeps its key. Anweisung.cds gets the row exactly when it was
// taken.
TEST_F(Gefahrstoffkataster, AnInstructionWhoseProductLanguageAndPlaceStandIsRefused)
{
    struct Case {
        const char* name;
        const char* place; // the place chosen for ➕; nullptr: a stored row is edited
        const char* editAt; // the stored row's place
        const char* field;
        const char* value;
        bool refused;
    };
    const Case cases[] = {
        {"new at A, where one stands", "A", nullptr, nullptr, nullptr, true},
        {"new at O'Brien", "O'Brien", nullptr, nullptr, nullptr, false},
        {"the row at B moved to A", nullptr, "B", "Platz", "A", true},
        {"a sign of a stored twin at C", nullptr, "C", "VerbotNaehe", "J", false},
    };
    const auto instruction = [](const char* platz) {
        std::vector<Value> row(productdata::InstructionFields().size());
        row[0] = "NC-1001";
        row[1] = "de-";
        row[2] = platz;
        return row;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        write(productdata::kAnweisungDatei, productdata::InstructionFields(),
              {instruction("A"), instruction("B"), instruction("C"), instruction("C")});
        auto form = open();
        ASSERT_TRUE(form->Bereit());
        showOn(*form, kAnweisungen);
        RecordModel& source = form->AnweisungSource();
        QTreeWidget* places = form->PlaetzeFrame()->PlaetzeTree();
        if (c.place != nullptr) {
            choose(form->SubstanzenFrame()->SubstanzenTree(),
                   {QStringLiteral("NC-1001 (de-DE):  Aceton")});
            choose(places, {QString::fromUtf8(c.place)});
            click(*form, "Einfuegen");
            form->Zeichenbuttons()[0]->click();
        } else {
            places->clearSelection();
            form->SubstanzenFrame()->SubstanzenTree()->clearSelection();
            const std::vector<std::string> plaetze = column(source, "Platz");
            const int row =
                static_cast<int>(std::ranges::find(plaetze, c.editAt) - plaetze.begin());
            ASSERT_TRUE(source.setValueText(row, *source.fieldIndex(c.field), Value{c.value}));
        }
        dialog->messages.clear();
        click(*form, "Speichern");
        QCoreApplication::processEvents(); // the holder is marked once the refusal is told
        if (c.refused) {
            const std::vector<std::string> plaetze = column(source, "Platz");
            int holder = -1;
            for (int row = 0; row < source.rowCount(); ++row) {
                if (plaetze[row] == "A" && row != source.currentRow())
                    holder = row;
            }
            ASSERT_GE(holder, 0);
            ASSERT_EQ(dialog->messages.size(), 1U);
            const std::string marked = core::screenMessage(64, {std::to_string(holder + 1)});
            EXPECT_EQ(dialog->messages[0],
                      core::screenMessage(31, {"NC-1001", "de-", "A", marked}));
            EXPECT_EQ(dialog->messages[0].rfind(
                          "F\u00FCr Produkt NC-1001, Sprache de- und Platz A besteht schon eine "
                          "Betriebsanweisung (Zeile " + std::to_string(holder + 1) +
                              ", jetzt markiert).",
                          0),
                      0U)
                << dialog->messages[0];
            EXPECT_TRUE(source.hasPendingEdit());
            auto* grid = form->findChild<QTableView*>(QStringLiteral("AnweisungGrid"));
            EXPECT_TRUE(grid->selectionModel()->isRowSelected(holder, {}));
        } else {
            EXPECT_TRUE(dialog->messages.empty()) << dialog->messages.front();
            EXPECT_FALSE(source.hasPendingEdit());
        }
        dialog->answer = core::modal::mrNo; // closing drops a refused edit
        EXPECT_TRUE(form->close());
        form.reset();
        const auto rows = stored(productdata::kAnweisungDatei);
        EXPECT_EQ(rows.size(), c.refused || c.place == nullptr ? 4U : 5U);
        EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row.at(2) == "A"; }),
                  1);
    }
}

// Two users each add the instruction of NC-1001 (de) at place B, each toggling another sign.
// Both rows are kept; the second save names the key as a notice (nothing failed), and the window
// marks both rows.
TEST_F(Gefahrstoffkataster, TwinInstructionsOfTwoUsersAreNamedAsANoticeAndMarked)
{
    const auto addAtB = [&](TGefahrstoffkatasterForm& form, std::size_t sign) {
        showOn(form, kAnweisungen);
        choose(form.SubstanzenFrame()->SubstanzenTree(),
               {QStringLiteral("NC-1001 (de-DE):  Aceton")});
        choose(form.PlaetzeFrame()->PlaetzeTree(), {QStringLiteral("B")});
        click(form, "Einfuegen");
        form.Zeichenbuttons()[sign]->click();
        click(form, "Speichern");
        EXPECT_FALSE(form.AnweisungSource().hasPendingEdit());
    };
    closeTwoWriters([&](TGefahrstoffkatasterForm& form) { addAtB(form, 0); },
                    [&](TGefahrstoffkatasterForm& form) { addAtB(form, 1); },
                    core::screenMessage(32, {productdata::kAnweisungDatei, "NC-1001 / de- / B"}));
    EXPECT_EQ(stored(productdata::kAnweisungDatei).size(), 2U);
    auto form = open();
    showOn(*form, kAnweisungen);
    form->PlaetzeFrame()->PlaetzeTree()->clearSelection();
    form->SubstanzenFrame()->SubstanzenTree()->clearSelection();
    RecordModel& source = form->AnweisungSource();
    ASSERT_EQ(source.rowCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(source.rowNote(row), core::screenMessage(33)) << row;
}

// The operating instructions of a place whose instruction stands twice (1 and 3 in the file)
// print the first and say so in the preview's warning bar, naming both rows.
TEST_F(Gefahrstoffkataster, APreviewOverTwinInstructionsNamesBothRowsInItsWarningBar)
{
    std::vector<Value> first(productdata::InstructionFields().size());
    first[0] = "NC-1001";
    first[1] = "de-";
    first[2] = "A";
    std::vector<Value> other = first;
    other[2] = "B";
    write(productdata::kAnweisungDatei, productdata::InstructionFields(), {first, other, first});
    PreviewEnvironment u;
    auto ba = std::make_unique<documents::TBaOutput>(&u.settings);
    ba->SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    auto places = std::make_unique<productdata::TPlaetzeModule>();
    places->TabellenSetzen(tables());
    ba->SetPlaetzeModule(std::move(places));
    ASSERT_TRUE(ba->SetGeltungsbereich("A"));
    auto pictures = openProgramPictures();
    OutputFormServices services = u.services;
    services.pictures = pictures.get();
    TAusgabeForm preview(services);
    preview.SetInstructions(std::move(ba));
    ASSERT_TRUE(preview.BildschirmZeichnen());
    const QLabel* bar = preview.findChild<QLabel*>(QStringLiteral("WarnungLabel"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text().toStdString(),
              core::screenMessage(34, {"Anweisung.cds", "2", "NC-1001", "de-", "A", "1, 3", "1"}));
    preview.resize(1000, 500);
    saveArtefact(preview, "instructions-twin-warning.png");
}

TEST_F(Gefahrstoffkataster, ANewInstructionCopiesTheProductsSigns)
{
    auto form = open();
    form->GefahrstoffkatasterPageControl()->setCurrentIndex(kAnweisungen);
    choose(form->SubstanzenFrame()->SubstanzenTree(),
            {QStringLiteral("NC-1001 (de-DE):  Aceton")});
    choose(form->PlaetzeFrame()->PlaetzeTree(), {QStringLiteral("A")});
    form->Einfuegen();
    RecordModel& instruction = form->AnweisungSource();
    ASSERT_EQ(instruction.rowCount(), 1);
    auto text = [&](const char* field) {
        return dataset::toText(instruction.values(0).at(*instruction.fieldIndex(field)));
    };
    EXPECT_EQ(text("Kennung"), "NC-1001");
    EXPECT_EQ(text("Land"), "de-");
    EXPECT_EQ(text("Platz"), "A");

    productdata::TStammdatenKundenModule master;
    master.TabellenSetzen(kDelivery);
    auto zeilen = master.ZeilenZumSchluessel(productdata::TStammdatenKundenModule::Tabelle::Stamm,
                                            {Value{"NC-1001"}, Value{"de-DE"}});
    ASSERT_TRUE(zeilen.ok() && !zeilen->empty());
    const auto& tabelle = master.table(productdata::TStammdatenKundenModule::Tabelle::Stamm);
    int gesetzt = 0;
    for (TDBSpeedButton* knopf : form->Zeichenbuttons()) {
        const auto& value =
            tabelle.rows()[zeilen->front()].values.at(*tabelle.findField(knopf->DataField));
        EXPECT_EQ(text(knopf->DataField.c_str()), dataset::toText(value)) << knopf->DataField;
        EXPECT_EQ(knopf->isChecked(), dataset::toText(value) == "J") << knopf->DataField;
        gesetzt += knopf->isChecked() ? 1 : 0;
        EXPECT_FALSE(knopf->icon().isNull()) << knopf->DataField;
    }
    EXPECT_GT(gesetzt, 0);

    // A click toggles the flag in the record.
    TDBSpeedButton* nearness = form->Zeichenbuttons()[0];
    const bool vorher = nearness->isChecked();
    nearness->click();
    EXPECT_EQ(text("VerbotNaehe"), vorher ? "N" : "J");
}

// The general sentence says what to do; the reason in brackets names the file and what is wrong.
TEST_F(Gefahrstoffkataster, UnreadableLocalTablesShowPhrase44WithTheReasonAndCloseTheWindow)
{
    std::ofstream(tables() / productdata::kPlaceFile, std::ios::trunc) << "kein Paket";
    QWidget window;
    auto form = open();
    form->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TGefahrstoffkatasterForm> pointer = form.release();
    pointer->show();
    EXPECT_FALSE(pointer->Bereit());
    ASSERT_EQ(dialog->messages.size(), 1U);
    EXPECT_EQ(dialog->messages[0], std::string(core::LocaleRes()->LoadString(44)) + "\n(" +
                                       (tables() / productdata::kPlaceFile).string() +
                                       ": neither a binary nor an XML data packet)");
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pointer.isNull());
}

} // namespace
} // namespace desktop
