#include "desktop/base/RestrictionCondition.h"

#include "desktop/base/TSQLUtil.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace desktop {

namespace dataset = platform::dataset;
using dataset::FieldType;

namespace {

enum class Art { Text, Zahl, Kommazahl, Zeitpunkt, Keine };

Art artVon(FieldType type)
{
    switch (type) {
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::WideString:
    case FieldType::Memo:
    case FieldType::WideMemo:
    case FieldType::Blob:
    case FieldType::VarBytes:
        return Art::Text;
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::UInt8:
    case FieldType::UInt16:
    case FieldType::UInt32:
        return Art::Zahl;
    case FieldType::Float:
    case FieldType::Single:
        return Art::Kommazahl;
    case FieldType::DateTime:
        return Art::Zeitpunkt;
    default:
        return Art::Keine;
    }
}

// The number as the filter reads it, or nothing when the text is no number.
std::optional<std::string> zahlText(std::string_view text, bool komma)
{
    std::string zahl(text);
    zahl.erase(0, zahl.find_first_not_of(' '));
    zahl.erase(zahl.find_last_not_of(' ') + 1);
    if (komma)
        std::replace(zahl.begin(), zahl.end(), ',', '.');
    if (zahl.empty())
        return std::nullopt;
    const char* anfang = zahl.data();
    const char* ende = zahl.data() + zahl.size();
    if (komma) {
        double value = 0;
        const auto [ptr, ec] = std::from_chars(anfang, ende, value, std::chars_format::fixed);
        if (ec != std::errc() || ptr != ende)
            return std::nullopt;
    } else {
        std::int64_t value = 0;
        const auto [ptr, ec] = std::from_chars(anfang, ende, value);
        if (ec != std::errc() || ptr != ende)
            return std::nullopt;
    }
    return zahl;
}

} // namespace

core::Result<std::string> RestrictionCondition(const dataset::Field& AField,
                                                  std::string_view AText)
{
    const TSQLUtil& sql = TSQLUtil::GetInstance();
    const std::string F = sql.MakeFieldNameSqlCompliant(AField.name, false);
    switch (artVon(AField.type)) {
    case Art::Text:
        if (AText == "%")
            return "(not " + F + " is null)";
        if (AText == "-%")
            return "(" + F + " = '' or " + F + " is null)";
        if (AText.find('%') != std::string_view::npos)
            return "Upper(" + F + ") like Upper(" + sql.QuotedString(AText) + ")";
        return "Upper(" + F + ") like Upper(" + sql.QuotedString("%" + std::string(AText) + "%") +
               ")";
    case Art::Zahl:
    case Art::Kommazahl: {
        if (AText == "%")
            return "(not " + F + " is null)";
        if (AText == "-%")
            return "(" + F + " is null)";
        const auto zahl = zahlText(AText, artVon(AField.type) == Art::Kommazahl);
        if (!zahl)
            return core::Error{AField.name + ": \"" + std::string(AText) + "\" is no number"};
        return F + " = " + *zahl;
    }
    case Art::Zeitpunkt:
        if (AText == "%")
            return "not " + F + " is null";
        if (AText == "-%")
            return F + " is null";
        return F + " = " + sql.QuotedString(AText);
    case Art::Keine:
        break;
    }
    return std::string();
}

} // namespace desktop
