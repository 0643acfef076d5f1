// The table documents of the current product: the worker protection category matrix, the
// regulatory status and the three sheets of the detergents regulation, each made by the
// document catalogue from the current record and address and shown in a preview.
#include "desktop/mainwindow/TActionDesktopController.h"

#include "core/Logging.h"
#include "documents/tables/TableDocuments.h"
#include "productdata/TKundenDatensatz.h"

namespace desktop {

namespace {

using core::TAusgabeArt;

// A table document of the current product: the action that searches first, its
// selected-product twin, the kind of search and the document's code in the catalogue.
struct TabellenDokument {
    std::string_view showAction;
    std::string_view chosenAction;
    TAusgabeArt searchText;
    std::string_view code;
};
constexpr TabellenDokument kTabellenDokumente[] = {
    {"GefahrenuebersichtAnzeigenAction", "GewaehlteGefahrenuebersichtAnzeigenAction",
     TAusgabeArt::aaSdb, "GU"},
    {"RegulStatusAnzeigenAction", "GewaehltenRegulStatusAnzeigenAction", TAusgabeArt::aaSdb,
     "regulatory"},
    {"InhaltKennzeichnungAnzeigenAction", "GewaehlteInhaltKennzeichnungAnzeigenAction",
     TAusgabeArt::aaDetVoKennz, "labelling"},
    {"MedDatenblattAnzeigenAction", "GewaehltesMedDatenblattAnzeigenAction",
     TAusgabeArt::aaDetVoMed, "MD"},
    {"InhaltDatenblattAnzeigenAction", "GewaehltesInhaltDatenblattAnzeigenAction",
     TAusgabeArt::aaDetVoVerz, "ingredients"},
};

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

void TActionDesktopController::connectTableActions()
{
    for (const TabellenDokument& dokument : kTabellenDokumente) {
        connectAction(dokument.chosenAction,
                      [this, &dokument] { showSelectedDocument(dokument.code); });
        connectAction(dokument.showAction, [this, &dokument] {
            if (ProduktSuchenUndLaden(dokument.searchText) == core::modal::mrOk)
                showSelectedDocument(dokument.code);
        });
    }
}

} // namespace desktop
