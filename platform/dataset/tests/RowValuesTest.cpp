#include "platform/dataset/RowValues.h"
#include "platform/dataset/Table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform::dataset {
namespace {

// A row over three bitmap words with a value of every kind, at the edges of the words, and
// the values that are easily lost: an empty text (not NULL), false, zero, text with NUL bytes.
std::vector<Value> mixedRow()
{
    std::vector<Value> values(150);
    values[0] = std::string("NC-1001");
    values[1] = std::string();
    values[2] = false;
    values[3] = std::int64_t{0};
    values[5] = std::numeric_limits<std::int64_t>::min();
    values[62] = -0.5;
    values[63] = std::string("Stra\xC3\x9F"
                             "e",
                             7);
    values[64] = Decimal::parse("-12.50").value();
    values[65] = Date{739000};
    values[100] = Time{86'399'999};
    values[127] = DateTime{63'000'000'000'000.0};
    values[128] = std::string("bytes\0with\0nul", 14);
    values[149] = std::string(70'000, 'x');
    return values;
}

TEST(RowValues, APackedRowGivesBackEveryValueAndEveryNull)
{
    const std::vector<Value> values = mixedRow();
    const RowValues packed = RowValues::packed(values);
    ASSERT_TRUE(packed.isPacked());
    ASSERT_EQ(packed.size(), values.size());
    for (std::size_t f = 0; f < values.size(); ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(packed[f], values[f]);
        EXPECT_EQ(packed.isNull(f), isNull(values[f]));
    }
    EXPECT_EQ(packed.unpacked(), values);
    EXPECT_EQ(packed, RowValues(values));
    EXPECT_TRUE(isNull(packed[150]));
    EXPECT_THROW((void)packed.at(150), std::out_of_range);

    const RowValues nulls = RowValues::packed(std::vector<Value>(70));
    EXPECT_EQ(nulls.unpacked(), std::vector<Value>(70));
    const RowValues none = RowValues::packed({});
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(std::isnan(std::get<double>(RowValues::packed({Value{std::nan("")}})[0])));
}

// Text lengths take one more byte from 128 and from 16,384 on, and a block from 64 KB on takes
// 32-bit cell offsets: a text of 65,491 bytes before a number and a word ends the last block with
// short offsets, one byte more the first with long ones.
TEST(RowValues, LengthsAndOffsetsHoldAtTheirWidthEdges)
{
    for (const std::size_t length : {127u, 128u, 16'383u, 16'384u, 65'491u, 65'492u, 200'000u}) {
        SCOPED_TRACE(length);
        std::string text(length, 'a');
        text.back() = 'z';
        const std::vector<Value> values{text, std::int64_t{7}, std::string("end")};
        const RowValues packed = RowValues::packed(values);
        EXPECT_EQ(packed[0], values[0]);
        EXPECT_EQ(packed[1], values[1]);
        EXPECT_EQ(packed[2], values[2]);
        EXPECT_EQ(packed.unpacked(), values);
    }
}

TEST(RowValues, ChangingACopyLeavesTheOriginalAndRepacks)
{
    const RowValues original = RowValues::packed(mixedRow());
    RowValues copy = original;
    copy.set(64, std::string("neu"));
    copy.set(151, true);
    EXPECT_FALSE(copy.isPacked());
    EXPECT_EQ(copy.size(), 152u);
    EXPECT_EQ(copy[64], Value{std::string("neu")});
    EXPECT_EQ(copy[0], original[0]);
    EXPECT_EQ(original[64], mixedRow()[64]);
    copy.pack();
    EXPECT_TRUE(copy.isPacked());
    EXPECT_EQ(copy[151], Value{true});
    EXPECT_TRUE(copy.isNull(150));

    RowValues wider = original;
    wider.resize(200);
    EXPECT_TRUE(wider.isPacked());
    EXPECT_EQ(wider.size(), 200u);
    EXPECT_TRUE(wider.isNull(199));
    EXPECT_EQ(wider[149], original[149]);
}

// Rows the table takes in are packed, and an edit of one can still be cancelled.
TEST(RowValues, ATableKeepsItsRowsPackedThroughEditsAndCancel)
{
    Table table(
        {makeField("Kennung", FieldType::String, 20), makeField("Menge", FieldType::Int32)});
    table.addLoadedRow(std::vector<Value>{std::string("A"), std::int64_t{1}});
    ASSERT_TRUE(table.appendRow({std::string("B"), Value{}}).ok());
    ASSERT_TRUE(table.updateRow(0, {std::string("A"), std::int64_t{2}}).ok());
    for (const Row& row : table.rows())
        EXPECT_TRUE(row.values.isPacked());
    EXPECT_EQ(table.rows()[0].values[1], Value{std::int64_t{2}});
    ASSERT_TRUE(table.addField(makeField("Neu", FieldType::String, 5)));
    EXPECT_EQ(table.rows()[0].values.size(), 3u);
    table.cancelUpdates();
    ASSERT_EQ(table.rows().size(), 1u);
    EXPECT_EQ(table.rows()[0].values.unpacked(),
              (std::vector<Value>{std::string("A"), std::int64_t{1}, Value{}}));
}

} // namespace
} // namespace platform::dataset
