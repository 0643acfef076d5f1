#include "documents/lists/ListColumns.h"

#include "core/NumberNameOptions.h"

namespace documents {

bool identifierColumnShown()
{
    const auto options = core::readNumberNameOptions();
    return !options || options->numberName != -1;
}

std::string fieldText(const platform::dataset::Table& table,
                      const platform::dataset::RowValues& row, std::string_view field)
{
    const auto index = table.findField(field);
    if (!index || *index >= row.size())
        return {};
    return platform::dataset::toText(row[*index]);
}

} // namespace documents
