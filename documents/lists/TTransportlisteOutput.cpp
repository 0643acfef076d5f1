#include "documents/lists/TTransportlisteOutput.h"

#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "documents/lists/ListPhrases.h"
#include "documents/lists/ListSettings.h"
#include "layout/TOutput.h"
#include "productdata/UnNumber.h"

#include <algorithm>
#include <cmath>

namespace documents {

namespace {

constexpr int kPhraseZustand = 371;      // "Physical state at {temp 20} and 101.3 kPa"
constexpr int kPhraseBezeichnung = 943;  // "Product designation:"

} // namespace

// A transport mode's column: where it stands, its export caption and its master fields.
struct TTransportlisteOutput::Modus {
    // A further field of the mode (kept in the class: a member of an anonymous type would
    // tie the class to one source).
    struct Zusatz {
        const char* praefix; // as printed, "PG ", "LQ: "
        const char* titel;   // of its export column
        const char* feld;
        bool sonstige; // shown with OtherTL, else with PgTL
    };
    int layout::TabPositionen::*links;
    int layout::TabPositionen::*rechts;
    const char* titel;
    const char* klassenFeld;
    std::vector<Zusatz> zusaetze;
};

namespace {

const std::vector<TTransportlisteOutput::Modus>& modi()
{
    using T = layout::TabPositionen;
    static const std::vector<TTransportlisteOutput::Modus> kModi = {
        {&T::tab150, &T::tab160, "ADR/RID", "LandKlasseCode",
         {{"PG ", "PG", "LandPg", false},
          {"LQ: ", "LQ", "LandBegrenzteMengen", true},
          {"SP: ", "SP", "LandVorschr", true},
          {"TRC: ", "TRC", "LandTunnelbeschrAdr", true}}},
        {&T::tab160, &T::tab170, "ADN", "BinnenKlasseCode", {{"PG ", "PG", "BinnenPg", false}}},
        {&T::tab170, &T::tab180, "IMDG", "SeeKlasseCode",
         {{"PG ", "PG", "SeePg", false},
          {"LQ: ", "LQ", "SeeBegrenzteMengen", true},
          {"SP: ", "SP", "SeeVorschr", true}}},
        {&T::tab180, &T::tabRechts, "ICAO/IATA", "LuftKlasseCode",
         {{"PG ", "PG", "LuftPg", false},
          {"LQ: ", "LQ", "LuftLq", true},
          {"SP: ", "SP", "LuftSpecialProv", true}}},
    };
    return kModi;
}

} // namespace

TTransportlisteOutput::TTransportlisteOutput(core::IniSettings* settings,
                                             const std::filesystem::path& lieferung)
    : NameList(settings, lieferung, kPhraseTitelTransportliste)
{
    if (core::readBool(settings, setting::UnOrderTL))
        FSortierung = TSortierung::sortLandUnnummer;
}

void TTransportlisteOutput::SetSortierung(TSortierung value)
{
    FSortierung = value;
    CalcLayout();
}

std::string TTransportlisteOutput::namensIndex() const
{
    return FSortierung == TSortierung::sortLandKennung ? "IsoLocale;Kennung;Stufe;Name"
                                                       : "IsoLocale;UnNummer;Kennung;Stufe;Name";
}

void TTransportlisteOutput::spaltenkoepfe(layout::TOutput& out)
{
    const layout::TabPositionen& tabs = out.Tabs();
    const int fett = out.FontFeldFett();
    out.TextLeft(tabs.tab90, phrase(kPhraseUnNummer), fett);
    out.TextLeft(tabs.tab130, "ADR " + phrase(kPhrasePunkte), fett);
    out.TextLeft(tabs.tab150, "ADR /", fett);
    out.TextLeft(tabs.tab160, "ADN /", fett);
    out.TextLeft(tabs.tab170, "IMDG", fett);
    out.TextLeft(tabs.tab180, "ICAO /", fett);
    out.VerticalSpace(out.FeldHeight());
    out.TextLeft(NameTab, out.MyDatenKonverter().FormatParameters(phrase(kPhraseZustand)), fett);
    out.TextLeft(tabs.tab150, "RID", fett);
    out.TextLeft(tabs.tab160, "ADNR", fett);
    out.TextLeft(tabs.tab180, "IATA", fett);
    out.VerticalSpace(2 * out.FeldHeight());
}

std::vector<std::string> TTransportlisteOutput::exportTitel() const
{
    std::vector<std::string> titel{phrase(kPhraseZustand), phrase(kPhraseUnNummer),
                                   phrase(kPhraseBezeichnung), "ADR " + phrase(kPhrasePunkte)};
    for (const Modus& modus : modi()) {
        titel.emplace_back(modus.titel);
        for (const auto& zusatz : modus.zusaetze)
            titel.push_back(std::string(modus.titel) + " " + zusatz.titel);
    }
    return titel;
}

int TTransportlisteOutput::modusSpalte(layout::TOutput& out, int y0, const Modus& modus, bool pg,
                                       bool sonstige, std::vector<std::string>& felder)
{
    const int links = out.Tabs().*modus.links;
    const int rechts = out.Tabs().*modus.rechts;
    out.SetVertical(y0);
    felder.push_back(stammFeld(modus.klassenFeld));
    umbrochen(out, links, rechts, felder.back(), out.FontInhalt());
    for (const auto& zusatz : modus.zusaetze) {
        const std::string wert = (zusatz.sonstige ? sonstige : pg) ? stammFeld(zusatz.feld)
                                                                   : std::string();
        felder.push_back(wert);
        if (!wert.empty())
            umbrochen(out, links, rechts, std::string(zusatz.praefix) + wert, out.FontFeld());
    }
    return out.Vertical();
}

std::vector<std::vector<std::string>> TTransportlisteOutput::eintragDrucken(layout::TOutput& out,
                                                                           int y0)
{
    const layout::TabPositionen& tabs = out.Tabs();
    const bool pg = core::readBool(settings(), setting::PgTL);
    const bool sonstige = core::readBool(settings(), setting::OtherTL);

    const std::string zustand = stammFeld("Aggregatzustand");
    umbrochen(out, NameTab, tabs.tab90, Name, LocalInhaltFont);
    int unten = umbrochen(out, NameTab, tabs.tab90, zustand, LocalFeldFont);
    out.SetVertical(y0);
    // The master row's number of road and rail, as the sheet's section 14 and the labels print
    // it; a names row that gives another is named once per list.
    const std::string unNummer = productdata::unNumberDigits(stammFeld("LandUnNummer"));
    if (const std::string abweichung = productdata::unNumberDisagreement(
            Kennung, IsoLocale, namensFeld("UnNummer"), stammFeld("LandUnNummer"));
        !abweichung.empty() && m_reportedUnNumbers.insert(abweichung).second)
        core::logEntry(core::TMessageId::msgWarning, abweichung);
    out.TextLeft(tabs.tab90, unNummer.empty() ? std::string("-") : unNummer, out.FontInhalt());
    // Points of 0 or below (-2: no data) are no factor: they are neither printed nor exported.
    const std::string gedrucktePunkte =
        stammZahl("LandPunkteAdr", 0) > 0 ? stammFeld("LandPunkteAdr") : std::string();
    out.TextLeft(tabs.tab130, gedrucktePunkte, out.FontInhalt());
    out.SetVertical(std::max(out.Vertical(), y0 + out.InhaltHeight()));
    std::string bezeichnung = stammFeld("LandBezeichnung");
    if (bezeichnung.empty())
        bezeichnung = stammFeld("UnNummerText");
    unten = std::max(unten, umbrochen(out, tabs.tab90, tabs.tab150, bezeichnung, LocalFeldFont));

    // A string-parameter placeholder in a class code stands for a line break.
    out.SetStringParams({"\r\n"});
    // The export holds what the list prints, each value in its own column.
    std::vector<std::string> felder{zustand, unNummer, bezeichnung, gedrucktePunkte};
    for (const Modus& modus : modi())
        unten = std::max(unten, modusSpalte(out, y0, modus, pg, sonstige, felder));
    out.SetVertical(unten);
    out.VerticalSpace(out.InhaltHeight());
    out.SetSpace(mm());
    return {felder};
}

} // namespace documents
