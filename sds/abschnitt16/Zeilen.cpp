#include "sds/abschnitt16/Abschnitt16.h"

#include "layout/TOutput.h"
#include "sds/TSdbOutput.h"

#include <chrono>
#include <cmath>

namespace sds::abschnitt16 {
int mm(TSdbOutput& ASdb, double AMm)
{
    return static_cast<int>(std::lround(AMm * ASdb.Ausgabe()->RealPixelsPerMmY()));
}

void feldZeile(TSdbOutput& ASdb, std::string_view AText, int AAbstand)
{
    layout::TOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.MultilineLeft(tabs.tabLinks, out.FontFeld(), tabs.tab50, out.FontInhalt(), tabs.tabRechts,
                      AText, AAbstand);
}

void breiteZeile(TSdbOutput& ASdb, std::string_view AText, int AAbstand)
{
    layout::TOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.MultilineLeft(tabs.tabLinks, out.FontFeld(), tabs.tabLinks, out.FontFeld(), tabs.tabRechts,
                      AText, AAbstand);
}

void etikettTexteDrucken(TSdbOutput& ASdb, int AAbstandLetzter)
{
    const auto& k = ASdb.KundenDaten();
    feldZeile(ASdb, k.EtikettGefahrbestimmend, 0);
    feldZeile(ASdb, k.EtikettBiozid, 0);
    feldZeile(ASdb, k.EtikettDetergenz, 0);
    feldZeile(ASdb, k.EtikettText, AAbstandLetzter);
}

std::string datumText(TSdbOutput& ASdb, core::DateTime ADatum)
{
    const std::chrono::year_month_day tag{std::chrono::floor<std::chrono::days>(ADatum)};
    return ASdb.Ausgabe()->MyDatenKonverter().DatumFormatieren(tag);
}

} // namespace sds::abschnitt16
