#include "core/FileNameParts.h"

#include "core/FileNames.h"
#include "platform/text/Digest.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <unordered_map>

namespace core {

namespace {

std::string withCode(std::string_view entry)
{
    return std::string(entry) + " " + fileNameCode(entry);
}

void trimStart(std::string& name, std::string_view separator)
{
    while (!separator.empty() && name.starts_with(separator))
        name.erase(0, separator.size());
}

void trimEnd(std::string& name, std::string_view separator)
{
    while (!separator.empty() && name.ends_with(separator))
        name.erase(name.size() - separator.size());
}

// Whether a mode leaves nothing of `text` but separators.
bool emptyIn(std::string_view mode, std::string_view text)
{
    const std::string name = DateinameNachModus(mode, text);
    const std::string_view separator = separatorOfMode(mode);
    return separator.empty() ? name.empty()
                             : name.find_first_not_of(separator) == std::string::npos;
}

} // namespace

std::string fileNameCode(std::string_view text)
{
    return platform::sha256Hex64(text);
}

std::string nameWithin(std::string_view name, std::size_t maxBytes, std::string_view separator)
{
    if (name.size() <= maxBytes)
        return std::string(name);
    const std::string code = platform::sha256Hex64(name);
    const std::size_t room = maxBytes > separator.size() + code.size()
                                 ? maxBytes - separator.size() - code.size()
                                 : 0;
    // Whole characters only: the name stays text in every file system's encoding.
    std::size_t cut = 0;
    for (std::size_t pos = 0; pos < name.size();) {
        platform::nextCodePointOrReplacement(name, pos);
        if (pos > room)
            break;
        cut = pos;
    }
    std::string result(name.substr(0, cut));
    trimEnd(result, separator);
    return result + std::string(separator) + code;
}

FileNameParts::FileNameParts(const std::vector<std::string>& entries)
    : m_entries(entries.begin(), entries.end())
{
}

namespace {

// The key (fileNameKey) of the name `text` gives in `mode`, standing `at` that place in the name.
std::string keyIn(std::string_view mode, std::string_view text, EntryAt at)
{
    std::string name = DateinameNachModus(mode, text);
    const std::string_view separator = separatorOfMode(mode);
    trimStart(name, separator);
    switch (at) {
    case EntryAt::Inside:
        trimEnd(name, separator);
        break;
    case EntryAt::End:
        break;
    }
    return fileNameKey(name);
}

} // namespace

const FileNameParts::InMode& FileNameParts::inMode(std::string_view mode, EntryAt at) const
{
    const std::lock_guard lock(m_mutex);
    std::pair<std::string, EntryAt> modeAt(mode, at);
    if (const auto known = m_modes.find(modeAt); known != m_modes.end())
        return known->second;
    InMode result;
    std::unordered_map<std::string, std::string> plain; // entry -> the key of its name
    std::unordered_map<std::string, int> uses;
    for (const std::string& entry : m_entries) {
        std::string key = keyIn(mode, entry, at);
        ++uses[key];
        if (emptyIn(mode, entry))
            result.coded.insert(entry);
        plain.emplace(entry, std::move(key));
    }
    for (const auto& [entry, key] : plain) {
        if (uses[key] > 1)
            result.coded.insert(entry);
    }
    // A code may make a name that another entry gives as it is: that entry takes its code too.
    for (bool more = true; more;) {
        std::unordered_set<std::string> codedKeys;
        for (const std::string& entry : result.coded)
            codedKeys.insert(keyIn(mode, withCode(entry), at));
        more = false;
        for (const auto& [entry, key] : plain) {
            if (codedKeys.contains(key) && result.coded.insert(entry).second)
                more = true;
        }
        if (!more)
            result.keys = std::move(codedKeys);
    }
    for (const auto& [entry, key] : plain) {
        if (!result.coded.contains(entry))
            result.keys.insert(key);
    }
    return m_modes.emplace(std::move(modeAt), std::move(result)).first->second;
}

std::optional<std::string> FileNameParts::codeOf(std::string_view mode, std::string_view entry,
                                                 EntryAt at) const
{
    const InMode& names = inMode(mode, at);
    const std::string text(entry);
    const bool coded = m_entries.contains(text)
                           ? names.coded.contains(text)
                           : emptyIn(mode, entry) || names.keys.contains(keyIn(mode, entry, at));
    return coded ? std::optional(fileNameCode(entry)) : std::nullopt;
}

std::vector<std::string> FileNameParts::meeting(std::string_view mode, std::string_view entry,
                                                EntryAt at) const
{
    std::vector<std::string> result;
    if (!codeOf(mode, entry, at) || emptyIn(mode, entry))
        return result;
    const InMode& names = inMode(mode, at);
    const std::string key = keyIn(mode, entry, at);
    for (const std::string& other : m_entries) {
        if (other != entry &&
            (keyIn(mode, other, at) == key ||
             (names.coded.contains(other) && keyIn(mode, withCode(other), at) == key)))
            result.push_back(other);
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::string FileNameParts::part(std::string_view mode, std::string_view entry, EntryAt at) const
{
    return codeOf(mode, entry, at) ? withCode(entry) : std::string(entry);
}

} // namespace core
