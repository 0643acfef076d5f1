#include "productdata/VersionText.h"

#include <cassert>

namespace productdata {
namespace {

constexpr core::TimeStampRecord kFormatWechsel{2020, 11, 12, 0, 0, 0, 0};

core::DateTime formatWechsel()
{
    static const core::DateTime wechsel = [] {
        const core::Result<core::DateTime> date = core::ZeitpunktAlsDatum(kFormatWechsel);
        assert(date && "the change date is a valid date");
        return *date;
    }();
    return wechsel;
}

} // namespace

std::string VersionErzeugen(int AVersionsnr, int AVersionsnrMinor, int AVersionsnrRevision,
                            core::DateTime ABearbeitet, bool ARevisionZeigen)
{
    std::string version = std::to_string(AVersionsnr);
    if (ABearbeitet < formatWechsel())
        return version;
    version += '.' + std::to_string(AVersionsnrMinor);
    if (ARevisionZeigen && AVersionsnrRevision > 0)
        version += '.' + std::to_string(AVersionsnrRevision);
    return version;
}

} // namespace productdata
