#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What the save dialog offers: its title, the file types (filter texts such as
// "Portable Document Format (*.pdf)"), the type chosen first (from 0), the folder and the
// proposed file name.
struct FileChoiceRequest {
    std::string titel;
    std::vector<std::string> filter;
    int filterIndex = 0;
    std::filesystem::path folder;
    std::string dateiname;
};

struct FileChoice {
    std::filesystem::path file;
    int filterIndex = 0;
};

// Asks where a document is saved; tests answer in its place.
class IFileChooser {
public:
    virtual ~IFileChooser() = default;
    // No value when the user cancelled.
    virtual std::optional<FileChoice> saveAs(const FileChoiceRequest& request) = 0;
};

} // namespace desktop
