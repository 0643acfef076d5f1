#include "sds/abschnitt15/VorschriftenRahmen.h"

#include "layout/IOutput.h"
#include "sds/SdbPhrases.h"
#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt15/Abschnittskopf.h"

#include <chrono>

namespace sds {
namespace {

using namespace std::chrono_literals;

constexpr int kAbschnitt = 15;
constexpr int kKapitelUsa = 975; // "##. Regulatory information"
constexpr int kInternationaleUebereinkommen = 978;
constexpr int kInternationaleAbkommenRu = 633; // "International conventions and agreements"

// The heading above the national block: numbered in the EU family and the formats built on
// it, a plain "National legislation" in the Russian 2025 format, none elsewhere.
constexpr Abschnittskopf kNationaleVorschriftenKopf[] = {
    {"0235Ugrt", "15.1 ", 1304, std::nullopt},
    {"u", "", 632, std::nullopt},
};

// The Turkish format numbers the assessment only for sheets edited from 1 December 2023.
constexpr Abschnittskopf kStoffsicherheitsbeurteilungKopf[] = {
    {"0235Ugr", "15.2 ", 1211, std::nullopt},
    {"t", "15.2 ", 1211, 2023y / std::chrono::December / 1d},
};

} // namespace

void kennzUsaDrucken(TSdbOutput& ASdb, TSdbPar)
{
    ASdb.Ausgabe()->SetChapter(ASdb.Phrase(kKapitelUsa));
}

void vorschrStartDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    // The position in the sheet's order: the engine's number counts the front matter and the
    // further languages' paragraphs too.
    ASdb.Switches().StartNationales = ASdb.CurrentParagraph();
    // The kind before this one sets the chapter in the format's wording and leaves it pending.
    // Where none did, the section opens here with the sheet's own chapter text, so section 15
    // never stands without its band.
    if (out.Chapter().empty())
        out.SetChapter(ASdb.KapitelText(kAbschnitt));
    if (const auto kopf = abschnittskopf(ASdb, kNationaleVorschriftenKopf))
        out.SetSection(*kopf);
}

void vorschrSonstDrucken(TSdbOutput& ASdb, TSdbPar)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    // The Russian 2025 format gives the conventions a section of their own.
    if (ASdb.FormatIn("u"))
        out.SetSection(ASdb.Phrase(kInternationaleAbkommenRu));
    else
        out.SetSubSection(ASdb.Phrase(kInternationaleUebereinkommen));
    ASdb.FeldZeile(daten.UnVorschriften, {.abstand = out.FeldHeight()});
    out.SetSubSection(ASdb.Phrase(kWeitereVorschriften));
    ASdb.FeldZeile(daten.Verbote, {.abstand = out.FeldHeight()});
    ASdb.AbstandMm(2);
}

void csaDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!ASdb.FormatIn(kEuLawFormats))
        return;
    layout::IOutput& out = *ASdb.Ausgabe();
    if (const auto kopf = abschnittskopf(ASdb, kStoffsicherheitsbeurteilungKopf))
        out.SetSection(*kopf);
    ASdb.FeldZeile(ASdb.KundenDaten().Stoffsichbericht, {.abstand = out.FeldHeight()});
}

} // namespace sds
