#include "core/AppDataFolder.h"

#include <cstdlib>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace core {

namespace {

std::filesystem::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

} // namespace

Result<std::filesystem::path> AppDataVerzeichnis()
{
    std::filesystem::path folder;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        folder = config;
    else if (const std::filesystem::path home = homeFolder(); !home.empty())
        folder = home / ".config";
    else
        return Error{"application data: neither XDG_CONFIG_HOME nor a home folder is set"};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return Error{folder.string() + ": cannot create the folder: " + error.message()};
    return folder;
}

} // namespace core
