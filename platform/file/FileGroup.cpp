#include "platform/file/FileGroup.h"

#include "platform/file/AtomicFile.h"
#include "platform/file/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Makes the renames and removals in the folder durable.
void syncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A failure on the new file of a group file, told in parts as one on the file it was to replace:
// the user knows that file, not the temporary one (which the text still names, for the log).
Status ofGroupFile(const Status& failed, const std::filesystem::path& file)
{
    Error error = failed.failure();
    if (error.file)
        error.file->path = file.string();
    return error;
}

} // namespace

FileGroup::FileGroup(std::filesystem::path folder, std::string name, std::vector<std::string> files)
    : m_folder(std::move(folder)),
      m_name(std::move(name)),
      m_files(std::move(files))
{
}

std::filesystem::path FileGroup::journal() const
{
    return m_folder / ("." + m_name + ".journal");
}

std::filesystem::path FileGroup::temporary(std::string_view file) const
{
    return m_folder / ("." + std::string(file) + "." + m_name + "-new");
}

// The files of a group are renamed into place together in their folder, so each must be a
// regular file there (or none yet): a link would be replaced by a copy that no longer reaches
// the file it shared, and a FIFO or a device by a file.
Status FileGroup::ownFile(const std::string& file) const
{
    const std::filesystem::path path = m_folder / file;
    Result<std::filesystem::path> written = fileWrittenFor(path, LinkAtName::FollowOwn);
    if (!written)
        return written.failure();
    if (*written != path)
        return Error{path.string() + ": refused: a link to " + written->string() +
                     "; the files of " + m_name +
                     " are replaced together in their own folder: put the file itself there"};
    return {};
}

Status FileGroup::finish(const std::vector<std::string>& files) const
{
    for (const std::string& file : files) {
        const std::filesystem::path from = temporary(file);
        std::error_code error;
        if (!std::filesystem::exists(from, error))
            continue; // renamed before
        if (::rename(from.c_str(), (m_folder / file).c_str()) != 0)
            return systemFileError(FileFailure::Kind::Write, (m_folder / file).string(),
                                   "cannot replace the file", errno);
    }
    syncFolder(m_folder);
    std::error_code error;
    std::filesystem::remove(journal(), error);
    if (error)
        return Error{journal().string() + ": cannot remove: " + error.message(),
                     FileFailure{FileFailure::Kind::Write, journal().string(), error.message()}};
    syncFolder(m_folder);
    return {};
}

Status FileGroup::recover() const
{
    std::error_code error;
    if (std::filesystem::exists(journal(), error)) {
        Result<std::string> text = readWholeFile(journal(), 64 * 1024);
        if (!text)
            return Error{text.error()};
        std::vector<std::string> files;
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) {
            if (std::find(m_files.begin(), m_files.end(), line) == m_files.end())
                return Error{journal().string() + ": names \"" + line +
                             "\", which is not a file of the group"};
            files.push_back(line);
        }
        if (Status finished = finish(files); !finished)
            return finished;
    }
    // What is left are the new files of a replacement that never reached its journal, and the
    // temporary files of atomic writes killed before their rename (".<name>.tmp-XXXXXX").
    std::vector<std::string> strays;
    std::vector<std::string> atomicPrefixes = {"." + journal().filename().string() + ".tmp-"};
    for (const std::string& file : m_files) {
        strays.push_back(temporary(file).filename().string());
        atomicPrefixes.push_back("." + file + ".tmp-");
        atomicPrefixes.push_back("." + temporary(file).filename().string() + ".tmp-");
    }
    for (std::filesystem::directory_iterator it(m_folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string entry = it->path().filename().string();
        const bool stray = std::ranges::find(strays, entry) != strays.end() ||
                           std::ranges::any_of(atomicPrefixes, [&entry](const std::string& prefix) {
                               return entry.starts_with(prefix);
                           });
        if (stray) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
    return {};
}

Status FileGroup::replace(const std::vector<Content>& contents, const Progress& progress) const
{
    const auto reached = [&progress](const std::string& step) {
        if (progress)
            progress(step);
    };
    if (Status recovered = recover(); !recovered)
        return recovered;
    for (const auto& [file, bytes] : contents) {
        if (std::find(m_files.begin(), m_files.end(), file) == m_files.end())
            return Error{(m_folder / file).string() + ": not a file of the group " + m_name};
        if (Status replaceable = ownFile(file); !replaceable)
            return replaceable;
    }
    std::string list;
    for (const auto& [file, bytes] : contents) {
        if (Status written = writeFileAtomically(temporary(file), bytes); !written) {
            (void)recover();
            return ofGroupFile(written, m_folder / file);
        }
        // The new file grants what the one it replaces grants, where that is the user's.
        if (Status kept = keepAccessOfOwnFile(m_folder / file, temporary(file)); !kept) {
            (void)recover();
            return ofGroupFile(kept, m_folder / file);
        }
        list += file + "\n";
        reached("written " + file);
    }
    // The journal's appearance (an atomic write) is the moment the new files count: a run
    // killed before it leaves the old files, one killed after it is finished by recover().
    if (Status committed = writeFileAtomically(journal(), list); !committed) {
        (void)recover();
        return committed;
    }
    syncFolder(m_folder);
    reached("committed");
    for (const auto& [file, bytes] : contents) {
        if (::rename(temporary(file).c_str(), (m_folder / file).c_str()) != 0)
            return Error{(m_folder / file).string() + ": cannot replace the file: " +
                         systemError(errno) + "; it is replaced when the tables are next opened"};
        reached("renamed " + file);
    }
    if (Status finished = finish({}); !finished)
        return finished;
    reached("done");
    return {};
}

} // namespace platform
