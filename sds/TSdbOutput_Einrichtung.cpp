#include "sds/TSdbOutput.h"

#include "core/Logging.h"
#include "core/StringArray.h"
#include "layout/IOutput.h"
#include "layout/TFonts.h"
#include "productdata/TKundenKennzeichnung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace sds {
namespace {

// Font sizes are one byte: at most 255 points. Halves round to even.
int schriftgroesse(int APunkte, double AFaktor)
{
    return std::clamp(static_cast<int>(std::nearbyint(APunkte * AFaktor)), 1, 255);
}

// A copy of the chapter font under its own name, so a new layout pass finds and renews the
// entry instead of adding one more.
int kapitelSchriftKopie(layout::IOutput& AOut, const char* AIdent, double AFaktor, int AGewicht)
{
    layout::TFontInfo info = AOut.Fonts().GetFont(AOut.FontKapitel());
    info.Ident = AIdent;
    info.Size = schriftgroesse(info.Size, AFaktor);
    if (AGewicht > 0)
        info.Bold = AGewicht;
    const int nummer = AOut.Fonts().FindFont(info);
    if (nummer >= 0)
        AOut.Fonts().GetFont(nummer) = info;
    return nummer;
}

bool landIn(const core::StringArray& ALaender, std::string_view ALand)
{
    return std::find(ALaender.begin(), ALaender.end(), ALand) != ALaender.end();
}

// The transport tables that share the column layout of the UN-number table, each with the
// record text it shows, in the order they are measured.
using TabellenText = std::pair<layout::TXmlTabelle SdbSprachZustand::*,
                               std::string productdata::TKundenStammdaten::*>;
constexpr TabellenText kTransportTabellen[] = {
    {&SdbSprachZustand::TranspBezeichnungenTabelle,
     &productdata::TKundenStammdaten::TransportBezeichnungen},
    {&SdbSprachZustand::TranspKlassenTabelle, &productdata::TKundenStammdaten::TransportKlassen},
    {&SdbSprachZustand::TranspPgTabelle,
     &productdata::TKundenStammdaten::TransportVerpackungsgruppen},
    {&SdbSprachZustand::TranspUmweltTabelle,
     &productdata::TKundenStammdaten::TransportUmweltgefahren},
    {&SdbSprachZustand::TranspMassnahmenAdrTabelle,
     &productdata::TKundenStammdaten::TransportMassnahmenAdr},
    {&SdbSprachZustand::TranspMassnahmenAdnTabelle,
     &productdata::TKundenStammdaten::TransportMassnahmenAdn},
    {&SdbSprachZustand::TranspMassnahmenDotTabelle,
     &productdata::TKundenStammdaten::TransportMassnahmenDot},
    {&SdbSprachZustand::TranspMassnahmenTdgTabelle,
     &productdata::TKundenStammdaten::TransportMassnahmenTdg},
    {&SdbSprachZustand::TranspMassnahmenImdgTabelle,
     &productdata::TKundenStammdaten::TransportMassnahmenImdg},
    {&SdbSprachZustand::TranspMassnahmenIataTabelle,
     &productdata::TKundenStammdaten::TransportMassnahmenIata},
};

// Tables measured only when the record holds table text for them.
constexpr TabellenText kWahlTabellen[] = {
    {&SdbSprachZustand::CaVorschriftenTabelle, &productdata::TKundenStammdaten::CaVorschriften},
    {&SdbSprachZustand::JpVorschriftenTabelle, &productdata::TKundenStammdaten::JpVorschriften},
    {&SdbSprachZustand::NzVorschriftenTabelle, &productdata::TKundenStammdaten::NzVorschriften},
    {&SdbSprachZustand::ArtikelBezeichnungTabelle,
     &productdata::TKundenStammdaten::SonstigesProdukt},
    {&SdbSprachZustand::GiltFuerProdukteTabelle, &productdata::TKundenStammdaten::GiltFuerProdukte},
};

// Tables measured whatever the record holds.
constexpr TabellenText kUsTabellen[] = {
    {&SdbSprachZustand::UsVorschriftenTabelle, &productdata::TKundenStammdaten::UsVorschriften},
    {&SdbSprachZustand::UsStateVorschriftenTabelle,
     &productdata::TKundenStammdaten::UsaStateVorschriften},
};

// The locale of the catalogue's first column, the one a new catalogue object reads.
constexpr const char* kStandardDruckLocale = "de-DE";

} // namespace

void TSdbOutput::druckLocaleSichern()
{
    if (DruckLocale() != nullptr)
        return;
    SetDruckLand(kStandardDruckLocale);
    core::logEntry(core::TMessageId::msgSoftware,
                   "DruckLocale in TSdbOutput.DoInit nicht gesetzt!");
}

void TSdbOutput::transportParamsSetzen()
{
    m_switches.TransportParams.fill(std::string());
    m_switches.TransportParams[0] = ", ";
    m_switches.TransportParams[1] = phrase(714) + " ";
    m_switches.TransportParams[4] = phrase(945) + " ";
}

void TSdbOutput::seitenlayoutSetzen(layout::IOutput& AOut)
{
    m_switches.FontHeader = AOut.FontKapitel();
    m_switches.FontTitel = AOut.FontKapitel();
    switch (m_optionen.seitenlayout()) {
    case SdbSeitenlayout::standard:
        return;
    case SdbSeitenlayout::Varmoxe:
        AOut.SetPageBorderMm(17, 11, 15, 10);
        m_switches.FontHeader = kapitelSchriftKopie(AOut, "SDB:Varmoxe", 1.3, 0);
        return;
    case SdbSeitenlayout::Pladunir:
        AOut.SetPageBorderMm(32, 20, 39, 19);
        m_switches.FontTitel = kapitelSchriftKopie(AOut, "SDB:Pladunir", 1.6, 400);
        return;
    }
}

void TSdbOutput::schalterSetzen()
{
    const productdata::TKundenStammdaten& daten = KundenDaten();
    m_switches.UsGhsDrucken = FormatIn("AaM") && daten.GhsMoeglich;

    const bool adn =
        landIn(daten.IsoLaenderKurz, "EU") || landIn(daten.IsoLaenderKurz, "UA") || FormatIn("et");
    m_switches.AdnDrucken = adn && m_optionen.TransportAdn && !daten.BinnenBezeichnung.empty();
    m_switches.AdnDrucken = m_switches.AdnDrucken || FormatIn("u");

    // The small-package labels deviate from section 2 when an entry's label flag differs
    // from its section 2 flag; the label-element printers then say so.
    m_switches.KennzEntfallGewVerbr = false;
    m_switches.KennzEntfallGew = false;
    m_switches.KennzEtikettzusatz = false;
    const auto pruefen = [this](const productdata::TKundenKennzeichnung& AEintrag) {
        m_switches.KennzEntfallGew =
            m_switches.KennzEntfallGew || AEintrag.EuEtikettKleinGew != AEintrag.SdbAbschnitt2;
        m_switches.KennzEntfallGewVerbr = m_switches.KennzEntfallGewVerbr ||
                                          AEintrag.EuEtikettKleinVerbr != AEintrag.SdbAbschnitt2;
    };
    for (const productdata::TKundenKennzeichnung& symbol : daten.GhsSymbole)
        pruefen(symbol);
    for (const productdata::TKundenKennzeichnung& satz : daten.GhsHSaetze) {
        pruefen(satz);
        m_switches.KennzEtikettzusatz = m_switches.KennzEtikettzusatz || satz.EuBesKennzeichnung;
    }
}

void TSdbOutput::gradEinheitenSetzen(layout::IOutput& AOut)
{
    AOut.MyDatenKonverter().SetGradCelsius(phrase(665));
    AOut.MyDatenKonverter().SetGradFahrenheit(phrase(666));
}

void TSdbOutput::xmlTabellenMessen(layout::IOutput& AOut)
{
    const productdata::TKundenStammdaten& daten = KundenDaten();
    SdbSprachZustand& zustand = Tabellen();
    const layout::TabPositionen& tabs = AOut.Tabs();
    const auto messen = [&](layout::TXmlTabelle& ATabelle) {
        ATabelle.Berechnen(AOut, tabs.tabLinks, AOut.FontFeld(), tabs.tabLinks,
                           AOut.FontInhaltFett(), AOut.FontInhalt(), tabs.tabRechts, -1);
    };

    // All transport tables share one set of column widths, so their columns line up.
    core::StringArray transportTexte{daten.TransportUnNummern};
    for (const auto& [tabelle, text] : kTransportTabellen)
        transportTexte.push_back(daten.*text);
    zustand.TranspUnNummernTabelle.SetXML(daten.TransportUnNummern);
    zustand.TranspUnNummernTabelle.MultiBerechnen(
        AOut, tabs.tabLinks, AOut.FontFeld(), tabs.tabLinks, AOut.FontInhaltFett(),
        AOut.FontInhalt(), tabs.tabRechts, transportTexte);
    for (const auto& [tabelle, text] : kTransportTabellen) {
        (zustand.*tabelle).SetXML(daten.*text);
        zustand.TranspUnNummernTabelle.AssignTo(zustand.*tabelle);
    }

    // A table left from an earlier record or language must not print for this one.
    for (const auto& [tabelle, text] : kWahlTabellen) {
        const bool istTabelle = layout::TXmlTabelle::IstXmlTabelle(daten.*text);
        (zustand.*tabelle).SetXML(istTabelle ? std::string_view(daten.*text) : std::string_view());
        if (istTabelle)
            messen(zustand.*tabelle);
    }
    for (const auto& [tabelle, text] : kUsTabellen) {
        (zustand.*tabelle).SetXML(daten.*text);
        messen(zustand.*tabelle);
    }
}

} // namespace sds
