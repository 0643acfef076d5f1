#pragma once

#include "productdata/TKundenExposzenario.h"
#include "productdata/TKundenKennzeichnung.h"
#include "productdata/TKundenName.h"
#include "productdata/TKundenStammdaten.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace productdata::internal {

// The columns of the names, markings, scenario and contributing-scenario tables that map one to
// one onto a member of the record or of one of its entries. The reader and the writer share
// them, so a column added here is read and written alike.
template <class Target, class Member> struct ColumnTo {
    std::string_view column;
    Member Target::*member;
};

template <class Target> using TextColumn = ColumnTo<Target, std::string>;
template <class Target> using BoolColumn = ColumnTo<Target, bool>;
template <class Target> using IntColumn = ColumnTo<Target, std::int32_t>;
template <class Target> using CharColumn = ColumnTo<Target, char>;
using DateColumn = ColumnTo<TKundenName, core::DateTime>;

inline constexpr TextColumn<TKundenName> kNameTexts[] = {
    {"Name", &TKundenName::Stoffname},
    {"Art", &TKundenName::Art},
    {"ErsetztVersion", &TKundenName::ErsetztVersion},
    {"Ufi", &TKundenName::Ufi},
    {"Link", &TKundenName::Link},
};
inline constexpr IntColumn<TKundenName> kNameIntegers[] = {
    {"Stufe", &TKundenName::Stufe},
    {"Versionsnr", &TKundenName::Versionsnr},
    {"VersionsnrMinor", &TKundenName::VersionsnrMinor},
    {"VersionsnrRevision", &TKundenName::VersionsnrRevision},
};
inline constexpr DateColumn kNameDates[] = {
    {"Erstellt", &TKundenName::Erstellt},
    {"Bearbeitet", &TKundenName::Bearbeitet},
    {"ErsetztBearbeitet", &TKundenName::ErsetztBearbeitet},
    {"GueltigBis", &TKundenName::GueltigBis},
    {"Erstversand", &TKundenName::Erstversand},
    {"Erstabrechnung", &TKundenName::Erstabrechnung},
};
// Record fields every name row sets again, so the last row's values remain.
inline constexpr TextColumn<TKundenStammdaten> kNameRecordTexts[] = {
    {"FreiSDB", &TKundenStammdaten::FreiSdb},
    {"FreiBA", &TKundenStammdaten::FreiBa},
    {"FreiGK", &TKundenStammdaten::FreiGk},
    {"FreiEtikett", &TKundenStammdaten::FreiEtikett},
    {"FreiDetVO", &TKundenStammdaten::FreiDetVO},
    {"Lieferstatus", &TKundenStammdaten::Lieferstatus},
    {"ReferenzKennung", &TKundenStammdaten::Referenzkennung},
    {"FremdKennung", &TKundenStammdaten::FremdKennung},
    {"UnNummer", &TKundenStammdaten::UnNummer},
    {"CasNummer", &TKundenStammdaten::CasNummer},
    {"CasNummer2", &TKundenStammdaten::CasNummer2},
    {"Indexnummer", &TKundenStammdaten::Indexnummer},
    {"ReachNummer", &TKundenStammdaten::ReachNummer},
    {"EgNummer", &TKundenStammdaten::EgNummer},
    {"Gtin", &TKundenStammdaten::Gtin},
    {"Aenderungsgrund", &TKundenStammdaten::Aenderungsgrund},
    {"Ufi", &TKundenStammdaten::Ufi},
};

inline constexpr TextColumn<TKundenKennzeichnung> kMarkingTexts[] = {
    {"KennzSatz", &TKundenKennzeichnung::Name},
    {"KennzText", &TKundenKennzeichnung::Text},
};
inline constexpr BoolColumn<TKundenKennzeichnung> kMarkingBooleans[] = {
    {"KennzAusRohstoff", &TKundenKennzeichnung::AusRohstoff},
    {"KennzAbschnitt2", &TKundenKennzeichnung::SdbAbschnitt2},
    {"KennzAbschnitt16", &TKundenKennzeichnung::SdbAbschnitt16},
    {"KennzEuBesKennz", &TKundenKennzeichnung::EuBesKennzeichnung},
    {"KennzEuEtikKleinVerbr", &TKundenKennzeichnung::EuEtikettKleinVerbr},
    {"KennzEuEtikKleinGew", &TKundenKennzeichnung::EuEtikettKleinGew},
};

inline constexpr TextColumn<TKundenExposzenario> kScenarioTexts[] = {
    {"Nummer", &TKundenExposzenario::Nummer},
    {"Kurztitel", &TKundenExposzenario::Kurztitel},
    {"KurzKategorien", &TKundenExposzenario::KurzKategorien},
    {"ProductCategory", &TKundenExposzenario::ProductCategory},
    {"ArticleCategory", &TKundenExposzenario::ArticleCategory},
    {"SectorOfUse", &TKundenExposzenario::SectorOfUse},
    {"Aktivitaet", &TKundenExposzenario::Aktivitaet},
    {"HinweiseDU", &TKundenExposzenario::HinweiseDU},
    {"Sonstiges", &TKundenExposzenario::Sonstiges},
};
inline constexpr BoolColumn<TKundenExposzenario> kScenarioBooleans[] = {
    {"IstIndustriell", &TKundenExposzenario::IstIndustriell},
    {"IstGewerblich", &TKundenExposzenario::IstGewerblich},
    {"IstVerbraucher", &TKundenExposzenario::IstVerbraucher},
    {"Erzeugnis", &TKundenExposzenario::Erzeugnis},
};

inline constexpr TextColumn<TKundenBeitragendesSzenario> kContribTexts[] = {
    {"Kurztitel", &TKundenBeitragendesSzenario::Kurztitel},
    {"EnvReleaseCategory", &TKundenBeitragendesSzenario::EnvReleaseCategory},
    {"SpecEnvReleaseCategory", &TKundenBeitragendesSzenario::SpecEnvReleaseCategory},
    {"ProcessCategory", &TKundenBeitragendesSzenario::ProcessCategory},
    {"ArticleSubCategory", &TKundenBeitragendesSzenario::ArticleSubCategory},
    {"ProductSubCategory", &TKundenBeitragendesSzenario::ProductSubCategory},
    {"PrepConcentration", &TKundenBeitragendesSzenario::PrepConcentration},
    {"ProductCharacteristics", &TKundenBeitragendesSzenario::ProductCharacteristics},
    {"Sonstiges", &TKundenBeitragendesSzenario::Sonstiges},
    {"ExpoEstimation", &TKundenBeitragendesSzenario::ExpoEstimation},
    {"EnvironmentFactors", &TKundenBeitragendesSzenario::EnvironmentFactors},
    {"HumanFactors", &TKundenBeitragendesSzenario::HumanFactors},
    {"OperationalConditions", &TKundenBeitragendesSzenario::OperationalConditions},
    {"CondMeasuresSTP", &TKundenBeitragendesSzenario::CondMeasuresStp},
    {"CondMeasuresWaste", &TKundenBeitragendesSzenario::CondMeasuresWaste},
    {"CondMeasuresRecovery", &TKundenBeitragendesSzenario::CondMeasuresRecovery},
    {"RmmApplication", &TKundenBeitragendesSzenario::RmmApplication},
    {"RmmGoodPractice", &TKundenBeitragendesSzenario::RmmGoodPractice},
    {"RmmTechnical", &TKundenBeitragendesSzenario::RmmTechnical},
    {"RmmOrganisational", &TKundenBeitragendesSzenario::RmmOrganisational},
    {"RmmPersonal", &TKundenBeitragendesSzenario::RmmPersonal},
    {"RmmConsumer", &TKundenBeitragendesSzenario::RmmConsumer},
    {"RmmExpoRoute", &TKundenBeitragendesSzenario::RmmExpoRoute},
    {"RmmExpoTime", &TKundenBeitragendesSzenario::RmmExpoTime},
    {"RmmSonstiges", &TKundenBeitragendesSzenario::RmmSonstiges},
    {"RCR", &TKundenBeitragendesSzenario::Rcr},
};

} // namespace productdata::internal
