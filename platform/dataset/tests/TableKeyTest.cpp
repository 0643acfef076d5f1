#include "platform/dataset/Table.h"

#include <gtest/gtest.h>

namespace platform::dataset {
namespace {

Value zeit(int n)
{
    return DateTime{6.38e13 + n * 1000.0};
}

// Unique keys are checked through an index that follows appends and is rebuilt after any other
// change: every path that changes the rows must still find every duplicate and no false one.
TEST(TableKey, UniqueKeysHoldThroughAppendsEditsAndDeletes)
{
    Table table({makeField("Kunde", FieldType::String, 30), makeField("Zeit", FieldType::DateTime),
                 makeField("Name", FieldType::String, 30)});
    table.params().primaryKey = {KeyField{.field = 0, .caseInsensitive = true}, KeyField{.field = 1}};
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(table.appendRow({"Kunde " + std::to_string(i % 7), zeit(i), "n"}).ok());

    EXPECT_EQ(table.appendRow({"KUNDE 3", zeit(500), "dup"}).code(), kErrorKeyViolation);
    EXPECT_TRUE(table.appendRow({"Kunde 3", zeit(1500), "neu"}).ok());

    table.deleteRow(500); // an inserted row goes at once, the rows after it move up
    EXPECT_TRUE(table.appendRow({"kunde 3", zeit(500), "wieder"}).ok());
    EXPECT_EQ(table.appendRow({"Kunde 4", zeit(501), "dup"}).code(), kErrorKeyViolation);

    EXPECT_EQ(table.updateRow(0, {"Kunde 1", zeit(1), "n"}).code(), kErrorKeyViolation);
    ASSERT_TRUE(table.updateRow(0, {"Kunde 0", zeit(-1), "n"}).ok());
    EXPECT_TRUE(table.appendRow({"Kunde 0", zeit(0), "frei"}).ok());

    table.mergeChangeLog();
    EXPECT_EQ(table.appendRow({"kunde 0", zeit(0), "dup"}).code(), kErrorKeyViolation);
    table.cancelUpdates();
    EXPECT_TRUE(table.appendRow({"Kunde 9", zeit(9), "n"}).ok());

    // A key defined anew after rows were checked is checked as defined now.
    table.params().primaryKey = {KeyField{.field = 2}};
    EXPECT_EQ(table.appendRow({"Kunde 8", zeit(5000), "frei"}).code(), kErrorKeyViolation);
    EXPECT_TRUE(table.appendRow({"Kunde 8", zeit(5000), "ganz neu"}).ok());
}

} // namespace
} // namespace platform::dataset
