/*
 * Small helpers for the print types: writing a page list as ranges, a printer's display name and
 * looking up an option by name.
 */
#include "platform/print/PrintTypes.h"

namespace platform {

std::string pageRangesText(const std::vector<int>& pages)
{
    std::string text;
    // {1,2,3,5,7,8} gives "1-3,5,7-8"; an empty list gives "". Only consecutive ascending numbers
    // join, so {2,2} gives "2,2".
    for (std::size_t i = 0; i < pages.size();) {
        std::size_t j = i;
        while (j + 1 < pages.size() && pages[j + 1] == pages[j] + 1)
            ++j;
        text += (text.empty() ? "" : ",") + std::to_string(pages[i]);
        if (j > i)
            text += "-" + std::to_string(pages[j]);
        i = j + 1;
    }
    return text;
}

std::string Printer::displayName() const
{
    return instance.empty() ? name : name + "/" + instance;
}

std::optional<std::string> Printer::option(std::string_view optionName) const
{
    // Among duplicate names the first one wins.
    for (const PrintOption& o : options) {
        if (o.name == optionName)
            return o.value;
    }
    return std::nullopt;
}

} // namespace platform
