#pragma once

#include "core/IniEncoding.h"
#include "core/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

// Key-value pairs of one section, in file order.
using IniValues = std::vector<std::pair<std::string, std::string>>;

// One ini file: sections in square brackets, key=value lines, ";" comments.
// Section and key names compare without regard to case; the first of equal
// sections or keys counts. Values lose surrounding blanks and one pair of
// enclosing quotes when read; values that need them are quoted when written,
// so every value reads back as written. The file is UTF-8 (a leading BOM is
// accepted and kept), Windows-1252 (rewritten as UTF-8) or UTF-16 with a BOM
// (rewritten as such), see IniEncoding.h. A file clean in none of these forms
// (UTF-8 with a stray byte) is read as well as it can be and never rewritten.
// A rewrite keeps every other line, comments and blank lines included, in
// place, and keeps the file's line ends.
//
// Every change goes to disk at once, through a temporary file and a rename.
// Reads notice when the file was replaced on disk and read it again (inside an IniReadScope,
// the first read of the scope does). One object may be read and written from several threads.
class IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return m_path; }
    // Why an existing file could not be read; empty when it could. Such a file
    // is never written, so its content is not lost.
    const std::string& readError() const { return m_readError; }
    // Why the file must not be rewritten: it could not be read, or its bytes are clean in none
    // of the forms it may take. Empty when it may be.
    std::string writeRefusal() const;

    std::optional<std::string> value(std::string_view section, std::string_view key);
    bool hasSection(std::string_view section);
    std::vector<std::string> sections();
    std::vector<std::string> keys(std::string_view section);
    IniValues values(std::string_view section);

    // A failed change leaves file and memory as they were.
    Status setValue(std::string_view section, std::string_view key, std::string_view value);
    Status removeKey(std::string_view section, std::string_view key); // no write when absent
    Status removeSection(std::string_view section);                   // no write when absent

private:
    struct Section {
        std::string name;
        std::size_t header = 0;
        std::size_t end = 0;               // one past the section's last line
        std::vector<std::size_t> keyLines; // first line of each distinct key
        std::unordered_map<std::string, std::size_t> keyByFold;
    };
    struct DiskStamp {
        bool exists = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const DiskStamp&) const = default;
    };

    void load();
    void refresh();
    void reportReadError() const;
    void decode(std::string_view bytes);
    // Runs `read` on the lines as they are on disk now.
    template <class Read> auto readCurrent(Read read);
    void buildIndex();
    const Section* findSection(std::string_view section) const;
    std::optional<std::size_t> findKeyLine(std::string_view section, std::string_view key) const;
    Status commitChange(std::vector<std::string> previous);
    Status save();
    std::string writeError(std::string_view why) const;
    DiskStamp stampOnDisk() const;

    std::filesystem::path m_path;
    std::vector<std::string> m_lines;
    std::vector<Section> m_sections;
    std::unordered_map<std::string, std::size_t> m_sectionByFold;
    std::string m_readError;
    std::string m_unclean; // why the bytes are not clean text, see IniText
    std::string m_lineEnd = "\n";
    IniEncoding m_encoding = IniEncoding::Utf8;
    DiskStamp m_stamp;
    std::shared_mutex m_lock;
};

} // namespace core
