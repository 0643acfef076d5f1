#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace core {

// A short code of a text that every file-name mode keeps whole: sixteen hexadecimal digits of its
// SHA-256 digest (platform::sha256Hex64), the same on every run and machine. Two texts with one
// code are found only by trying some four billion texts, so entries that a user made to meet on
// purpose (case variants of one place) still get names of their own.
std::string fileNameCode(std::string_view text);

// `name` (a file name without its ending) where it has at most `maxBytes` bytes; a longer one is
// cut at a character and ends in `separator` and sixteen hexadecimal digits of the SHA-256 digest
// of the whole name (platform::sha256Hex64), so that two names that differ only in what is cut
// off stay apart, even two a user made to meet on purpose, and each keeps its name on every run.
std::string nameWithin(std::string_view name, std::size_t maxBytes, std::string_view separator);

// Where an entry stands in the name made of it.
enum class EntryAt {
    // Text of the name follows (a product id in a title): a separator at either end of the entry
    // may merge with one beside it.
    Inside,
    // The entry ends the name (a storage place after the title): only a separator at its start
    // may merge, one at its end stays in the name.
    End,
};

// The entries of one table (the storage places, the product ids of a delivery) as they go into
// file names made by DateinameNachModus. An entry that a mode makes empty, or whose name is that
// of another entry under the rule by which file names are the same (fileNameKey: "Lager" and
// "lager", places "仓库" and "车间", ids "NC/1" and "NC:1"), carries its code, so that each has a
// name of its own and always the same one; every other entry goes in as it is, and the names it
// gave before stay. Safe to share between threads.
class FileNameParts {
public:
    explicit FileNameParts(const std::vector<std::string>& entries = {});
    FileNameParts(const FileNameParts&) = delete;
    FileNameParts& operator=(const FileNameParts&) = delete;

    // The code `entry` carries in names made in `mode`, standing `at` where each entry stands;
    // nothing where it goes in as it is. An entry the table lacks carries its code where its
    // name is empty or one an entry gives.
    std::optional<std::string> codeOf(std::string_view mode, std::string_view entry,
                                      EntryAt at = EntryAt::Inside) const;
    // `entry`, followed by a blank and its code where it carries one.
    std::string part(std::string_view mode, std::string_view entry,
                     EntryAt at = EntryAt::Inside) const;
    // The other entries of the table that make `entry` carry its code in `mode`: those whose
    // names, as they are or with their own code, are that of `entry` as it is. Adding such an
    // entry gave `entry` a new name. Empty where `entry` goes in as it is or carries its code
    // whatever the table holds (a mode leaves nothing of it).
    std::vector<std::string> meeting(std::string_view mode, std::string_view entry,
                                     EntryAt at = EntryAt::Inside) const;

private:
    struct InMode {
        std::unordered_set<std::string> coded; // the entries that carry their code
        std::unordered_set<std::string> keys;  // the key of each entry's name as it goes in
    };
    // Worked out on the first use of a mode and position and kept: it never changes afterwards.
    const InMode& inMode(std::string_view mode, EntryAt at) const;

    std::unordered_set<std::string> m_entries;
    mutable std::mutex m_mutex;
    mutable std::map<std::pair<std::string, EntryAt>, InMode> m_modes;
};

} // namespace core
