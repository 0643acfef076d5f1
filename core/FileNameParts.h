#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace core {

// A short code of a text that every file-name mode keeps whole: eight hexadecimal digits of its
// digest, the same on every run and machine.
std::string fileNameCode(std::string_view text);

// The entries of one table (the storage places, the product ids of a delivery) as they go into
// file names made by DateinameNachModus. An entry that a mode makes empty, or makes the name of
// another entry (places "仓库" and "车间", ids "NC/1" and "NC:1"), carries its code, so that
// each has a name of its own and always the same one; every other entry goes in as it is, and
// the names it gave before stay. Names are compared with case, as the file system compares them;
// a separator at either end does not count, as the text beside an entry in a name may add or
// swallow it. Safe to share between threads.
class FileNameParts {
public:
    explicit FileNameParts(const std::vector<std::string>& entries = {});
    FileNameParts(const FileNameParts&) = delete;
    FileNameParts& operator=(const FileNameParts&) = delete;

    // The code `entry` carries in names made in `mode`; nothing where it goes in as it is. An
    // entry the table lacks carries its code where its name is empty or one an entry gives.
    std::optional<std::string> codeOf(std::string_view mode, std::string_view entry) const;
    // `entry`, followed by a blank and its code where it carries one.
    std::string part(std::string_view mode, std::string_view entry) const;

private:
    struct InMode {
        std::unordered_set<std::string> coded; // the entries that carry their code
        std::unordered_set<std::string> names; // the name of each entry as it goes in
    };
    // Worked out on the first use of a mode and kept: it never changes afterwards.
    const InMode& inMode(std::string_view mode) const;

    std::unordered_set<std::string> m_entries;
    mutable std::mutex m_mutex;
    mutable std::map<std::string, InMode, std::less<>> m_modes;
};

} // namespace core
