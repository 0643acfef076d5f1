/*
 * Prints one entry of the lab list per product: its name, and extra columns chosen by the InfoCL
 * setting (environment, occupational safety or GHS classification). eintragDrucken also returns
 * the entry's export rows, whose columns follow exportTitel. The short marking index is read at
 * first use and then kept, and a failed read is logged only once. spaltenkoepfe resets the block
 * counter that eintragDrucken advances, so entries are grouped in blocks counted from each
 * heading.
 */
#include "documents/lists/TLaborlisteOutput.h"

#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "documents/lists/ListColumns.h"
#include "documents/lists/ListPhrases.h"
#include "documents/lists/ListSettings.h"
#include "layout/IOutput.h"

#include <algorithm>

namespace documents {

namespace {

constexpr int kPhraseSignalwort = 1193;   // "Signal word"
constexpr int kPhrasePSaetze = 1190;      // "Precautionary statements"
constexpr int kPhraseFlammpunkt = 97;     // "Flash point"
constexpr int kPhrasePh = 1136;           // "pH"
constexpr int kPhraseCharakter = 39;      // "Chemical characterisation"
constexpr int kPhraseKindersicher = 135;  // "Child-resistant fastening"
constexpr int kPhraseTastbar = 304;       // "Tactile warning"
constexpr int kPhraseEinstufung = 510;    // "GHS classification"
constexpr int kPhraseEntfaellt = 521;     // "not applicable"
constexpr int kPhraseSchutzstufe = 863;   // "Protection level"
constexpr int kPhraseSymbole = 569;       // "Hazard symbols:"
// Upper bound on the parts EinstufungsTeile returns; the last part keeps the rest of the text
// unsplit.
constexpr std::size_t kMaxTeile = 999;

// Values of Zusatzfelder that choose the extra columns; any other value prints the name alone and
// exports the seven marking columns.
constexpr int kUmwelt = 3;
constexpr int kArbeitsschutz = 4;
constexpr int kEinstufung = 5;

// Trims spaces, tabs, CR and LF at both ends; empty or all-blank text gives an empty view.
std::string_view withoutSurroundingSpace(std::string_view text)
{
    constexpr std::string_view leer = " \t\r\n";
    const auto anfang = text.find_first_not_of(leer);
    if (anfang == std::string_view::npos)
        return {};
    // For "  ab " the text starts at 2 and its last character is at 3, so the length is 3 - 2 + 1
    // = 2.
    return text.substr(anfang, text.find_last_not_of(leer) - anfang + 1);
}

// A single "-" counts as not given, like empty text.
bool angegeben(std::string_view text)
{
    return !text.empty() && text != "-";
}

// Returns the leading byte and its following continuation bytes (10xxxxxx), so a two-byte letter
// such as "Ä" is kept whole rather than cut.
std::string ersterBuchstabe(const std::string& text)
{
    if (text.empty())
        return {};
    // One UTF-8 character.
    std::size_t laenge = 1;
    while (laenge < text.size() && (static_cast<unsigned char>(text[laenge]) & 0xC0) == 0x80)
        ++laenge;
    return text.substr(0, laenge);
}

} // namespace

// Trims the text, drops one trailing period and splits at a semicolon followed by two spaces. For
// example, "A;  B." gives {"A", "B"}, while "A; B" stays one part. Empty text gives no parts.
std::vector<std::string> EinstufungsTeile(std::string_view einstufungen)
{
    std::string_view rest = withoutSurroundingSpace(einstufungen);
    if (rest.ends_with('.'))
        rest.remove_suffix(1);
    std::vector<std::string> teile;
    if (rest.empty())
        return teile;
    constexpr std::string_view trenner = ";  ";
    // Stops once 998 parts are split off, so the final part still fits within kMaxTeile.
    while (teile.size() + 1 < kMaxTeile) {
        const auto pos = rest.find(trenner);
        if (pos == std::string_view::npos)
            break;
        teile.emplace_back(rest.substr(0, pos));
        rest.remove_prefix(pos + trenner.size());
    }
    teile.emplace_back(rest);
    return teile;
}

TLaborlisteOutput::TLaborlisteOutput(core::IniSettings* settings,
                                     const std::filesystem::path& lieferung)
    : NameList(settings, lieferung, kPhraseTitelLaborliste), m_lieferung(lieferung)
{
    if (settings != nullptr)
        Zusatzfelder = core::readInteger(settings, setting::InfoCL);
}

const productdata::TKennzeichnungen* TLaborlisteOutput::kennzeichnungen()
{
    // The flag is set before reading, so a failed read is logged once and not retried; every later
    // call then returns nullptr.
    if (!m_gelesen) {
        m_gelesen = true;
        auto index = productdata::TKennzeichnungen::Einlesen(m_lieferung);
        if (index)
            MyKennzeichnungen = std::move(*index);
        else
            core::logEntry(core::TMessageId::msgError, index.error());
    }
    return MyKennzeichnungen ? &*MyKennzeichnungen : nullptr;
}

void TLaborlisteOutput::spaltenkoepfe(layout::IOutput& out)
{
    // Restarts the block count, so the spacing after each block is counted from the headings on.
    blockzaehler = 0;
    const layout::TabPositionen& tabs = out.Tabs();
    const int fett = out.FontFeldFett();
    const std::string gefahr = phrase(kPhraseSignalwort) + "; " + phrase(kPhraseHSaetze);
    switch (Zusatzfelder) {
    // Environment headings take two lines; the characterisation heading sits under the name
    // column.
    case kUmwelt:
        out.TextLeft(tabs.tab100, gefahr, fett);
        out.TextLeft(tabs.tab150, phrase(kPhraseFlammpunkt), fett);
        out.TextLeft(tabs.tab170, phrase(kPhrasePh), fett);
        out.TextLeft(tabs.tab180, phrase(kPhraseWgk), fett);
        out.VerticalSpace(out.FeldHeight());
        out.TextLeft(NameTab, phrase(kPhraseCharakter), fett);
        out.TextLeft(tabs.tab100, phrase(kPhrasePSaetze), fett);
        break;
    case kArbeitsschutz: {
        // The narrow columns wrap their headings where a language's words are long.
        const int y0 = out.Vertical();
        // Each wrapped heading starts at y0; unten keeps the lowest bottom among them.
        int unten = umbrochen(out, tabs.tab100, tabs.tab130, gefahr, fett);
        out.SetVertical(y0);
        unten =
            std::max(unten, umbrochen(out, tabs.tab130, tabs.tab160, phrase(kPhrasePSaetze), fett));
        out.SetVertical(y0);
        out.TextLeft(tabs.tab160, phrase(kPhraseKindersicher) + "?", fett);
        out.VerticalSpace(out.FeldHeight());
        out.TextLeft(tabs.tab160, phrase(kPhraseTastbar) + "?", fett);
        // The last heading line, as after the two lines the headings had before.
        out.SetVertical(std::max(out.Vertical(), unten - out.FeldHeight()));
        break;
    }
    case kEinstufung:
        out.TextLeft(tabs.tab100, phrase(kPhraseEinstufung), fett);
        break;
    default:
        break;
    }
    // Leaves two field heights between the headings and the first entry.
    out.VerticalSpace(2 * out.FeldHeight());
}

std::vector<std::string> TLaborlisteOutput::exportTitel() const
{
    // The classification export has one column without a title. The other layouts have seven
    // columns, and the environment layout adds four more, matching the fields eintragDrucken
    // returns.
    if (Zusatzfelder == kEinstufung)
        return {std::string()};
    std::vector<std::string> titel{phrase(kPhraseSchutzstufe),   phrase(kPhraseSymbole),
                                   phrase(kPhraseSignalwort),    phrase(kPhraseHSaetze),
                                   phrase(kPhrasePSaetze),       phrase(kPhraseKindersicher) + "?",
                                   phrase(kPhraseTastbar) + "?"};
    if (Zusatzfelder == kUmwelt) {
        for (const int nummer : {kPhraseFlammpunkt, kPhrasePh, kPhraseWgk, kPhraseCharakter})
            titel.push_back(phrase(nummer));
    }
    return titel;
}

std::vector<std::vector<std::string>> TLaborlisteOutput::eintragDrucken(layout::IOutput& out,
                                                                        int y0)
{
    const layout::TabPositionen& tabs = out.Tabs();
    const productdata::TKennzeichnungen* index = kennzeichnungen();
    // A product without an index entry, or without data for IsoLocale, is printed from an empty
    // country record, so its marking columns stay empty.
    const productdata::TKurzdatenProdukt* p = index ? index->EintragFinden(Kennung) : nullptr;
    const productdata::TKurzdatenLand* l = p ? p->EintragFinden(IsoLocale) : nullptr;
    const productdata::TKurzdatenLand leer;
    const productdata::TKurzdatenLand& land = l ? *l : leer;

    umbrochen(out, NameTab, tabs.tab100, Name, LocalInhaltFont);
    // The child-resistance and tactile marks are the first letter of their phrase, or empty when
    // the product lacks that flag.
    const std::string k = p && p->KindergesVerschluss
                              ? ersterBuchstabe(phrase(kPhraseKindersicher))
                              : std::string();
    const std::string t =
        p && p->TastbGefahrenhinweis ? ersterBuchstabe(phrase(kPhraseTastbar)) : std::string();

    std::vector<std::string> umwelt;
    int unten = y0;
    // Each column starts again at y0 beside the name, and unten follows the lowest column bottom.
    auto spalte = [&](int links, int rechts, const std::string& text, int font) {
        out.SetVertical(y0);
        unten = std::max(unten, umbrochen(out, links, rechts, text, font));
    };
    if (Zusatzfelder == kUmwelt && p != nullptr) {
        for (const char* feld : {"Flammpunkt", "PhWert", "Wgk", "ChemCharakterisierung"})
            umwelt.push_back(stammFeldVon(p->Kennung, feld));
        // umwelt[3] is the chemical characterisation, printed under the name in the field font.
        umbrochen(out, NameTab, tabs.tab100, umwelt[3], LocalFeldFont);
        unten = std::max(y0, out.Vertical());
        out.SetVertical(y0);
        // If the H statements are empty or "-", this column shows "not applicable" instead of the
        // signal word and H statements.
        const std::string gefahr = angegeben(land.HSaetze)
                                       ? land.Signalwort + "; " + land.HSaetze
                                       : phrase(kPhraseEntfaellt);
        umbrochen(out, tabs.tab100, tabs.tab150, gefahr, out.FontInhalt());
        // The P statements go under the hazard text in the same column, before unten is taken.
        if (angegeben(land.PSaetze))
            umbrochen(out, tabs.tab100, tabs.tab150, land.PSaetze, out.FontFeld());
        unten = std::max(unten, out.Vertical());
        spalte(tabs.tab150, tabs.tab170, umwelt[0], out.FontInhalt());
        spalte(tabs.tab170, tabs.tab180, umwelt[1], out.FontInhalt());
        spalte(tabs.tab180, tabs.tabRechts, umwelt[2], out.FontInhalt());
    } else if (Zusatzfelder == kArbeitsschutz && p != nullptr) {
        unten = std::max(y0, out.Vertical());
        // Without a signal word only the H statements are shown.
        const std::string gefahr =
            land.Signalwort.empty() ? land.HSaetze : land.Signalwort + ";  " + land.HSaetze;
        spalte(tabs.tab100, tabs.tab130 - mm(), gefahr, out.FontInhalt());
        spalte(tabs.tab130, tabs.tab160 - mm(), land.PSaetze, out.FontInhalt());
        spalte(tabs.tab160, tabs.tabRechts, k.empty() ? t : k + "; " + t, out.FontInhalt());
    } else if (Zusatzfelder == kEinstufung && p != nullptr) {
        unten = std::max(y0, out.Vertical());
        spalte(tabs.tab100, tabs.tabRechts, land.Einstufungen, out.FontInhalt());
    } else {
        unten = std::max(y0, out.Vertical());
    }
    // The next entry starts below the lowest column.
    out.SetVertical(std::max(unten, out.Vertical()));
    // If nothing moved the position down, one content line is still added so entries do not
    // overlap.
    if (out.Vertical() == y0)
        out.VerticalSpace(out.InhaltHeight());
    // Every kEntriesPerBlock entries, one field height of space sets the block apart.
    if (++blockzaehler >= kEntriesPerBlock) {
        blockzaehler = 0;
        out.SetSpace(out.FeldHeight());
    }

    // The classification export gives one single-column row per part; a product without
    // classifications adds no row.
    if (Zusatzfelder == kEinstufung) {
        std::vector<std::vector<std::string>> zeilen;
        for (std::string& teil : EinstufungsTeile(land.Einstufungen))
            zeilen.push_back({std::move(teil)});
        return zeilen;
    }
    // Fields in the order of exportTitel; without a product, the protection level and the marks
    // are empty.
    std::vector<std::string> felder{p ? p->Schutzstufe : std::string(),
                                    land.Symbole,
                                    land.Signalwort,
                                    land.HSaetze,
                                    land.PSaetze,
                                    k,
                                    t};
    if (Zusatzfelder == kUmwelt) {
        // umwelt is empty when no product was found, so this pads it to four empty fields and
        // keeps the column count.
        umwelt.resize(4);
        felder.insert(felder.end(), umwelt.begin(), umwelt.end());
    }
    return {felder};
}

} // namespace documents
