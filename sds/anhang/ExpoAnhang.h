#pragma once

#include "core/Globals.h"

#include <cstddef>
#include <map>
#include <vector>

namespace sds {
class TSdbOutput;
}

namespace sds::anhang {

// The annex of exposure scenarios of one sheet and what its layout pass found out: for each
// print language and scenario the page where the scenario begins, the page of each of its
// contributing scenarios and where its list of contributing scenarios goes over to the next
// page. The print pass prints those pages; the shared product record is never written.
class ExpoAnhang {
public:
    // Forgets what the last layout pass found; called when a layout pass begins.
    void Zuruecksetzen() { m_sprachen.clear(); }

    // Prints plan number APar (AnhangPlan.h) of the active language's record on the sheet and
    // answers the next one, or -1 after the last scenario. A number outside the plan (a sheet
    // without main body whose record has no scenario to print) is logged and ends the annex.
    void Drucken(TSdbOutput& ASdb, core::TParagraph& APar);

    // The page where language ASprache's annex begins the scenario with key AKey, and where it
    // begins the scenario's contributing scenario AIndex (from 0); 0 before it was laid out.
    int SzenarioSeite(std::size_t ASprache, int AKey) const;
    int BeitragSeite(std::size_t ASprache, int AKey, std::size_t AIndex) const;
    // The first entry of each page of the scenario's list, and its entry count at the end.
    std::vector<std::size_t> ListenGrenzen(std::size_t ASprache, int AKey) const;

private:
    struct SzenarioStand {
        int seite = 0;
        std::vector<int> beitragSeiten;
        std::vector<std::size_t> grenzen;
    };
    const SzenarioStand* finde(std::size_t ASprache, int AKey) const;
    SzenarioStand& stand(std::size_t ASprache, int AKey);

    std::vector<std::map<int, SzenarioStand>> m_sprachen;
};

} // namespace sds::anhang
