/*
 * Implements the shared base of product documents: it binds a product record and a borrowed
 * company address, reads header data from the record's first name, fills document placeholders
 * into name patterns and footer texts, prints the standard sheet footer and sets up the sheet's
 * default fonts. SetDatenAnschrift is the single entry for the main record: it switches the print
 * locale, refreshes the title and reloads the header. LocaleWechseln loads records and hands them
 * to setPrintRecords, which routes the first through SetDatenAnschrift. setPrintRecords keeps the
 * others, each with its own print catalogue, in parallel vectors. Those catalogues are released on
 * replacement and in the destructor.
 */
#include "layout/TOutputInstructionsBlatt.h"

#include "layout/IOutput.h"
#include "layout/IProduktLader.h"

#include "core/AusgabeLocales.h"
#include "core/FileNameParts.h"
#include "core/FileNames.h"
#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "layout/DocumentSettings.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TStammdatenKundenModule.h"

#include <chrono>
#include <cstdio>

namespace layout {

namespace {

// Only the first occurrence is replaced; a missing placeholder leaves the text as it is.
void ersetzeErstes(std::string& text, std::string_view platzhalter, std::string_view wert)
{
    const auto pos = text.find(platzhalter);
    if (pos != std::string::npos)
        text.replace(pos, platzhalter.size(), wert);
}

// Keeps the last two digits with a leading zero: 2024 gives "24", 7 gives "07".
std::string zweistellig(unsigned wert)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02u", wert % 100);
    return text;
}

// Replaces only the first dot: "2.10.3" with ',' gives "2,10.3".
std::string ersterPunktDurch(std::string text, char zeichen)
{
    const auto pos = text.find('.');
    if (pos != std::string::npos)
        text[pos] = zeichen;
    return text;
}

// Floors to whole days, so the time of day is dropped even for times before the clock's epoch.
std::chrono::year_month_day alsDatum(core::DateTime zeit)
{
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(zeit)};
}

// An address counts only when it has a short name.
bool hatAnschrift(const productdata::TAnschriftDatensatz* anschrift)
{
    return anschrift != nullptr && !anschrift->AnschriftDaten().Kurzname.empty();
}

void katalogFreigeben(std::shared_ptr<core::ILocaleRes>& locale)
{
    core::DruckLocaleFreigeben(locale);
}

} // namespace

TOutputInstructionsBlatt::TOutputInstructionsBlatt(core::IniSettings* settings)
    : TOutputInstructions(settings)
{
    // Whether the approved stamp is shown starts from the setting ShowApproved.
    m_brennickGeprueft = core::readBool(settings, setting::ShowApproved);
}

TOutputInstructionsBlatt::~TOutputInstructionsBlatt()
{
    // Releases the catalogues of the further print languages; the base destructor releases the
    // sheet's own locale.
    for (auto& locale : m_druckLocales)
        katalogFreigeben(locale);
}

const productdata::TKundenStammdaten* TOutputInstructionsBlatt::Daten() const
{
    // Null while no record is bound; every accessor below checks this.
    return m_kundenDatensatz ? &m_kundenDatensatz->KundenDaten() : nullptr;
}

std::string TOutputInstructionsBlatt::Kennung() const
{
    return Daten() != nullptr ? Daten()->Kennung : std::string();
}

std::string TOutputInstructionsBlatt::Land() const
{
    return Daten() != nullptr ? Daten()->IsoLocale : std::string();
}

core::DateTime TOutputInstructionsBlatt::Bearbeitet()
{
    // Reloads on each call so the values follow the current record; a record without names leaves
    // the values from before.
    KopfdatenLaden();
    return m_bearbeitet;
}

core::DateTime TOutputInstructionsBlatt::Erstellt()
{
    KopfdatenLaden();
    return m_erstellt;
}

std::string TOutputInstructionsBlatt::Versionsnr()
{
    KopfdatenLaden();
    return KopfVersion;
}

std::string TOutputInstructionsBlatt::phrase(int i) const
{
    // The catalogue of the current print locale, switched by SetDruckLand.
    const core::ILocaleRes* katalog = DruckLocale();
    return katalog != nullptr ? std::string(katalog->LoadString(i)) : std::string();
}

void TOutputInstructionsBlatt::SetDatenAnschrift(
    Datensatz AKundenDatensatz, const productdata::TAnschriftDatensatz* AKundenAnschrift)
{
    // The record is stored first so that Daten() below already sees the new one.
    m_kundenDatensatz = std::move(AKundenDatensatz);
    // Without a record the program catalogue's locale is used; with neither, the print locale
    // stays unchanged.
    if (Daten() != nullptr)
        SetDruckLand(Daten()->IsoLocale);
    else if (core::LocaleRes())
        SetDruckLand(core::LocaleRes()->GetLocale());
    m_kundenAnschrift = AKundenAnschrift;
    TitelAktualisieren();
    KopfdatenLaden();
}

// A record without names has no header data; the sheet prints without them instead of
// failing on the missing first name.
void TOutputInstructionsBlatt::KopfdatenLaden()
{
    const productdata::TKundenStammdaten* daten = Daten();
    if (daten == nullptr || daten->Stoffnamen.empty())
        return;
    const productdata::TKundenName& name = daten->Stoffnamen.front();
    m_bearbeitet = name.Bearbeitet;
    m_erstellt = name.Erstellt;
    m_versionsnr = name.Versionsnr;
    m_versionsnrMinor = name.VersionsnrMinor;
    // With an 'E' in the Magic setting, a header name already set keeps all header fields, while
    // the dates and version numbers above still follow the record.
    const std::string magic = core::readText(settings(), setting::Magic);
    if (magic.find('E') != std::string::npos && !KopfName.empty())
        return;
    KopfName = name.Stoffname;
    KopfNummer = daten->Kennung;
    KopfSynonym = true;
    KopfDatum = m_bearbeitet;
    KopfVersion = daten->Version(false);
    KopfErsetztVersion = name.ErsetztVersion;
}

std::string TOutputInstructionsBlatt::NamensparameterEinsetzen(std::string AMuster) const
{
    if (Daten() != nullptr)
        productdata::DokumentplatzhalterEinsetzen(AMuster, Daten());
    // For KopfVersion "3.1": $vk$ becomes "3,1", $vu$ "3_1", $v$ "3.1".
    ersetzeErstes(AMuster, "$vk$", ersterPunktDurch(KopfVersion, ','));
    ersetzeErstes(AMuster, "$vu$", ersterPunktDurch(KopfVersion, '_'));
    ersetzeErstes(AMuster, "$v$", KopfVersion);
    const std::chrono::year_month_day datum = alsDatum(KopfDatum);
    // The date text is formatted only when needed, with the engine's converter so that it follows
    // the engine's print locale; without an engine a default converter is used.
    if (AMuster.find("$b$") != std::string::npos) {
        const std::string text = Ausgabe() != nullptr
                                     ? Ausgabe()->MyDatenKonverter().DatumFormatieren(datum)
                                     : core::TDatenKonverter().DatumFormatieren(datum);
        ersetzeErstes(AMuster, "$b$", text);
    }
    char jahr[8];
    std::snprintf(jahr, sizeof jahr, "%04d", static_cast<int>(datum.year()));
    ersetzeErstes(AMuster, "$jjjj$", jahr);
    // The +100 keeps the remainder non-negative for a negative year; 2024 gives "24".
    ersetzeErstes(
        AMuster, "$jj$",
        zweistellig(static_cast<unsigned>((static_cast<int>(datum.year()) % 100 + 100) % 100)));
    ersetzeErstes(AMuster, "$mm$", zweistellig(static_cast<unsigned>(datum.month())));
    ersetzeErstes(AMuster, "$tt$", zweistellig(static_cast<unsigned>(datum.day())));
    // $n$ and $s$ both stand for the header name.
    ersetzeErstes(AMuster, "$n$", KopfName);
    ersetzeErstes(AMuster, "$s$", KopfName);
    ersetzeErstes(AMuster, "$m$", KopfNummer);
    return AMuster;
}

std::optional<std::string> TOutputInstructionsBlatt::idCode(std::string_view mode) const
{
    // A missing record, module or id table each give no code.
    const productdata::TStammdatenKundenModule* module =
        m_kundenDatensatz ? m_kundenDatensatz->StammdatenKundenModule : nullptr;
    const core::FileNameParts* ids = module ? module->productIdsInFileNames() : nullptr;
    return ids != nullptr ? ids->codeOf(mode, Kennung()) : std::nullopt;
}

std::string TOutputInstructionsBlatt::withIdCode(std::string name, std::string_view mode) const
{
    if (const auto code = idCode(mode))
        name += " " + *code;
    return name;
}

void TOutputInstructionsBlatt::TitelAktualisieren()
{
    if (Daten() != nullptr) {
        // The placeholders are filled in, the id code is appended, and the result is shaped into a
        // file name in the mode taken from PDFNameSimplify.
        const std::string modus = core::readText(settings(), setting::PDFNameSimplify);
        m_titel =
            core::DateinameNachModus(modus, withIdCode(NamensparameterEinsetzen(m_titel), modus));
    }
    // The printed-by name becomes the address's display name only for an address with a short
    // name.
    if (hatAnschrift(m_kundenAnschrift))
        SetGedrucktVon(m_kundenAnschrift->AnschriftDaten().Anzeigename);
}

std::string TOutputInstructionsBlatt::LeseFussOption(const std::string& AMessage,
                                                     std::string_view AKey)
{
    // The base applies the setting and the date placeholders; the document placeholders come after
    // them.
    return NamensparameterEinsetzen(TOutputInstructions::LeseFussOption(AMessage, AKey));
}

void TOutputInstructionsBlatt::DoInit(IOutput& Sender)
{
    TOutputInstructions::DoInit(Sender);
    IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    // The engine's font infos are captured first, then each default font that exists is passed to
    // ResizeFontTo with the engine's matching font.
    TFonts& fonts = out->Fonts();
    FeldInfo = fonts.GetFont(out->FontFeld());
    InhaltInfo = fonts.GetFont(out->FontInhalt());
    InhaltFettInfo = fonts.GetFont(out->FontInhaltFett());
    if (fonts.IstFont(DefFeldFont))
        fonts.ResizeFontTo(DefFeldFont, out->FontFeld(), 1.0);
    if (fonts.IstFont(DefInhaltFont))
        fonts.ResizeFontTo(DefInhaltFont, out->FontInhalt(), 1.0);
    if (fonts.IstFont(DefInhaltFettFont))
        fonts.ResizeFontTo(DefInhaltFettFont, out->FontInhaltFett(), 1.0);
}

void TOutputInstructionsBlatt::SchriftenInitialisieren()
{
    IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    // All three fonts share the face and character set read from "Font" and differ only in ident
    // and weight (400 normal, 700 bold).
    const auto schrift = [&](const char* ident, int gewicht) {
        TFontInfo info;
        info.Ident = ident;
        info.FaceName = DefaultFont;
        info.Charset = DefaultCharset;
        info.Bold = gewicht;
        return out->Fonts().FindFont(info);
    };
    DefInhaltFont = schrift("I:def", 400);
    DefInhaltFettFont = schrift("IF:def", 700);
    DefFeldFont = schrift("F:def", 400);
}

void TOutputInstructionsBlatt::DoFooter(IOutput&)
{
    IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    // The rule comes first; the three texts below share one line under it.
    TrennlinieZeichnen(IOutput::BlattPen);
    std::string prefix;
    if (const productdata::TKundenStammdaten* daten = Daten()) {
        // Rebuilt on each footer so that repeated pages add nothing twice: {"DE","AT"} gives
        // "DE,AT".
        m_isoLaender.clear();
        for (const std::string& land : daten->IsoLaenderKurz)
            m_isoLaender += (m_isoLaender.empty() ? "" : ",") + land;
        m_isoSprache = daten->IsoSprache;
        if (!daten->DokNummer.empty())
            prefix = daten->DokNummer + ", ";
    }
    const TabPositionen& tabs = out->Tabs();
    const int font = out->FontFeld();
    // The left text defaults to the document number, phrase 559 and the printed-by name; a FooterL
    // setting replaces all of it, and "ISO" empties it.
    out->TextLeft(tabs.tabLinks,
                  LeseFussOption(prefix + phrase(559) + " " + GedrucktVon(), setting::FooterL.key),
                  font);
    out->TextCenter(tabs.tabLinks + (tabs.tabRechts - tabs.tabLinks) / 2,
                    LeseFussOption("", setting::FooterC.key), font);
    // The extent of the right text is written into ftx0 to fty1.
    out->TextRightDim(tabs.tabRechts, LeseFussOption(phrase(560), setting::Footer.key), font, ftx0,
                      fty0, ftx1, fty1);
    // Moves below the footer line by one field line.
    out->VerticalSpace(out->FeldHeight());
}

void TOutputInstructionsBlatt::LocaleWechseln(const core::StringArray& ALocales,
                                              IProduktLader& ALader)
{
    // Taken once, because the bound record changes only in setPrintRecords after the loop.
    const std::string kennung = Kennung();
    std::vector<Datensatz> datensaetze;
    for (const std::string& locale : ALocales) {
        // The sheet's own record stays when its locale comes first again: read once.
        if (datensaetze.empty() && m_kundenDatensatz != nullptr &&
            m_kundenDatensatz->KundenDaten().IsoLocale == locale) {
            datensaetze.push_back(m_kundenDatensatz);
            continue;
        }
        // A failed load adds a null entry, so that positions keep matching ALocales and
        // setPrintRecords skips it.
        auto geladen = ALader.KundenDatensatzLaden(kennung, locale);
        if (!geladen) {
            core::logEntry(core::TMessageId::msgStop, "product " + kennung + " in " + locale +
                                                          " not loaded: " + geladen.error());
            datensaetze.emplace_back();
            continue;
        }
        datensaetze.push_back(std::move(*geladen));
    }
    setPrintRecords(std::move(datensaetze));
}

void TOutputInstructionsBlatt::setPrintRecords(std::vector<Datensatz> records)
{
    // An empty list keeps the current records and catalogues.
    if (records.empty())
        return;
    // Catalogues are released before their slots are dropped.
    for (auto& locale : m_druckLocales)
        katalogFreigeben(locale);
    m_kundenDatensaetze.clear();
    m_druckLocales.clear();
    // One empty mark per requested record, including skipped ones.
    BlattLocales.assign(records.size(), std::string());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i] == nullptr)
            continue;
        // The first record keeps the current address and becomes the sheet's own through
        // SetDatenAnschrift.
        if (i == 0) {
            if (Ausgabe() != nullptr)
                Ausgabe()->SetShowChapterNums(Ausgabe()->ShowChapterNums());
            SetDatenAnschrift(std::move(records[i]), m_kundenAnschrift);
            continue;
        }
        std::shared_ptr<core::ILocaleRes> katalog;
        // Each further record gets its own catalogue from its IsoLocale.
        core::DruckLocaleSetzen(katalog, records[i]->KundenDaten().IsoLocale);
        m_kundenDatensaetze.push_back(std::move(records[i]));
        m_druckLocales.push_back(std::move(katalog));
    }
}

void TOutputInstructionsBlatt::BlattLocalesBereinigen()
{
    // Compared against a copy so that marks already shortened do not change later comparisons:
    // {"de_DE","de_AT","fr_FR"} becomes {"de_DE","de_AT","fr"}.
    const core::StringArray vorher = BlattLocales;
    for (std::size_t i = 0; i < BlattLocales.size(); ++i) {
        const std::string sprache = vorher[i].substr(0, 2);
        bool andere = false;
        for (std::size_t j = 0; j < vorher.size(); ++j)
            andere = andere || (j != i && vorher[j].substr(0, 2) == sprache);
        if (!andere)
            BlattLocales[i] = sprache;
    }
}

} // namespace layout
