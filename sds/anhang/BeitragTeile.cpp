#include "sds/anhang/AnhangDrucker.h"

#include "layout/IOutput.h"
#include "productdata/TKundenExposzenario.h"
#include "sds/TSdbOutput.h"
#include "sds/anhang/AnhangPlan.h"

#include <span>
#include <string>

namespace sds::anhang {
namespace {

using Beitrag = productdata::TKundenBeitragendesSzenario;
using Feld = std::string Beitrag::*;

// One labelled text: label phrase (0: none), the field, and whether 1 mm follows a text that
// printed.
struct FeldSchritt {
    int label;
    Feld feld;
    bool mmDanach = false;
};

// One part of a contributing scenario: its sub-section heading (0: none), its texts, and
// whether 1 mm of space follows the part.
struct Stueck {
    int unterabschnitt;
    std::span<const FeldSchritt> felder;
    bool mmAbstand;
};

constexpr FeldSchritt kDeskriptoren[] = {
    {842, &Beitrag::ProductSubCategory, true},
    {533, &Beitrag::ArticleSubCategory, true},
    {843, &Beitrag::ProcessCategory, true},
    {1266, &Beitrag::EnvReleaseCategory},
    {1203, &Beitrag::SpecEnvReleaseCategory},
};
constexpr FeldSchritt kBetrieb[] = {
    {829, &Beitrag::ProductCharacteristics},
    {717, &Beitrag::PrepConcentration},
};
constexpr FeldSchritt kExposition[] = {
    {546, &Beitrag::RmmExpoRoute},
    {486, &Beitrag::RmmExpoTime},
};
constexpr FeldSchritt kBedingungen[] = {
    {778, &Beitrag::HumanFactors},
    {1262, &Beitrag::EnvironmentFactors},
    {383, &Beitrag::OperationalConditions},
    {893, &Beitrag::Sonstiges},
};
constexpr FeldSchritt kVorhersage[] = {
    {542, &Beitrag::ExpoEstimation},
    {850, &Beitrag::Rcr},
};
constexpr FeldSchritt kRisikomanagement[] = {
    {431, &Beitrag::RmmConsumer},
    {430, &Beitrag::RmmTechnical},
    {427, &Beitrag::RmmOrganisational},
    {428, &Beitrag::RmmPersonal},
    {893, &Beitrag::RmmSonstiges},
};
constexpr FeldSchritt kEntsorgung[] = {
    {426, &Beitrag::CondMeasuresStp},
    {422, &Beitrag::CondMeasuresWaste},
    {429, &Beitrag::CondMeasuresRecovery},
};
constexpr FeldSchritt kGutePraxis[] = {
    {0, &Beitrag::RmmGoodPractice},
    {0, &Beitrag::RmmApplication},
};

constexpr Stueck kStuecke[kBeitragStuecke] = {
    {1293, kDeskriptoren, true},   {447, kBetrieb, false},          {0, kExposition, false},
    {0, kBedingungen, true},       {550, kVorhersage, true},        {856, kRisikomanagement, true},
    {675, kEntsorgung, true},      {670, kGutePraxis, true},
};

// The phrases of labels that carry their own colon.
bool hatDoppelpunkt(int APhrase)
{
    return APhrase == 717 || APhrase == 893;
}

// The worker, consumer and environment labels of the types of contributing scenario.
struct TypPhrase {
    char typ;
    int phrase;
};
constexpr TypPhrase kTypen[] = {{'W', 392}, {'C', 1278}, {'E', 1260}};

int typPhrase(char ATyp)
{
    for (const TypPhrase& t : kTypen) {
        if (t.typ == ATyp)
            return t.phrase;
    }
    return 0;
}

// The ruled heading of the contributing scenario, the line above it that names the scenario
// and the number, and the heading of the use descriptors.
void ueberschriftSetzen(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario,
                        std::size_t AIndex)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.SetSection("~" + beitragTitel(ASdb, ASzenario.Beitragende[AIndex]));
    // After the section: setting it prints a heading still pending, which takes the intro.
    ASdb.Switches().SectionIntro = ASdb.Phrase(549) + " " + ASzenario.Nummer + " - " +
                                   ASdb.Phrase(434) + " " + std::to_string(AIndex + 1);
}

} // namespace

std::string beitragTitel(TSdbOutput& ASdb, const productdata::TKundenBeitragendesSzenario& AEintrag)
{
    const int phrase = typPhrase(AEintrag.CsTyp);
    if (phrase == 0)
        return AEintrag.Kurztitel;
    return AEintrag.Kurztitel + " (" + ASdb.Phrase(phrase) + ")";
}

void beitragDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario,
                    std::size_t AIndex, int AStueck)
{
    if (AIndex >= ASzenario.Beitragende.size() || AStueck < 0 || AStueck >= kBeitragStuecke)
        return;
    layout::IOutput& out = *ASdb.Ausgabe();
    const Beitrag& eintrag = ASzenario.Beitragende[AIndex];
    const Stueck& stueck = kStuecke[AStueck];
    if (AStueck == 0)
        ueberschriftSetzen(ASdb, ASzenario, AIndex);
    if (stueck.unterabschnitt != 0)
        out.SetSubSection(ASdb.Phrase(stueck.unterabschnitt));
    const int mm1 = einMm(ASdb);
    for (const FeldSchritt& f : stueck.felder) {
        if (f.label == 0)
            ASdb.Label({});
        else
            ASdb.Label(ASdb.Phrase(f.label) + (hatDoppelpunkt(f.label) ? "" : ":"));
        ASdb.FeldZeile(eintrag.*(f.feld), {.abstand = f.mmDanach ? mm1 : 0});
    }
    // A label whose text was empty does not wait for the next part's text.
    ASdb.Label({});
    if (stueck.mmAbstand)
        ASdb.AbstandMm(1);
    if (AStueck == kBeitragStuecke - 1)
        out.SetSpace(out.AbschnittHeight());
}

} // namespace sds::anhang
