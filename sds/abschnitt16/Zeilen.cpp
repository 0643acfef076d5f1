#include "sds/abschnitt16/Abschnitt16.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

#include <chrono>
#include <cmath>

namespace sds::abschnitt16 {
int mm(TSdbOutput& ASdb, double AMm)
{
    return static_cast<int>(std::lround(AMm * ASdb.Ausgabe()->RealPixelsPerMmY()));
}

void breiteZeile(TSdbOutput& ASdb, std::string_view AText, int AAbstand)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    ASdb.FeldZeile(AText, {.inhaltFont = out.FontFeld(), .inhaltAb = out.Tabs().tabLinks,
                           .abstand = AAbstand});
}

void etikettTexteDrucken(TSdbOutput& ASdb, int AAbstandLetzter)
{
    const auto& k = ASdb.KundenDaten();
    ASdb.FeldZeile(k.EtikettGefahrbestimmend);
    ASdb.FeldZeile(k.EtikettBiozid);
    ASdb.FeldZeile(k.EtikettDetergenz);
    ASdb.FeldZeile(k.EtikettText, {.abstand = AAbstandLetzter});
}

std::string datumText(TSdbOutput& ASdb, core::DateTime ADatum)
{
    const std::chrono::year_month_day tag{std::chrono::floor<std::chrono::days>(ADatum)};
    return ASdb.Ausgabe()->MyDatenKonverter().DatumFormatieren(tag);
}

} // namespace sds::abschnitt16
