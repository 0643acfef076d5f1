#include "platform/dataset/TableView.h"

#include <gtest/gtest.h>

namespace platform::dataset {
namespace {

Table contributions()
{
    Table table({makeField("Kennung", FieldType::WideString, 20),
                 makeField("Land", FieldType::String, 5), makeField("LfdNummer", FieldType::Int32),
                 makeField("LfdNummerContrib", FieldType::Int32),
                 makeField("Kurztitel", FieldType::String, 30)});
    const std::vector<std::vector<Value>> rows = {
        {"4711", "de-DE", std::int64_t{2}, std::int64_t{1}, "b"},
        {"4711", "de-DE", std::int64_t{1}, std::int64_t{2}, "a2"},
        {"0815", "de-DE", std::int64_t{1}, std::int64_t{1}, "x"},
        {"4711", "de-DE", std::int64_t{1}, std::int64_t{1}, "a1"},
        {"4711", "en-GB", std::int64_t{1}, std::int64_t{1}, "e"},
        {"abc", "de-DE", std::int64_t{1}, std::int64_t{1}, "lower"},
        {"ABD", "de-DE", std::int64_t{1}, std::int64_t{1}, "upper"},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(table.appendRow(row).ok());
    table.mergeChangeLog();
    return table;
}

// The Kurztitel column of the view's rows, in view order.
std::string titles(TableView& view)
{
    std::string out;
    for (view.first(); !view.eof(); view.next()) {
        if (!out.empty())
            out += ",";
        out += std::get<std::string>(view.value(4));
    }
    return out;
}

TEST(TableView, IndexesOrderByTheirFieldsWithTheirOptions)
{
    Table table = contributions();
    TableView view(table);
    EXPECT_EQ(titles(view), "b,a2,x,a1,e,lower,upper"); // file order without an index
    struct Case {
        IndexDef index;
        const char* order;
    };
    const Case cases[] = {
        {{.fields = "Kennung;Land;LfdNummer;LfdNummerContrib"}, "x,a1,a2,b,e,upper,lower"},
        {{.fields = "LfdNummer"}, "a2,x,a1,e,lower,upper,b"}, // equal keys keep file order
        {{.fields = "Kennung", .caseInsFields = "Kennung"}, "x,b,a2,a1,e,lower,upper"},
        {{.fields = "Kennung;LfdNummer", .descFields = "LfdNummer"}, "x,b,a2,a1,e,upper,lower"},
        {{.fields = "Kennung", .descending = true}, "lower,upper,b,a2,a1,e,x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index.fields + " desc " + c.index.descFields + " ci " +
                     c.index.caseInsFields);
        ASSERT_TRUE(view.setIndex(c.index));
        EXPECT_EQ(titles(view), c.order);
    }
    EXPECT_EQ(view.setIndexFieldNames("Kennung;Nope").error(), "index: unknown field 'Nope'");
}

TEST(TableView, FilterAndIndexTogetherGiveTheProductsRowsInOrder)
{
    Table table = contributions();
    TableView view(table);
    ASSERT_TRUE(view.setIndexFieldNames("Kennung;Land;LfdNummer;LfdNummerContrib"));
    ASSERT_TRUE(view.setFilter("(Kennung = '4711') and (Land = 'de-DE') and (LfdNummer = 1)"));
    EXPECT_EQ(titles(view), "a1,a2");
    EXPECT_EQ(view.recordCount(), 2u);
    EXPECT_FALSE(view.setFilter("Kennung = '4711"));
    EXPECT_EQ(view.filter(), "(Kennung = '4711') and (Land = 'de-DE') and (LfdNummer = 1)");
    ASSERT_TRUE(view.setFilter("Kennung = 'none'"));
    EXPECT_TRUE(view.isEmpty());
    EXPECT_TRUE(view.eof());
    EXPECT_TRUE(view.bof());
    EXPECT_FALSE(view.value("Kennung"));
    ASSERT_TRUE(view.setFilter(""));
    EXPECT_EQ(view.recordCount(), 7u);
}

TEST(TableView, MovesLikeACursor)
{
    Table table = contributions();
    TableView view(table);
    view.first();
    EXPECT_TRUE(view.bof());
    EXPECT_FALSE(view.prior());
    EXPECT_TRUE(view.next());
    EXPECT_FALSE(view.bof());
    EXPECT_EQ(view.recordNumber(), 1u);
    view.last();
    EXPECT_TRUE(view.eof());
    EXPECT_EQ(std::get<std::string>(view.value(4)), "upper");
    EXPECT_TRUE(view.prior());
    EXPECT_FALSE(view.eof());
    EXPECT_EQ(std::get<std::string>(view.value("kurztitel").value()), "lower");
    EXPECT_EQ(view.value("Nope").error(), "field 'Nope' not found");
}

TEST(TableView, MovesByManyRowsAsThatManySteps)
{
    Table table = contributions();
    TableView stepped(table);
    TableView jumped(table);
    struct Case {
        std::ptrdiff_t from; // rows on from first(); -1 starts from last()
        std::ptrdiff_t distance;
    };
    constexpr Case kCases[] = {{0, 0}, {0, 3},  {0, 6},  {0, 7},  {0, 40}, {0, -1},
                               {2, 4}, {2, -2}, {2, -3}, {6, 1},  {6, -6}, {-1, -2},
                               {-1, 1}, {-1, -9}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.distance));
        for (TableView* view : {&stepped, &jumped}) {
            if (c.from < 0)
                view->last();
            else
                view->first();
            for (std::ptrdiff_t i = 0; i < c.from; ++i)
                view->next();
        }
        std::size_t steps = 0;
        for (std::ptrdiff_t n = c.distance; n > 0 && !stepped.eof(); --n)
            steps += stepped.next() ? 1 : 0;
        for (std::ptrdiff_t n = c.distance; n < 0 && !stepped.bof(); ++n)
            steps += stepped.prior() ? 1 : 0;
        EXPECT_EQ(jumped.moveBy(c.distance), steps);
        EXPECT_EQ(jumped.recordNumber(), stepped.recordNumber());
        EXPECT_EQ(jumped.eof(), stepped.eof());
        EXPECT_EQ(jumped.bof(), stepped.bof());
        EXPECT_EQ(jumped.rowPosition(), stepped.rowPosition());
    }
    ASSERT_TRUE(jumped.setFilter("Kennung = 'none'"));
    EXPECT_EQ(jumped.moveBy(3), 0u);
    EXPECT_EQ(jumped.moveBy(-3), 0u);
}

TEST(TableView, SettingTheSameIndexAgainKeepsOrderAndSeesChanges)
{
    Table table = contributions();
    TableView view(table);
    ASSERT_TRUE(view.setIndexFieldNames("Kennung;Land;LfdNummer;LfdNummerContrib"));
    view.next();
    ASSERT_TRUE(view.setIndexFieldNames("Kennung;Land;LfdNummer;LfdNummerContrib"));
    EXPECT_EQ(view.recordNumber(), 0u);
    EXPECT_EQ(titles(view), "x,a1,a2,b,e,upper,lower");
    ASSERT_TRUE(table.appendRow({"0001", "de-DE", std::int64_t{1}, std::int64_t{1}, "new"}).ok());
    ASSERT_TRUE(view.setRange({"4711"}, {"4711"}));
    ASSERT_TRUE(view.setIndexFieldNames("Kennung;Land;LfdNummer;LfdNummerContrib"));
    EXPECT_EQ(titles(view), "new,x,a1,a2,b,e,upper,lower");
}

TEST(TableView, LocateAndFindKeyMoveToTheMatchingRow)
{
    Table table = contributions();
    TableView view(table);
    EXPECT_TRUE(
        view.locate("Kennung;LfdNummer", {"4711", "1"}).value()); // text converts to the field
    EXPECT_EQ(std::get<std::string>(view.value(4)), "a2");
    EXPECT_FALSE(view.locate("Kennung", {"ABC"}).value());
    EXPECT_EQ(std::get<std::string>(view.value(4)), "a2"); // stays put
    EXPECT_TRUE(view.locate("Kennung", {"ABC"}, {true, false}).value());
    EXPECT_EQ(std::get<std::string>(view.value(4)), "lower");
    EXPECT_TRUE(view.locate("Kennung", {"AB"}, {true, true}).value());
    EXPECT_EQ(std::get<std::string>(view.value(4)), "lower");
    EXPECT_EQ(view.locate("Kennung;Land", {"4711"}).error(), "locate: 2 fields but 1 values");
    EXPECT_EQ(view.locate("LfdNummer", {"eins"}).error(),
              "locate: field LfdNummer: 'eins' is not a valid integer value");

    EXPECT_FALSE(view.findKey({"4711"}));
    ASSERT_TRUE(view.setIndexFieldNames("Kennung;Land;LfdNummer;LfdNummerContrib"));
    EXPECT_TRUE(view.findKey({"4711", "de-DE", std::int64_t{2}}).value());
    EXPECT_EQ(std::get<std::string>(view.value(4)), "b");
    EXPECT_TRUE(view.findKey({"4711"}).value());
    EXPECT_EQ(std::get<std::string>(view.value(4)), "a1");
    EXPECT_FALSE(view.findKey({"4711", "fr-FR"}).value());
}

TEST(TableView, RangesKeepTheRowsBetweenTwoKeys)
{
    Table table = contributions();
    TableView view(table);
    EXPECT_FALSE(view.setRange({"4711"}, {"4711"}));
    ASSERT_TRUE(view.setIndexFieldNames("Kennung;Land;LfdNummer"));
    ASSERT_TRUE(view.setRange({"4711", "de-DE"}, {"4711", "de-DE"}));
    EXPECT_EQ(titles(view), "a2,a1,b"); // LfdNummerContrib is not in the index
    ASSERT_TRUE(view.setRange({"4711", "de-DE", 2}, {"abc"}));
    EXPECT_EQ(titles(view), "b,e,upper,lower"); // text keys compare byte-wise
    view.cancelRange();
    EXPECT_EQ(view.recordCount(), 7u);
}

TEST(TableView, EditsPostThroughTheTableWithTheEnginesErrorCodes)
{
    Table table = contributions();
    table.params().primaryKey = {KeyField{.field = 0}, KeyField{.field = 1}, KeyField{.field = 2},
                                 KeyField{.field = 3}};
    TableView view(table);
    ASSERT_TRUE(view.setIndexFieldNames("Kennung;Land;LfdNummer;LfdNummerContrib"));

    view.append();
    ASSERT_TRUE(view.setValue("Kennung", "4711"));
    ASSERT_TRUE(view.setValue("Land", "de-DE"));
    ASSERT_TRUE(view.setValue("LfdNummer", "2"));
    ASSERT_TRUE(view.setValue("LfdNummerContrib", std::int64_t{1}));
    EXPECT_EQ(view.setValue("Land", "de-DE-x").error(),
              "field Land: text of 7 characters is longer than the field's 5");
    EXPECT_EQ(view.setValue("LfdNummer", 1.5).error(),
              "field LfdNummer: '1.5' is not a whole number");
    const EditStatus duplicate = view.post();
    EXPECT_EQ(duplicate.code(), kErrorKeyViolation);
    EXPECT_EQ(duplicate.error(), "key violation: Kennung, Land, LfdNummer, LfdNummerContrib = "
                                 "'4711', 'de-DE', '2', '1' exists already");
    EXPECT_EQ(view.state(), EditState::Insert);
    ASSERT_TRUE(view.setValue("LfdNummerContrib", std::int64_t{5}));
    ASSERT_TRUE(view.post().ok());
    EXPECT_EQ(view.state(), EditState::Browse);
    EXPECT_EQ(std::get<std::int64_t>(view.value(3)), 5); // the cursor is on the new row
    EXPECT_EQ(view.recordNumber(), 4u);                  // in index order

    view.edit();
    ASSERT_TRUE(view.setValue("Kurztitel", "neu"));
    ASSERT_TRUE(view.post().ok());
    EXPECT_EQ(table.rows().back().state, RowState::Inserted);
    ASSERT_TRUE(view.findKey({"0815"}).value());
    view.edit();
    ASSERT_TRUE(view.setValue("Kurztitel", "geändert"));
    ASSERT_TRUE(view.post().ok());
    ASSERT_TRUE(view.locate("Kurztitel", {"a1"}).value());
    view.remove();
    EXPECT_EQ(std::get<std::string>(view.value(4)), "a2"); // the next row takes its place
    EXPECT_EQ(view.recordCount(), 7u);
    EXPECT_TRUE(table.hasChanges());

    table.cancelUpdates();
    EXPECT_FALSE(table.hasChanges());
    EXPECT_EQ(view.recordCount(), 7u);
    EXPECT_TRUE(view.locate("Kurztitel", {"a1"}).value());
    EXPECT_TRUE(view.locate("Kurztitel", {"x"}).value());
    EXPECT_FALSE(view.locate("Kurztitel", {"neu"}).value());
}

TEST(TableView, RequiredFieldsAndUniqueIndexesAreChecked)
{
    Table table(
        {makeField("Platz", FieldType::String, 10), makeField("Oberplatz", FieldType::String, 10)});
    Field required = table.fields()[0];
    required.attributes = kFieldRequired;
    table = Table({required, table.fields()[1]});
    TableView view(table);
    view.append();
    EXPECT_EQ(view.post().code(), kErrorRequiredField);
    view.cancel();
    ASSERT_TRUE(
        view.setIndex(IndexDef{.fields = "Platz", .caseInsFields = "Platz", .unique = true}));
    view.append();
    ASSERT_TRUE(view.setValue("Platz", "Lager"));
    ASSERT_TRUE(view.post().ok());
    view.append();
    ASSERT_TRUE(view.setValue("Platz", "LAGER"));
    EXPECT_EQ(view.post().code(), kErrorKeyViolation); // the index ignores case

    Table places = contributions();
    TableView other(places);
    EXPECT_EQ(other.setIndex(IndexDef{.fields = "Kennung;Land;LfdNummer", .unique = true}).error(),
              "index: rows 2 and 4 have the same key");
    EXPECT_TRUE(places.params().uniqueKeys.empty());
}

TEST(TableView, ClonedViewsSeeEachOthersChanges)
{
    Table table = contributions();
    TableView places(table);
    TableView clone(table);
    ASSERT_TRUE(clone.setFilter("Kennung = '4711'"));
    EXPECT_EQ(clone.recordCount(), 4u);
    ASSERT_TRUE(places.locate("Kurztitel", {"a2"}).value());
    places.remove();
    EXPECT_EQ(clone.recordCount(), 3u);
    places.append();
    ASSERT_TRUE(places.setValue("Kennung", "4711"));
    ASSERT_TRUE(places.post().ok());
    EXPECT_EQ(clone.recordCount(), 4u);
}

} // namespace
} // namespace platform::dataset
