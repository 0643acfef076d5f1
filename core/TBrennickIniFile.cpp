#include "core/TBrennickIniFile.h"

#include "core/IniSections.h"
#include "core/WriteProtection.h"

#include <system_error>

namespace core {

namespace {

// A missing file may be created when its folder exists and may be written.
bool creatableIn(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::path folder = file.parent_path();
    if (!std::filesystem::is_directory(folder.empty() ? "." : folder, error) || error)
        return false;
    return !isWriteProtected(folder.empty() ? "." : folder);
}

} // namespace

TBrennickIniFile::TBrennickIniFile(std::filesystem::path fileName) : m_file(std::move(fileName))
{
    if (FileName().empty())
        return;
    std::error_code error;
    m_fileExists = std::filesystem::exists(FileName(), error);
    if (m_fileExists)
        m_fileReadOnly = isWriteProtected(FileName()) || !m_file.writeRefusal().empty();
    else
        m_fileReadOnly = !creatableIn(FileName());
}

bool TBrennickIniFile::HasKey(std::string_view section, std::string_view ident)
{
    return m_file.value(section, ident).has_value();
}

bool TBrennickIniFile::HasSection(std::string_view section)
{
    return m_file.hasSection(section);
}

Status TBrennickIniFile::DeleteKey(std::string_view section, std::string_view ident)
{
    return m_file.removeKey(section, ident);
}

std::string TBrennickIniFile::ReadString(std::string_view section, std::string_view ident,
                                         std::string_view defaultValue)
{
    return m_file.value(section, ident).value_or(std::string(defaultValue));
}

Status TBrennickIniFile::WriteString(std::string_view section, std::string_view ident,
                                     std::string_view value)
{
    return m_file.setValue(section, ident, value);
}

std::vector<std::string> TBrennickIniFile::ReadSection(std::string_view section)
{
    return m_file.keys(section);
}

IniValues TBrennickIniFile::ReadSectionValues(std::string_view section)
{
    return m_file.values(section);
}

Status TBrennickIniFile::EraseSection(std::string_view section)
{
    return m_file.removeSection(section);
}

Status TBrennickIniFile::UpdateFile()
{
    std::error_code error;
    if (std::filesystem::exists(FileName(), error))
        m_fileExists = true;
    return Status::success();
}

Status TBrennickIniFile::WriteSectionValues(std::string_view section, const IniValues& values)
{
    for (const auto& entry : values) {
        if (Status written = WriteString(section, entry.first, firstValueOf(values, entry.first));
            !written)
            return written;
    }
    return Status::success();
}

std::vector<std::string> TBrennickIniFile::ReadSections()
{
    return m_file.sections();
}

std::vector<std::string> TBrennickIniFile::ReadSections(std::string_view section)
{
    return SectionsBelow(ReadSections(), section);
}

std::vector<std::string> TBrennickIniFile::ReadSubSections(std::string_view section, bool recurse)
{
    return SubsectionsOf(ReadSections(), section, recurse);
}

TBrennickIniFile& TBrennickIniFile::AssertInstance(const std::filesystem::path& fileName)
{
    static TBrennickIniFile instance(fileName);
    return instance;
}

} // namespace core
