#include "batch/OrdnerOeffnen.h"

#include "core/ProgramStart.h"

#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace batch {

namespace {

std::filesystem::path imPfad(std::string_view programm)
{
    const char* pfad = std::getenv("PATH");
    std::string_view rest = pfad != nullptr ? pfad : "/usr/local/bin:/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t ende = rest.find(':');
        const std::string_view ordner = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
        if (ordner.empty())
            continue;
        const std::filesystem::path kandidat = std::filesystem::path(ordner) / programm;
        if (::access(kandidat.c_str(), X_OK) == 0)
            return kandidat;
    }
    return {};
}

} // namespace

core::Status OrdnerOeffnen(const std::filesystem::path& ordner)
{
    const std::filesystem::path programm = imPfad("xdg-open");
    if (programm.empty())
        return core::Error{ordner.string() + ": cannot open the folder: xdg-open is not installed"};
    return core::ProgrammStarten(programm, {ordner.string()}, {});
}

} // namespace batch
