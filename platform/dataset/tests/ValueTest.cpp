/*
 * Checks the value coercions, civil-date arithmetic, exact decimals and table field handling that
 * table readers build on. Each test pins behaviour through literal inputs and expected outputs, so
 * a change to parsing rules, text formatting or field lookup shows up here as a concrete mismatch.
 */
#include "platform/dataset/Table.h"
#include "platform/dataset/ValueCoercion.h"

#include <gtest/gtest.h>

namespace platform::dataset {
namespace {

// The accessors the product reader reads columns through.
TEST(Value, ReadsColumnsAsTheProductReaderExpects)
{
    // Only plain decimal digits with an optional minus sign convert; an integer value converts as
    // it is.
    EXPECT_EQ(toInteger(Value{"42"}).value(), 42);
    EXPECT_EQ(toInteger(Value{"-7"}).value(), -7);
    EXPECT_EQ(toInteger(Value{std::int64_t{5}}).value(), 5);
    // These fail in turn for being empty, having a trailing letter, a leading space or a fraction,
    // and for lying beyond the 64-bit range.
    for (const char* bad : {"", "4a", " 4", "1.5", "99999999999999999999"}) {
        SCOPED_TRACE(bad);
        // The empty optional converts to false, so each bad text must yield no value at all, not
        // zero.
        EXPECT_FALSE(toInteger(Value{std::string(bad)}));
    }
    struct BooleanCase {
        Value value;
        bool expected;
    };
    // Case is ignored for the true words and letters, while "J", the empty text, a null value and
    // an integer zero all give false.
    const BooleanCase booleans[] = {
        {"True", true}, {"yes", true}, {"Y", true},      {"t", true},  {"J", false},
        {"N", false},   {"", false},   {Value{}, false}, {true, true}, {std::int64_t{0}, false}};
    for (const BooleanCase& c : booleans) {
        // Each case is labelled by its own text, so a failure names the input.
        SCOPED_TRACE(toText(c.value));
        EXPECT_EQ(toBoolean(c.value), c.expected);
    }
    // A null value prints as the empty text.
    EXPECT_EQ(toText(Value{}), "");
    EXPECT_EQ(toFloat(Value{"2.5"}).value(), 2.5);
    // Only a dot separates the fraction; a comma makes the text invalid.
    EXPECT_FALSE(toFloat(Value{"2,5"}));
}

TEST(Value, DatesCountDaysFromYearOne)
{
    // Day numbers start at one on 1 January of year one, so 1996-11-30 is day 728993.
    Date date;
    ASSERT_TRUE(dateFromCivil(1, 1, 1, date));
    EXPECT_EQ(date.days, 1);
    ASSERT_TRUE(dateFromCivil(1996, 11, 30, date));
    EXPECT_EQ(date.days, 728993);
    // 2023 is no leap year, so 29 February is rejected, while 2000 accepts it.
    EXPECT_FALSE(dateFromCivil(2023, 2, 29, date));
    EXPECT_TRUE(dateFromCivil(2000, 2, 29, date));
    const DateTime stamp{62'734'953'600'000.0};
    // A stamp with no time of day prints as its date alone.
    EXPECT_EQ(toText(Value{stamp}), "1988-12-28");
    // The time counts milliseconds since midnight, so 36,000,001 is 10:00:00.001, which forces the
    // fraction into the text.
    EXPECT_EQ(toText(Value{combine(datePart(stamp), Time{36'000'001})}), "1988-12-28 10:00:00.001");
    EXPECT_EQ(toText(Value{parseDateTimeText("28.12.1988 10:00").value()}), "1988-12-28 10:00:00");
    // Day.month.year text with a time is accepted, but the ISO form with a "T" is not.
    EXPECT_FALSE(parseDateTimeText("1988-12-28T10:00"));
}

TEST(Decimal, IsExactAndOrdersByValue)
{
    // Leading zeros go and the scale written in the text is kept, so "-0012.50" prints as
    // "-12.50".
    EXPECT_EQ(Decimal::parse("-0012.50").value().text(), "-12.50");
    // A negative zero loses its sign but keeps its two decimals.
    EXPECT_EQ(Decimal::parse("-0.00").value().text(), "0.00");
    EXPECT_EQ(Decimal::parse(".5", 2).value().text(), "0.50");
    // Trailing zeros beyond the requested scale may be dropped, but "1.235" would lose a nonzero
    // digit at scale 2 and is rejected.
    EXPECT_EQ(Decimal::parse("1.230", 2).value().text(), "1.23");
    EXPECT_FALSE(Decimal::parse("1.235", 2));
    // Exponent notation is not accepted.
    EXPECT_FALSE(Decimal::parse("1e5"));
    // The double sum falls just off 0.3 and rounds to 0.3000 at four places.
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2, 4).value().text(), "0.3000");
    const char* ascending[] = {
        "-100", "-99.99", "-0.5", "0", "0.05", "0.5", "9.999", "10", "123456789012345678.9"};
    // Each neighbouring pair must compare strictly ascending, across signs, scales and an 18-digit
    // integer part.
    for (std::size_t i = 1; i < std::size(ascending); ++i) {
        SCOPED_TRACE(ascending[i]);
        EXPECT_LT(Decimal::parse(ascending[i - 1]).value(), Decimal::parse(ascending[i]).value());
    }
    // Equality compares value, so a differing scale does not matter.
    EXPECT_EQ(Decimal::parse("1.50").value(), Decimal::parse("1.5").value());
}

TEST(Table, FindsFieldsIgnoringCaseAndAddsMissingOnes)
{
    Table table(
        {makeField("Kennung", FieldType::String, 20), makeField("Größe", FieldType::Float)});
    ASSERT_TRUE(table.appendRow({"4711", 1.5}).ok());
    // Lookup ignores case and returns the field's index.
    EXPECT_EQ(table.findField("KENNUNG"), 0u);
    EXPECT_EQ(table.findField("GRÖSSE"), std::nullopt); // simple folding keeps ß apart from SS
    EXPECT_EQ(table.findField("GRÖßE"), 1u);
    // Names are not trimmed, so a trailing space finds nothing.
    EXPECT_EQ(table.findField("Kennung "), std::nullopt);

    ASSERT_TRUE(table.addField(makeField("Platz", FieldType::String, 100)));
    // The duplicate check ignores case, so "platz" clashes with "Platz".
    EXPECT_EQ(table.addField(makeField("platz", FieldType::String, 10)).error(),
              "field 'platz' exists already");
    EXPECT_EQ(table.findField("platz"), 2u);
    // A field added after rows exist fills those rows with null.
    EXPECT_TRUE(isNull(table.rows()[0].values[2]));
    // Rows appended afterwards must supply one value for each of the now three fields.
    ASSERT_TRUE(table.appendRow({"0815", Value{}, "Lager"}).ok());
}

TEST(Table, NumbersAutoIncFieldsLeftEmpty)
{
    Table table({makeField("Nr", FieldType::AutoInc), makeField("Text", FieldType::String, 10)});
    // A loaded row keeps its number as given, without moving the table's counter.
    table.addLoadedRow(
        std::vector<Value>{std::int64_t{41}, "aus Datei"}); // a packet without AUTOINCVALUE
    ASSERT_TRUE(table.appendRow({Value{}, "neu"}).ok());
    ASSERT_TRUE(table.appendRow({Value{}, "neu"}).ok());
    // Numbering continues above the highest loaded value, so 41 leads to 42 and then 43.
    EXPECT_EQ(table.rows()[1].values[0], Value{std::int64_t{42}});
    EXPECT_EQ(table.rows()[2].values[0], Value{std::int64_t{43}});
    // The counter then holds the next number to hand out.
    EXPECT_EQ(table.params().autoIncValue, 44);
}

} // namespace
} // namespace platform::dataset
