#pragma once

#include "platform/Result.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Files of one folder that refer to each other and so change together, such as the tables of
// storage places and of the stock and instructions at those places. replace() writes the new
// files under names of their own, records in a journal that they are complete, and only then
// renames them over the old ones; recover(), run before the files are read, finishes a
// replacement whose journal exists and removes what a replacement without one left behind. So a
// process killed at any point leaves, after recover(), either every old file or every new one.
class FileGroup {
public:
    // `name` tells this group's journal and temporary files from others in the folder; `files`
    // are the names of its files in the folder.
    FileGroup(std::filesystem::path folder, std::string name, std::vector<std::string> files);

    // Finishes the replacement the journal records, or else removes the temporary files of an
    // unfinished one and those an atomic write of a group file left when it was killed.
    Status recover() const;

    using Content = std::pair<std::string, std::string>; // file name, new bytes
    // Where a replacement stands, for observers: "written <file>", "committed",
    // "renamed <file>", "done".
    using Progress = std::function<void(std::string_view step)>;
    // Replaces the named files of the group with the new bytes, all of them or none. A file
    // of the group that is a link, a FIFO or a device is refused before anything is written.
    Status replace(const std::vector<Content>& contents, const Progress& progress = {}) const;

    std::filesystem::path journal() const;
    std::filesystem::path temporary(std::string_view file) const;

private:
    Status ownFile(const std::string& file) const;
    Status finish(const std::vector<std::string>& files) const;

    std::filesystem::path m_folder;
    std::string m_name;
    std::vector<std::string> m_files;
};

} // namespace platform
