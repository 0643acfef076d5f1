#include "documents/lists/TTransportlisteOutput.h"

#include "core/IniSettings.h"
#include "core/SettingsSections.h"
#include "layout/TOutput.h"

#include <algorithm>
#include <cmath>

namespace documents {

namespace {

constexpr int kPhraseTitel = 1234;       // "Dangerous goods list"
constexpr int kPhraseUnNummer = 1272;    // "UN-No."
constexpr int kPhrasePunkte = 849;       // "Points"
constexpr int kPhraseZustand = 371;      // "Physical state at {temp 20} and 101.3 kPa"
constexpr int kPhraseBezeichnung = 943;  // "Product designation:"

} // namespace

TTransportlisteOutput::TTransportlisteOutput(core::IniSettings* settings,
                                             const std::filesystem::path& lieferung)
    : NameList(settings, lieferung, kPhraseTitel)
{
    if (settings != nullptr && settings->ReadBool(core::kTaviroOptions, "UnOrderTL", false))
        FSortierung = TSortierung::sortLandUnnummer;
}

void TTransportlisteOutput::SetSortierung(TSortierung value)
{
    FSortierung = value;
    CalcLayout();
}

std::string TTransportlisteOutput::namensIndex() const
{
    return FSortierung == TSortierung::sortLandKennung ? "IsoLocale;Kennung"
                                                       : "IsoLocale;UnNummer;Kennung";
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
    return {phrase(kPhraseZustand), phrase(kPhraseUnNummer), phrase(kPhraseBezeichnung),
            "ADR " + phrase(kPhrasePunkte), "ADR/RID", "ADN", "IMDG", "ICAO/IATA"};
}

int TTransportlisteOutput::modusSpalte(layout::TOutput& out, int y0, int links, int rechts,
                                       const char* klassenFeld,
                                       std::initializer_list<Zusatz> zusaetze, bool pg,
                                       bool sonstige)
{
    out.SetVertical(y0);
    umbrochen(out, links, rechts, stammFeld(klassenFeld), out.FontInhalt());
    for (const Zusatz& zusatz : zusaetze) {
        if (!(zusatz.sonstige ? sonstige : pg))
            continue;
        const std::string wert = stammFeld(zusatz.feld);
        if (!wert.empty())
            umbrochen(out, links, rechts, std::string(zusatz.praefix) + wert, out.FontFeld());
    }
    return out.Vertical();
}

std::vector<std::vector<std::string>> TTransportlisteOutput::eintragDrucken(layout::TOutput& out,
                                                                           int y0)
{
    const layout::TabPositionen& tabs = out.Tabs();
    const bool pg = settings() == nullptr || settings()->ReadBool(core::kTaviroOptions, "PgTL", true);
    const bool sonstige =
        settings() == nullptr || settings()->ReadBool(core::kTaviroOptions, "OtherTL", true);

    const std::string zustand = stammFeld("Aggregatzustand");
    umbrochen(out, NameTab, tabs.tab90, Name, LocalInhaltFont);
    int unten = umbrochen(out, NameTab, tabs.tab90, zustand, LocalFeldFont);
    out.SetVertical(y0);
    const std::string unNummer = namensFeld("UnNummer");
    out.TextLeft(tabs.tab90, unNummer.empty() ? std::string("-") : unNummer, out.FontInhalt());
    const std::string punkte = stammFeld("LandPunkteAdr");
    if (stammZahl("LandPunkteAdr", 0) > 0)
        out.TextLeft(tabs.tab130, punkte, out.FontInhalt());
    out.SetVertical(std::max(out.Vertical(), y0 + out.InhaltHeight()));
    std::string bezeichnung = stammFeld("LandBezeichnung");
    if (bezeichnung.empty())
        bezeichnung = stammFeld("UnNummerText");
    unten = std::max(unten, umbrochen(out, tabs.tab90, tabs.tab150, bezeichnung, LocalFeldFont));

    // A string-parameter placeholder in a class code stands for a line break.
    out.SetStringParams({"\r\n"});
    unten = std::max(unten, modusSpalte(out, y0, tabs.tab150, tabs.tab160, "LandKlasseCode",
                                        {{"PG ", "LandPg", false},
                                         {"LQ: ", "LandBegrenzteMengen", true},
                                         {"SP: ", "LandVorschr", true},
                                         {"TRC: ", "LandTunnelbeschrAdr", true}},
                                        pg, sonstige));
    unten = std::max(unten, modusSpalte(out, y0, tabs.tab160, tabs.tab170, "BinnenKlasseCode",
                                        {{"PG ", "BinnenPg", false}}, pg, sonstige));
    unten = std::max(unten, modusSpalte(out, y0, tabs.tab170, tabs.tab180, "SeeKlasseCode",
                                        {{"PG ", "SeePg", false},
                                         {"LQ: ", "SeeBegrenzteMengen", true},
                                         {"SP: ", "SeeVorschr", true}},
                                        pg, sonstige));
    unten = std::max(unten, modusSpalte(out, y0, tabs.tab180, tabs.tabRechts, "LuftKlasseCode",
                                        {{"PG ", "LuftPg", false},
                                         {"LQ: ", "LuftLq", true},
                                         {"SP: ", "LuftSpecialProv", true}},
                                        pg, sonstige));
    out.SetVertical(unten);
    out.VerticalSpace(out.InhaltHeight());
    out.SetSpace(mm());
    // The physical state column holds what the list prints under that heading.
    return {{zustand, unNummer, bezeichnung, punkte, stammFeld("LandKlasseCode"),
             stammFeld("BinnenKlasseCode"), stammFeld("SeeKlasseCode"),
             stammFeld("LuftKlasseCode")}};
}

} // namespace documents
