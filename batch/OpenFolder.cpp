#include "batch/OpenFolder.h"

#include "core/ProgramStart.h"

#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace batch {

namespace {

std::filesystem::path inPath(std::string_view programm)
{
    const char* pfad = std::getenv("PATH");
    std::string_view rest = pfad != nullptr ? pfad : "/usr/local/bin:/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t ende = rest.find(':');
        const std::string_view folder = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
        if (folder.empty())
            continue;
        const std::filesystem::path kandidat = std::filesystem::path(folder) / programm;
        if (::access(kandidat.c_str(), X_OK) == 0)
            return kandidat;
    }
    return {};
}

} // namespace

core::Status OpenFolder(const std::filesystem::path& folder)
{
    const std::filesystem::path programm = inPath("xdg-open");
    if (programm.empty())
        return core::Error{folder.string() + ": cannot open the folder: xdg-open is not installed"};
    return core::ProgrammStarten(programm, {folder.string()}, {});
}

} // namespace batch
