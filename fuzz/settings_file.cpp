// Feeds bytes to the settings-file reader as a Taviro.ini: every section and key is read.
// Writing is left out: each write syncs the disk, which would bound the runs, not the reader.
#include "core/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// A folder of this process for the file, removed when the fuzzer exits.
struct ScratchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("fuzz-settings-" + std::to_string(::getpid()));
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder kFolder;
    const std::filesystem::path kFile = kFolder.path / "Taviro.ini";
    std::ofstream(kFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    core::IniFile ini(kFile);
    for (const std::string& section : ini.sections()) {
        for (const auto& [key, value] : ini.values(section))
            (void)ini.value(section, key);
    }
    return 0;
}
