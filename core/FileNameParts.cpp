#include "core/FileNameParts.h"

#include "core/FileNames.h"
#include "platform/text/Digest.h"

#include <unordered_map>

namespace core {

namespace {

// The name of a text in a mode with the mode's separators at either end taken off.
std::string nameIn(std::string_view mode, std::string_view text)
{
    std::string name = DateinameNachModus(mode, text);
    const std::string_view separator = separatorOfMode(mode);
    while (!separator.empty() && name.starts_with(separator))
        name.erase(0, separator.size());
    while (!separator.empty() && name.ends_with(separator))
        name.erase(name.size() - separator.size());
    return name;
}

std::string withCode(std::string_view entry)
{
    return std::string(entry) + " " + fileNameCode(entry);
}

} // namespace

std::string fileNameCode(std::string_view text)
{
    return platform::digestHex(text).substr(8);
}

FileNameParts::FileNameParts(const std::vector<std::string>& entries)
    : m_entries(entries.begin(), entries.end())
{
}

const FileNameParts::InMode& FileNameParts::inMode(std::string_view mode) const
{
    const std::lock_guard lock(m_mutex);
    if (const auto known = m_modes.find(mode); known != m_modes.end())
        return known->second;
    InMode result;
    std::unordered_map<std::string, std::string> plain; // entry -> its name without a code
    std::unordered_map<std::string, int> uses;
    for (const std::string& entry : m_entries) {
        std::string name = nameIn(mode, entry);
        ++uses[name];
        plain.emplace(entry, std::move(name));
    }
    for (const auto& [entry, name] : plain) {
        if (name.empty() || uses[name] > 1)
            result.coded.insert(entry);
    }
    // A code may make a name that another entry gives as it is: that entry takes its code too.
    for (bool more = true; more;) {
        std::unordered_set<std::string> codedNames;
        for (const std::string& entry : result.coded)
            codedNames.insert(nameIn(mode, withCode(entry)));
        more = false;
        for (const auto& [entry, name] : plain) {
            if (codedNames.contains(name) && result.coded.insert(entry).second)
                more = true;
        }
        if (!more)
            result.names = std::move(codedNames);
    }
    for (const auto& [entry, name] : plain) {
        if (!result.coded.contains(entry))
            result.names.insert(name);
    }
    return m_modes.emplace(std::string(mode), std::move(result)).first->second;
}

std::optional<std::string> FileNameParts::codeOf(std::string_view mode,
                                                 std::string_view entry) const
{
    const InMode& names = inMode(mode);
    const std::string text(entry);
    const bool coded = m_entries.contains(text) ? names.coded.contains(text) : [&] {
        const std::string name = nameIn(mode, entry);
        return name.empty() || names.names.contains(name);
    }();
    return coded ? std::optional(fileNameCode(entry)) : std::nullopt;
}

std::string FileNameParts::part(std::string_view mode, std::string_view entry) const
{
    return codeOf(mode, entry) ? withCode(entry) : std::string(entry);
}

} // namespace core
