#pragma once

#include "core/Globals.h"
#include "productdata/TKundenStammdaten.h"
#include "sds/SdbDrucker.h"
#include "sds/TSdbPar.h"

#include <array>
#include <span>
#include <string_view>

namespace sds {
class TSdbOutput;
}

namespace sds::russland {

// One record field of a paragraph, with its label.
struct Feldzeile {
    std::string productdata::TKundenStammdaten::*feld = nullptr;
    int titel = 0;            // phrase of the label; 0 prints with the label still pending
    bool doppelpunkt = false; // ":" after the label
    bool mmDanach = false;    // 1 mm below the field when it printed
};

// The space a paragraph leaves below its content.
enum class Abstand { keiner, mm1, mm2, zeile };

// One paragraph kind that a format prints its own way: its headings, then either its content
// printer or its fields one below the other (each label stands at the first field that is not
// empty), then its space.
struct Absatz {
    TSdbPar kind;
    int kapitel = 0;              // the chapter (section number) it opens; 0 none
    std::string_view nummer = {}; // before the section heading
    int abschnitt = 0;            // phrase of the section heading; 0 none
    int unterabschnitt = 0;       // phrase of the sub-heading; 0 none
    SdbParDrucker inhalt = nullptr;
    std::array<Feldzeile, 4> felder = {};
    Abstand abstand = Abstand::keiner;
};

// Prints the kind at Paragraph with its row of AAbsaetze and advances Paragraph; false,
// Paragraph unchanged, when AAbsaetze has no row for the kind.
bool absatzDrucken(TSdbOutput& ASdb, std::span<const Absatz> AAbsaetze,
                   core::TParagraph& Paragraph);

// Opens the chapter of section AAbschnitt at kind AKind in the format's wording, unless the
// sheet opened it at this kind already (a kind no common printer knows).
void kapitelOeffnen(TSdbOutput& ASdb, TSdbPar AKind, int AAbschnitt);

} // namespace sds::russland
