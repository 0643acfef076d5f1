#include "desktop/actions/THyperlinkPerformer.h"

#include "core/IniSettings.h"
#include "core/ProgramStart.h"
#include "core/WaitCursor.h"
#include "desktop/environment/IShellOpener.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace desktop {

namespace {

namespace fs = std::filesystem;

// Extensions of documents opened with the desktop environment.
constexpr std::array<std::string_view, 4> kDokumentEndungen = {".pdf", ".txt", ".rtf", ".xls"};
constexpr std::string_view kProgrammEndung = ".exe";
constexpr std::array<std::string_view, 4> kWebSchemata = {"http:", "https:", "mailto:", "ftp:"};
constexpr std::string_view kWebLinkPrefix = "link.php?link=";

void ersetzen(std::string& text, std::string_view was, std::string_view durch, bool alle)
{
    for (std::size_t at = text.find(was); at != std::string::npos; at = text.find(was, at)) {
        text.replace(at, was.size(), durch);
        if (!alle)
            return;
        at += durch.size();
    }
}

std::string extension(std::string_view rest)
{
    std::string result(rest.substr(rest.size() < 4 ? 0 : rest.size() - 4));
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

template <std::size_t N>
bool enthalten(const std::array<std::string_view, N>& list, std::string_view wert)
{
    return std::find(list.begin(), list.end(), wert) != list.end();
}

// Removes every "<folder>/../" that follows a folder name, from the left, until none is left;
// a "/../" that follows no folder (the root, or "..") stays.
void ordnerAufloesen(std::string& name)
{
    for (std::size_t p = name.find("/../", 1); p != std::string::npos; p = name.find("/../", 1)) {
        const std::size_t start = name.rfind('/', p - 1);
        const std::size_t anfang = start == std::string::npos ? 0 : start + 1;
        if (name.compare(anfang, p - anfang, "..") == 0)
            return;
        if (start == std::string::npos)
            name.erase(0, p + 4);
        else
            name.erase(start, p + 3 - start);
    }
}

} // namespace

THyperlinkPerformer::THyperlinkPerformer(std::shared_ptr<IShellOpener> shell,
                                         ProgrammStarter starter)
    : m_shell(std::move(shell)),
      m_starter(starter ? std::move(starter) : ProgrammStarter(&core::ProgrammStarten))
{
    BrowseVor();
}

THyperlinkPerformer::~THyperlinkPerformer() = default;

std::string THyperlinkPerformer::schema(std::string_view link)
{
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0 ||
        std::isalpha(static_cast<unsigned char>(link.front())) == 0)
        return {};
    for (const char c : link.substr(0, colon)) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '+' && c != '-' && c != '.')
            return {};
    }
    return std::string(link.substr(0, colon + 1));
}

core::Status THyperlinkPerformer::LinkAusfuehren(std::string_view ALink)
{
    const auto cursor = core::WarteCursor();
    const std::string scheme = schema(ALink);
    const std::string_view rest = ALink.substr(scheme.size());
    const std::string ext = extension(rest);
    if (!ErlaubteSchemata.empty() && std::find(ErlaubteSchemata.begin(), ErlaubteSchemata.end(),
                                               scheme) == ErlaubteSchemata.end())
        return core::Error{"link \"" + std::string(ALink) + "\": " +
                           (scheme.empty() ? std::string("a link without a scheme")
                                           : "the scheme \"" + scheme + "\"") +
                           " is not allowed here"};

    if (scheme == "link:") {
        SetFileAnchor(RootPfad + linkFile("Link", rest));
        return core::Status::success();
    }
    if (enthalten(kWebSchemata, scheme))
        return openWebAddress(std::string(ALink));
    if (scheme == "kscript:") {
        if (OnScript)
            OnScript(std::string(rest));
        return core::Status::success();
    }
    if (scheme == "shell:" || enthalten(kDokumentEndungen, ext)) {
        std::string prog;
        std::string param;
        KonsolidierterDateinameParam(rest, prog, param);
        // A document takes no parameters on Linux: the viewer gets the file alone.
        ersetzen(prog, "$l$", Sprache, true);
        ShellAusfuehren(prog);
        return core::Status::success();
    }
    if (scheme == "run:" || ext == kProgrammEndung)
        return startProgram(rest);
    if (ALink.starts_with(kWebLinkPrefix)) {
        const std::string file = linkFile("WebLink", ALink.substr(kWebLinkPrefix.size()));
        if (!file.empty()) {
            SetFileAnchor(RootPfad + file);
            return core::Status::success();
        }
        std::string adresse = std::string(kHerstellerWebadresse) + "/$l$/" + std::string(ALink);
        ersetzen(adresse, "$l$", Sprache, true);
        return openWebAddress(adresse);
    }
    SetFileAnchor(ALink);
    return core::Status::success();
}

void THyperlinkPerformer::KonsolidierterDateinameParam(std::string_view dateiname,
                                                       std::string& prog, std::string& param) const
{
    std::string name(dateiname);
    param.clear();
    if (const std::size_t question = name.find('?'); question != std::string::npos) {
        param = name.substr(question + 1);
        name.resize(question);
    }
    ersetzen(name, "$p$", RootPfad, false);
    if (name.starts_with('/')) {
        prog = name;
        return;
    }
    std::string folder = BrowsePfad();
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    prog = folder + name;
    ordnerAufloesen(prog);
}

std::string THyperlinkPerformer::KonsolidierterDateiname(std::string_view dateiname) const
{
    std::string prog;
    std::string param;
    KonsolidierterDateinameParam(dateiname, prog, param);
    return param.empty() ? prog : prog + " " + param;
}

void THyperlinkPerformer::ShellAusfuehren(const std::string& file)
{
    const auto cursor = core::WarteCursor();
    const fs::path pfad(file);
    const auto melden = [this](THyperlinkError fehler) {
        if (OnError)
            OnError(fehler);
    };
    std::error_code error;
    if (!fs::exists(pfad, error)) {
        const fs::path folder = pfad.parent_path();
        melden(folder.empty() || fs::is_directory(folder, error)
                   ? THyperlinkError::heDateiNichtGefunden
                   : THyperlinkError::hePfadNichtGefunden);
        return;
    }
    if (::access(pfad.c_str(), R_OK) != 0) {
        melden(THyperlinkError::heKeinZugriff);
        return;
    }
    if (!m_shell->openFile(pfad))
        melden(THyperlinkError::heDateitypProblem);
}

core::Status THyperlinkPerformer::startProgram(std::string_view rest)
{
    std::string prog;
    std::string param;
    KonsolidierterDateinameParam(rest, prog, param);
    ersetzen(prog, "$l$", Sprache, true);
    return m_starter(prog, programmArgumente(param), RootPfad);
}

core::Status THyperlinkPerformer::openWebAddress(const std::string& adresse)
{
    if (auto allowed = adresseErlaubt(adresse); !allowed)
        return allowed;
    return m_shell->openUrl(adresse);
}

std::string THyperlinkPerformer::linkFile(std::string_view section, std::string_view key) const
{
    return LinkInifile != nullptr ? LinkInifile->ReadString(section, key, "") : std::string();
}

void THyperlinkPerformer::BrowseVor()
{
    ++m_index;
    while (static_cast<int>(m_paths.size()) <= m_index) {
        m_paths.emplace_back();
        m_files.emplace_back();
        m_anker.emplace_back();
    }
}

void THyperlinkPerformer::BrowseNeu()
{
    BrowseVor();
    m_paths.at(m_index) = m_index > 0 ? m_paths.at(m_index - 1) : std::string();
}

void THyperlinkPerformer::BrowseZurueck()
{
    if (m_index > 0)
        --m_index;
}

std::string THyperlinkPerformer::DateiAnker() const
{
    return m_files.at(m_index) + m_anker.at(m_index);
}

void THyperlinkPerformer::SetFileAnchor(std::string_view value)
{
    BrowseNeu();
    const std::string wert(value);
    const std::size_t schnitt = wert.rfind('/');
    const std::string teil = schnitt == std::string::npos ? wert : wert.substr(schnitt + 1);
    const std::size_t raute = teil.find('#');
    if (raute != std::string::npos && raute > 0) {
        m_anker.at(m_index) = teil.substr(raute);
        m_files.at(m_index) = teil.substr(0, raute);
    } else if (raute == 0) {
        m_anker.at(m_index) = teil;
        m_files.at(m_index) = m_index > 0 ? m_files.at(m_index - 1) : std::string();
    } else {
        m_anker.at(m_index).clear();
        m_files.at(m_index) = teil;
    }
    const std::string konsolidiert = KonsolidierterDateiname(wert);
    const std::size_t folderEnd = konsolidiert.rfind('/');
    m_paths.at(m_index) =
        folderEnd == std::string::npos ? std::string() : konsolidiert.substr(0, folderEnd + 1);
    if (OnFile)
        OnFile();
}

std::string THyperlinkPerformer::FinalerDateiname() const
{
    std::string name = KonsolidierterDateiname(DateiAnker());
    ersetzen(name, "$l$", Sprache, true);
    return name;
}

std::vector<std::string> programmArgumente(std::string_view parameter)
{
    std::vector<std::string> argumente;
    std::string current;
    bool inQuotes = false;
    bool hatArgument = false;
    for (const char c : parameter) {
        if (c == '"') {
            inQuotes = !inQuotes;
            hatArgument = true;
        } else if (c == ' ' && !inQuotes) {
            if (hatArgument)
                argumente.push_back(std::move(current));
            current.clear();
            hatArgument = false;
        } else {
            current += c;
            hatArgument = true;
        }
    }
    if (hatArgument)
        argumente.push_back(std::move(current));
    return argumente;
}

} // namespace desktop
