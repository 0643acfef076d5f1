#include "core/UserLockFolder.h"

#include "core/AppDataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// Why `folder` is no folder of this user's alone; nothing when it is one. A link is refused, so
// that no one else can point the folder elsewhere.
std::optional<std::string> notPrivate(const std::filesystem::path& folder)
{
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        return std::string(std::strerror(errno));
    if (!S_ISDIR(st.st_mode))
        return std::string("not a folder");
    if (st.st_uid != ::geteuid())
        return "a folder of user id " + std::to_string(st.st_uid);
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return std::string("other users may write it");
    return std::nullopt;
}

// `folder` below `base` (a folder of this user's alone), made when missing.
Result<std::filesystem::path> privateFolderBelow(const std::filesystem::path& base,
                                                 const std::filesystem::path& below)
{
    std::filesystem::path folder = base;
    for (const std::filesystem::path& part : below) {
        folder /= part;
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return Error{folder.string() +
                         ": cannot make the folder of the lock files: " + std::strerror(errno)};
        if (auto why = notPrivate(folder))
            return Error{folder.string() + ": refused as the folder of the lock files: " + *why};
    }
    return folder;
}

// The cache folder's "taviro/locks", made with the cache folder where missing.
Result<std::filesystem::path> inTheCacheFolder()
{
    std::filesystem::path cache;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        cache = xdg;
    else if (const std::filesystem::path home = homeFolder(); !home.empty())
        cache = home / ".cache";
    else
        return Error{"neither XDG_CACHE_HOME nor HOME names a cache folder"};
    std::error_code error;
    std::filesystem::create_directories(cache, error);
    if (error)
        return Error{cache.string() +
                     ": cannot make the folder of the lock files: " + error.message()};
    return privateFolderBelow(cache, "taviro/locks");
}

// Whether `entry` of the temporary folder bears a name of this user's lock folders: `name`
// ("taviro-<user id>") or `name` with an ending ("taviro-<user id>.<ending>").
bool namedAsLockFolder(std::string_view entry, std::string_view name)
{
    return entry.starts_with(name) && (entry.size() == name.size() || entry[name.size()] == '.');
}

// The folders of this user's lock files that stand in `base`: those bearing one of their names
// that are folders of this user's no one else may write, whoever took the other names first.
Result<std::vector<std::filesystem::path>> lockFoldersIn(const std::filesystem::path& base,
                                                         std::string_view name)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(base, error), end; !error && it != end;
         it.increment(error)) {
        if (namedAsLockFolder(it->path().filename().string(), name) && !notPrivate(it->path()))
            found.push_back(it->path());
    }
    if (error)
        return Error{base.string() + ": cannot read the folder: " + error.message()};
    return found;
}

// The folders of this user's lock files in $TMPDIR (an absolute path) or /tmp, for an account
// without a home it may write (a service's, a container's): those that stand there, else
// "taviro-<user id>" made, else, where another user took that name first, one with a random
// ending made.
Result<std::vector<std::filesystem::path>> inTheTemporaryFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::filesystem::path base = tmp && *tmp == '/' ? tmp : "/tmp";
    const std::string name = "taviro-" + std::to_string(::geteuid());
    // The workers of one run look and make one at a time, so that they make one folder.
    static std::mutex making;
    const std::lock_guard<std::mutex> oneAtATime(making);
    auto found = lockFoldersIn(base, name);
    if (!found || !found->empty())
        return found;
    auto named = privateFolderBelow(base, name);
    if (named)
        return std::vector<std::filesystem::path>{*named};
    std::string random = (base / (name + ".XXXXXX")).string();
    if (::mkdtemp(random.data()) == nullptr)
        return Error{named.error() + "; " + random +
                     ": cannot make the folder of the lock files: " + std::strerror(errno)};
    return std::vector<std::filesystem::path>{random};
}

} // namespace

Result<std::vector<std::filesystem::path>> userLockFolders()
{
    std::string reasons;
    const auto notServing = [&reasons](const std::string& why) {
        reasons += (reasons.empty() ? "" : "; ") + why;
    };
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        if (auto why = notPrivate(runtime))
            notServing(std::string(runtime) + ": not taken for the lock files: " + *why);
        else if (auto folder = privateFolderBelow(runtime, "taviro"))
            return std::vector<std::filesystem::path>{*folder};
        else
            notServing(folder.error());
    }
    auto cacheFolder = inTheCacheFolder();
    if (cacheFolder)
        return std::vector<std::filesystem::path>{*cacheFolder};
    notServing(cacheFolder.error());
    auto folders = inTheTemporaryFolder();
    if (folders) {
        std::ranges::sort(*folders);
        return folders;
    }
    notServing(folders.error());
    return Error{"no folder of the user's own for the lock files: " + reasons};
}

Result<std::vector<platform::FileLock>>
acquireUserLock(std::vector<std::filesystem::path> lockFolders, const std::filesystem::path& folder,
                std::string_view name, const std::function<void(std::string_view)>& waiting)
{
    bool told = false;
    const auto tellOnce = [&told, &waiting](std::string_view text) {
        if (!told && waiting)
            waiting(text);
        told = true;
    };
    for (;;) {
        // Every run takes the locks in one order, so that no two runs each hold a lock the
        // other waits for.
        std::ranges::sort(lockFolders);
        std::vector<platform::FileLock> held;
        for (const std::filesystem::path& lockFolder : lockFolders) {
            auto file = platform::FileLock::fileFor(lockFolder, folder, name);
            if (!file)
                return Error{file.error()};
            auto lock = platform::FileLock::acquire(*file, tellOnce);
            if (!lock)
                return Error{lock.error()};
            held.push_back(std::move(*lock));
        }
        // A run that found a folder this one did not find may hold its lock there alone.
        auto now = userLockFolders();
        if (!now)
            return Error{now.error()};
        if (std::ranges::includes(lockFolders, *now))
            return held;
        lockFolders = std::move(*now);
    }
}

} // namespace core
