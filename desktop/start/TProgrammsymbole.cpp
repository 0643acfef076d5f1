#include "desktop/start/TProgrammsymbole.h"

#include "platform/file/AtomicFile.h"

#include <cstdlib>
#include <system_error>

namespace desktop {

namespace {

constexpr std::string_view kGroup = "Brennick Taviro";
constexpr std::string_view kGroupId = "brennick-taviro";
constexpr std::string_view kKategorie = "X-Brennick-Taviro";

// The entries of the group: what the menu shows, the file below the program folder (a program
// to run) or below the help folder (a page to open).
struct Symbol {
    std::string_view id;
    std::string_view titel;
    std::string_view file;
    bool programm;
};
constexpr Symbol kSymbole[] = {
    {"desktop", "Taviro Desktop", "taviro", true},
    {"setup", "Taviro Desktop Setup", "taviro-setup", true},
    {"hilfe-de", "Hilfe zu Taviro Desktop", "de/index.html", false},
    {"hilfe-en", "Help on Taviro Desktop", "en/index.html", false},
};

std::filesystem::path xdgFolder(const std::filesystem::path& gegeben, const char* variable,
                                const char* standard)
{
    if (!gegeben.empty())
        return gegeben;
    if (const char* value = std::getenv(variable); value != nullptr && *value == '/')
        return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "/") / standard;
}

core::Status write(const std::filesystem::path& file, const std::string& text)
{
    std::error_code fehler;
    std::filesystem::create_directories(file.parent_path(), fehler);
    if (fehler)
        return core::Error{file.parent_path().string() + ": " + fehler.message()};
    if (auto status = platform::writeFileAtomically(file, text); !status)
        return core::Error{file.string() + ": " + status.error()};
    return core::Status::success();
}

// A value of a desktop entry: line breaks would start a new key.
std::string einzeilig(std::string_view text)
{
    std::string value;
    for (char c : text)
        value += (c == '\n' || c == '\r') ? ' ' : c;
    return value;
}

} // namespace

TProgrammsymbole::TProgrammsymbole(std::filesystem::path dataHome,
                                   std::filesystem::path configHome)
    : m_dataHome(xdgFolder(dataHome, "XDG_DATA_HOME", ".local/share")),
      m_configHome(xdgFolder(configHome, "XDG_CONFIG_HOME", ".config"))
{
}

std::filesystem::path TProgrammsymbole::Eintragsdatei(std::string_view id) const
{
    return m_dataHome / "applications" /
           (std::string(kGroupId) + "-" + std::string(id) + ".desktop");
}

std::filesystem::path TProgrammsymbole::Gruppendatei() const
{
    return m_dataHome / "desktop-directories" / (std::string(kGroupId) + ".directory");
}

std::filesystem::path TProgrammsymbole::Menuedatei() const
{
    return m_configHome / "menus" / "applications-merged" / (std::string(kGroupId) + ".menu");
}

std::string TProgrammsymbole::ExecArgument(std::string_view argument)
{
    // Inside the quotes ", `, $ and \ take a backslash; the value's own escaping then doubles
    // every backslash, and % is doubled as the field-code escape.
    std::string gequotet = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            gequotet += '\\';
        gequotet += c;
    }
    gequotet += '"';
    std::string value;
    for (char c : gequotet) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '%')
            value += "%%";
        else
            value += c;
    }
    return einzeilig(value);
}

core::Status TProgrammsymbole::Erzeugen(const std::filesystem::path& pfad,
                                        const std::filesystem::path& hilfe)
{
    const std::filesystem::path hilfeOrdner = hilfe.empty() ? pfad / "help" : hilfe;
    const std::string group = "[Desktop Entry]\nType=Directory\nName=" + std::string(kGroup) +
                               "\nIcon=applications-science\n";
    if (auto status = write(Gruppendatei(), group); !status)
        return status;
    const std::string menue =
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
        "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" +
        std::string(kGroup) + "</Name>\n    <Directory>" + std::string(kGroupId) +
        ".directory</Directory>\n    <Include>\n      <Category>" + std::string(kKategorie) +
        "</Category>\n    </Include>\n  </Menu>\n</Menu>\n";
    if (auto status = write(Menuedatei(), menue); !status)
        return status;
    for (const Symbol& symbol : kSymbole) {
        const std::filesystem::path file = (symbol.programm ? pfad : hilfeOrdner) / symbol.file;
        std::error_code fehler;
        if (!std::filesystem::is_regular_file(file, fehler))
            continue;
        const std::string exec = symbol.programm
                                     ? ExecArgument(file.string())
                                     : "xdg-open " + ExecArgument(file.string());
        const std::string entry = "[Desktop Entry]\nType=Application\nName=" +
                                    std::string(symbol.titel) + "\nExec=" + exec +
                                    "\nTerminal=false\nCategories=" + std::string(kKategorie) +
                                    ";\n";
        if (auto status = write(Eintragsdatei(symbol.id), entry); !status)
            return status;
    }
    return core::Status::success();
}

core::Status TProgrammsymbole::Entfernen()
{
    std::error_code fehler;
    for (const Symbol& symbol : kSymbole)
        std::filesystem::remove(Eintragsdatei(symbol.id), fehler);
    std::filesystem::remove(Gruppendatei(), fehler);
    std::filesystem::remove(Menuedatei(), fehler);
    if (fehler)
        return core::Error{"cannot remove the menu entries: " + fehler.message()};
    return core::Status::success();
}

} // namespace desktop
