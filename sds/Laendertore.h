#pragma once

#include <optional>
#include <string_view>

namespace sds {

class TSdbOutput;

// The country gates that the chapter starts of sections 4 to 13 test. A gate is open when the
// sheet's main country is the gate's country and either the record was edited on or after the
// gate's day or the setting Magic holds the gate's letter. A sheet without countries has no
// main country, so every gate stays closed.
enum class Laendertor { AU, ZA, NZ };

struct LaendertorInfo {
    Laendertor tor;
    std::string_view land; // the main country, as IsoLaender writes it
    int jahr, monat, tag;  // edited on or after this day (midnight)
    char magic;            // the Magic letter that opens the gate before its day
};

// The gate's country, day and letter.
const LaendertorInfo& laendertorInfo(Laendertor ATor);

// Whether the gate is open for the sheet being laid out.
bool torOffen(TSdbOutput& ASdb, Laendertor ATor);

// The first open gate in the order AU, ZA, NZ; none when all are closed.
std::optional<Laendertor> offenesTor(TSdbOutput& ASdb);

// A phrase per gate, as the chapter starts of sections 4 to 13 word them; 0 for a gate whose
// row does not apply.
struct TorPhrasen {
    int au = 0;
    int za = 0;
    int nz = 0;
};

// The phrase of the first open gate (AU, ZA, NZ) whose row applies; 0 when none does, so the
// caller goes on with its rows by format.
int torPhrase(TSdbOutput& ASdb, const TorPhrasen& APhrasen);

} // namespace sds
