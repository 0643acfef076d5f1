#include "platform/file/ProgramLayout.h"

#include "platform/file/ProgramLayoutPaths.h"

#include <system_error>

namespace platform {

Result<std::filesystem::path> runningProgram()
{
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return Error{"the program's own path is unknown: " + error.message()};
    return program;
}

bool inBuildTree(const std::filesystem::path& program)
{
    const std::filesystem::path inBuild = program.lexically_relative(kBuildTree);
    return !inBuild.empty() && *inBuild.begin() != "..";
}

std::filesystem::path programResources()
{
    const auto program = runningProgram();
    if (!program)
        return kInstalledResources;
    const std::filesystem::path installed =
        (program->parent_path() / kInstalledResources).lexically_normal();
    std::error_code error;
    if (std::filesystem::is_directory(installed, error) || !inBuildTree(*program))
        return installed;
    return kSourceResources;
}

} // namespace platform
