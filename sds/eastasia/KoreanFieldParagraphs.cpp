#include "sds/eastasia/KoreanFieldParagraphs.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"
#include "sds/eastasia/KoreanHeadings.h"

#include <array>
#include <cassert>
#include <iterator>
#include <string>

namespace sds::eastasia {
namespace {

using K = productdata::TKundenStammdaten;

enum class Luecke { keine, mm1, mm2, zeile };
enum class Spalte { tab50, tab70 };

struct Feld {
    int label = 0;            // 0: the pending label stays as it is
    bool doppelpunkt = false; // ":" after the label phrase
    std::string K::*text = nullptr;
};

struct FeldAbsatz {
    TSdbPar kind;
    int kapitel;   // 0: the kind opens no chapter
    int buchstabe; // 0: no section heading
    int ueberschrift;
    Spalte spalte;
    std::array<Feld, 3> felder;
    Luecke luecke;
};

constexpr int a = kBuchstabeA;
constexpr int b = a + 1;
constexpr int c = a + 2;
constexpr int d = a + 3;
constexpr int e = a + 4;

using enum TSdbPar;
using enum Luecke;
using enum Spalte;

// The letters are fixed per kind; sections 9's run on to "s) " (phrase 750), and "r) " belongs
// to the viscosity, which the common printer words.
constexpr FeldAbsatz kAbsaetze[] = {
    {spVerwendung, 0, b, 689, tab50, {{{380, true, &K::VerwendungWirkungsweise}}}, zeile},
    {spChemChar, 1054, 0, 0, tab50, {{{1036, true, &K::ChemCharakterisierung}}}, mm1},
    {spEHAugen, 0, a, 1058, tab50, {{{0, false, &K::ErsteHilfeAugenkontakt}}}, mm1},
    {spEHHaut, 0, b, 1060, tab50, {{{0, false, &K::ErsteHilfeHautkontakt}}}, mm1},
    {spEHEinatmen, 0, c, 1059, tab50, {{{0, false, &K::ErsteHilfeEinatmen}}}, mm1},
    {spEHSchluck, 0, d, 1061, tab50, {{{0, false, &K::ErsteHilfeVerschlucken}}}, mm1},
    {spGefaehrdung, 0, b, 442, tab50, {{{0, false, &K::BrandGefaehrdung}}}, mm1},
    {spPersonenmass, 1076, a, 823, tab50, {{{0, false, &K::FreisetzungPerson}}}, mm1},
    {spUmweltmass, 0, b, 1267, tab50, {{{0, false, &K::FreisetzungUmwelt}}}, mm1},
    {spReinigung,
     0,
     c,
     858,
     tab50,
     {{{0, false, &K::FreisetzungVerschuetten}, {0, false, &K::FreisetzungReinigung}}},
     mm1},
    {spUmgang, 1086, a, 1188, tab50, {{{1085, true, &K::Arbeitshygiene}}}, mm1},
    {spBehaelter, 0, b, 425, tab50, {{{1080, false, &K::LagerBehaelter}}}, mm1},
    {spDatenPH, 0, d, 1136, tab70, {{{0, false, &K::PhWert}}}, mm1},
    {spDatenBrand, 0, a + 8, 1143, tab70, {{{0, false, &K::Entzuendlichkeit}}}, keine},
    {spDatenDampfDruck, 0, a + 10, 1114, tab70, {{{0, false, &K::Dampfdruck}}}, keine},
    // The heading says "Solubility" already: the other solubility goes under it untitled.
    {spDatenLoeslichkeit,
     0,
     a + 11,
     1132,
     tab70,
     {{{0, false, &K::LoeslichkeitSonst},
       {1158, false, &K::LoeslichkeitWasser},
       {1123, false, &K::LoeslichkeitFett}}},
     mm1},
    {spDatenDampfDichte, 0, a + 12, 482, tab70, {{{0, false, &K::Dampfdichte}}}, keine},
    // The heading is the relative density, so the value is the relative one.
    {spDatenDichte, 0, a + 13, 1139, tab70, {{{0, false, &K::RelDichte}}}, mm1},
    {spDatenVerteil, 0, a + 14, 1156, tab70, {{{0, false, &K::Verteilkoeffizient}}}, mm1},
    {spDatenMolekulargewicht, 0, a + 18, 788, tab70, {{{0, false, &K::Molekulargewicht}}}, keine},
    {spReaktivitaet, 875, a, 871, tab50, {{{852, true, &K::Reaktivitaet}}}, zeile},
    {spVermeidBedingungen, 0, b, 870, tab50, {{{0, false, &K::GefReaktionen}}}, zeile},
    {spVermeidStoffe, 0, c, 1275, tab50, {{{0, false, &K::VermeidStoffe}}}, zeile},
    {spZersetzung,
     0,
     d,
     872,
     tab50,
     {{{872, true, &K::GefZersetzungsprodukte}, {874, false, &K::ThermZersetzung}}},
     zeile},
    {spToxKinetik, 897, a, 886, tab50, {}, mm1},
    {spAquatox, 915, a, 1230, tab50, {{{903, false, &K::AquatischeToxizitaet}}}, mm1},
    {spMobilitaet, 0, d, 784, tab50, {{{0, false, &K::Mobilitaet}}}, zeile},
    {spAOx, 0, e, 862, tab50, {{{902, false, &K::AoxHinweis}, {0, false, &K::AoxSonst}}}, keine},
    {spAbfallSnP, 921, a, 779, tab50, {}, keine},
    // The precautions of disposal are the record's further disposal information; they stand
    // under their own letter and not once more at the end of the section.
    {spAbfallSnV, 0, b, 675, tab50, {{{0, false, &K::EntsorgungSonst}}}, mm1},
    {spAbfallSonst, 0, 0, 0, tab50, {}, keine},
    {spVorschrKoISHL, 0, a, 731, tab50, {{{0, false, &K::KoISHL}}}, mm1},
    {spVorschrKoTCCA, 0, b, 751, tab50, {{{0, false, &K::KoTCCA}}}, mm2},
    {spVorschrKoDGSCL, 0, c, 729, tab50, {{{0, false, &K::KoDGSCL}}}, mm2},
    {spVorschrKoWCA, 0, d, 752, tab50, {{{0, false, &K::KoWCA}}}, mm2},
};

void lueckeLassen(TSdbOutput& ASdb, Luecke ALuecke)
{
    switch (ALuecke) {
    case keine:
        return;
    case mm1:
        ASdb.AbstandMm(1);
        return;
    case mm2:
        ASdb.AbstandMm(2);
        return;
    case zeile:
        ASdb.AbstandFeld();
        return;
    }
}

void feldAbsatzDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    for (const FeldAbsatz& absatz : kAbsaetze) {
        if (absatz.kind != AKind)
            continue;
        if (absatz.kapitel != 0)
            koreanChapter(ASdb, AKind, absatz.kapitel);
        if (absatz.buchstabe != 0)
            koreanSection(ASdb, absatz.buchstabe, absatz.ueberschrift);
        const int spalte = absatz.spalte == tab70 ? ASdb.Ausgabe()->Tabs().tab70 : -1;
        for (const Feld& feld : absatz.felder) {
            if (feld.text == nullptr)
                break;
            if (feld.label != 0)
                ASdb.Label(ASdb.Phrase(feld.label) + (feld.doppelpunkt ? ":" : ""));
            ASdb.FeldZeile(ASdb.KundenDaten().*feld.text, {.inhaltAb = spalte});
        }
        lueckeLassen(ASdb, absatz.luecke);
        return;
    }
    assert(false && "a plain Korean paragraph has its row");
}

constexpr auto kFeldDrucker = [] {
    std::array<SdbDruckerEintrag, std::size(kAbsaetze)> drucker{};
    for (std::size_t i = 0; i < drucker.size(); ++i)
        drucker[i] = {kAbsaetze[i].kind, feldAbsatzDrucken};
    return drucker;
}();

} // namespace

std::span<const SdbDruckerEintrag> koreanFeldDrucker()
{
    return kFeldDrucker;
}

} // namespace sds::eastasia
