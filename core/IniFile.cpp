/*
 * Keeps a settings file as its lines plus an index of sections and keys over them. Reads go
 * through readCurrent, which compares the file's stat stamp with that of the last load and reloads
 * on a change. Writes take the object's exclusive lock and a folder lock, reload if needed, and
 * edit the lines. commitChange then rebuilds the index and saves atomically, restoring the old
 * lines if saving fails. Names are compared trimmed and case-folded, and the first of equal
 * sections or keys wins. A file that was unreadable or not cleanly encoded is still read but never
 * written.
 */
#include "core/IniFile.h"

#include "core/CaseInsensitive.h"
#include "core/IniReadScope.h"
#include "core/Logging.h"
#include "core/WriteProtection.h"
#include "platform/file/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <shared_mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// Serialises the read-change-write of a settings file between programs (and between objects of
// one program) that keep values in it at the same time: without it each would write back its own
// older copy and lose what the other had just kept. The lock is held on the file's folder, as
// every save replaces the file itself. Where the folder cannot be opened the change goes ahead
// unlocked and the save reports what is wrong.
class FolderWriteLock {
public:
    // A file without a folder part is locked through the current directory.
    explicit FolderWriteLock(const std::filesystem::path& file)
    {
        const std::filesystem::path folder =
            file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
        // If the folder cannot be opened, m_fd stays -1 and no lock is taken. flock is retried
        // only when a signal interrupts it.
        m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    // Closing the descriptor releases the flock.
    ~FolderWriteLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderWriteLock(const FolderWriteLock&) = delete;
    FolderWriteLock& operator=(const FolderWriteLock&) = delete;

private:
    int m_fd = -1;
};

// Trims only blanks and tabs; an all-blank text gives empty.
std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

// The section name of a "[name]" line.
std::optional<std::string_view> sectionName(std::string_view line)
{
    // Text after "]" is ignored and the name is trimmed, so "[ Main ] ; x" names "Main".
    const std::string_view t = trim(line);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    const auto close = t.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trim(t.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> keyLine(std::string_view line)
{
    const std::string_view t = trim(line);
    // Comment lines and section lines are never keys. The key ends at the first "=", so a value
    // may hold "=" but a key may not.
    if (t.empty() || t.front() == ';' || t.front() == '[')
        return std::nullopt;
    const auto equals = t.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = trim(t.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    std::string_view value = trim(t.substr(equals + 1));
    // One pair of matching quotes is removed: "\"a \"" reads as "a ", while a value opened with "
    // and closed with ' stays as it is.
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return KeyLine{key, value};
}

// The value as stored, so that reading it back gives it unchanged.
std::string storedValue(std::string_view value)
{
    // Quotes any value that trimming or quote removal would alter, blanks at either end included.
    // "'a'" is stored as "\"'a'\"", and keyLine reads that back as "'a'".
    const bool blankAtEnd = !value.empty() && (trim(value).size() != value.size());
    const bool enclosed =
        value.size() >= 2 && isQuote(value.front()) && value.back() == value.front();
    if (blankAtEnd || enclosed)
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

bool holdsLineBreak(std::string_view text)
{
    // The explicit length of 3 keeps the NUL in the set; the literal alone would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::optional<std::string> invalidName(std::string_view section, std::string_view key,
                                       std::string_view value)
{
    // Refuses names that would not read back: a "]" would end the section name early, an "=" would
    // split the key, a leading ";" or "[" would turn the line into a comment or a section, and any
    // line break would split the line.
    if (trim(section).empty() || holdsLineBreak(section) ||
        section.find(']') != std::string_view::npos)
        return "[" + std::string(section) + "]: not a valid section name";
    const std::string_view k = trim(key);
    if (k.empty() || holdsLineBreak(key) || key.find('=') != std::string_view::npos ||
        k.front() == ';' || k.front() == '[')
        return "[" + std::string(section) + "] " + std::string(key) + ": not a valid key name";
    if (holdsLineBreak(value))
        return "[" + std::string(section) + "] " + std::string(key) +
               ": the value holds a line break";
    return std::nullopt;
}

} // namespace

IniFile::IniFile(std::filesystem::path path) : m_path(std::move(path))
{
    // The file is loaded and problems are logged at once, so a bad file is reported even if
    // nothing is ever read from it.
    load();
    reportReadError();
}

void IniFile::reportReadError() const
{
    // A read error is logged as an error and takes precedence over an unclean encoding, which is
    // only a warning.
    if (!m_readError.empty())
        logEntry(TMessageId::msgError, "settings file " + m_readError);
    else if (!m_unclean.empty())
        logEntry(TMessageId::msgWarning,
                 "settings file " + m_path.string() + ": " + m_unclean +
                     "; it is read as well as it can be, and no setting is saved in it until it "
                     "is saved as UTF-8");
}

// Empty means writing is allowed; save refuses with this text otherwise.
std::string IniFile::writeRefusal() const
{
    if (!m_readError.empty())
        return "the file could not be read, so rewriting it would lose its content (" +
               m_readError + ")";
    if (!m_unclean.empty())
        return m_unclean + ", so rewriting it would change its text; save it as UTF-8 first";
    return {};
}

// The workers of a batch run read the settings at every page while one of them may write a
// value: reads of an unchanged file share the lock, and the look at the disk happens before
// it is taken, so readers never wait for one another's system calls. Inside a read scope the
// disk is looked at by the first read only.
template <class Read> auto IniFile::readCurrent(Read read)
{
    // Within a read scope that has already looked at this file, the read runs under the shared
    // lock without calling stat.
    if (IniReadScope::lookedAt(this)) {
        const std::shared_lock shared(m_lock);
        return read();
    }
    // stat runs before any lock, so readers never hold the lock during the system call.
    const DiskStamp onDisk = stampOnDisk();
    IniReadScope::noteLookedAt(this);
    {
        const std::shared_lock shared(m_lock);
        if (onDisk == m_stamp)
            return read();
    }
    bool reloaded = false;
    // On a change, the exclusive lock is taken and the stamp checked again, since another thread
    // may have reloaded between the two locks.
    std::unique_lock exclusive(m_lock);
    if (stampOnDisk() != m_stamp) {
        load();
        reloaded = true;
    }
    auto result = read();
    // The lock is released before logging, so the report runs without it.
    exclusive.unlock();
    if (reloaded)
        reportReadError();
    return result;
}

// Compares device, inode, size and nanosecond mtime. A missing file gives the default stamp with
// exists false, and a file replaced under the same name with another inode differs even at equal
// size and time.
IniFile::DiskStamp IniFile::stampOnDisk() const
{
    struct stat st {};
    if (::stat(m_path.c_str(), &st) != 0)
        return {};
    return DiskStamp{true, static_cast<std::uint64_t>(st.st_dev),
                     static_cast<std::uint64_t>(st.st_ino), static_cast<std::int64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 +
                         st.st_mtim.tv_nsec};
}

void IniFile::load()
{
    // Each load starts from an empty UTF-8 file with "\n" line ends, so a missing file gives no
    // lines and no error.
    m_lines.clear();
    m_readError.clear();
    m_unclean.clear();
    m_encoding = IniEncoding::Utf8;
    m_lineEnd = "\n";
    // The stamp is taken before reading, so a write landing in between shows as a change at the
    // next look and causes another load.
    m_stamp = stampOnDisk();
    if (m_stamp.exists) {
        // A link another user put at the name (in a delivery folder of theirs) could show the
        // program a file of the user's as theirs: it is not read, and so never written.
        if (Status trusted = platform::noLinkOfAnotherUserAt(m_path); !trusted) {
            m_readError = trusted.error();
        } else {
            auto content = platform::readWholeFile(m_path, platform::kMaxSettingsFileBytes);
            if (!content)
                m_readError = content.error();
            else
                decode(*content);
        }
    }
    // The index is rebuilt even when nothing was read, so it never points into old lines.
    buildIndex();
}

void IniFile::decode(std::string_view bytes)
{
    IniText decoded = decodeIniText(bytes);
    m_encoding = decoded.encoding;
    m_unclean = std::move(decoded.unclean);
    const std::string& text = decoded.utf8;
    // A single CRLF makes every line be written back with CRLF.
    if (text.find("\r\n") != std::string::npos)
        m_lineEnd = "\r\n";
    std::size_t start = 0;
    // A final newline adds no empty last line, while "a\n\nb" gives three lines.
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_lines.push_back(std::move(line));
        start = end + 1;
    }
}

void IniFile::refresh()
{
    if (stampOnDisk() != m_stamp)
        load();
}

void IniFile::buildIndex()
{
    m_sections.clear();
    m_sectionByFold.clear();
    // Key lines before the first section belong to no section and are never indexed.
    Section* current = nullptr;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (const auto name = sectionName(m_lines[i])) {
            if (current)
                current->end = i;
            // end defaults to the line count until the next header sets it.
            m_sections.push_back(Section{std::string(*name), i, m_lines.size(), {}, {}});
            current = &m_sections.back();
            // Only the first section of a folded name enters the map; later ones stay in
            // m_sections but are never found by name.
            m_sectionByFold.try_emplace(foldCase(*name), m_sections.size() - 1);
            continue;
        }
        const auto entry = current ? keyLine(m_lines[i]) : std::nullopt;
        // The same first-wins rule holds for keys within a section, and keyLines lists only those
        // first lines, in file order.
        if (entry && current->keyByFold.try_emplace(foldCase(entry->key), i).second)
            current->keyLines.push_back(i);
    }
}

const IniFile::Section* IniFile::findSection(std::string_view section) const
{
    const auto it = m_sectionByFold.find(foldCase(trim(section)));
    return it == m_sectionByFold.end() ? nullptr : &m_sections[it->second];
}

std::optional<std::size_t> IniFile::findKeyLine(std::string_view section,
                                                std::string_view key) const
{
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    const auto it = s->keyByFold.find(foldCase(trim(key)));
    if (it == s->keyByFold.end())
        return std::nullopt;
    return it->second;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key)
{
    const std::optional<std::string> text = readCurrent([&]() -> std::optional<std::string> {
        const auto line = findKeyLine(section, key);
        if (!line)
            return std::nullopt;
        // The line was indexed by keyLine, so parsing it again always succeeds.
        return std::string(keyLine(m_lines[*line])->value);
    });
    // A NUL would cut a path or a name short where the system takes it over ("/\0x"
    // becomes "/"): such a value is refused and the key reads as absent.
    if (text && text->find('\0') != std::string::npos) {
        logEntry(TMessageId::msgWarning, m_path.string() + ": [" + std::string(section) + "] " +
                                             std::string(key) +
                                             ": value holds a NUL byte and is ignored");
        return std::nullopt;
    }
    return text;
}

bool IniFile::hasSection(std::string_view section)
{
    return readCurrent([&] { return findSection(section) != nullptr; });
}

std::vector<std::string> IniFile::sections()
{
    return readCurrent([&] {
        std::vector<std::string> ordered;
        for (std::size_t i = 0; i < m_sections.size(); ++i) {
            // Lists each folded name once, in the spelling and position of its first section.
            if (m_sectionByFold.at(foldCase(m_sections[i].name)) == i)
                ordered.push_back(m_sections[i].name);
        }
        return ordered;
    });
}

std::vector<std::string> IniFile::keys(std::string_view section)
{
    std::vector<std::string> names;
    // Built from values, so keys whose value holds a NUL are omitted here too.
    for (auto& [key, value] : values(section))
        names.push_back(std::move(key));
    return names;
}

IniValues IniFile::values(std::string_view section)
{
    return readCurrent([&] {
        IniValues result;
        if (const Section* s = findSection(section)) {
            for (std::size_t line : s->keyLines) {
                const auto entry = keyLine(m_lines[line]);
                // Values with a NUL are skipped, matching value().
                if (entry->value.find('\0') == std::string_view::npos)
                    result.emplace_back(std::string(entry->key), std::string(entry->value));
            }
        }
        return result;
    });
}

Status IniFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    // Every writer takes the object's lock before the folder lock, always in that order. The name
    // check follows at once, so an invalid name fails before the folder is locked.
    const std::unique_lock lock(m_lock);
    if (auto invalid = invalidName(section, key, value))
        return Error{m_path.string() + ": " + *invalid};
    const FolderWriteLock writing(m_path);
    // The reload happens under both locks, so the edit applies to what is on disk now.
    refresh();
    std::vector<std::string> previous = m_lines;
    if (const auto line = findKeyLine(section, key)) {
        // An existing key keeps its stored spelling: setting "LAGER" where "Lager=" exists writes
        // "Lager=...".
        const std::string storedKey(keyLine(m_lines[*line])->key);
        m_lines[*line] = storedKey + "=" + storedValue(value);
    } else if (const Section* s = findSection(section)) {
        // A new key goes right after the section's last key, or after its header if it has none,
        // so comments and blank lines that follow stay after it.
        const std::size_t at = s->keyLines.empty() ? s->header + 1 : s->keyLines.back() + 1;
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                       std::string(trim(key)) + "=" + storedValue(value));
    } else {
        // A new section is appended, preceded by one blank line unless the file already ends with
        // one.
        if (!m_lines.empty() && !trim(m_lines.back()).empty())
            m_lines.emplace_back();
        m_lines.push_back("[" + std::string(trim(section)) + "]");
        m_lines.push_back(std::string(trim(key)) + "=" + storedValue(value));
    }
    return commitChange(std::move(previous));
}

Status IniFile::removeKey(std::string_view section, std::string_view key)
{
    const std::unique_lock lock(m_lock);
    const FolderWriteLock writing(m_path);
    refresh();
    const Section* s = findSection(section);
    // Removing something absent succeeds without writing.
    if (!s || !findKeyLine(section, key))
        return Status::success();
    std::vector<std::string> previous = m_lines;
    const std::string fold = foldCase(trim(key));
    // Walks backwards so an erase never shifts a line still to be visited, and removes every line
    // of the key within the first section of that name.
    for (std::size_t i = s->end; i-- > s->header + 1;) {
        const auto entry = keyLine(m_lines[i]);
        if (entry && foldCase(entry->key) == fold)
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return commitChange(std::move(previous));
}

Status IniFile::removeSection(std::string_view section)
{
    const std::unique_lock lock(m_lock);
    const FolderWriteLock writing(m_path);
    refresh();
    if (!findSection(section))
        return Status::success();
    std::vector<std::string> previous = m_lines;
    const std::string fold = foldCase(trim(section));
    // Erases every section of the name, last first, so the headers and ends of earlier ones still
    // point at their lines. Lines before the first section are untouched.
    for (std::size_t i = m_sections.size(); i-- > 0;) {
        const Section& s = m_sections[i];
        if (foldCase(s.name) == fold)
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(s.header),
                          m_lines.begin() + static_cast<std::ptrdiff_t>(s.end));
    }
    return commitChange(std::move(previous));
}

Status IniFile::commitChange(std::vector<std::string> previous)
{
    // The index is rebuilt before saving; on failure the old lines and their index come back, so
    // the object matches the file again.
    buildIndex();
    Status saved = save();
    if (!saved) {
        m_lines = std::move(previous);
        buildIndex();
    }
    return saved;
}

std::string IniFile::writeError(std::string_view why) const
{
    return "cannot write to " + m_path.string() + ": " + std::string(why);
}

Status IniFile::save()
{
    // Refusals are checked in order: no path, then unreadable or unclean content, then write
    // protection.
    if (m_path.empty())
        return Error{"settings: no file to write to"};
    if (const std::string refusal = writeRefusal(); !refusal.empty())
        return Error{writeError(refusal)};
    if (isWriteProtected(m_path))
        return Error{writeError("the file is write-protected")};
    std::string text;
    // Every line gets the line end, the last one included.
    for (const std::string& line : m_lines)
        text += line + m_lineEnd;
    const std::string content = encodeIniText(text, m_encoding);
    // Any settings file can hold a service credential: one the program creates is the user's
    // alone. One that exists keeps its mode, and a link of the user's stays a link to the same
    // file.
    if (Status written = platform::writeFileAtomically(
            m_path, content, platform::NewFileAccess::Private, platform::LinkAtName::FollowOwn);
        !written)
        return Error{writeError(written.error())};
    // The stamp is taken after the write, so this object's own save does not trigger a reload.
    m_stamp = stampOnDisk();
    return Status::success();
}

} // namespace core
