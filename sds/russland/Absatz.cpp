#include "sds/russland/Absatz.h"

#include "layout/IOutput.h"
#include "sds/SdbKapitel.h"
#include "sds/TSdbOutput.h"
#include "sds/russland/GemeinsameSchritte.h"

#include <string>

namespace sds::russland {
namespace {

const Absatz* absatzFuer(std::span<const Absatz> AAbsaetze, TSdbPar AKind)
{
    for (const Absatz& absatz : AAbsaetze) {
        if (absatz.kind == AKind)
            return &absatz;
    }
    return nullptr;
}

void felderDrucken(TSdbOutput& ASdb, const Absatz& AAbsatz)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    for (const Feldzeile& zeile : AAbsatz.felder) {
        if (zeile.feld == nullptr)
            break;
        if (zeile.titel != 0)
            ASdb.Label(zeile.doppelpunkt ? mitDoppelpunkt(ASdb, zeile.titel)
                                         : ASdb.Phrase(zeile.titel));
        TSdbOutput::FeldStil stil;
        if (zeile.mmDanach)
            stil.abstand = einMm(ASdb);
        ASdb.FeldZeile(daten.*zeile.feld, stil);
    }
}

void abstandSetzen(TSdbOutput& ASdb, Abstand AAbstand)
{
    switch (AAbstand) {
    case Abstand::keiner:
        return;
    case Abstand::mm1:
        ASdb.AbstandMm(1);
        return;
    case Abstand::mm2:
        ASdb.AbstandMm(2);
        return;
    case Abstand::zeile:
        ASdb.AbstandFeld();
        return;
    }
}

} // namespace

void kapitelOeffnen(TSdbOutput& ASdb, TSdbPar AKind, int AAbschnitt)
{
    if (gemeinsamerDrucker(AKind) == nullptr && oeffnetKapitel(ASdb.SdbPars(), AKind))
        return;
    ASdb.Ausgabe()->SetChapter(ASdb.KapitelText(AAbschnitt));
}

bool absatzDrucken(TSdbOutput& ASdb, std::span<const Absatz> AAbsaetze,
                   core::TParagraph& Paragraph)
{
    const TSdbPars& pars = ASdb.SdbPars();
    if (Paragraph < 0 || static_cast<std::size_t>(Paragraph) >= pars.size())
        return false;
    const TSdbPar kind = pars[static_cast<std::size_t>(Paragraph)];
    const Absatz* absatz = absatzFuer(AAbsaetze, kind);
    if (absatz == nullptr)
        return false;
    layout::IOutput& out = *ASdb.Ausgabe();
    if (absatz->kapitel != 0)
        kapitelOeffnen(ASdb, kind, absatz->kapitel);
    if (absatz->abschnitt != 0)
        out.SetSection(std::string(absatz->nummer) + ASdb.Phrase(absatz->abschnitt));
    if (absatz->unterabschnitt != 0)
        out.SetSubSection(ASdb.Phrase(absatz->unterabschnitt));
    // A heading drops the label an earlier paragraph left pending.
    if (absatz->kapitel != 0 || absatz->abschnitt != 0 || absatz->unterabschnitt != 0)
        ASdb.Label({});
    if (absatz->inhalt != nullptr)
        absatz->inhalt(ASdb, kind);
    else
        felderDrucken(ASdb, *absatz);
    abstandSetzen(ASdb, absatz->abstand);
    ++Paragraph;
    return true;
}

} // namespace sds::russland
