#pragma once

#include "layout/TXmlTabelle.h"
#include "sds/Tabellenstuecke.h"
#include "sds/abschnitt15/RegulationTablePieces.h"

namespace sds {

// What a sheet keeps per print language while it prints: the XML tables measured for the
// language's record, and the row bookkeeping of the tables that consecutive kinds print in
// pieces. Each language has its own, recorded in the layout pass and read in the print pass; a
// language switch changes which one the printers see.
struct SdbSprachZustand {
    layout::TXmlTabelle GiltFuerProdukteTabelle;
    layout::TXmlTabelle ArtikelBezeichnungTabelle;
    layout::TXmlTabelle EinstufungTabelle;
    layout::TXmlTabelle TranspUnNummernTabelle;
    layout::TXmlTabelle TranspBezeichnungenTabelle;
    layout::TXmlTabelle TranspKlassenTabelle;
    layout::TXmlTabelle TranspPgTabelle;
    layout::TXmlTabelle TranspUmweltTabelle;
    layout::TXmlTabelle TranspMassnahmenAdrTabelle;
    layout::TXmlTabelle TranspMassnahmenAdnTabelle;
    layout::TXmlTabelle TranspMassnahmenAdgTabelle;
    layout::TXmlTabelle TranspMassnahmenDotTabelle;
    layout::TXmlTabelle TranspMassnahmenTdgTabelle;
    layout::TXmlTabelle TranspMassnahmenMxTabelle;
    layout::TXmlTabelle TranspMassnahmenImdgTabelle;
    layout::TXmlTabelle TranspMassnahmenIataTabelle;
    layout::TXmlTabelle CaVorschriftenTabelle;
    layout::TXmlTabelle JpVorschriftenTabelle;
    layout::TXmlTabelle NzVorschriftenTabelle;
    layout::TXmlTabelle UsVorschriftenTabelle;
    layout::TXmlTabelle UsStateVorschriftenTabelle;

    Tabellenstuecke Tab3{7};
    Tabellenstuecke TabSonstProdukt{10};
    Tabellenstuecke TabGiltFuerProdukte{10};
    Tabellenstuecke Tab16{3};
    Tabellenstuecke Tab8{7};       // occupational limit values
    Tabellenstuecke Tab8Bio{3};    // biological limit values
    Tabellenstuecke TabDNEL{3};    // further DNEL information
    Tabellenstuecke TabPNEC{3};    // further PNEC information
    Tabellenstuecke TabToxAkut{1}; // acute toxicity
    Tabellenstuecke TabTox{3};     // the raw materials' toxicological data
    Tabellenstuecke TabAquaTox{3};
    RegulationTablePieces RegulationTables;
};

} // namespace sds
