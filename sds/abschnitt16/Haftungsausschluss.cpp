#include "sds/abschnitt16/Abschnitt16.h"

#include "core/ILocaleRes.h"
#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

namespace sds::abschnitt16 {

// The QR block follows the disclaimer in every format. When it would not fit below the
// disclaimer, the disclaimer overflows its page on purpose, so that the engine starts the next
// page with it and the QR block never stands alone there. A disclaimer that opens its page
// stays: the two then fit together or not at all.
void disclaimerDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const bool oben = out.Seitenanfang();
    out.SetSection({});
    breiteZeile(ASdb, ASdb.KundenDaten().Abschnitt16Hinweis, 0);
    const bool deutsch =
        ASdb.DruckLocale() != nullptr && ASdb.DruckLocale()->GetLocale().starts_with("de");
    ASdb.GeprueftStempelZeichnen(deutsch);
    const int qr = qrBlockHoehe(ASdb);
    if (qr > 0 && !oben && out.Vertical() + qr > out.FooterTop())
        out.SetVertical(out.FooterTop() + 1);
}

} // namespace sds::abschnitt16
