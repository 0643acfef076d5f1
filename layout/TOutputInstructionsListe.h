#pragma once

#include "core/Result.h"
#include "layout/TOutputInstructions.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// "Language": the heading of a list's language sections and the first column of its export.
inline constexpr int kPhraseSprache = 1204;

// The base of the documents that list many products. On top of the generator base it
// prints the list footer and the language section headings, scales the list fonts by the
// setting FontSizeLists and collects, while the document is laid out, one export line per
// printed entry for the tab-separated export.
class TOutputInstructionsListe : public TOutputInstructions {
public:
    explicit TOutputInstructionsListe(core::IniSettings* settings);
    ~TOutputInstructionsListe() override;

    // Binds the init, section and footer handlers; heirs bind header and body, then call
    // this.
    void SetAusgabe(IOutput* AAusgabe) override;

    // True when a new page starts at each section: asked for, or one section per language.
    bool Seitenwechsel() const { return FSeitenwechsel || !Sprachen.empty(); }
    void SetSeitenwechsel(bool value);

    // One export line for the entry the body handler prints now, or the header line from
    // the header handler on page 1. Collected in the layout pass only, and once per entry:
    // an entry that overflowed its page and runs again at the top of the next one adds
    // nothing more.
    void CsvZeileHinzufuegen(const std::string& text);
    // Writes the collected lines as UTF-8 with a byte-order mark, each line ended by CR LF,
    // under a temporary name renamed into place. Fails when nothing was collected.
    core::Status CsvSpeichern(const std::filesystem::path& target) const;

    // The base's option, then "$d$", "$sn$", "$l$", "$il$", "$ic$", "$v$", "$n$", "$s$"
    // and "$m$" removed and "$b$" replaced by today's date, each at its first occurrence.
    std::string LeseFussOption(const std::string& AMessage, std::string_view AKey) override;
    void DoInit(IOutput& Sender) override;
    virtual void DoSection(IOutput& Sender);
    void DoFooter(IOutput& Sender) override;
    // Called by heirs with each entry's locale before the entry is printed.
    virtual void EintragLandSetzen(const std::string&) {}

    // The catalogue of the list's language: its print language when one is set, else the
    // program's. Headings, captions, the footer and the export header are in this language.
    const core::ILocaleRes* ListenKatalog() const;
    std::string ListenPhrase(int nummer) const;
    // The long label of the product number in the list's language.
    std::string ListenKennungLang() const;
    // The locales of `Sprachen` (a comma-separated list such as "en-GB,de-DE"), and whether
    // the list holds entries of a locale: any locale when none is chosen.
    std::vector<std::string> SprachenListe() const;
    bool SpracheGewaehlt(std::string_view locale) const;
    // A list asked for in given locales: in the first one's language and conventions, holding
    // the entries of these locales only; no locales leave the list as it is.
    void SetListenSprachen(const std::vector<std::string>& locales);

    bool FSeitenwechsel = false;
    int NameTab = 0;
    std::string altesLand;
    std::string CsvTrenner = "\t";
    std::string CsvSprache;
    std::string Sprachen;
    std::vector<std::string> CsvDaten;

private:
    // Today in the engine's date format.
    std::string heute();

    // Entry paragraph -> the page its export line was collected on.
    std::map<core::TParagraph, int> m_gesammelt;
};

// An export field: carriage returns and line feeds become one blank per run, other control
// characters but the tab are escaped ("\x00").
std::string CsvFeld(std::string_view text);
// A date as exports write it, in ISO 8601 ("2026-10-15"), which every spreadsheet reads the
// same way whatever its language.
std::string CsvDatum(std::chrono::year_month_day datum);

} // namespace layout
