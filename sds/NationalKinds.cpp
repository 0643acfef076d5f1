#include "sds/NationalKinds.h"

#include <cstdint>

namespace sds {

namespace {

using enum TSdbPar;

// Which entries of the country list a row applies to.
enum class Entry : std::uint8_t { any, main, secondary };

struct NationalRow {
    std::string_view isoCode;
    Entry entry;
    TSdbPar kind;
    char exceptSdbTyp = '\0'; // a format that leaves the kind out
};

// One row per kind, in print order within each country. The German rows are
// not in enumeration order on purpose: the sheet prints the major-accident
// ordinance before the air-quality instruction and the protection level last
// but one.
constexpr NationalRow kNationalRows[] = {
    {"AR", Entry::any, spVorschrAr},
    {"AT", Entry::any, spVorschrAt},
    {"AU", Entry::any, spVorschrAu},
    {"BA", Entry::any, spVorschrBa},
    {"BE", Entry::any, spVorschrBe},
    {"BG", Entry::any, spVorschrBg},
    {"BR", Entry::any, spVorschrBr},
    {"BY", Entry::any, spVorschrBy},
    {"CA", Entry::any, spVorschrCa},
    {"CA", Entry::any, spVorschrCa2},
    {"CA", Entry::any, spVorschrCa3},
    {"CH", Entry::any, spVorschrCh},
    {"CN", Entry::any, spVorschrCn},
    {"CL", Entry::any, spVorschrCl},
    {"CZ", Entry::any, spVorschrCz},
    {"DE", Entry::any, spVorschrDLgk},
    {"DE", Entry::any, spVorschrDWgk},
    {"DE", Entry::any, spVorschrDStoerfall},
    {"DE", Entry::main, spVorschrDTaLuft},
    {"DE", Entry::any, spVorschrDBeschaeftigung},
    {"DE", Entry::main, spVorschrDSchutzstufe},
    {"DE", Entry::any, spVorschrDSonstiges},
    {"DK", Entry::any, spVorschrDk},
    {"EE", Entry::any, spVorschrEe},
    {"EG", Entry::any, spVorschrEg},
    {"ES", Entry::any, spVorschrEs},
    {"EU", Entry::main, spVorschrEu},
    {"EU", Entry::main, spVorschrEuKennzKleinmenge},
    {"EU", Entry::main, spVorschrEuSonst},
    {"EU", Entry::secondary, spVorschrUsEu},
    {"EU", Entry::secondary, spZoll},
    {"FI", Entry::any, spVorschrFi},
    {"FR", Entry::any, spVorschrFr},
    {"GB", Entry::any, spVorschrGb},
    {"GR", Entry::any, spVorschrGr},
    {"HR", Entry::any, spVorschrHr},
    {"HU", Entry::any, spVorschrHu},
    {"ID", Entry::any, spVorschrId},
    {"IL", Entry::any, spVorschrIl},
    {"IN", Entry::any, spVorschrIn},
    {"IS", Entry::any, spVorschrIs},
    {"IT", Entry::any, spVorschrIt},
    {"JP", Entry::any, spVorschrJpPdscl},
    {"JP", Entry::any, spVorschrJp},
    {"JP", Entry::any, spVorschrJp2},
    {"JP", Entry::any, spVorschrJp3},
    {"KR", Entry::any, spVorschrKoISHL},
    {"KR", Entry::any, spVorschrKoTCCA},
    {"KR", Entry::main, spVorschrKoDGSCL},
    {"KR", Entry::main, spVorschrKoWCA},
    {"KR", Entry::main, spVorschrKo},
    {"KZ", Entry::any, spVorschrKz},
    {"LT", Entry::any, spVorschrLt},
    {"LV", Entry::any, spVorschrLv},
    {"MK", Entry::any, spVorschrMk},
    {"MX", Entry::any, spVorschrMx},
    {"MY", Entry::any, spVorschrMy},
    {"NL", Entry::any, spVorschrNl},
    {"NO", Entry::any, spVorschrNo},
    {"NZ", Entry::any, spVorschrNz},
    {"NZ", Entry::any, spVorschrNz2},
    {"NZ", Entry::any, spVorschrNz3},
    {"PH", Entry::any, spVorschrPh},
    {"PL", Entry::any, spVorschrPl},
    {"PL", Entry::any, spVorschrPl2},
    {"PL", Entry::any, spVorschrPl3},
    {"PT", Entry::any, spVorschrPt},
    {"RO", Entry::any, spVorschrRo},
    {"RS", Entry::any, spVorschrRs},
    {"RU", Entry::any, spVorschrRu},
    {"SE", Entry::any, spVorschrSe},
    {"SG", Entry::any, spVorschrSg},
    {"SI", Entry::any, spVorschrSi},
    {"SK", Entry::any, spVorschrSk},
    {"TH", Entry::any, spVorschrTh},
    {"TR", Entry::any, spVorschrTr},
    {"TW", Entry::any, spVorschrTw},
    {"UA", Entry::any, spVorschrUa},
    {"US", Entry::main, spVorschrUsFederal},
    {"US", Entry::main, spVorschrUsFederal2},
    {"US", Entry::main, spVorschrUsFederal3},
    {"US", Entry::main, spVorschrUsState},
    {"US", Entry::main, spVorschrUsState2},
    {"US", Entry::main, spVorschrUsState3},
    {"US", Entry::secondary, spVorschrUs},
    {"US", Entry::secondary, spVorschrUs2},
    {"US", Entry::secondary, spVorschrUs3},
    {"US", Entry::any, spVorschrUsNfpa, 'A'},
    {"VN", Entry::any, spVorschrVn},
    {"ZA", Entry::any, spVorschrZa},
};

bool appliesTo(const NationalRow& row, bool mainCountry, char sdbTyp)
{
    if (row.exceptSdbTyp != '\0' && row.exceptSdbTyp == sdbTyp)
        return false;
    switch (row.entry) {
    case Entry::any:
        return true;
    case Entry::main:
        return mainCountry;
    case Entry::secondary:
        return !mainCountry;
    }
    return false;
}

} // namespace

TSdbPars nationalKinds(std::string_view isoCode, bool mainCountry, char sdbTyp)
{
    TSdbPars kinds;
    for (const NationalRow& row : kNationalRows) {
        if (row.isoCode == isoCode && appliesTo(row, mainCountry, sdbTyp))
            kinds.push_back(row.kind);
    }
    return kinds;
}

} // namespace sds
