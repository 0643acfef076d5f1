#include "desktop/environment/PageEntry.h"

#include <algorithm>
#include <charconv>

namespace desktop {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A page number of the document: digits alone, 1 to lastPage.
std::optional<int> pageNumber(std::string_view text, int lastPage)
{
    text = trimmed(text);
    int page = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
    if (text.empty() || text.front() == '-' || text.front() == '+' || error != std::errc() ||
        end != text.data() + text.size() || page < 1 || page > lastPage)
        return std::nullopt;
    return page;
}

} // namespace

std::optional<std::vector<int>> pagesOfEntry(std::string_view entry, int lastPage)
{
    std::vector<int> pages;
    if (trimmed(entry).empty())
        return std::nullopt;
    while (true) {
        const std::size_t comma = entry.find(',');
        const std::string_view part = entry.substr(0, comma);
        const std::size_t dash = part.find('-');
        const std::optional<int> from = pageNumber(part.substr(0, dash), lastPage);
        std::optional<int> to = from;
        if (dash != std::string_view::npos) {
            const std::string_view end = trimmed(part.substr(dash + 1));
            to = end.empty() ? std::optional<int>(lastPage) : pageNumber(end, lastPage);
        }
        if (!from || !to || *to < *from)
            return std::nullopt;
        for (int page = *from; page <= *to; ++page)
            pages.push_back(page);
        if (comma == std::string_view::npos)
            break;
        entry.remove_prefix(comma + 1);
    }
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    return pages;
}

} // namespace desktop
