#include "desktop/base/TDatenFrame.h"

#include "core/Logging.h"
#include "core/TNoLogging.h"
#include "desktop/base/RestrictionCondition.h"
#include "desktop/base/RecordModel.h"
#include "desktop/base/TSQLUtil.h"
#include "desktop/tests/DesktopFixture.h"
#include "platform/dataset/TableView.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace desktop {
namespace {

namespace dataset = platform::dataset;
using dataset::FieldType;
using dataset::Value;

TEST(RestrictionCondition, BuildsOneQuotedConditionPerFieldType)
{
    struct Fall {
        dataset::Field feld;
        const char* text;
        const char* condition;
    };
    const Fall faelle[] = {
        {dataset::makeField("Name", FieldType::WideString, 40), "abc",
         "Upper(Name) like Upper('%abc%')"},
        {dataset::makeField("Name", FieldType::String, 40), "a%c", "Upper(Name) like Upper('a%c')"},
        {dataset::makeField("Name", FieldType::String, 40), "O'Neil",
         "Upper(Name) like Upper('%O''Neil%')"},
        {dataset::makeField("Name", FieldType::String, 40), "%", "(not Name is null)"},
        {dataset::makeField("Name", FieldType::String, 40), "-%", "(Name = '' or Name is null)"},
        {dataset::makeField("Notiz", FieldType::WideMemo), "x')or(1=1", "Upper(Notiz) like Upper('%x'')or(1=1%')"},
        {dataset::makeField("Menge", FieldType::Float), "2,5", "Menge = 2.5"},
        {dataset::makeField("Menge", FieldType::Float), "2.5", "Menge = 2.5"},
        {dataset::makeField("Menge", FieldType::Float), "%", "(not Menge is null)"},
        {dataset::makeField("Anzahl", FieldType::Int32), "-%", "(Anzahl is null)"},
        {dataset::makeField("Anzahl", FieldType::Int32), "12", "Anzahl = 12"},
        {dataset::makeField("Zeit", FieldType::DateTime), "%", "not Zeit is null"},
        {dataset::makeField("Zeit", FieldType::DateTime), "-%", "Zeit is null"},
        {dataset::makeField("Zeit", FieldType::DateTime), "2026-01-02", "Zeit = '2026-01-02'"},
        {dataset::makeField("Zeit", FieldType::DateTime), "1' or '1", "Zeit = '1'' or ''1'"},
        {dataset::makeField("Mein Feld", FieldType::String, 10), "x",
         "Upper([Mein Feld]) like Upper('%x%')"},
        {dataset::makeField("Aktiv", FieldType::Boolean), "T", ""},
    };
    for (const Fall& fall : faelle) {
        const auto condition = RestrictionCondition(fall.feld, fall.text);
        ASSERT_TRUE(condition.ok()) << fall.text << ": " << condition.error();
        EXPECT_EQ(*condition, fall.condition) << fall.feld.name << " / " << fall.text;
    }
    for (const char* notANumber : {"2 or 1=1", "abc", "2,5,1"}) {
        const auto condition =
            RestrictionCondition(dataset::makeField("Menge", FieldType::Float), notANumber);
        ASSERT_FALSE(condition.ok()) << notANumber;
        EXPECT_NE(condition.error().find("Menge"), std::string::npos);
    }
    EXPECT_FALSE(RestrictionCondition(dataset::makeField("Anzahl", FieldType::Int32), "2,5").ok());
}

TEST(TSQLUtil, QuotesEveryValueAsTheFilterEngineReadsIt)
{
    const TSQLUtil& sql = TSQLUtil::GetInstance();
    EXPECT_EQ(sql.QuoteStringContent("O'Neil"), "O''Neil");
    EXPECT_EQ(sql.DequoteStringContent("O''Neil' and rest"), "O'Neil");
    EXPECT_EQ(sql.MakeFieldNameSqlCompliant("Name", false), "Name");
    EXPECT_EQ(sql.MakeFieldNameSqlCompliant("Name", true), "[Name]");
    EXPECT_EQ(sql.MakeFieldNameSqlCompliant("Mein Feld", false), "[Mein Feld]");
    EXPECT_EQ(sql.FieldInSet("Land", {}), "Land<>Land");
    const std::string inSet = sql.FieldInSet("Land", {"DE", "x' or 'a'='a"});
    EXPECT_EQ(inSet, "(Land = 'DE' or Land = 'x'' or ''a''=''a')");

    dataset::Table table({dataset::makeField("Land", FieldType::String, 20)});
    for (const char* land : {"DE", "AT", "x' or 'a'='a"})
        ASSERT_TRUE(table.appendRow({land}).ok());
    dataset::TableView view(table);
    ASSERT_TRUE(view.setFilter(inSet).ok());
    EXPECT_EQ(view.recordCount(), 2U);
}

// A frame over a small table: names with a quote, a percent sign and an empty one, amounts with
// decimals, a memo with a line break.
class DatenFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto logging = std::make_shared<core::TNoLogging>();
        logging->SetModalDialogForm(dialog);
        core::Logging().set(logging);
        table = dataset::Table({dataset::makeField("Name", FieldType::WideString, 40),
                                dataset::makeField("Menge", FieldType::Float),
                                dataset::makeField("Zeit", FieldType::DateTime),
                                dataset::makeField("Notiz", FieldType::WideMemo)});
        const std::vector<std::vector<Value>> zeilen = {
            {"abc", 2.5, "2026-01-02 10:00:00", "eins"},
            {"O'Neil", 1.0, Value{}, "sagt \"ja\"\r\nund nein"},
            {"xABCx", 2.5, Value{}, Value{}},
            {"a%c", Value{}, Value{}, Value{}},
            {Value{}, 3.0, Value{}, Value{}},
        };
        for (const auto& zeile : zeilen)
            ASSERT_TRUE(table.appendRow(zeile).ok());
        view = std::make_unique<dataset::TableView>(table);
        frame.setDataSet(view.get());
        frame.Initialisieren(true, false, true);
    }
    void TearDown() override { core::Logging().reset(); }

    // Types the text into restriction cell n and presses Enter.
    void restrict(int n, const QString& text)
    {
        QLineEdit* zelle = frame.RestrictionCell(n);
        ASSERT_NE(zelle, nullptr);
        zelle->selectAll();
        if (text.isEmpty())
            QTest::keyClick(zelle, Qt::Key_Delete);
        else
            QTest::keyClicks(zelle, text);
        QTest::keyClick(zelle, Qt::Key_Return);
    }

    std::vector<std::string> namen() const
    {
        std::vector<std::string> result;
        for (int zeile = 0; zeile < frame.DataSource().rowCount(); ++zeile)
            result.push_back(dataset::toText(frame.DataSource().values(zeile)[0]));
        return result;
    }

    std::shared_ptr<testing::RecordingDialog> dialog =
        std::make_shared<testing::RecordingDialog>();
    dataset::Table table;
    std::unique_ptr<dataset::TableView> view;
    TDatenFrame frame;
};

TEST_F(DatenFrame, RestrictionCellsFilterTheRecordsByFieldType)
{
    struct Fall {
        int column;
        const char* text;
        std::vector<std::string> namen;
    };
    const Fall faelle[] = {
        {0, "abc", {"abc", "xABCx"}}, // rows are ordered by the columns
        {0, "a%c", {"a%c", "abc"}},
        {0, "O'Neil", {"O'Neil"}},
        {1, "2,5", {"abc", "xABCx"}},
        {1, "-%", {"a%c"}},
        {0, "%", {"O'Neil", "a%c", "abc", "xABCx"}},
        {2, "%", {"abc"}},
    };
    for (const Fall& fall : faelle) {
        frame.DeleteRestriction();
        restrict(fall.column, QString::fromUtf8(fall.text));
        EXPECT_EQ(namen(), fall.namen) << fall.text;
        EXPECT_FALSE(frame.FilterFehlerLabel()->isVisibleTo(&frame)) << fall.text;
    }
}

TEST_F(DatenFrame, TwoCellsAreJoinedInColumnOrder)
{
    restrict(1, QStringLiteral("2,5"));
    restrict(0, QStringLiteral("x"));
    EXPECT_EQ(frame.Bedingung(), "Upper(Name) like Upper('%x%') and Menge = 2.5");
    EXPECT_EQ(namen(), (std::vector<std::string>{"xABCx"}));
}

TEST_F(DatenFrame, NoMatchHidesTheGridUntilTheRestrictionIsCleared)
{
    restrict(0, QStringLiteral("zzz"));
    EXPECT_EQ(frame.DataSource().rowCount(), 0);
    EXPECT_FALSE(frame.DatenGrid()->isVisibleTo(&frame));
    EXPECT_TRUE(frame.BeschraenkungGrid()->isVisibleTo(&frame));
    restrict(0, QString());
    EXPECT_EQ(frame.DataSource().rowCount(), 5);
    EXPECT_TRUE(frame.DatenGrid()->isVisibleTo(&frame));
}

TEST_F(DatenFrame, AnUnparsableRestrictionIsShownAndTheDataStaysUnfiltered)
{
    restrict(0, QStringLiteral("abc"));
    restrict(1, QStringLiteral("zwei"));
    EXPECT_TRUE(frame.FilterFehlerLabel()->isVisibleTo(&frame));
    EXPECT_NE(frame.FilterFehlerLabel()->text().indexOf(QStringLiteral("zwei")), -1);
    EXPECT_EQ(frame.Bedingung(), "");
    EXPECT_EQ(frame.DataSource().rowCount(), 5);
    EXPECT_TRUE(frame.DatenGrid()->isVisibleTo(&frame));

    // A date the engine cannot read fails in the filter itself.
    frame.DeleteRestriction();
    EXPECT_FALSE(frame.FilterFehlerLabel()->isVisibleTo(&frame));
    restrict(2, QStringLiteral("gestern"));
    EXPECT_TRUE(frame.FilterFehlerLabel()->isVisibleTo(&frame));
    EXPECT_EQ(frame.DataSource().rowCount(), 5);
}

TEST_F(DatenFrame, CopiesTheShownTableAsTabSeparatedText)
{
    restrict(0, QStringLiteral("O'"));
    dialog->answer = core::modal::mrOk; // with quotes
    frame.CopyTable();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "\"Name {O'}\"\t\"Menge <=\"\t\"Zeit >=\"\t\"Notiz\"\r\n"
              "\"O'Neil\"\t\"1\"\t\"\"\t\"sagt \"\"ja\"\"und nein\"\r\n");
    ASSERT_EQ(dialog->messages.size(), 2U);
    EXPECT_EQ(dialog->messages[1],
              "alle Zeilen der Tabelle exportiert:\n\nFeldtrenner: Tabulator\nTexttrenner: \"");

    dialog->answer = core::modal::mrNo;
    frame.CopyTable();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "Name {O'}\tMenge <=\tZeit >=\tNotiz\r\n"
              "O'Neil\t1\t\tsagt \"ja\"und nein\r\n");
}

TEST_F(DatenFrame, CopiesARecordAndPastesAClipboardLineIntoTheCopy)
{
    frame.DatenGrid()->setCurrentIndex(frame.DataSource().index(0, 0));
    QApplication::clipboard()->setText(QStringLiteral("neu, mit Komma\t7.5\r\n"));
    frame.CopyAndPaste(false);
    ASSERT_EQ(table.visibleRowCount(), 6U);
    const auto& neu = table.rows().back().values;
    EXPECT_EQ(dataset::toText(neu[0]), "neu, mit Komma");
    EXPECT_EQ(dataset::toText(neu[1]), "7.5");
    EXPECT_EQ(dataset::toText(neu[3]), "eins"); // copied from the first record
}

} // namespace
} // namespace desktop

namespace desktop {
namespace {

// The frame with the program's settings: restrictions kept in a section of the user's settings.
class DatenFrameSpeicher : public testing::DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        createServices();
        table = dataset::Table({dataset::makeField("Kunde", FieldType::WideString, 30),
                                dataset::makeField("Land", FieldType::WideString, 3)});
        for (const char* customer : {"Kessler", "Labor_Nord", "Kiel"})
            ASSERT_TRUE(table.appendRow({customer, "DE"}).ok());
        view = std::make_unique<dataset::TableView>(table);
    }

    dataset::Table table;
    std::unique_ptr<dataset::TableView> view;
};

TEST_F(DatenFrameSpeicher, KeepsTheRestrictionsInTheSettingsSection)
{
    auto& settings = *core::Programmeinstellungen().get();
    ASSERT_TRUE(settings.WriteString("Test Beschraenkung", "Kunde", "k").ok());
    ASSERT_TRUE(settings.WriteString("Test Beschraenkung", "Fehlt", "x").ok());
    {
        TDatenFrame frame;
        frame.setDataSet(view.get());
        frame.Initialisieren(true, false, false);
        frame.setBeschraenkungsspeicher("Test Beschraenkung");
        EXPECT_EQ(frame.DataSource().rowCount(), 2); // Kessler, Kiel
        EXPECT_EQ(frame.RestrictionCell(0)->text().toStdString(), "k");
        // A field the dataset lacks gets an entry that shows in no column.
        EXPECT_EQ(frame.Beschraenkungen().count("Fehlt"), 1U);
        EXPECT_EQ(frame.BeschraenkungGrid()->columnCount(), 2);

        QTest::keyClicks(frame.RestrictionCell(1), QStringLiteral("DE"));
        QTest::keyClick(frame.RestrictionCell(1), Qt::Key_Return);
        frame.Finalisieren();
    }
    const auto werte = settings.ReadSectionValues("Test Beschraenkung");
    EXPECT_EQ(werte, (core::IniValues{{"Fehlt", "x"}, {"Kunde", "k"}, {"Land", "DE"}}));
}

TEST_F(DatenFrameSpeicher, SortingByAColumnAsksFirst)
{
    auto logging = std::make_shared<core::TNoLogging>();
    logging->SetModalDialogForm(dialog);
    core::Logging().set(logging);
    TDatenFrame frame;
    frame.setDataSet(view.get());
    frame.Initialisieren(true, false, true);
    frame.NeuFiltern();
    EXPECT_EQ(dataset::toText(frame.DataSource().values(0)[0]), "Kessler");

    frame.SortierenNach(0); // the first column is never asked for
    EXPECT_TRUE(dialog->messages.empty());
    dialog->answer = core::modal::mrNo;
    frame.SortierenNach(1);
    ASSERT_EQ(dialog->messages.size(), 1U);
    EXPECT_EQ(dialog->messages[0], "Do you really want to sort for Land?");
    EXPECT_EQ(frame.BeschraenkungGrid()->horizontalHeaderItem(0)->text().toStdString(), "Kunde");

    dialog->answer = core::modal::mrYes;
    frame.SortierenNach(1);
    EXPECT_EQ(frame.BeschraenkungGrid()->horizontalHeaderItem(0)->text().toStdString(), "Land");
    EXPECT_EQ(view->indexKey().size(), 2U);
    EXPECT_EQ(view->indexKey()[0].field, 1U);
}

} // namespace
} // namespace desktop
