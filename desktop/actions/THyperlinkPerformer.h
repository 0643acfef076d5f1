#pragma once

#include "core/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class IniSettings;
}

namespace desktop {

class IShellOpener;

// Why a document link could not be opened.
enum class THyperlinkError : std::uint8_t {
    heDateiNichtGefunden,
    hePfadNichtGefunden,
    heKeinZugriff,
    heZuwenigSpeicher,
    heDllNichtGefunden,
    heDateiGesperrt,
    heDdeProblem,
    heDateitypProblem,
    heSkriptfehler,
};

// Starts a program with its arguments in a working folder without waiting; no shell sees them.
using ProgrammStarter = std::function<core::Status(const std::filesystem::path& program,
                                                   const std::vector<std::string>& arguments,
                                                   const std::filesystem::path& workingFolder)>;

// The web address of the program's maker, where "link.php?link=" links without a local page go.
inline constexpr std::string_view kHerstellerWebadresse = "https://www.taviro.example";

// Carries out the links of HTML pages and windows: web and mail addresses and documents go to
// the desktop environment, programs are started with an argument vector, script links go to
// OnScript as text commands, and file links are recorded in a browse history against which
// relative names resolve. Paths are Linux paths: "/" separates folders, a name that begins
// with "/" is absolute.
class THyperlinkPerformer {
public:
    // `starter` empty: the program is started by the system (core::ProgrammStarten).
    explicit THyperlinkPerformer(std::shared_ptr<IShellOpener> shell, ProgrammStarter starter = {});
    ~THyperlinkPerformer();

    // Carries out one link by the first rule that matches: "link:", a web or mail address,
    // "kscript:", a document ("shell:" or .pdf .txt .rtf .xls), a program ("run:" or .exe),
    // "link.php?link=", else a file link recorded in the history. A link whose scheme the
    // performer does not allow, a refused address or a program that cannot be started is an
    // error; document errors go to OnError instead.
    core::Status LinkAusfuehren(std::string_view ALink);

    // Resolves a file name: the parameters after the first "?" apart, "$p$" replaced by
    // RootPfad, a relative name put below BrowsePfad with every "<folder>/../" removed.
    void KonsolidierterDateinameParam(std::string_view dateiname, std::string& prog,
                                      std::string& param) const;
    // The program, a blank and the parameters when there are any.
    std::string KonsolidierterDateiname(std::string_view dateiname) const;
    // Opens a document with the desktop environment; a failure goes to OnError.
    void ShellAusfuehren(const std::string& file);

    // The browse history: folder, file and anchor of each entry.
    void BrowseVor();
    void BrowseNeu();
    void BrowseZurueck();
    int BrowseCount() const { return static_cast<int>(m_paths.size()) - 1; }
    int BrowseIndex() const { return m_index; }
    const std::string& BrowsePfad() const { return m_paths.at(m_index); }
    void SetBrowsePath(std::string pfad) { m_paths.at(m_index) = std::move(pfad); }
    // The current entry's file followed by its anchor.
    std::string DateiAnker() const;
    // Records a new entry for a file link: folder, file and "#anchor"; fires OnFile.
    void SetFileAnchor(std::string_view value);
    // The consolidated name of DateiAnker with "$l$" replaced by Sprache.
    std::string FinalerDateiname() const;

    std::string RootPfad;       // replaces "$p$"; the working folder of started programs
    std::string Sprache = "de"; // replaces "$l$"
    // Maps the keys of "link:" (section "Link") and "link.php?link=" (section "WebLink")
    // links to file names below RootPfad; borrowed, may be null.
    core::IniSettings* LinkInifile = nullptr;
    // The schemes (with their colon, "kscript:", "https:") that may run; empty: all rules.
    // A link with no scheme is allowed only when the list is empty.
    std::vector<std::string> ErlaubteSchemata;

    std::function<void(THyperlinkError)> OnError;
    std::function<void(const std::string& ACommand)> OnScript;
    std::function<void()> OnFile;

    // The scheme of a link: a letter, then letters, digits, "+", "-" or ".", and the colon;
    // empty when the link has none (a Linux path may hold colons anywhere).
    static std::string schema(std::string_view link);

private:
    core::Status startProgram(std::string_view rest);
    core::Status openWebAddress(const std::string& adresse);
    std::string linkFile(std::string_view section, std::string_view key) const;

    std::shared_ptr<IShellOpener> m_shell;
    ProgrammStarter m_starter;
    std::vector<std::string> m_paths;
    std::vector<std::string> m_files;
    std::vector<std::string> m_anker;
    int m_index = -1;
};

// The arguments of a parameter text: split at blanks, a double-quoted part kept whole.
std::vector<std::string> programmArgumente(std::string_view parameter);

} // namespace desktop
