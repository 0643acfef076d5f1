#include "platform/dataset/IndexDef.h"

#include "platform/dataset/Table.h"
#include "platform/dataset/internal/Unicode.h"

#include <algorithm>

namespace platform::dataset {

namespace {

bool listHolds(const std::vector<std::string>& names, std::string_view name)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return internal::compareFolded(n, name) == 0; });
}

} // namespace

std::vector<std::string> splitFieldList(std::string_view list)
{
    std::vector<std::string> names;
    while (!list.empty()) {
        const std::size_t semicolon = list.find(';');
        std::string_view item = list.substr(0, semicolon);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        if (!item.empty())
            names.emplace_back(item);
        list =
            semicolon == std::string_view::npos ? std::string_view{} : list.substr(semicolon + 1);
    }
    return names;
}

Result<std::vector<KeyField>> resolveIndex(const IndexDef& index, const Table& table)
{
    const std::vector<std::string> desc = splitFieldList(index.descFields);
    const std::vector<std::string> caseIns = splitFieldList(index.caseInsFields);
    std::vector<KeyField> key;
    for (const std::string& name : splitFieldList(index.fields)) {
        const std::optional<std::size_t> field = table.findField(name);
        if (!field)
            return Error{"index: unknown field '" + name + "'"};
        key.push_back(KeyField{*field, index.descending || listHolds(desc, name),
                               index.caseInsensitive || listHolds(caseIns, name)});
    }
    for (const std::string& name : desc) {
        if (!listHolds(splitFieldList(index.fields), name))
            return Error{"index: descending field '" + name + "' is not in the index"};
    }
    for (const std::string& name : caseIns) {
        if (!listHolds(splitFieldList(index.fields), name))
            return Error{"index: case-insensitive field '" + name + "' is not in the index"};
    }
    return key;
}

} // namespace platform::dataset
