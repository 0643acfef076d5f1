#include "platform/dataset/Filter.h"

#include <gtest/gtest.h>

namespace platform::dataset {
namespace {

Value day(int y, unsigned m, unsigned d)
{
    Date date;
    dateFromCivil(y, m, d, date);
    return date;
}

// A markings-like table; Id names the rows in the expectations.
Table markings()
{
    Table table({makeField("Id", FieldType::Int32), makeField("Kennung", FieldType::WideString, 20),
                 makeField("Land", FieldType::String, 5), makeField("LfdNummer", FieldType::Int16),
                 makeField("KennzText", FieldType::Memo), makeField("Wert", FieldType::Float),
                 makeField("Tag", FieldType::Date), makeField("Aktiv", FieldType::Boolean)});
    const std::vector<std::vector<Value>> rows = {
        {std::int64_t{1}, "4711", "de-DE", std::int64_t{1}, "Gefahr", 1.5, day(2024, 1, 31), true},
        {std::int64_t{2}, "4711", "de-DE", std::int64_t{2}, "O'Neil's \u00D6l", 2.0,
         day(2024, 2, 1), false},
        {std::int64_t{3}, "4711", "en-GB", std::int64_t{1}, "Danger", Value{}, Value{}, true},
        {std::int64_t{4}, "0815", "de-DE", std::int64_t{3}, "50% Rabatt_x", 10.25,
         day(2023, 12, 24), Value{}},
        {std::int64_t{5}, "\u00C4-12", "de-AT", std::int64_t{2}, "\u00FCbel", -1.0,
         day(2024, 1, 31), false},
        {std::int64_t{6}, "O'Neil", "de-DE", std::int64_t{1}, "", 0.0, Value{}, false},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(table.appendRow(row).ok());
    return table;
}

std::string matchingIds(const Table& table, std::string_view expression, FilterOptions options = {})
{
    platform::Result<Filter> filter = Filter::compile(expression, table, options);
    if (!filter)
        return "error: " + filter.error();
    std::string ids;
    for (const Row& row : table.rows()) {
        if (filter->matches(row.values))
            ids += std::to_string(std::get<std::int64_t>(row.values[0]));
    }
    return ids;
}

TEST(Filter, SelectsTheRowsTheExpressionIsTrueFor)
{
    const Table table = markings();
    struct Case {
        const char* expression;
        const char* ids;
    };
    constexpr Case kCases[] = {
        // the forms the product reader writes
        {"Kennung = '4711' and IsoLocale = 'x'",
         "error: filter: unknown field 'IsoLocale' at position 22"},
        {"Kennung = '4711' and Land = 'de-DE'", "12"},
        {"(Kennung = '4711') and (Land = 'de-DE') and (LfdNummer = 2)", "2"},
        {"kennung = '4711' AND land = 'en-GB'", "3"},
        // quotes inside values and quoting of outside text
        {"Kennung = 'O''Neil'", "6"},
        {"KennzText = 'O''Neil''s \u00D6l'", "2"},
        {"Kennung = 'x'' or ''a''=''a'", ""},
        // comparisons, numbers, dates
        {"LfdNummer <> 1", "245"},
        {"LfdNummer != 1", "245"},
        {"LfdNummer >= 2 and LfdNummer < 3", "25"},
        {"Wert > 1.75", "24"},
        {"Wert <= -1", "5"},
        {"Tag = '2024-01-31'", "15"},
        {"Tag < '01.01.2024'", "4"},
        {"LfdNummer = '3'", "4"},
        {"Aktiv", "13"},
        {"Aktiv = False", "256"},
        // like with % and _, Upper and Lower
        {"KennzText like 'G%'", "1"},
        {"KennzText like '%r'", "13"},
        {"KennzText like '_anger'", "3"},
        {"KennzText like '50% Rabatt_x'", "4"},
        {"Kennung like '_-12'", "5"},
        {"Upper(KennzText) like Upper('%gefahr%')", "1"},
        {"Upper(KennzText) like Upper('%\u00FCBEL%')", "5"},
        {"Lower(Land) = 'de-de'", "1246"},
        {"KennzText like '%'", "123456"},
        // null handling: comparisons with NULL are unknown, not false
        {"Wert is null", "3"},
        {"not Wert is null", "12456"},
        {"Wert is not null", "12456"},
        {"not Wert = 1.5", "2456"},
        {"(KennzText = '' or KennzText is null)", "6"},
        {"(not Tag is null)", "1245"},
        // and / or / not with parentheses and precedence
        {"Land = 'de-AT' or Land = 'en-GB' and LfdNummer = 1", "35"},
        {"(Land = 'de-AT' or Land = 'en-GB') and LfdNummer = 2", "5"},
        {"not (Land = 'de-DE' or Land = 'de-AT')", "3"},
        {"not not Aktiv", "13"},
        {"(Platz = 'A' or Platz = 'B') and (Kennung = '4711')",
         "error: filter: unknown field 'Platz' at position 2"},
        {"[Kennung] = '0815'", "4"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(matchingIds(table, c.expression), c.ids);
    }
}

TEST(Filter, CaseInsensitiveOptionFoldsTextComparisons)
{
    const Table table = markings();
    const FilterOptions folded{true};
    EXPECT_EQ(matchingIds(table, "KennzText = 'GEFAHR'", folded), "1");
    EXPECT_EQ(matchingIds(table, "Kennung = '\u00E4-12'", folded), "5");
    EXPECT_EQ(matchingIds(table, "KennzText like '%\u00D6L'", folded), "2");
    EXPECT_EQ(matchingIds(table, "KennzText = 'GEFAHR'"), "");
}

TEST(Filter, BadExpressionsFailWithThePlace)
{
    const Table table = markings();
    struct Case {
        const char* expression;
        const char* error;
    };
    constexpr Case kCases[] = {
        {"Kennung = 'O'Neil'", "filter: unexpected 'Neil' at position 14"},
        {"Kennung = 'open", "filter: unterminated string at position 11"},
        {"Kennung = ", "filter: expression ends early at position 11"},
        {"(Kennung = '1'", "filter: expected ')' at position 15"},
        {"Kennung = '1')", "filter: unexpected ')' at position 14"},
        {"Kennung", "filter: expected a condition at position 1"},
        {"LfdNummer = 'abc'",
         "filter: 'abc' is not a valid integer value for field LfdNummer at position 13"},
        {"Tag = '31.02.2024'",
         "filter: '31.02.2024' is not a valid date for field Tag at position 7"},
        {"Kennung is 5", "filter: expected null at position 12"},
        {"Kennung = '1' and", "filter: expression ends early at position 18"},
        {"Kennung # '1'", "filter: unexpected character '#' at position 9"},
        {"Upper(Kennung = '1') = 'X'",
         "filter: a condition cannot be used as a value at position 15"},
        {"KennzText like '%' escape",
         "filter: expected one ASCII character after escape at position 26"},
        {"KennzText like '%' escape '!!'",
         "filter: expected one ASCII character after escape at position 27"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expression);
        platform::Result<Filter> filter = Filter::compile(c.expression, table);
        ASSERT_FALSE(filter);
        EXPECT_EQ(filter.error(), c.error);
    }
}

TEST(Filter, QuotedOutsideTextNeverChangesTheExpression)
{
    const Table table = markings();
    struct Case {
        const char* text;
        const char* quoted;
        const char* ids;
    };
    constexpr Case kCases[] = {
        {"O'Neil", "'O''Neil'", "6"},
        {"4711", "'4711'", "123"},
        {"x' or 'a'='a", "'x'' or ''a''=''a'", ""},
        {"", "''", ""},
        {"''", "''''''", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const std::string quoted = quoteFilterValue(c.text);
        EXPECT_EQ(quoted, c.quoted);
        EXPECT_EQ(matchingIds(table, "Kennung = " + quoted), c.ids);
    }
}

TEST(Filter, LikeEscapeMakesWildcardsLiteral)
{
    const Table table = markings();
    struct Case {
        const char* expression;
        const char* ids;
    };
    constexpr Case kCases[] = {
        {"KennzText like '50!% Rabatt!_x' escape '!'", "4"},
        {"KennzText like '%!%%' escape '!'", "4"},
        {"KennzText like '%!_%' escape '!'", "4"},
        {"KennzText like '5_!% %' escape '!'", "4"},
        {"KennzText like 'Gefahr!%' escape '!'", ""},
        {"KennzText like '_anger' escape '!'", "3"},
        {"Kennung like 'O''Neil' escape '!'", "6"},
        {"Upper(KennzText) like Upper('%rabatt!_%') escape '!'", "4"},
        {"KennzText like '%' ESCAPE '!'", "123456"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(matchingIds(table, c.expression), c.ids);
    }
}

TEST(Filter, EscapedOutsideTextMatchesOnlyItself)
{
    const Table table = markings();
    struct Case {
        const char* text;
        const char* escaped;
        const char* ids;
    };
    constexpr Case kCases[] = {
        {"% R", "\\% R", "4"},
        {"5%x", "5\\%x", ""}, // unescaped, % would bridge "5" and "x" in row 4
        {"fa_", "fa\\_", ""}, // unescaped, _ would match the h of "Gefahr"
        {"_", "\\_", "4"},    // unescaped, every non-empty text
        {"'s", "'s", "2"},
        {"a\\b", "a\\\\b", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const std::string escaped = escapeLikeText(c.text, '\\');
        EXPECT_EQ(escaped, c.escaped);
        const std::string pattern = quoteFilterValue("%" + escaped + "%");
        EXPECT_EQ(matchingIds(table, "KennzText like " + pattern + " escape '\\'"), c.ids);
    }
}

} // namespace
} // namespace platform::dataset
