// The table documents of the current product: the worker protection category matrix, the
// regulatory status and the three sheets of the detergents regulation, each filled from the
// current record and address and shown in a preview.
#include "desktop/TActionDesktopController.h"

#include "core/Logging.h"
#include "core/TTaviroIniFile.h"
#include "desktop/IDokumentVorschau.h"
#include "documents/tables/TableDocuments.h"
#include "productdata/TKundenDatensatz.h"

namespace desktop {

namespace {

using Stammdaten = productdata::TKundenStammdaten;
using documents::TDetVoDatenblatt;

// Which table a document action shows.
enum class Tabelle : std::uint8_t { einstufung, regulStatus, detVo };

// A table document: the action that searches first, its selected-product twin, the kind of
// search, the table and detergent sheet, and whether the detergent release is needed besides
// the release of the safety data sheet.
struct TabellenDokument {
    std::string_view anzeigenAction;
    std::string_view gewaehltAction;
    core::TAusgabeArt art;
    Tabelle tabelle;
    TDetVoDatenblatt detVo;
};
constexpr TabellenDokument kTabellenDokumente[] = {
    {"GefahrenuebersichtAnzeigenAction", "GewaehlteGefahrenuebersichtAnzeigenAction",
     core::TAusgabeArt::aaSdb, Tabelle::einstufung, TDetVoDatenblatt::detvoKennz},
    {"RegulStatusAnzeigenAction", "GewaehltenRegulStatusAnzeigenAction", core::TAusgabeArt::aaSdb,
     Tabelle::regulStatus, TDetVoDatenblatt::detvoKennz},
    {"InhaltKennzeichnungAnzeigenAction", "GewaehlteInhaltKennzeichnungAnzeigenAction",
     core::TAusgabeArt::aaDetVoKennz, Tabelle::detVo, TDetVoDatenblatt::detvoKennz},
    {"MedDatenblattAnzeigenAction", "GewaehltesMedDatenblattAnzeigenAction",
     core::TAusgabeArt::aaDetVoMed, Tabelle::detVo, TDetVoDatenblatt::detvoMed},
    {"InhaltDatenblattAnzeigenAction", "GewaehltesInhaltDatenblattAnzeigenAction",
     core::TAusgabeArt::aaDetVoVerz, Tabelle::detVo, TDetVoDatenblatt::detvoVerz},
};

constexpr std::string_view kFreigegeben = "J";

bool freigegeben(const Stammdaten& daten, Tabelle tabelle)
{
    return daten.FreiSdb == kFreigegeben &&
           (tabelle != Tabelle::detVo || daten.FreiDetVO == kFreigegeben);
}

} // namespace

void TActionController::DetVoDatenblattInitialisieren(
    layout::TTabelleOutput& AInst, const productdata::TKundenDatensatz& AKundenDatensatz,
    const productdata::TAnschriftDatensatz* AAnschrift, documents::TDetVoDatenblatt AArt)
{
    documents::DetVoDatenblattInitialisieren(AInst, AKundenDatensatz, AAnschrift, AArt);
}

void TActionDesktopController::EinstufungsmatrixInitialisieren(
    layout::TTabelleOutput& AInst, const productdata::TKundenDatensatz& AKundenDatensatz)
{
    documents::EinstufungsmatrixInitialisieren(AInst, AKundenDatensatz);
}

void TActionDesktopController::RegulStatusInitialisieren(
    layout::TTabelleOutput& AInst, const productdata::TKundenDatensatz& AKundenDatensatz)
{
    documents::RegulStatusInitialisieren(AInst, AKundenDatensatz);
}

void TActionDesktopController::tabellenActionsVerbinden()
{
    for (const TabellenDokument& dokument : kTabellenDokumente) {
        connectAction(dokument.gewaehltAction, [this, &dokument] {
            tabelleAnzeigen(static_cast<int>(&dokument - kTabellenDokumente));
        });
        connectAction(dokument.anzeigenAction, [this, &dokument] {
            if (ProduktSuchenUndLaden(dokument.art) == core::modal::mrOk)
                tabelleAnzeigen(static_cast<int>(&dokument - kTabellenDokumente));
        });
    }
}

// Opens the table document of the current product when the product is released for it; a
// product that is not released opens nothing and shows no message.
void TActionDesktopController::tabelleAnzeigen(int index)
{
    const TabellenDokument& dokument = kTabellenDokumente[index];
    const auto& record = m_aktuellesProdukt.KundenDatensatz();
    if (!record || !freigegeben(record->KundenDaten(), dokument.tabelle))
        return;
    auto tabelle = std::make_unique<layout::TTabelleOutput>(core::Programmeinstellungen().get());
    tabelle->SetDatenAnschrift(record, &m_aktuellesProdukt.AnschriftDatensatz());
    switch (dokument.tabelle) {
    case Tabelle::einstufung:
        EinstufungsmatrixInitialisieren(*tabelle, *record);
        break;
    case Tabelle::regulStatus:
        RegulStatusInitialisieren(*tabelle, *record);
        break;
    case Tabelle::detVo:
        DetVoDatenblattInitialisieren(*tabelle, *record, &m_aktuellesProdukt.AnschriftDatensatz(),
                                      dokument.detVo);
        break;
    }
    core::Status status = m_dokumentVorschau != nullptr
                              ? m_dokumentVorschau->AusgabeZeigen(std::move(tabelle))
                              : core::Error{"no document preview is connected"};
    ausgabeFehlerMelden(status);
}

} // namespace desktop
