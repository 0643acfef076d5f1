/*
 * Turns field names and text into pieces of filter conditions, and leaves the quoting of values to
 * the dataset filter engine's quoteFilterValue. QuoteStringContent and FieldInSet both build on
 * QuotedString, so every value passes through the same engine quoting.
 */
#include "desktop/base/TSQLUtil.h"

#include "platform/dataset/Filter.h"

namespace desktop {

TSQLUtil& TSQLUtil::GetInstance()
{
    // A function-local static is created once, on the first call; C++11 makes that first
    // initialisation thread-safe.
    static TSQLUtil instance;
    return instance;
}

std::string TSQLUtil::MakeFieldNameSqlCompliant(std::string_view AFieldName,
                                                bool AAlwaysQuotes) const
{
    // Only blanks are trimmed, and only for the test: "Order Date" becomes "[Order Date]", while "
    // A " stays " A " unchanged because trimmed it has no blank.
    std::string_view trimmed = AFieldName;
    while (!trimmed.empty() && trimmed.front() == ' ')
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.remove_suffix(1);
    if (AAlwaysQuotes || trimmed.find(' ') != std::string_view::npos)
        return "[" + std::string(AFieldName) + "]";
    return std::string(AFieldName);
}

std::string TSQLUtil::QuotedString(std::string_view AText) const
{
    return platform::dataset::quoteFilterValue(AText);
}

std::string TSQLUtil::QuoteStringContent(std::string_view AText) const
{
    const std::string quoted = QuotedString(AText);
    // Drops the first and last character of the literal, that is, the quotes QuotedString put
    // around the text.
    return quoted.substr(1, quoted.size() - 2);
}

std::string TSQLUtil::DequoteStringContent(std::string_view AText) const
{
    std::string result;
    for (std::size_t i = 0; i < AText.size(); ++i) {
        if (AText[i] == '\'') {
            if (i + 1 < AText.size() && AText[i + 1] == '\'') {
                result += '\'';
                ++i;
                continue;
            }
            // A lone quote ends the content: "it''s" gives "it's", and "a'b" gives "a".
            break;
        }
        result += AText[i];
    }
    return result;
}

std::string TSQLUtil::FieldInSet(std::string_view AField,
                                 const std::vector<std::string>& AValues) const
{
    const std::string field(AField);
    if (AValues.empty())
        return field + "<>" + field;
    std::string result = "(";
    for (std::size_t i = 0; i < AValues.size(); ++i) {
        if (i > 0)
            result += " or ";
        result += field + " = " + QuotedString(AValues[i]);
    }
    return result + ")";
}

} // namespace desktop
