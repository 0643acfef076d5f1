#pragma once

#include "core/Globals.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace productdata {
struct TKundenStammdaten;
}

namespace sds::anhang {

// The parts of one exposure scenario in the order they print.
enum class AnhangTeil : std::uint8_t {
    Kopf,               // heading and sectors of use
    Produktkategorie,   // product category
    Erzeugniskategorie, // article categories
    Anwendung,          // activities and remark
    Liste,              // one page of the list of contributing scenarios
    Beitrag,            // one of the eight parts of a contributing scenario
    Hinweise,           // guidance for downstream users, the scenario's end
};

// The paragraph of the annex that a plan number stands for. The annex of a record numbers its
// printed scenarios (Drucken set) in ascending key order; each takes 5 + 9 n numbers for its n
// contributing scenarios: four parts, one list page per entry at most (the pages the list
// needs are known only once it is laid out; unused ones are skipped), eight parts per
// contributing scenario and the guidance. No number of scenarios or contributing scenarios
// runs into another's numbers.
struct AnhangSchritt {
    int key = 0;                    // the scenario's key in ExpoSzenarien
    std::size_t szenario = 0;       // among the printed scenarios, from 0
    AnhangTeil teil = AnhangTeil::Kopf;
    std::size_t nummer = 0;         // Liste: the list page; Beitrag: the contributing scenario
    int stueck = 0;                 // Beitrag: the part, 0 to 7
    std::size_t beitragende = 0;    // how many contributing scenarios the scenario has
    core::TParagraph anfang = 0;    // the plan number of the scenario's heading

    // Plan numbers of the scenario's parts.
    core::TParagraph liste(std::size_t ASeite) const;
    core::TParagraph beitrag(std::size_t AIndex) const;
    core::TParagraph hinweise() const;
};

inline constexpr int kBeitragStuecke = 8;

// How many plan numbers the annex of the record takes; 0 when it prints no scenario.
core::TParagraph anhangUmfang(const productdata::TKundenStammdaten& AKundenDaten);
// The paragraph of plan number APar; none for a number outside the plan.
std::optional<AnhangSchritt> anhangSchritt(const productdata::TKundenStammdaten& AKundenDaten,
                                           core::TParagraph APar);

} // namespace sds::anhang
