#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// Names fields and puts text into the conditions the data grid frame hands to the filter
// engine. The helpers are thin names over the engine's own quoting, so that a value typed by
// the user or taken from a table always stays one literal.
class TSQLUtil {
public:
    static TSQLUtil& GetInstance();

    // The field name as the filter engine reads it: in brackets when AAlwaysQuotes is set or
    // the trimmed name contains a blank, else unchanged.
    std::string MakeFieldNameSqlCompliant(std::string_view AFieldName, bool AAlwaysQuotes) const;
    // Every single quote doubled, without surrounding quotes.
    std::string QuoteStringContent(std::string_view AText) const;
    // The inverse: each doubled quote becomes one; ends before a single quote that is not doubled.
    std::string DequoteStringContent(std::string_view AText) const;
    // A complete string literal: the text in single quotes, inner quotes doubled.
    std::string QuotedString(std::string_view AText) const;
    // "(F = 'a' or F = 'b')" with every value quoted (the engine knows no "in");
    // "F<>F" (never true) for an empty list.
    std::string FieldInSet(std::string_view AField, const std::vector<std::string>& AValues) const;

private:
    TSQLUtil() = default;
};

} // namespace desktop
