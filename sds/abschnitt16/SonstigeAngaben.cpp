#include "sds/abschnitt16/Abschnitt16.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

#include <cstddef>
#include <string>

namespace sds::abschnitt16 {
namespace {

// Longer texts print over the full width in the small font so that they fit the page.
constexpr std::size_t kLangerText = 10000;

std::size_t zeichenAnzahl(std::string_view text)
{
    std::size_t anzahl = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++anzahl;
    }
    return anzahl;
}

std::string kapitel16(TSdbOutput& ASdb)
{
    if (ASdb.FormatIn("0235Mgrtu"))
        return ASdb.Phrase(1024);
    if (ASdb.FormatIn("U"))
        return ASdb.Phrase(1248);
    if (ASdb.FormatIn("BCGKSTVael"))
        return ASdb.KapitelNachHauptland({1024, 0, 590, 1320, 1003});
    return ASdb.Phrase(993);
}

} // namespace

void sonstigeAngabenDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const auto& k = ASdb.KundenDaten();
    out.SetChapter(kapitel16(ASdb));
    if (ASdb.FormatIn("05grtu"))
        out.SetSubSection(ASdb.Phrase(998));
    if (zeichenAnzahl(k.Sonstiges) <= kLangerText)
        ASdb.FeldZeile(k.Sonstiges, {.abstand = mm(ASdb, 1)});
    else
        breiteZeile(ASdb, k.Sonstiges, mm(ASdb, 1));
    if (ASdb.FormatIn("0235KTUgrtu"))
        return;
    // The restrictions on use stand in section 1 beside the identified uses (see
    // abgeratVerwendungDrucken), as the GHS-based national rules ask.
    if (!(ASdb.Magic('t') && ASdb.FormatIn("AMa"))) {
        ASdb.Label(ASdb.Phrase(997) + ":");
        etikettTexteDrucken(ASdb, 0);
    }
    // A table of products is printed in the annex instead.
    if (!k.GiltFuerProdukte.starts_with("<?")) {
        ASdb.Label(ASdb.Phrase(1164));
        ASdb.FeldZeile(k.GiltFuerProdukte);
    }
}

void einstufungsverfahrenDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Label(ASdb.Phrase(514) + ":");
    ASdb.FeldZeile(ASdb.KundenDaten().Einstufungsverfahren);
    ASdb.AbstandMm(1);
}

void hSaetzeDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& k = ASdb.KundenDaten();
    if (!k.ZusammensetzungGhs.empty())
        ASdb.DatenblattAlleSaetzeDrucken(ASdb.Phrase(1311), "%s =", k.GhsHSaetze);
    ASdb.AbstandMm(1);
}

void expolisteDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.AbstandFeld();
}

} // namespace sds::abschnitt16
