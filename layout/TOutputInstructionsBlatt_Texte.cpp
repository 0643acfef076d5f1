// Texts of sheets: markings and statements, the water hazard class, the Japanese poison-law
// class, country names and the country-postcode-town line of an address.
#include "layout/TOutputInstructionsBlatt.h"

#include "layout/IOutput.h"
#include "layout/Rundung.h"

#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "layout/DocumentSettings.h"
#include "productdata/TKundenKennzeichnung.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <utility>
#include <vector>

namespace layout {

namespace {

using productdata::TKundenKennzeichnung;

struct Einschraenkung {
    std::string_view feld;
    bool TKundenKennzeichnung::*flag;
};

constexpr std::array<Einschraenkung, 5> kEinschraenkungen{{
    {"KennzAbschnitt2", &TKundenKennzeichnung::SdbAbschnitt2},
    {"KennzAbschnitt16", &TKundenKennzeichnung::SdbAbschnitt16},
    {"KennzEuBesKennz", &TKundenKennzeichnung::EuBesKennzeichnung},
    {"KennzEuEtikKleinVerbr", &TKundenKennzeichnung::EuEtikettKleinVerbr},
    {"KennzEuEtikKleinGew", &TKundenKennzeichnung::EuEtikettKleinGew},
}};

struct LandPhrase {
    std::string_view code;
    int phrase;
};

constexpr std::array<LandPhrase, 22> kLandPhrasen{{
    {"AT", 815}, {"AU", 401},  {"BE", 437},  {"CH", 866},  {"CN", 463}, {"CZ", 1237},
    {"DE", 489}, {"DK", 481},  {"ES", 1200}, {"FR", 556},  {"GB", 669}, {"HU", 1271},
    {"IN", 694}, {"LU", 768},  {"NL", 805},  {"NO", 806},  {"NZ", 796}, {"RS", 1171},
    {"SE", 865}, {"SI", 1196}, {"TW", 1221}, {"US", 1276},
}};

// Captions of the precautionary statement groups by group digit.
struct GruppenPhrase {
    int gruppe;
    int phrase;
};

constexpr std::array<GruppenPhrase, 5> kGruppenPhrasen{{
    {1, 844},
    {2, 847},
    {3, 848},
    {4, 845},
    {5, 846},
}};

// The group of a statement under group headings: a precautionary statement's own group, the
// first digit of its code (P2.. prevention, P3.. response, P4.. storage, P5.. disposal), else the
// group its running number gives.
int satzgruppe(const TKundenKennzeichnung& AEintrag, int ATeiler)
{
    const std::string& code = AEintrag.Name;
    if (code.size() >= 4 && code[0] == 'P' && code[1] >= '1' && code[1] <= '5' &&
        code[2] >= '0' && code[2] <= '9' && code[3] >= '0' && code[3] <= '9')
        return code[1] - '0';
    return (AEintrag.LfdNummer / ATeiler) % 10;
}

constexpr int kJpPdsclPhrasen[] = {820, 821, 822};
constexpr std::string_view kJpPdsclKlassen = "DPS";

// A statement without a code stands this fraction of a line (1 / n) below the one above it:
// enough to set it off, little enough to keep a compact shoulder band that held it before.
constexpr int kZeilenteileVorSatzOhneCode = 3;

// Product format codes on which "EUH" and "USH" statements appear.
constexpr std::string_view kEuhTypen = "0235Ugru";
constexpr std::string_view kUshTypen = "AMa";

std::string grossbuchstaben(const std::string& text)
{
    std::string ergebnis;
    icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(ergebnis);
    return ergebnis;
}

// The code format of a caller, such as "%s:", applied to a code.
std::string codeFormatieren(const std::string& format, const std::string& code)
{
    std::string text = format;
    const auto pos = text.find("%s");
    if (pos != std::string::npos)
        text.replace(pos, 2, code);
    return text;
}

bool isBlank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// The height a text takes from links to rechts at the current position (beside a picture the
// text flows around, as it will stand), the position kept.
int textHoehe(IOutput* out, std::string_view text, int links, int font, int rechts)
{
    const int oben = out->Vertical();
    out->MultilineHoehe(text, links, font, rechts);
    const int hoehe = out->Vertical() - oben;
    out->SetVertical(oben);
    return hoehe;
}

// One statement with its code as title at ALinks and its text from AMitte to ARechts. A
// combined code ("P305+P351+P338") too wide for its column stays whole on one line, as the
// regulation writes it: a piece of a code alone on a line would read as a statement of its own.
// Its text then starts beside it, as far right as the code needs, or below it when that takes
// less height, as on the narrow columns of small labels.
bool satzMitNummerDrucken(IOutput* out, int ALinks, const std::string& ACode, int ATitelFont,
                          int AMitte, const std::string& AText, int AInhaltFont, int ARechts)
{
    int mitte = AMitte;
    const int beiCode = ALinks + out->Breite(ACode, ATitelFont) + out->Breite("  ", ATitelFont);
    if (ACode.find('+') != std::string::npos && !AText.empty() && beiCode > AMitte &&
        beiCode < ARechts) {
        out->SetTitle({});
        out->Ueberschrift();
        const int daneben = textHoehe(out, AText, beiCode, AInhaltFont, ARechts);
        const int darunter =
            out->Hoehe(ACode, ATitelFont) + textHoehe(out, AText, AMitte, AInhaltFont, ARechts);
        if (daneben <= darunter)
            mitte = beiCode;
    }
    out->SetTitle(ACode);
    return out->MultilineLeft(ALinks, ATitelFont, mitte, AInhaltFont, ARechts, AText, 0);
}

} // namespace

bool TOutputInstructionsBlatt::EinschraenkungOk(const TKundenKennzeichnung& AEintrag,
                                                std::string_view AFeld)
{
    for (const Einschraenkung& e : kEinschraenkungen) {
        if (e.feld == AFeld)
            return AEintrag.*e.flag;
    }
    core::logEntry(core::TMessageId::msgSoftware,
                   "Kennzeichnungsprüfung EinschraenkungOk auf Feld " + std::string(AFeld));
    return false;
}

int TOutputInstructionsBlatt::KennzeichnungsTextspalte(
    const std::string& AFormat, int AEinzug, std::string_view AFeld,
    const std::vector<TKundenKennzeichnung>& AListe)
{
    IOutput* out = Ausgabe();
    if (out == nullptr)
        return 0;
    const TabPositionen& tabs = out->Tabs();
    // Two millimetres between the widest code ("P305+P351+P338") and the texts, so that no
    // code reads as the first word of its text.
    const int luft = rundeGerade(2 * out->RealPixelsPerMmX());
    int textSpalte = tabs.tab70 + AEinzug;
    for (const TKundenKennzeichnung& eintrag : AListe) {
        if (eintrag.AusRohstoff || eintrag.Name == "-" || !EinschraenkungOk(eintrag, AFeld) ||
            (productdata::hasWording(eintrag) && !productdata::hasOfficialCode(eintrag)))
            continue;
        const int breite = out->Breite(codeFormatieren(AFormat, eintrag.Name), out->FontFeld());
        textSpalte = std::max(textSpalte, tabs.tab50 + AEinzug + breite + luft);
    }
    return std::min(textSpalte, tabs.tab50 + AEinzug + (tabs.tabRechts - tabs.tab50) / 2);
}

// A divisor of 0 would divide by zero; it counts as 1, so each running number is its group.
bool TOutputInstructionsBlatt::KennzeichnungenDrucken(
    const std::string& ACaption, const std::string& AFormat, int AEinzug,
    bool AGruppenUeberschriften, int ATeiler, bool AMitCodes, std::string_view AFeld,
    const std::vector<TKundenKennzeichnung>& AListe, int ATextspalte)
{
    IOutput* out = Ausgabe();
    if (out == nullptr)
        return false;
    out->SetTitle({});
    const TabPositionen& tabs = out->Tabs();
    const int mm = rundeGerade(out->RealPixelsPerMmY());
    const int labelBreite = tabs.tab50 - tabs.tabLinks - mm;
    const int teiler = ATeiler == 0 ? 1 : ATeiler;
    const auto ueberschrift = [&](const std::string& text, bool neueZeile) {
        out->TextLeft(tabs.tabLinks + AEinzug, text, out->FontFeld());
        if (neueZeile || out->Breite(text, out->FontFeld()) > labelBreite)
            out->VerticalSpace(out->FeldHeight());
    };
    // The code column is as wide as the longest code printed, so that no statement's text is
    // pushed below its code.
    int textSpalte = tabs.tab70 + AEinzug;
    if (AMitCodes && !AFormat.empty())
        textSpalte = std::max(KennzeichnungsTextspalte(AFormat, AEinzug, AFeld, AListe),
                              ATextspalte);
    bool captionGedruckt = false;
    bool gedruckt = false;
    bool erster = true;
    int letzteGruppe = -1;
    std::set<int> gezeigteGruppen;
    for (const TKundenKennzeichnung& eintrag : AListe) {
        if (eintrag.AusRohstoff || !EinschraenkungOk(eintrag, AFeld))
            continue;
        if (!captionGedruckt && eintrag.Name != "-") {
            ueberschrift(ACaption, AGruppenUeberschriften);
            captionGedruckt = true;
        }
        const int gruppe = AGruppenUeberschriften ? satzgruppe(eintrag, teiler)
                                                  : (eintrag.LfdNummer / teiler) % 10;
        if (gruppe != letzteGruppe) {
            if (!erster)
                out->VerticalSpaceMm(2);
            if (AGruppenUeberschriften && gezeigteGruppen.insert(gruppe).second) {
                for (const GruppenPhrase& g : kGruppenPhrasen) {
                    if (g.gruppe == gruppe)
                        ueberschrift(phrase(g.phrase), false);
                }
            }
            letzteGruppe = gruppe;
        }
        erster = false;
        if (eintrag.Name == "-")
            continue;
        gedruckt = true;
        if (!productdata::hasWording(eintrag)) {
            out->SetTitle({});
            out->MultilineLeft(tabs.tab50 + AEinzug, out->FontFeld(), tabs.tab50 + AEinzug,
                               out->FontFeld(), tabs.tabRechts, eintrag.Name, 0);
            continue;
        }
        int mitte = tabs.tab50 + AEinzug;
        if (AMitCodes) {
            mitte = textSpalte;
            if (!AFormat.empty() && productdata::hasOfficialCode(eintrag))
                out->SetTitle(codeFormatieren(AFormat, eintrag.Name));
        }
        out->MultilineLeft(tabs.tab50 + AEinzug, out->FontFeld(), mitte, out->FontInhalt(),
                           tabs.tabRechts, eintrag.Text, 0);
    }
    return gedruckt;
}

bool TOutputInstructionsBlatt::statementsAsRunningText() const
{
    const std::string modus = core::readText(settings(), setting::LabelNumbers);
    return modus.empty() || modus == "0";
}

bool TOutputInstructionsBlatt::satzGilt(const TKundenKennzeichnung& e,
                                        std::string_view AFeld) const
{
    if (e.AusRohstoff || !EinschraenkungOk(e, AFeld))
        return false;
    const char sdbTyp = Daten() != nullptr ? Daten()->SdbTyp : '\0';
    if (e.Name.find("EUH") != std::string::npos &&
        (sdbTyp == '\0' || kEuhTypen.find(sdbTyp) == std::string_view::npos))
        return false;
    return e.Name.find("USH") == std::string::npos ||
           (sdbTyp != '\0' && kUshTypen.find(sdbTyp) != std::string_view::npos);
}

int TOutputInstructionsBlatt::abstandVorSatz(const TKundenKennzeichnung& e, std::string_view AFeld,
                                             int AInhaltFont) const
{
    IOutput* out = Ausgabe();
    if (out == nullptr || core::readText(settings(), setting::LabelNumbers) != "1" ||
        !satzGilt(e, AFeld) || !productdata::hasWording(e) || productdata::hasOfficialCode(e))
        return 0;
    return out->Hoehe("Xy", AInhaltFont) / kZeilenteileVorSatzOhneCode;
}

bool TOutputInstructionsBlatt::SaetzeMitNummernDrucken(
    int ALinks, const std::string& APrefix, int ATitelFont, int AMitte,
    const std::vector<TKundenKennzeichnung>& AListe, int AInhaltFont, int ARechts,
    std::string_view AFeld)
{
    IOutput* out = Ausgabe();
    if (out == nullptr)
        return false;
    out->SetInput({});
    const auto gilt = [&](const TKundenKennzeichnung& e) { return satzGilt(e, AFeld); };
    const int rechts = ARechts - (FOnCheckRightBorder ? FOnCheckRightBorder(ARechts) : 0);
    const std::string modus = core::readText(settings(), setting::LabelNumbers);
    bool ergebnis = false;
    if (modus == "1") {
        bool erster = true;
        for (const TKundenKennzeichnung& e : AListe) {
            if (!gilt(e))
                continue;
            if (!std::exchange(erster, false))
                out->VerticalSpace(abstandVorSatz(e, AFeld, AInhaltFont));
            if (!productdata::hasWording(e)) {
                out->SetTitle({});
                ergebnis = out->MultilineLeft(ALinks, ATitelFont, ALinks, ATitelFont, rechts,
                                              APrefix + e.Name, 0);
                continue;
            }
            // A statement no regime numbers stands in the text column without its key.
            ergebnis = satzMitNummerDrucken(
                out, ALinks, productdata::hasOfficialCode(e) ? APrefix + e.Name : std::string(),
                ATitelFont, AMitte, e.Text, AInhaltFont, rechts);
        }
    } else if (statementsAsRunningText()) {
        std::string text;
        for (const TKundenKennzeichnung& e : AListe) {
            if (gilt(e))
                text += (productdata::hasWording(e) ? e.Text : e.Name) + " ";
        }
        if (!text.empty())
            ergebnis = out->MultilineLeft(ALinks, ATitelFont, ALinks, AInhaltFont, rechts, text, 0);
    } else {
        out->SetTitle({});
        const int textLinks = ALinks + out->Breite(modus + "  ", out->FontInhalt());
        for (const TKundenKennzeichnung& e : AListe) {
            if (!gilt(e))
                continue;
            // The mark stands at the list's own left edge, so a list in a column or beside
            // another one keeps its marks beside its texts.
            out->TextLeft(ALinks, modus, out->FontInhalt());
            ergebnis = out->MultilineLeft(textLinks, ATitelFont, textLinks, AInhaltFont, rechts,
                                          productdata::hasWording(e) ? e.Text : e.Name, 0);
        }
    }
    out->SetTitle({});
    return ergebnis;
}

void TOutputInstructionsBlatt::DatenblattAlleSaetzeDrucken(
    const std::string& ACaption, const std::string& AFormat,
    const std::vector<TKundenKennzeichnung>& AListe)
{
    IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    out->SetTitle(ACaption);
    const TabPositionen& tabs = out->Tabs();
    for (const TKundenKennzeichnung& e : AListe) {
        core::logEntry(core::TMessageId::msgDebug,
                       "DatenblattAlleSaetzeDrucken: " + e.Name +
                           "; Abschnitt16 = " + (e.SdbAbschnitt16 ? "J" : "N"));
        if (e.Name == "-" || !e.SdbAbschnitt16)
            continue;
        // A statement without wording stands by its code, without an empty "H999 =".
        const std::string zeile = !productdata::hasWording(e) ? e.Name
                                  : productdata::hasOfficialCode(e)
                                      ? codeFormatieren(AFormat, e.Name) + " " + e.Text
                                      : e.Text;
        out->MultilineLeft(tabs.tabLinks, out->FontFeld(), tabs.tab50, out->FontInhalt(),
                           tabs.tabRechts, zeile, 0);
    }
}

bool TOutputInstructionsBlatt::WgkZeileDrucken()
{
    IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten* daten = Daten();
    if (out == nullptr || daten == nullptr)
        return false;
    std::string text = daten->Wgk;
    if (!daten->WgkText.empty())
        text = isBlank(daten->Wgk) ? daten->WgkText : daten->Wgk + " = " + daten->WgkText;
    if (!daten->WgkKatalognummer.empty())
        text += " (" + phrase(979) + " " + daten->WgkKatalognummer + ")";
    if (!daten->WgkMethode.empty())
        text += " " + daten->WgkMethode;
    out->SetTitle(phrase(991));
    const TabPositionen& tabs = out->Tabs();
    return out->MultilineLeft(tabs.tabLinks, out->FontFeld(), tabs.tab50, out->FontInhalt(),
                              tabs.tabRechts, text, 0);
}

std::string TOutputInstructionsBlatt::JpPdsclText() const
{
    if (Daten() == nullptr || Daten()->JpPdscl == '\0')
        return {};
    const auto pos = kJpPdsclKlassen.find(Daten()->JpPdscl);
    return pos == std::string_view::npos ? std::string() : phrase(kJpPdsclPhrasen[pos]);
}

std::string TOutputInstructionsBlatt::LandName(std::string_view ALand, bool AGross) const
{
    if (ALand.size() != 2)
        return {};
    const char code[] = {static_cast<char>(std::toupper(static_cast<unsigned char>(ALand[0]))),
                         static_cast<char>(std::toupper(static_cast<unsigned char>(ALand[1])))};
    for (const LandPhrase& land : kLandPhrasen) {
        if (land.code == std::string_view(code, 2))
            return AGross ? grossbuchstaben(phrase(land.phrase)) : phrase(land.phrase);
    }
    return {};
}

void TOutputInstructionsBlatt::AnschriftZeile(std::string_view ALand, std::string_view APlz,
                                              std::string& AZeile, bool AInland,
                                              std::string& ALandName, bool AGross,
                                              std::string_view AZusatz, std::string_view AOrt) const
{
    ALandName.clear();
    const std::string plz(APlz);
    const std::string ort(AOrt);
    const std::string land(ALand);
    if (AInland && ALand == "DE") {
        AZeile = plz + " " + ort;
    } else {
        ALandName = LandName(ALand, AGross);
        if (!plz.empty()) {
            if (ALandName.empty() && !land.empty())
                AZeile = land + "-" + plz + " " + ort;
            else
                AZeile = plz + " " + ort;
        } else {
            AZeile = ort;
            if (!land.empty() && ALandName.empty())
                AZeile += ", " + land;
        }
    }
    if (!AZusatz.empty())
        AZeile += "\r\n" + std::string(AZusatz);
}

} // namespace layout
