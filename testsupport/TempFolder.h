#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

// A fresh folder per test below the system's temporary folder, named after the running test
// and the process, and removed with everything in it afterwards (write-protected parts too).
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "taviro");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

    // Writes a file below the folder, creating its folders; a failure fails the test.
    std::filesystem::path write(std::string_view name, std::string_view content) const;
    // The file's content; "<missing>" when it cannot be read.
    static std::string read(const std::filesystem::path& file);

private:
    std::filesystem::path m_path;
};

} // namespace testsupport
