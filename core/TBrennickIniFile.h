#pragma once

#include "core/IniFile.h"
#include "core/IniSettings.h"

#include <filesystem>

namespace core {

// One settings file that remembers whether it existed and whether it may be
// written. Every write goes to disk at once.
class TBrennickIniFile : public IniSettings {
public:
    // Attaches the file. An empty path is read-only; an existing file is
    // read-only when write-protected or unreadable; a missing file is writable
    // when its folder exists and is not write-protected.
    explicit TBrennickIniFile(std::filesystem::path fileName);

    const std::filesystem::path& FileName() const { return m_file.path(); }
    // The file existed when attached, or has been made permanent since.
    bool FileExists() const { return m_fileExists; }
    bool FileReadOnly() const { return m_fileReadOnly; }
    void SetFileReadOnly(bool readOnly) { m_fileReadOnly = readOnly; }

    bool HasKey(std::string_view section, std::string_view ident);
    bool HasSection(std::string_view section);
    Status DeleteKey(std::string_view section, std::string_view ident);

    std::string ReadString(std::string_view section, std::string_view ident,
                           std::string_view defaultValue) override;
    Status WriteString(std::string_view section, std::string_view ident,
                       std::string_view value) override;
    std::vector<std::string> ReadSection(std::string_view section) override;
    IniValues ReadSectionValues(std::string_view section) override;
    Status EraseSection(std::string_view section) override;
    // Writes are already on disk; this records that the file now exists.
    Status UpdateFile() override;
    Status WriteSectionValues(std::string_view section, const IniValues& values) override;

private:
    IniFile m_file;
    bool m_fileExists = false;
    bool m_fileReadOnly = true;
};

} // namespace core
