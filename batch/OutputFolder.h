#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace batch {

// Why a folder takes no documents of a run.
struct OutputFolderRefusal {
    enum class Reason : std::uint8_t {
        // A link at the folder's name or at a folder on the way to it is another user's (or
        // cannot be read, or leads round in a circle): it is not followed.
        LinkNotFollowed,
        // The folder is a link to a folder that does not exist.
        LinkToNothing,
        // The folder cannot be made.
        CannotCreate,
    };
    Reason reason = Reason::CannotCreate;
    std::filesystem::path folder;
    std::string detail; // in English, naming the folder and what is wrong
};

// The one rule for the folder a front end writes documents into (taviro-print's --out, the
// batch window's folder of PDF files): makes it with the folders above it unless it is reached
// through another user's link, at its own name or on the way, as one planted in a shared folder
// would lead the documents into a folder of that user's choosing and over the files there. The
// user's own and root's links are followed. Nothing when the folder is there to write into.
std::optional<OutputFolderRefusal> prepareOutputFolder(const std::filesystem::path& folder);

} // namespace batch
