/*
 * Builds the HTML diagnostics report from the sections named in sections(), in that table's order.
 * diagnosticsReport writes the heading and the contact paragraph, then appends each selected
 * section. An exception from a section stops the loop, keeps what was built and adds the reason
 * and a termination marker. Sections read uname, statvfs, /proc/meminfo, mallinfo2, the printer
 * list, the program's settings files and the data folders. Every shown value goes through
 * escapeMarkup, and each settings file line first goes through ohneGeheimnis.
 */
#include "desktop/start/DiagnosticsReport.h"

#include "core/AppDataFolder.h"
#include "core/CaseInsensitive.h"
#include "core/Globals.h"
#include "core/TTaviroIniFile.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/common/QtText.h"
#include "platform/http/UrlUserInfo.h"
#include "platform/print/PrinterList.h"
#include "platform/text/MarkupEscape.h"
#include "productdata/DeliveryFiles.h"
#include "productdata/TProgrammdatenListe.h"

#include <QDateTime>
#include <QFileInfo>

#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>

namespace desktop {

namespace {

namespace fs = std::filesystem;
using Html = std::string;

// The file's modification time as text; sets `error` when it cannot be read.
std::string fileTime(const fs::path& file, std::error_code& error)
{
    // QFileInfo gives an invalid time for a missing file, so both checks lead to the same error.
    const QFileInfo info(qs(file.string()));
    const QDateTime time = info.lastModified();
    if (!info.exists() || !time.isValid()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return {};
    }
    // Cleared on success so that a caller can reuse one error code for several calls.
    error.clear();
    return utf8(time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

std::string zahl(long long value)
{
    return std::to_string(value);
}

std::string dateiGroesse(const fs::path& file)
{
    // Opening at the end makes tellg return the file size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return "(cannot open the file)";
    return std::to_string(static_cast<long long>(in.tellg())) + " Bytes";
}

// Values of /proc/meminfo in KB, by key.
long long meminfoKb(std::string_view key)
{
    std::ifstream in("/proc/meminfo");
    std::string name;
    long long value = 0;
    std::string unit;
    // Reads name, value and unit triples. "MemTotal:" matches the key "MemTotal" because the name
    // is the key plus one character (9 = 8 + 1). When no key matches, or the file cannot be read,
    // the result is 0.
    while (in >> name >> value >> unit) {
        if (name.size() == key.size() + 1 && name.starts_with(key))
            return value;
    }
    return 0;
}

Html sectionWindows()
{
    Html html = "<h3><a name=\"windows\">WINDOWS:</a></h3>\r\n<p>";
    utsname system{};
    // The platform lines appear only when uname succeeds.
    if (uname(&system) == 0) {
        html += "Platform = " + platform::escapeMarkup(system.sysname) + "<br/>\r\n";
        html += "Version = " + platform::escapeMarkup(system.release) + "<br/>\r\n";
        html += "Build = " + platform::escapeMarkup(system.version) + "<br/>\r\n";
    }
    const auto appData = core::AppDataVerzeichnis();
    // When the folder cannot be found, its error text is shown in place of the path.
    const std::string appDataText = appData ? appData->string() : appData.error();
    html += "Application Data Directory = " + platform::escapeMarkup(appDataText) + "</p>\r\n";

    struct statvfs disk {};
    // The disk figures are 0 when the application data folder is unknown or statvfs fails. For
    // example, 1,000,000 blocks × 4096 bytes / 1024 gives 4,000,000 KB.
    const bool diskOk = appData && statvfs(appData->c_str(), &disk) == 0;
    const unsigned long long total = diskOk ? disk.f_blocks * disk.f_frsize / 1024 : 0;
    const unsigned long long free = diskOk ? disk.f_bavail * disk.f_frsize / 1024 : 0;
    html += "<h4>Hard Drive:</h4>\r\n<p>/: size [KB] = " + std::to_string(total) +
            "<br/>\r\n/: free [KB] = " + std::to_string(free) + "</p>\r\n";

    html += "<h4>Main Memory:</h4>\r\n";
    html +=
        "<p>Total physical memory [KB] = " + std::to_string(meminfoKb("MemTotal")) + "<br/>\r\n";
    html +=
        "Free physical memory [KB] = " + std::to_string(meminfoKb("MemAvailable")) + "<br/>\r\n";
    html += "Total virtual memory [KB] = " + std::to_string(meminfoKb("SwapTotal")) + "<br/>\r\n";
    html += "Free virtual memory [KB] = " + std::to_string(meminfoKb("SwapFree")) + "</p>\r\n";

    // The heap figures are in bytes. "Committed" adds the arena to the memory mapped in separate
    // blocks.
    const struct mallinfo2 heap = mallinfo2();
    html += "<h4>Program Heap:</h4>\r\n";
    html +=
        "<p>Committed Address Space = " + std::to_string(heap.arena + heap.hblkhd) + "<br/>\r\n";
    html += "Allocated Memory = " + std::to_string(heap.uordblks) + "<br/>\r\n";
    html += "Free Memory = " + std::to_string(heap.fordblks) + "</p>\r\n";
    return html;
}

Html druckerDetails(const platform::Printer& printer)
{
    return "   Device = " + platform::escapeMarkup(printer.displayName()) + "<br/>\r\n";
}

// An exact display name match returns at once. Otherwise the result is the last default printer
// seen, or null when there is none.
const platform::Printer* druckerNamens(const platform::PrinterList& list, const std::string& name)
{
    const platform::Printer* fallback = nullptr;
    for (const platform::Printer& printer : list.printers()) {
        if (printer.displayName() == name)
            return &printer;
        if (printer.isDefault)
            fallback = &printer;
    }
    return fallback;
}

Html sectionPrinters()
{
    Html html = "<h3><a name=\"printers\">PRINTERS:</a></h3>\r\n<p>";
    const auto list = platform::PrinterList::read();
    if (!list)
        return html + "Printers cannot be listed: " + platform::escapeMarkup(list.error()) + "</p>\r\n";
    const auto& printers = list->printers();
    for (std::size_t i = 0; i < printers.size(); ++i)
        html +=
            platform::escapeMarkup(printers[i].displayName()) + (i + 1 < printers.size() ? "<br/>\r\n" : "");
    html += "</p>\r\n";
    // An empty name matches only a printer with an empty display name, so in practice this shows
    // the default printer.
    if (const platform::Printer* current = druckerNamens(*list, {}))
        html += "<h4>Selected Printer:</h4>\r\n<p>" + druckerDetails(*current) + "</p>\r\n";
    core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    if (settings == nullptr)
        return html;
    struct ChosenPrinter {
        const core::SettingDescription& setting;
        const char* title;
    };
    const ChosenPrinter kChosen[] = {{setting::Printer, "Taviro Printer"},
                                     {setting::Fax, "Taviro Fax"}};
    // A configured printer that is not in the list still shows the default printer's details,
    // because druckerNamens falls back to it. An empty setting shows nothing.
    for (const ChosenPrinter& chosen : kChosen) {
        const std::string name = core::readText(settings, chosen.setting);
        const platform::Printer* printer = name.empty() ? nullptr : druckerNamens(*list, name);
        if (printer != nullptr)
            html += std::string("<h4>") + chosen.title + ":</h4>\r\n<p>" +
                    druckerDetails(*printer) + "</p>\r\n";
    }
    return html;
}

Html rowList(const std::vector<std::string>& lines)
{
    // The closing "</p>" ends the paragraph that the caller opened before the count.
    Html html = "<br/>\r\n<ul><font size=\"-1\">";
    for (const std::string& line : lines)
        html += platform::escapeMarkup(line) + "<br/>\r\n";
    return html + "</font></ul></p>\r\n";
}

Html programmDatei()
{
    std::error_code error;
    // On failure the path is empty, and the size and date lines show their own failure texts.
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    Html html = "Full Path = " + platform::escapeMarkup(exe.string()) + "<br/>\r\n";
    html += "Size = " + platform::escapeMarkup(dateiGroesse(exe)) + "<br/>\r\n";
    // The error code from read_symlink is overwritten here and not read.
    html += "Date = " + platform::escapeMarkup(fileTime(exe, error)) + "<br/>\r\n";
    const core::ProgrammWerte& values = core::programmWerte();
    html += "Version = " + zahl(values.VersionMajor) + "." + zahl(values.VersionMinor) + "." +
            zahl(values.VersionRelease) + "." + zahl(values.VersionBuild) + "<br/>\r\n";
    return html;
}

Html lieferungsAlter(const std::string& delivery)
{
    // The modification time of the delivery's descriptor file stands for the age of the delivery
    // data.
    const fs::path descriptor = fs::path(delivery) / productdata::kDeliveryDescriptorFile;
    std::error_code error;
    const std::string zeit = fileTime(descriptor, error);
    if (error)
        return "Deliverable Data Age = unknown (" + platform::escapeMarkup(descriptor.string()) + ": " +
               platform::escapeMarkup(error.message()) + ")</p>\r\n";
    return "Deliverable Data Age = " + platform::escapeMarkup(zeit) + "</p>\r\n";
}

Html sectionApplication(const DiagnosticsInput& input)
{
    Html html = "<h3><a name=\"application\">APPLICATION:</a></h3>\r\n<p>" + programmDatei();
    for (std::size_t i = 0; i < input.parameter.size(); ++i)
        html += "Parameter " + zahl(static_cast<long long>(i)) + ": " +
                platform::escapeMarkup(input.parameter[i]) + "<br/>\r\n";
    core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    // Without settings, the delivery path is empty, no age line is written and the paragraph is
    // closed directly.
    const std::string delivery = settings != nullptr ? settings->LieferungDatenpfad : "";
    html += "Deliverable Data = " + platform::escapeMarkup(delivery) + "<br/>\r\n";
    html += delivery.empty() ? "</p>\r\n" : lieferungsAlter(delivery);

    const std::vector<std::string> keine;
    // A null error list is reported like an empty one.
    const std::vector<std::string>& fehler = input.error ? *input.error : keine;
    if (fehler.empty())
        html += "<p>No Software Exceptions</p>\r\n";
    else
        html += "<p>" + zahl(static_cast<long long>(fehler.size())) + " Software Exceptions" +
                rowList(fehler);
    if (input.logHtml.empty())
        html += "<p>No Log Entries</p>\r\n";
    else
        html += "<h4>Log:</h4>\r\n<p><font size=\"-1\">" + input.logHtml + "</font></p>\r\n";

    const auto& bereiche = productdata::TProgrammdatenListe::AssertInstance();
    html += "<h4>Data Areas:</h4>\r\n<p>" + zahl(static_cast<long long>(bereiche.DatenCount())) +
            " Data Areas found<br/>";
    if (bereiche.Fehlerliste().empty())
        html += "No Program Data Installation Errors</p>\r\n";
    else
        html += zahl(static_cast<long long>(bereiche.Fehlerliste().size())) +
                " Program Data Installation Errors" + rowList(bereiche.Fehlerliste());
    // Without settings, the root is empty and folderList gives no lines.
    const std::string root = settings != nullptr ? settings->Datenverz() : "";
    html +=
        "<h4>File Structure:</h4>\r\n<p><font size=\"-2\">" + folderList(root) + "</font></p>\r\n";
    return html;
}

// Settings whose value is a secret: every key that names a credential (OrdavelCredential),
// a password, a secret or a token, in any case.
bool istGeheimeEinstellung(std::string_view key)
{
    // Substring matching after lowercasing catches names such as "OrdavelCredential" or
    // "ApiToken". Any key that merely contains one of these words is masked too.
    constexpr std::string_view kGeheimeWorte[] = {"credential", "password", "passwort",
                                                   "kennwort", "secret", "token"};
    std::string small(key);
    std::transform(small.begin(), small.end(), small.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::ranges::any_of(kGeheimeWorte, [&](std::string_view wort) {
        return small.find(wort) != std::string::npos;
    });
}

// Settings whose value is an address (OrdavelBaseUrl, OnlinePortalUrl, a proxy), which may name
// a user and password even without a scheme ("user:pw@host/").
bool istAdresse(std::string_view key)
{
    // The key counts as an address if it ends in "url" in any case or contains "proxy" after case
    // folding.
    return (key.size() >= 3 && core::equalsIgnoringCase(key.substr(key.size() - 3), "url")) ||
           core::foldCase(key).find("proxy") != std::string::npos;
}

// A settings line as the report shows it: the value of a secret setting is replaced by
// asterisks (an empty one stays empty, so that support sees whether it is set), and so is the
// user name and password of every address in it, whatever its key (OrdavelBaseUrl=
// "http://user:pw@host/" shows as "http://***@host/"), a comment's included.
std::string ohneGeheimnis(const std::string& roh)
{
    // User info is masked across the whole raw line first, so comments and section lines are
    // covered too.
    const std::string line = platform::http::maskUserInfo(roh);
    const std::size_t gleich = line.find('=');
    // A line without '=' has no key to judge.
    if (gleich == std::string::npos)
        return line;
    const std::size_t anfang = line.find_first_not_of(" \t");
    // Comment and section lines keep only the masking from the first step.
    if (anfang == std::string::npos || line[anfang] == ';' || line[anfang] == '#' ||
        line[anfang] == '[')
        return line;
    // The key starts at the first non-blank character and ends before '=', with trailing blanks
    // cut off.
    std::string_view key(line.data() + anfang, gleich - anfang);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
        key.remove_suffix(1);
    // A value made only of blanks or a carriage return counts as empty and is shown as is.
    const bool leer = line.find_first_not_of(" \t\r", gleich + 1) == std::string::npos;
    // "Password = abc" gives "Password =********": everything up to and including '=' stays.
    if (istGeheimeEinstellung(key) && !leer)
        return line.substr(0, gleich + 1) + "********";
    if (!istAdresse(key))
        return line;
    // When the value is empty, find gives npos, and min turns that into the line's length.
    const std::size_t wert = std::min(line.find_first_not_of(" \t", gleich + 1), line.size());
    return line.substr(0, wert) + platform::http::maskedAddress(line.substr(wert));
}

Html iniDatei(int i, const fs::path& name, bool readOnly)
{
    // Each line is masked before it is escaped, so masking works on the raw text.
    std::ifstream in(name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(ohneGeheimnis(line));
    Html html = "IniFile " + zahl(i) + ": " + platform::escapeMarkup(name.string()) + " exists" +
                (readOnly ? " readonly" : "") + "<p/>\r\n<ul><font size=\"-2\">";
    for (std::size_t n = 0; n < lines.size(); ++n)
        html += platform::escapeMarkup(lines[n]) + (n + 1 < lines.size() ? "<br/>\r\n" : "");
    return html + "</font></ul><br/>\r\n";
}

Html sectionIni()
{
    Html html = "<h3><a name=\"inifiles\">INI FILES:</a></h3>\r\n<p>";
    core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    if (settings == nullptr)
        return html + "</p>\r\n";
    fs::path previous;
    for (int i = 0; i < settings->FileCount(); ++i) {
        const fs::path name = settings->GetFileName(i);
        // Only consecutive repeats of the same file are skipped; a name that repeats later is
        // listed again.
        if (i > 0 && name == previous)
            continue;
        previous = name;
        if (settings->GetFileExists(i))
            html += iniDatei(i, name, settings->GetFileReadOnly(i));
        else
            html += "IniFile " + zahl(i) + ": " + platform::escapeMarkup(name.string()) + "<br/>\r\n";
    }
    // WriteFileNo is the index of the file that settings are written to.
    return html + "Write to file " + zahl(settings->WriteFileNo()) + "</p>\r\n";
}

struct Section {
    std::string_view name;
    std::function<Html(const DiagnosticsInput&)> build;
};

const std::array<Section, 4>& sections()
{
    // Function-local static: built once on first use. Its order is the report's section order.
    static const std::array<Section, 4> kSections = {{
        {"windows", [](const DiagnosticsInput&) { return sectionWindows(); }},
        {"printers", [](const DiagnosticsInput&) { return sectionPrinters(); }},
        {"application", sectionApplication},
        {"ini", [](const DiagnosticsInput&) { return sectionIni(); }},
    }};
    return kSections;
}

} // namespace

std::string folderList(const std::string& folder)
{
    std::string html;
    if (folder.empty())
        return html;
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    // An iteration error ends the listing silently and keeps the entries read so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    // Sorting by path makes the output order the same on every run.
    std::sort(entries.begin(), entries.end());
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        // Folders are recursed into unless their name starts with '.' or '!'.
        if (entry.is_directory(error)) {
            if (!name.starts_with('.') && !name.starts_with('!'))
                html += folderList(entry.path().string());
            continue;
        }
        std::error_code timeError;
        const std::string zeit = fileTime(entry.path(), timeError);
        // A file whose time cannot be read still gets a line, with a marker in place of size and
        // date.
        if (timeError)
            html += platform::escapeMarkup(entry.path().string()) + " ?\?13?\?<br/>\r\n";
        else
            html += platform::escapeMarkup(entry.path().string()) + ", " +
                    platform::escapeMarkup(dateiGroesse(entry.path())) + ", " + platform::escapeMarkup(zeit) + "<br/>\r\n";
    }
    return html;
}

std::string diagnosticsHtml(std::string_view selection, const DiagnosticsInput& input)
{
    return diagnosticsReport(selection, input).html;
}

DiagnosticsReport diagnosticsReport(std::string_view selection, const DiagnosticsInput& input)
{
    std::string html =
        "<h2>Taviro Debug Output generated " + platform::escapeMarkup(input.moment) + "</h2>\r\n";
    html += "<p>In case of problems, please copy this text into an email to <a href=\"mailto:" +
            platform::escapeMarkup(input.supportEmail) + "\">" + platform::escapeMarkup(input.supportEmail) +
            "</a>, or print it and send it as a fax to " + platform::escapeMarkup(input.supportFax) +
            ". Your technical inquiry is free of charge and is welcome to improve our quality. "
            "Thank you for your cooperation!</p>\r\n";
    // A section that fails ends the report early: what was built so far stays,
    // with the reason and the marker that says the report is incomplete.
    try {
        for (const Section& section : sections()) {
            // Selection is an exact, case-sensitive match. "all" takes every section, and any
            // other text adds none.
            if (selection == "all" || selection == section.name)
                html += section.build(input);
        }
    } catch (const std::exception& error) {
        return {html + "<p>Report ended early: " + platform::escapeMarkup(error.what()) +
                    "</p>\r\n<h4>=== TERMINATED ===</h4>\r\n",
                std::string("the diagnostics report ended early: ") + error.what()};
    }
    // An empty abbruchGrund marks a complete report.
    return {html + "<h4>=== END ===</h4>\r\n", {}};
}

} // namespace desktop
