/*
 * Prints lists rather than sheets and collects a tab-separated export of them. SetAusgabe hooks
 * DoInit, DoSection and DoFooter into the output engine, which calls them for each layout pass,
 * each language section and each page footer. During the testing layout pass, CsvZeileHinzufuegen
 * appends sanitised lines to CsvDaten, and m_gesammelt records the page on which each paragraph
 * first ran. DoInit clears both when a pass starts at paragraph 0 on page 1. CsvSpeichern writes
 * the result. Phrases come from the print locale, or from the global catalog when none is set.
 */
#include "layout/SperreGuard.h"
#include "layout/DocumentSettings.h"
#include "layout/TOutputInstructionsListe.h"

#include "core/ControlCharacters.h"
#include "core/DateHelpers.h"
#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/SettingsSections.h"
#include "core/StringHelpers.h"
#include "layout/IOutput.h"
#include "platform/file/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace layout {

namespace {

constexpr int kPhraseGedrucktVon = 559;
constexpr int kPhraseMitTaviro = 560;
// Document placeholders a list has no value for; removed before and after "$b$".
constexpr std::string_view kEntfernteVorDatum[] = {"$d$", "$sn$", "$l$", "$il$", "$ic$", "$v$"};
// Placeholders removed after the date is filled in.
constexpr std::string_view kEntfernteNachDatum[] = {"$n$", "$s$", "$m$"};

// Replaces only the first occurrence; any later one stays in the text.
void ersterErsetzen(std::string& text, std::string_view was, std::string_view durch)
{
    const auto pos = text.find(was);
    if (pos != std::string::npos)
        text.replace(pos, was.size(), durch);
}

// A zero, negative or unset size falls back to the setting's standard value.
int listenSchriftProzent(core::IniSettings* settings)
{
    const int prozent = core::readInteger(settings, setting::FontSizeLists);
    return prozent > 0 ? prozent : core::standardInteger(setting::FontSizeLists);
}

} // namespace

// Each run of CR and LF becomes one space, so "a\r\nb" gives "a b" and a trailing break gives a
// trailing space.
std::string CsvFeld(std::string_view text)
{
    std::string feld;
    feld.reserve(text.size());
    bool umbruch = false;
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            umbruch = true;
            continue;
        }
        if (umbruch)
            feld += ' ';
        umbruch = false;
        feld += c;
    }
    if (umbruch)
        feld += ' ';
    // The tabs part the line into fields; no other control character (a NUL, an escape
    // sequence from a delivery's name) reaches the file.
    return core::escapeControlCharacters(feld, "\t");
}

// ISO year-month-day. A four-digit year takes 10 characters, well inside the buffer.
std::string CsvDatum(std::chrono::year_month_day datum)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(datum.year()),
                  static_cast<unsigned>(datum.month()), static_cast<unsigned>(datum.day()));
    return text;
}

TOutputInstructionsListe::TOutputInstructionsListe(core::IniSettings* settings)
    : TOutputInstructions(settings)
{
}

TOutputInstructionsListe::~TOutputInstructionsListe() = default;

// The hooks capture this, so the list must outlive the engine's use of them. A null engine
// registers nothing but is still handed to the base.
void TOutputInstructionsListe::SetAusgabe(IOutput* AAusgabe)
{
    if (AAusgabe != nullptr) {
        AAusgabe->SetOnInit([this](IOutput& s) { DoInit(s); });
        AAusgabe->SetOnSection([this](IOutput& s) { DoSection(s); });
        AAusgabe->SetOnFooter([this](IOutput& s) { DoFooter(s); });
    }
    TOutputInstructions::SetAusgabe(AAusgabe);
}

const core::ILocaleRes* TOutputInstructionsListe::ListenKatalog() const
{
    if (const core::ILocaleRes* druck = DruckLocale())
        return druck;
    return core::LocaleRes().get();
}

// Returns an empty string when no catalog is available.
std::string TOutputInstructionsListe::ListenPhrase(int nummer) const
{
    const core::ILocaleRes* katalog = ListenKatalog();
    return katalog != nullptr ? std::string(katalog->LoadString(nummer)) : std::string();
}

std::string TOutputInstructionsListe::ListenKennungLang() const
{
    const core::ILocaleRes* katalog = ListenKatalog();
    return katalog != nullptr ? katalog->LoadStringKennungLang() : std::string();
}

// Splits Sprachen at commas, trims the spaces and drops empty parts: " de, en ,," gives de and en.
std::vector<std::string> TOutputInstructionsListe::SprachenListe() const
{
    std::vector<std::string> locales;
    for (std::string& teil : core::StringZerlegen(Sprachen, ",")) {
        teil.erase(0, teil.find_first_not_of(' '));
        teil.erase(teil.find_last_not_of(' ') + 1);
        if (!teil.empty())
            locales.push_back(std::move(teil));
    }
    return locales;
}

// An empty language list counts every locale as chosen.
bool TOutputInstructionsListe::SpracheGewaehlt(std::string_view locale) const
{
    const std::vector<std::string> locales = SprachenListe();
    return locales.empty() || std::find(locales.begin(), locales.end(), locale) != locales.end();
}

// An empty list changes nothing. Otherwise the first locale becomes the print country and the
// layout is recomputed.
void TOutputInstructionsListe::SetListenSprachen(const std::vector<std::string>& locales)
{
    if (locales.empty())
        return;
    SetDruckLand(locales.front());
    Sprachen = core::StringArrayVerbinden(locales, ",", false);
    CalcLayout();
}

void TOutputInstructionsListe::SetSeitenwechsel(bool value)
{
    FSeitenwechsel = value;
    CalcLayout();
}

// Only the testing layout pass collects, and empty texts are skipped.
void TOutputInstructionsListe::CsvZeileHinzufuegen(const std::string& text)
{
    IOutput* ausgabe = Ausgabe();
    if (ausgabe == nullptr || ausgabe->Layout() != TLayout::lyTesting || text.empty())
        return;
    // The engine runs an entry that overflowed its page once more at the top of the next
    // page; its line was collected on the first run. An entry that starts a page after a
    // requested page break runs there for the first time and is collected.
    const auto [eintrag, neu] = m_gesammelt.try_emplace(ausgabe->Paragraph(), ausgabe->ActivePage());
    // Paragraph 7, first seen on page 2 and run again on page 3, is skipped there. Further lines
    // of it on page 2 are still added.
    if (!neu && eintrag->second != ausgabe->ActivePage())
        return;
    CsvDaten.push_back(CsvFeld(ausgabe->MyDatenKonverter().FormatParameters(text)));
}

// Without lines this returns an error and writes nothing. Otherwise it writes a UTF-8 byte order
// mark and one CRLF-ended line per entry in a single atomic write.
core::Status TOutputInstructionsListe::CsvSpeichern(const std::filesystem::path& target) const
{
    if (CsvDaten.empty())
        return core::Error{target.string() + ": the list has no export lines"};
    std::string inhalt = "\xEF\xBB\xBF";
    for (const std::string& zeile : CsvDaten) {
        inhalt += zeile;
        inhalt += "\r\n";
    }
    return platform::writeFileAtomically(target, inhalt);
}

std::string TOutputInstructionsListe::heute()
{
    if (IOutput* ausgabe = Ausgabe())
        return ausgabe->MyDatenKonverter().DatumFormatieren(today());
    // Without an engine there is no print locale: the day, month and year as dd.mm.yyyy.
    std::string datum = "$tt$.$mm$.$jjjj$";
    core::DatumsplatzhalterEinsetzen(datum, today());
    return datum;
}

// Removes the first occurrence of each placeholder a list cannot fill and puts the current date in
// for "$b$".
std::string TOutputInstructionsListe::LeseFussOption(const std::string& AMessage,
                                                     std::string_view AKey)
{
    std::string text = TOutputInstructions::LeseFussOption(AMessage, AKey);
    for (const std::string_view platzhalter : kEntfernteVorDatum)
        ersterErsetzen(text, platzhalter, "");
    ersterErsetzen(text, "$b$", heute());
    for (const std::string_view platzhalter : kEntfernteNachDatum)
        ersterErsetzen(text, platzhalter, "");
    return text;
}

// The base initialises first; the list's font factor and font sizes are then set on top of it.
void TOutputInstructionsListe::DoInit(IOutput& Sender)
{
    TOutputInstructions::DoInit(Sender);
    IOutput* ausgabe = Ausgabe();
    if (ausgabe == nullptr)
        return;
    ausgabe->SetSchriftStartfaktor(listenSchriftProzent(settings()));
    TFonts& fonts = ausgabe->Fonts();
    FeldInfo = fonts.GetFont(ausgabe->FontFeld());
    InhaltInfo = fonts.GetFont(ausgabe->FontInhalt());
    // List fonts follow the field and content sizes by the first letter of their name.
    for (int i = ausgabe->StandardFontAnzahl(); i < fonts.FontCount(); ++i) {
        const std::string& ident = fonts.GetFont(i).Ident;
        if (ident.starts_with('F'))
            fonts.ResizeFont(i, FeldInfo.Size);
        else if (ident.starts_with('I'))
            fonts.ResizeFont(i, InhaltInfo.Size);
    }
    // A layout pass starts collecting on page 1; a page that goes on with the first entry also
    // starts at paragraph 0, and must keep the header line and what that entry gave.
    if (ausgabe->Paragraph() == 0 && ausgabe->ActivePage() == 1 &&
        ausgabe->Layout() == TLayout::lyTesting) {
        CsvDaten.clear();
        m_gesammelt.clear();
    }
}

void TOutputInstructionsListe::DoSection(IOutput&)
{
    IOutput* a = Ausgabe();
    if (a == nullptr)
        return;
    // Pixels per millimetre, rounded to the nearest whole pixel.
    const int mm = static_cast<int>(a->RealPixelsPerMmY() + 0.5f);
    {
        // The heading's own text must not print the pending section once more.
        SperreGuard sperre(*a);
        a->VerticalSpace(a->FeldHeight());
        a->TextLeft(a->Tabs().tabLinks, ListenPhrase(kPhraseSprache) + " " + a->Section(),
                    a->FontAbschnitt());
        // The section's name is kept for the export as the current language.
        CsvSprache = a->Section();
        a->VerticalSpace(mm + a->AbschnittHeight());
        platform::DevRect linie{a->Tabs().tabLinks, a->Vertical(), a->Tabs().tabRechts,
                                a->Vertical()};
        a->Linie(linie, IOutput::NoPen);
        a->VerticalSpace(mm);
    }
    // Clearing the section stops the engine from raising this heading again.
    a->SetSection({});
}

// Draws a separator, then the left text ("printed by" and the user), the centre option and the
// right option. The engine stores the right text's bounds in ftx0, fty0, ftx1 and fty1.
void TOutputInstructionsListe::DoFooter(IOutput&)
{
    IOutput* a = Ausgabe();
    if (a == nullptr)
        return;
    TrennlinieZeichnen(IOutput::BlattPen);
    const TabPositionen& tabs = a->Tabs();
    const int font = a->FontFeld();
    const std::string gedruckt = ListenPhrase(kPhraseGedrucktVon) + " " + GedrucktVon();
    a->TextLeft(tabs.tabLinks, LeseFussOption(gedruckt, setting::FooterL.key), font);
    a->TextCenter((tabs.tabLinks + tabs.tabRechts) / 2, LeseFussOption({}, setting::FooterC.key),
                  font);
    a->TextRightDim(tabs.tabRechts,
                    LeseFussOption(ListenPhrase(kPhraseMitTaviro), setting::Footer.key), font, ftx0,
                    fty0, ftx1, fty1);
    a->VerticalSpace(a->FeldHeight());
}

} // namespace layout
