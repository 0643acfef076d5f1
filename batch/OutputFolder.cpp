#include "batch/OutputFolder.h"

#include "platform/file/AtomicFile.h"

#include <system_error>

namespace batch {

std::optional<OutputFolderRefusal> prepareOutputFolder(const std::filesystem::path& folder)
{
    using Reason = OutputFolderRefusal::Reason;
    if (auto trusted = platform::noLinkOfAnotherUserOnTheWayTo(folder); !trusted)
        return OutputFolderRefusal{Reason::LinkNotFollowed, folder, trusted.error()};
    std::error_code error;
    // A link to a folder that is gone would otherwise be reported as "File exists".
    if (std::filesystem::is_symlink(folder, error) && !std::filesystem::exists(folder, error))
        return OutputFolderRefusal{Reason::LinkToNothing, folder,
                                   folder.string() + ": a symbolic link to " +
                                       std::filesystem::read_symlink(folder, error).string() +
                                       ", which does not exist"};
    std::filesystem::create_directories(folder, error);
    if (error)
        return OutputFolderRefusal{Reason::CannotCreate, folder,
                                   folder.string() +
                                       ": cannot create the folder: " + error.message()};
    return std::nullopt;
}

} // namespace batch
