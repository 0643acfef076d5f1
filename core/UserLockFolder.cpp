#include "core/UserLockFolder.h"

#include "core/AppDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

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

// "taviro-<user id>" in $TMPDIR (an absolute path) or /tmp, for an account without a home it
// may write (a service's, a container's).
Result<std::filesystem::path> inTheTemporaryFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::filesystem::path base = tmp && *tmp == '/' ? tmp : "/tmp";
    return privateFolderBelow(base, "taviro-" + std::to_string(::geteuid()));
}

} // namespace

Result<std::filesystem::path> userLockFolder()
{
    std::string reasons;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        if (auto why = notPrivate(runtime))
            reasons = std::string(runtime) + ": not taken for the lock files: " + *why;
        else if (auto folder = privateFolderBelow(runtime, "taviro"))
            return folder;
        else
            reasons = folder.error();
    }
    for (const auto& candidate : {inTheCacheFolder, inTheTemporaryFolder}) {
        auto folder = candidate();
        if (folder)
            return folder;
        reasons += (reasons.empty() ? "" : "; ") + folder.error();
    }
    return Error{"no folder of the user's own for the lock files: " + reasons};
}

} // namespace core
