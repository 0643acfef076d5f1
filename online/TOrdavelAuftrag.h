#pragma once

#include <string>
#include <vector>

namespace online {

// One order line as the order window shows it: one item of a sales order and one of its batch
// splits, with what a label of that line needs.
struct TOrdavelAuftrag {
    std::string Auftragsnr;
    std::string Kunde;
    std::string Kundenreferenz;
    std::string ProduktMaterialnr;
    std::string ProduktBeschr;
    int Anzahl = 0;
    std::string Chargennr;
    bool ProduktOhneUN = false;
    std::string Gebindegroesse;
    std::string Mindesthaltbarkeit;  // "dd.mm.yyyy" or empty
    std::string Auftragstext;        // customer article name, CR LF, customer article number
    std::string Locales;             // comma-separated print locales of the labels
};

using TOrdavelAuftragArray = std::vector<TOrdavelAuftrag>;

} // namespace online
