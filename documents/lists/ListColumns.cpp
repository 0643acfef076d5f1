/*
 * Column helpers shared by the lists: whether the identifier column shows, a row field as text,
 * and one separated export line; none keeps state.
 */
#include "documents/lists/ListColumns.h"

#include "core/NumberNameOptions.h"
#include "layout/TOutputInstructionsListe.h"

namespace documents {

bool identifierColumnShown()
{
    const auto options = core::readNumberNameOptions();
    // With no stored options the column shows; only a NumberName of -1 hides it.
    return !options || options->numberName != -1;
}

std::string fieldText(const platform::dataset::Table& table,
                      const platform::dataset::RowValues& row, std::string_view field)
{
    const auto index = table.findField(field);
    // A missing field or a row too short for its index gives empty text, not an error.
    if (!index || *index >= row.size())
        return {};
    return platform::dataset::toText(row[*index]);
}

std::string exportLine(const std::vector<std::string>& fields, std::string_view separator)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string field = layout::CsvFeld(fields[i]);
        // Each separator inside a field becomes a blank to keep the column count fixed; an empty
        // separator skips the loop.
        for (auto at = field.find(separator); !separator.empty() && at != std::string::npos;
             at = field.find(separator, at + 1))
            field.replace(at, separator.size(), " ");
        if (i > 0)
            line += separator;
        line += field;
    }
    return line;
}

} // namespace documents
