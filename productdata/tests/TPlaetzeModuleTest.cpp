#include "LocalTablesFixture.h"

#include "productdata/StockAmounts.h"
#include "productdata/TDatasetUpgrader.h"
#include "productdata/TPlaetzeModule.h"

#include "core/Globals.h"
#include "core/PhraseFill.h"
#include "core/TLocaleRes.h"
#include "core/TTaviroIniFile.h"
#include "platform/file/AtomicFile.h"
#include "testsupport/TestPaths.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <set>

namespace productdata {
namespace {

namespace dataset = platform::dataset;

class PlaetzeModule : public test::LocalTablesFolder {};

struct StockRow {
    double size;
    std::string einheit;
    std::int64_t anzahl;
};

std::string totals(const std::vector<StockRow>& rows)
{
    dataset::Table table(std::vector<dataset::Field>(StockFields().begin(), StockFields().end()));
    for (const StockRow& row : rows) {
        EXPECT_TRUE(table.appendRow({std::string("NC-1001"), std::string("Lager"), row.size,
                                     row.einheit, row.anzahl, dataset::Value{}}));
    }
    dataset::TableView view(table);
    return BestandSummen(view);
}

TEST(BestandSummen, SumsByUnitAndShowsTheLargestExactUnit)
{
    struct Case {
        std::string_view name;
        std::vector<StockRow> rows;
        std::string_view expected;
    };
    const Case cases[] = {
        {"no stock", {}, "0 t + 0 l + 0 m³"},
        {"grams and a kilogram", {{500, "g", 2}, {1, "kg", 1}}, "2 kg + 0 l + 0 m³"},
        {"twenty grams", {{20, "g", 1}}, "0.02 kg + 0 l + 0 m³"},
        {"not divisible by ten", {{1234, "g", 1}}, "1234 g + 0 l + 0 m³"},
        {"tonnes", {{10, "t", 2}}, "20 t + 0 l + 0 m³"},
        {"millilitres to litres", {{750, "ml", 4}}, "0 t + 3 l + 0 m³"},
        {"odd millilitres", {{333, "ml", 1}}, "0 t + 333 ml + 0 m³"},
        {"cubic centimetres kept", {{2500, "cm³", 1}}, "0 t + 0 l + 2500 cm³"},
        {"cubic metres", {{3000, "cm³", 1}}, "0 t + 0 l + 0.003 m³"},
        {"cc and ccm add up", {{1000, "cc", 1}, {1000, "ccm", 1}}, "0 t + 0 l + 0.002 m³"},
        {"pieces are not counted", {{5, "Stk", 3}, {1, "l", 2}}, "0 t + 2 l + 0 m³"},
        {"units compare exactly", {{1, "KG", 3}, {1, "L", 2}}, "0 t + 0 l + 0 m³"},
        // Rows the register leaves out count to no total.
        {"no quantity, or a count below zero",
         {{0, "l", 3}, {-2, "l", 1}, {1e13, "l", 1}, {1, "l", -2}, {2, "l", 1}},
         "0 t + 2 l + 0 m³"},
        {"the largest container counts", {{1e12, "ml", 1}}, "0 t + 1000000000 l + 0 m³"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(totals(c.rows), c.expected);
    }
}

// The program words its messages in English while this lives, as the command line does.
struct ReportingInEnglish {
    ReportingInEnglish() { core::reportInEnglish(true); }
    ~ReportingInEnglish() { core::reportInEnglish(false); }
};

// A table of the stock fields with one row of these values.
dataset::Table stockRow(std::vector<dataset::Value> values)
{
    dataset::Table table(std::vector<dataset::Field>(StockFields().begin(), StockFields().end()));
    EXPECT_TRUE(table.appendRow(std::move(values)));
    return table;
}

// A stock row the register lists as it stands though something in it cannot be right: each
// fault is one reason, a plausible row has none.
TEST(StockRowDoubts, NameAnUnknownPlaceAUnitThatIsNotSummedAndMoreOnAverageThanAtMost)
{
    const ReportingInEnglish english;
    const std::set<std::string> places{"Labor 2.14", "Regal A"};
    const std::string kNoPlace = "Platz.cds holds no such place";
    const std::string kUnits = " is none the register sums (g, kg, t, ml, l, cc, ccm, cm³, m³)";
    const std::string kAverage = "the average number of containers 9 is above the maximum 3";
    struct Case {
        std::string_view name;
        const char* place; // nullptr: none is given
        const char* unit;  // nullptr: none is given
        std::optional<std::int64_t> average;
        std::optional<std::int64_t> maximum;
        std::vector<std::string> doubts;
    };
    const Case cases[] = {
        {"plausible", "Regal A", "kg", 2, 4, {}},
        {"as many on average as at most", "Regal A", "cm³", 4, 4, {}},
        {"no counts", "Regal A", "l", std::nullopt, std::nullopt, {}},
        {"a typo of a place", "Regal Z", "l", 1, 2, {kNoPlace}},
        {"places compare exactly", "labor 2.14", "l", 1, 2, {kNoPlace}},
        {"no place", nullptr, "l", 1, 2, {"no place is given"}},
        {"no unit", "Regal A", nullptr, 10, 20, {"no unit is given"}},
        {"pieces", "Regal A", "Stk", 1, 2, {"the unit \"Stk\"" + kUnits}},
        {"all at once", "Regal Z", "KG", 9, 3, {kNoPlace, "the unit \"KG\"" + kUnits, kAverage}},
    };
    const auto value = [](const auto& given) {
        return given ? dataset::Value(*given) : dataset::Value{};
    };
    const auto text = [](const char* given) {
        return given != nullptr ? dataset::Value(std::string(given)) : dataset::Value{};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dataset::Table table(
            std::vector<dataset::Field>(StockFields().begin(), StockFields().end()));
        ASSERT_TRUE(table.appendRow({std::string("NC-1001"), text(c.place), 2.0, text(c.unit),
                                     value(c.average), value(c.maximum)}));
        EXPECT_EQ(stockRowDoubts(table, table.rows().front().values, &places), c.doubts);
        // Without the places table the place is not judged.
        if (c.doubts == std::vector<std::string>{kNoPlace}) {
            EXPECT_TRUE(stockRowDoubts(table, table.rows().front().values, nullptr).empty());
        }
    }
}

// The one reading of a stock row that the register list, its window and the window's totals
// share: a row without a product or without amounts is left out and says why (that reason
// alone), a listed row names its doubts, and only a listed row in a summed unit counts.
TEST(ReadStockRow, ListsCountsAndNamesWhatIsWrongWithARow)
{
    const ReportingInEnglish english;
    const std::set<std::string> places{"Regal A"};
    const dataset::Value none;
    struct Case {
        std::string_view name;
        std::vector<dataset::Value> row; // Kennung, Platz, Groesse, GroesseEinheit, counts
        bool listed;
        bool counted;
        std::string note;
    };
    const Case cases[] = {
        {"sound",
         {"NC-1002", "Regal A", 1.0, "l", std::int64_t{2}, std::int64_t{2}},
         true,
         true,
         ""},
        {"a place the places table lacks",
         {"NC-1002", "Keller 9", 1.0, "l", std::int64_t{2}, std::int64_t{2}},
         true,
         true,
         "Platz.cds holds no such place"},
        {"pieces are listed, not counted",
         {"NC-1002", "Regal A", 1.0, "Stk", std::int64_t{2}, std::int64_t{2}},
         true,
         false,
         "the unit \"Stk\" is none the register sums (g, kg, t, ml, l, cc, ccm, cm³, m³)"},
        {"no product",
         {"", "Regal A", 1.0, "l", std::int64_t{2}, std::int64_t{2}},
         false,
         false,
         "no product is given"},
        {"no size",
         {"NC-1002", "Regal A", none, "l", std::int64_t{2}, std::int64_t{2}},
         false,
         false,
         "no container size is given"},
        {"left out whatever else is wrong",
         {"NC-1002", "Keller 9", 0.0, "Stk", std::int64_t{9}, std::int64_t{2}},
         false,
         false,
         "the container size 0 is no quantity above zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const dataset::Table table = stockRow(c.row);
        const StockRowReading reading = readStockRow(table, table.rows().front().values, &places);
        EXPECT_EQ(reading.listed(), c.listed);
        EXPECT_EQ(reading.counted(), c.counted);
        EXPECT_EQ(reading.note(), c.note);
    }
}

// The notes are worded in the screen language, and in English where the program reports in
// English whatever the screen language (the command line).
TEST(ReadStockRow, NotesSpeakTheLanguageTheProgramReportsIn)
{
    const std::set<std::string> places{"Regal A"};
    const dataset::Table table =
        stockRow({"NC-1002", "Keller 9", 1.0, "l", std::int64_t{3}, std::int64_t{2}});
    struct Case {
        const char* screen;
        bool english;
        std::string note;
    };
    const Case cases[] = {
        {"de-DE", false,
         "Platz.cds enthält keinen solchen Platz; die durchschnittliche Anzahl der Gebinde 3 liegt "
         "über dem Maximum 2"},
        {"en-GB", false,
         "Platz.cds holds no such place; the average number of containers 3 is above the maximum "
         "2"},
        {"de-DE", true,
         "Platz.cds holds no such place; the average number of containers 3 is above the maximum "
         "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.english ? " reporting in English" : ""));
        auto screen = std::make_shared<core::TLocaleRes>();
        screen->SetLocale(c.screen);
        core::LocaleRes().set(screen);
        core::reportInEnglish(c.english);
        EXPECT_EQ(readStockRow(table, table.rows().front().values, &places).note(), c.note);
    }
    core::reportInEnglish(false);
    core::LocaleRes().reset();
}

TEST_F(PlaetzeModule, StockTotalsFollowTheFilterWithoutMovingTheCursor)
{
    copySampleTables();
    TPlaetzeModule module;
    module.TabellenSetzen(m_dir);
    auto stock = module.BestandTabelle();
    ASSERT_TRUE(stock) << stock.error();
    ASSERT_TRUE((*stock)->setFilter("Platz = " + dataset::quoteFilterValue("Labor 2.14")));
    (*stock)->last();
    const std::size_t position = (*stock)->recordNumber();
    auto summe = module.BestandSummenBerechnen();
    ASSERT_TRUE(summe) << summe.error();
    // 500 g x 2 of hydrogen peroxide and 500 ml x 6 of acetone.
    EXPECT_EQ(*summe, "1 kg + 3 l + 0 m³");
    EXPECT_EQ((*stock)->recordNumber(), position);
}

TEST_F(PlaetzeModule, FindsInstructionsOfAStoredFileByTheLocalesFirstThreeCharacters)
{
    copySampleTables();
    TPlaetzeModule module;
    module.TabellenSetzen(m_dir);
    // The stored field is three characters wide and holds "de-".
    auto instruction = module.AnweisungTabelle();
    ASSERT_TRUE(instruction);
    const auto land = (*instruction)->table().findField("Land");
    ASSERT_TRUE(land);
    EXPECT_EQ((*instruction)->table().fields()[*land].maxCharacters(), 3u);

    struct Case {
        std::string kennung, locale;
        std::vector<std::string> places;
    };
    const Case cases[] = {
        {"NC-1001", "de-DE", {"Labor 2.14"}},
        {"NC-1002", "de-DE", {"Säureschrank"}},
        {"NC-1001", "en-GB", {}},
        {"NC-1003", "de-DE", {}},
        {"NC-1001' or 'x'='x", "de-DE", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kennung + " " + c.locale);
        auto places = module.AnweisungenFuerKennung(c.kennung, c.locale);
        ASSERT_TRUE(places) << places.error();
        EXPECT_EQ(*places, c.places);
    }
    EXPECT_EQ(AnweisungLand("de-DE"), "de-");
}

TEST_F(PlaetzeModule, SetsUpMissingTablesWritesOnlyOpenTablesAndKeepsThemBinary)
{
    TPlaetzeModule module;
    module.TabellenSetzen(m_dir / "mirror");
    for (const auto& [file, fields] :
         {std::pair{kPlaceFile, PlaceFields()}, std::pair{kStockFile, StockFields()},
          std::pair{kAnweisungDatei, InstructionFields()}}) {
        auto made = TDatasetUpgrader::EnsureFields(module.Pfad() / file, fields, true, {});
        ASSERT_TRUE(made && *made);
    }
    const auto bestandZeit = std::filesystem::last_write_time(module.Pfad() / kStockFile);
    {
        TPlaetzeModule other;
        other.TabellenSetzen(m_dir / "mirror");
        auto platz = other.PlatzTabelle();
        ASSERT_TRUE(platz);
        (*platz)->append();
        ASSERT_TRUE((*platz)->setValue("Platz", std::string("Lager")));
        ASSERT_TRUE((*platz)->post());
    }
    auto placeList = [&] {
        TPlaetzeModule reader;
        reader.TabellenSetzen(m_dir / "mirror");
        return reader.PlatzlisteFuellen();
    }();
    ASSERT_TRUE(placeList) << placeList.error();
    EXPECT_EQ(*placeList, std::vector<std::string>{"Lager"});
    EXPECT_EQ(std::filesystem::last_write_time(module.Pfad() / kStockFile), bestandZeit)
        << "a table that was never opened is not written";
    auto saved = dataset::readTable(m_dir / "mirror" / kPlaceFile);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->format().form, dataset::PacketForm::Binary);
}

// The places and the stock swapped: checked together before any upgrade, so both files keep
// their bytes, and the tables are refused when opened as well.
TEST_F(PlaetzeModule, SwappedTablesAreRefusedAndBothFilesKeepTheirBytes)
{
    copySampleTables();
    std::filesystem::rename(m_dir / kPlaceFile, m_dir / "swap");
    std::filesystem::rename(m_dir / kStockFile, m_dir / kPlaceFile);
    std::filesystem::rename(m_dir / "swap", m_dir / kStockFile);
    const auto platzVorher = platform::readWholeFile(m_dir / kPlaceFile);
    const auto bestandVorher = platform::readWholeFile(m_dir / kStockFile);

    std::filesystem::create_directories(m_dir / "prog");
    std::ofstream(m_dir / "prog" / "Taviro.ini")
        << "[Taviro System]\nHomeDir=" << (m_dir / "data").string() << "/\n";
    auto settings = core::TTaviroIniFile::create({m_dir / "prog", m_dir / "config", {}});
    ASSERT_TRUE(settings) << settings.error();
    // The delivery folder itself holds the tables, as the sample delivery does.
    (*settings)->LieferungDatenpfad = m_dir.string() + "/";
    TPlaetzeModule module;
    const core::Status status = module.TabellenSetzen(**settings);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find((m_dir / kStockFile).string() + ": the key field Kennung"),
              std::string::npos)
        << status.error();
    EXPECT_EQ(*platform::readWholeFile(m_dir / kPlaceFile), *platzVorher);
    EXPECT_EQ(*platform::readWholeFile(m_dir / kStockFile), *bestandVorher);

    auto stock = module.BestandTabelle();
    ASSERT_FALSE(stock);
    EXPECT_NE(stock.error().find("key field Kennung"), std::string::npos) << stock.error();
}

// One user's change to a stock row, made through the module's stock cursor as the register
// window makes it.
struct StockChange {
    enum class Kind : std::uint8_t { Average, Delete, Insert };
    Kind kind;
    const char* kennung;
    const char* platz;
    std::int64_t average = 0;
};

void change(TPlaetzeModule& module, const StockChange& c)
{
    auto stock = module.BestandTabelle();
    ASSERT_TRUE(stock) << stock.error();
    dataset::TableView& view = **stock;
    if (c.kind == StockChange::Kind::Insert) {
        view.append();
        for (const auto& [field, value] :
             {std::pair<const char*, dataset::Value>{"Kennung", std::string(c.kennung)},
              {"Platz", std::string(c.platz)},
              {"Groesse", 1.0},
              {"GroesseEinheit", std::string("l")},
              {"AnzDurchschnitt", c.average}})
            ASSERT_TRUE(view.setValue(field, value));
        ASSERT_TRUE(view.post());
        return;
    }
    auto found = view.locate("Kennung;Platz", {std::string(c.kennung), std::string(c.platz)});
    ASSERT_TRUE(found && *found) << c.kennung << " " << c.platz;
    if (c.kind == StockChange::Kind::Delete) {
        view.remove();
        return;
    }
    view.edit();
    ASSERT_TRUE(view.setValue("AnzDurchschnitt", c.average));
    ASSERT_TRUE(view.post());
}

// Two users keep the register of one folder: both open the stock table, the other one changes
// it and saves first, then this one saves. Only this one's own changes are applied to the file
// as the other left it; a row both changed keeps the other's values and is named, in the screen
// language, and so is a row this one added or changed that now has a twin (the same product,
// place and package size), which stays with it. A file the other removed gets this one's table.
// Averages as the sample holds them: NC-1001 at Labor 2.14 6, NC-1002 3, NC-1003 4.
TEST_F(PlaetzeModule, ASaveAppliesItsOwnChangesToWhatAnotherUserSavedMeanwhile)
{
    using Kind = StockChange::Kind;
    struct Expected {
        const char* kennung;
        const char* platz;
        const char* average; // "" for a row that is not there
    };
    struct Case {
        const char* name;
        std::vector<StockChange> theirs;
        std::vector<StockChange> mine;
        std::vector<Expected> expected;
        const char* clash; // the rows named as changed on both sides; "" for none
        const char* twins = ""; // the rows named as twinned
    };
    const Case cases[] = {
        {"nobody else saved",
         {},
         {{Kind::Average, "NC-1001", "Labor 2.14", 7}},
         {{"NC-1001", "Labor 2.14", "7"}},
         ""},
        {"each changes another row",
         {{Kind::Average, "NC-1002", "S\u00E4ureschrank", 5}},
         {{Kind::Average, "NC-1001", "Labor 2.14", 7}},
         {{"NC-1002", "S\u00E4ureschrank", "5"}, {"NC-1001", "Labor 2.14", "7"}},
         ""},
        {"both change one row",
         {{Kind::Average, "NC-1001", "Labor 2.14", 5}},
         {{Kind::Average, "NC-1001", "Labor 2.14", 7},
          {Kind::Average, "NC-1003", "S\u00E4ureschrank", 9}},
         {{"NC-1001", "Labor 2.14", "5"}, {"NC-1003", "S\u00E4ureschrank", "9"}},
         "NC-1001 / Labor 2.14"},
        {"both change one row alike",
         {{Kind::Average, "NC-1001", "Labor 2.14", 7}},
         {{Kind::Average, "NC-1001", "Labor 2.14", 7}},
         {{"NC-1001", "Labor 2.14", "7"}},
         ""},
        {"they delete the row this one changes",
         {{Kind::Delete, "NC-1003", "S\u00E4ureschrank"}},
         {{Kind::Average, "NC-1003", "S\u00E4ureschrank", 9}},
         {{"NC-1003", "S\u00E4ureschrank", ""}},
         "NC-1003 / S\u00E4ureschrank"},
        {"this one deletes, they change another row",
         {{Kind::Average, "NC-1002", "S\u00E4ureschrank", 5}},
         {{Kind::Delete, "NC-1003", "S\u00E4ureschrank"}},
         {{"NC-1002", "S\u00E4ureschrank", "5"}, {"NC-1003", "S\u00E4ureschrank", ""}},
         ""},
        {"both add rows",
         {{Kind::Insert, "NC-5000", "Keller", 1}},
         {{Kind::Insert, "NC-6000", "Keller", 2}},
         {{"NC-5000", "Keller", "1"}, {"NC-6000", "Keller", "2"}, {"NC-1001", "Labor 2.14", "6"}},
         ""},
        {"both add a row of one product, place and size",
         {{Kind::Insert, "NC-5000", "Keller", 1}},
         {{Kind::Insert, "NC-5000", "Keller", 2}},
         {{"NC-5000", "Keller", "1"}},
         "",
         "NC-5000 / Keller / 1 l"},
        {"this one adds a twin of its own row",
         {},
         {{Kind::Insert, "NC-5000", "Keller", 1}, {Kind::Insert, "NC-5000", "Keller", 2}},
         {{"NC-5000", "Keller", "1"}},
         "",
         "NC-5000 / Keller / 1 l"},
    };
    const auto average = [&](const char* kennung, const char* platz) {
        const std::vector<std::string> ids = column(std::string(kStockFile), "Kennung");
        const std::vector<std::string> places = column(std::string(kStockFile), "Platz");
        const std::vector<std::string> averages =
            column(std::string(kStockFile), "AnzDurchschnitt");
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == kennung && places[i] == platz)
                return averages[i];
        }
        return std::string();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSampleTables();
        TPlaetzeModule mine;
        mine.TabellenSetzen(m_dir);
        ASSERT_TRUE(mine.BestandTabelle());
        if (!c.theirs.empty()) {
            TPlaetzeModule theirs;
            theirs.TabellenSetzen(m_dir);
            for (const StockChange& step : c.theirs)
                change(theirs, step);
            ASSERT_TRUE(theirs.Speichern());
        }
        for (const StockChange& step : c.mine)
            change(mine, step);
        const core::Status saved = mine.Speichern();
        std::string said;
        if (*c.clash != '\0')
            said = core::screenMessage(885, {kStockFile, c.clash});
        if (*c.twins != '\0')
            said = core::screenMessage(710, {kStockFile, c.twins});
        if (said.empty())
            EXPECT_TRUE(saved) << saved.error();
        else
            EXPECT_EQ(saved.error(), said);
        for (const Expected& e : c.expected)
            EXPECT_EQ(average(e.kennung, e.platz), e.average) << e.kennung << " " << e.platz;
        if (*c.twins != '\0') {
            EXPECT_EQ(std::ranges::count(column(std::string(kStockFile), "Kennung"), "NC-5000"), 2);
        }
    }

    // After a merged write this module's table is not the file: its next change is merged as
    // well, and the other user's change stays.
    TPlaetzeModule mine;
    mine.TabellenSetzen(m_dir);
    ASSERT_TRUE(mine.BestandTabelle());
    {
        TPlaetzeModule theirs;
        theirs.TabellenSetzen(m_dir);
        change(theirs, {Kind::Average, "NC-1002", "S\u00E4ureschrank", 8});
        ASSERT_TRUE(theirs.Speichern());
    }
    change(mine, {Kind::Average, "NC-1001", "Labor 2.14", 3});
    ASSERT_TRUE(mine.Speichern());
    change(mine, {Kind::Average, "NC-1006", "Labor 2.14", 1});
    ASSERT_TRUE(mine.Speichern());
    EXPECT_EQ(average("NC-1002", "S\u00E4ureschrank"), "8");
    EXPECT_EQ(average("NC-1001", "Labor 2.14"), "3");
    EXPECT_EQ(average("NC-1006", "Labor 2.14"), "1");

    // A file the other user removed is no clash: this one's table is written.
    std::filesystem::remove(m_dir / kStockFile);
    change(mine, {Kind::Average, "NC-1001", "Labor 2.14", 4});
    ASSERT_TRUE(mine.Speichern());
    EXPECT_EQ(average("NC-1001", "Labor 2.14"), "4");

    // A file that cannot be read back is not replaced, and the error names it.
    change(mine, {Kind::Average, "NC-1004", "L\u00F6semittelschrank", 2});
    std::ofstream(m_dir / kStockFile, std::ios::trunc) << "kein Paket";
    const core::Status refused = mine.Speichern();
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find((m_dir / kStockFile).string()), std::string::npos)
        << refused.error();
    EXPECT_EQ(*platform::readWholeFile(m_dir / kStockFile), "kein Paket");
}

// An operating instruction is one per product, language and place. Two users who each add one
// for the same key, or one user who adds a second beside a stored one, keep both rows, and the
// save names the key as a notice, not a clash; instructions for other places make no twin. The
// sample stores NC-1001 (de-) at Labor 2.14.
TEST_F(PlaetzeModule, ASaveNamesInstructionsThatNowShareProductLanguageAndPlace)
{
    struct Case {
        const char* name;
        const char* theirs; // the place of the instruction they add; "" for none
        const char* mine;
        const char* twins; // the key named; "" for none
        std::size_t rows;  // NC-1001's instructions afterwards
    };
    const Case cases[] = {
        {"both add one at Abf\u00FCllung", "Abf\u00FCllung", "Abf\u00FCllung",
         "NC-1001 / de- / Abf\u00FCllung", 3},
        {"this one adds a second at Labor 2.14", "", "Labor 2.14", "NC-1001 / de- / Labor 2.14", 2},
        {"each adds one at another place", "Abf\u00FCllung", "S\u00E4ureschrank", "", 3},
    };
    // Each user writes a text of their own: rows alike in every field would be one row.
    const auto add = [](TPlaetzeModule& module, const char* platz, const char* text) {
        auto anweisung = module.AnweisungTabelle();
        ASSERT_TRUE(anweisung) << anweisung.error();
        (*anweisung)->append();
        ASSERT_TRUE((*anweisung)->setValue("SchutzPersonen", std::string(text)));
        ASSERT_TRUE((*anweisung)->setValue("Kennung", std::string("NC-1001")));
        ASSERT_TRUE((*anweisung)->setValue("Land", std::string("de-")));
        ASSERT_TRUE((*anweisung)->setValue("Platz", std::string(platz)));
        ASSERT_TRUE((*anweisung)->post());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSampleTables();
        TPlaetzeModule mine;
        mine.TabellenSetzen(m_dir);
        ASSERT_TRUE(mine.AnweisungTabelle());
        if (*c.theirs != '\0') {
            TPlaetzeModule theirs;
            theirs.TabellenSetzen(m_dir);
            add(theirs, c.theirs, "ihre");
            SaveNotes notes;
            ASSERT_TRUE(theirs.Speichern(&notes));
            EXPECT_TRUE(notes.empty()) << notes.text();
        }
        add(mine, c.mine, "meine");
        SaveNotes notes;
        const core::Status saved = mine.Speichern(&notes);
        ASSERT_TRUE(saved) << saved.error();
        EXPECT_TRUE(notes.clashes.empty()) << notes.text();
        const std::vector<std::string> expected =
            *c.twins == '\0' ? std::vector<std::string>{}
                             : std::vector<std::string>{
                                   core::screenMessage(32, {kAnweisungDatei, c.twins})};
        EXPECT_EQ(notes.twins, expected);
        EXPECT_EQ(std::ranges::count(column(std::string(kAnweisungDatei), "Kennung"), "NC-1001"),
                  static_cast<std::ptrdiff_t>(c.rows));
    }
}

TEST_F(PlaetzeModule, AMissingTableIsAnErrorNamingTheFile)
{
    TPlaetzeModule module;
    module.TabellenSetzen(m_dir / "nowhere");
    auto platz = module.PlatzTabelle();
    ASSERT_FALSE(platz);
    EXPECT_NE(platz.error().find("Platz.cds"), std::string::npos) << platz.error();
}

} // namespace
} // namespace productdata

namespace productdata {
namespace {

// The settings find the local tables: the user's mirror of the delivery folder, created with
// empty tables on first use, or the delivery folder when only it holds "Anweisung.cds".
TEST_F(PlaetzeModule, SettingsChooseAndSetUpTheFolderOfTheLocalTables)
{
    using namespace std::chrono_literals;
    const auto ini = [&] {
        std::filesystem::create_directories(m_dir / "prog");
        std::ofstream(m_dir / "prog" / "Taviro.ini")
            << "[Taviro System]\nHomeDir=" << (m_dir / "data").string() << "/\n";
        auto settings = core::TTaviroIniFile::create(
            {m_dir / "prog", m_dir / "config", [] { return 2026y / 3 / 14d; }});
        EXPECT_TRUE(settings) << (settings ? "" : settings.error());
        (*settings)->LieferungDatenpfad = (m_dir / "data" / "Kunde" / "L1").string() + "/";
        return std::move(*settings);
    }();
    const auto mirror = m_dir / "config" / "Taviro" / "Kunde" / "L1";

    TPlaetzeModule module;
    ASSERT_TRUE(module.TabellenSetzen(*ini));
    EXPECT_EQ(module.Pfad(), mirror / "");
    for (const std::string_view datei : {kPlaceFile, kStockFile, kAnweisungDatei}) {
        auto table = dataset::readTable(mirror / datei);
        ASSERT_TRUE(table) << datei;
        EXPECT_EQ(table->visibleRowCount(), 0u);
    }

    std::filesystem::remove_all(mirror);
    const auto delivery = m_dir / "data" / "Kunde" / "L1";
    std::filesystem::create_directories(delivery);
    const std::filesystem::path sample = testsupport::sampleDeliveryDir();
    for (const std::string_view datei : {kPlaceFile, kStockFile, kAnweisungDatei})
        std::filesystem::copy_file(sample / datei, delivery / datei);
    const auto vorher = std::filesystem::last_write_time(delivery / kAnweisungDatei);
    TPlaetzeModule shared;
    ASSERT_TRUE(shared.TabellenSetzen(*ini));
    EXPECT_EQ(shared.Pfad(), delivery / "");
    auto places = shared.AnweisungenFuerKennung("NC-1002", "de-DE");
    ASSERT_TRUE(places);
    EXPECT_EQ(*places, std::vector<std::string>{"Säureschrank"});
    EXPECT_EQ(std::filesystem::last_write_time(delivery / kAnweisungDatei), vorher)
        << "tables that have their fields are neither rebuilt nor written";
}

} // namespace
} // namespace productdata
