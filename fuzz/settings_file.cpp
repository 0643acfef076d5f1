// Feeds bytes to the settings-file reader as a Taviro.ini: every section and key is read,
// one value is written back and the file read again.
#include "core/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path kFile =
        std::filesystem::temp_directory_path() / ("fuzz-settings-" + std::to_string(::getpid())) /
        "Taviro.ini";
    std::filesystem::create_directories(kFile.parent_path());
    std::ofstream(kFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    core::IniFile ini(kFile);
    for (const std::string& section : ini.sections()) {
        for (const auto& [key, value] : ini.values(section))
            (void)ini.value(section, key);
    }
    if (ini.setValue("Taviro System", "HomeDir", "/data"))
        (void)core::IniFile(kFile).value("Taviro System", "HomeDir");
    return 0;
}
