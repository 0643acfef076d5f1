#include "productdata/ProductTableColumns.h"

namespace productdata {
namespace {

using K = ColumnKind;
using S = StoredType;

// Name entries fill TKundenName fields from Name to Link; the rest fill the record itself.
constexpr ColumnDef kNamenColumns[] = {
    {"Kennung", K::Text, S::WideString, 40, "Kennung"},
    {"IsoLocale", K::Text, S::WideString, 10, "IsoLocale"},
    {"Name", K::Text, S::WideString, 255, "Stoffname"},
    {"Stufe", K::Integer, S::String, 1, "Stufe"},
    {"Art", K::Text, S::WideString, 40, "Art"},
    {"Versionsnr", K::Integer, S::Int16, 0, "Versionsnr"},
    {"VersionsnrMinor", K::Integer, S::Int16, 0, "VersionsnrMinor"},
    {"VersionsnrRevision", K::Integer, S::Int16, 0, "VersionsnrRevision"},
    {"ErsetztVersion", K::Text, S::WideString, 20, "ErsetztVersion"},
    {"Erstellt", K::DateTime, S::Date, 0, "Erstellt"},
    {"Bearbeitet", K::DateTime, S::Date, 0, "Bearbeitet"},
    {"ErsetztBearbeitet", K::DateTime, S::Date, 0, "ErsetztBearbeitet"},
    {"GueltigBis", K::DateTime, S::Date, 0, "GueltigBis"},
    {"Erstversand", K::DateTime, S::Date, 0, "Erstversand"},
    {"Erstabrechnung", K::DateTime, S::Date, 0, "Erstabrechnung"},
    {"Ufi", K::Text, S::WideString, 20, "Ufi"},
    {"Link", K::Text, S::WideString, 40, "Link"},
    {"FreiSDB", K::Text, S::String, 1, "FreiSdb"},
    {"FreiBA", K::Text, S::String, 1, "FreiBa"},
    {"FreiGK", K::Text, S::String, 1, "FreiGk"},
    {"FreiEtikett", K::Text, S::String, 1, "FreiEtikett"},
    {"FreiDetVO", K::Text, S::String, 1, "FreiDetVO"},
    {"Lieferstatus", K::Text, S::String, 1, "Lieferstatus"},
    {"ReferenzKennung", K::Text, S::WideString, 40, "Referenzkennung"},
    {"FremdKennung", K::Text, S::WideString, 40, "FremdKennung"},
    {"UnNummer", K::Text, S::String, 10, "UnNummer"},
    {"CasNummer", K::Text, S::String, 20, "CasNummer"},
    {"CasNummer2", K::Text, S::WideString, 80, "CasNummer2"},
    {"Indexnummer", K::Text, S::WideString, 40, "Indexnummer"},
    {"ReachNummer", K::Text, S::WideString, 40, "ReachNummer"},
    {"EgNummer", K::Text, S::String, 20, "EgNummer"},
    {"Gtin", K::Text, S::WideString, 20, "Gtin"},
    {"Aenderungsgrund", K::Text, S::WideMemo, 0, "Aenderungsgrund"},
};

// Each row becomes one TKundenKennzeichnung; KennzKlasse chooses its list.
constexpr ColumnDef kKennzeichnungenColumns[] = {
    {"Kennung", K::Text, S::WideString, 40, "Kennung"},
    {"Land", K::Text, S::WideString, 10, "Land"},
    {"LfdNummer", K::Integer, S::Int32, 0, "LfdNummer"},
    {"KennzKlasse", K::Text, S::WideString, 1, ""},
    {"KennzSatz", K::Text, S::WideString, 40, "Name"},
    {"KennzKategorie", K::FirstCharacter, S::WideString, 1, "Kategorie"},
    {"KennzText", K::Text, S::WideMemo, 0, "Text"},
    {"KennzAusRohstoff", K::Boolean, S::Boolean, 0, "AusRohstoff"},
    {"KennzAbschnitt2", K::Boolean, S::Boolean, 0, "SdbAbschnitt2"},
    {"KennzAbschnitt16", K::Boolean, S::Boolean, 0, "SdbAbschnitt16"},
    {"KennzEuBesKennz", K::Boolean, S::Boolean, 0, "EuBesKennzeichnung"},
    {"KennzEuEtikKleinVerbr", K::Boolean, S::Boolean, 0, "EuEtikettKleinVerbr"},
    {"KennzEuEtikKleinGew", K::Boolean, S::Boolean, 0, "EuEtikettKleinGew"},
};

// Each row becomes one TKundenExposzenario.
constexpr ColumnDef kExpoColumns[] = {
    {"Kennung", K::Text, S::WideString, 40, "Kennung"},
    {"Land", K::Text, S::WideString, 10, "Land"},
    {"LfdNummer", K::Integer, S::Int32, 0, "LfdNummer"},
    {"Nummer", K::Text, S::WideString, 20, "Nummer"},
    {"Kurztitel", K::Text, S::WideMemo, 0, "Kurztitel"},
    {"KurzKategorien", K::Text, S::WideMemo, 0, "KurzKategorien"},
    {"ProductCategory", K::Text, S::WideMemo, 0, "ProductCategory"},
    {"ArticleCategory", K::Text, S::WideMemo, 0, "ArticleCategory"},
    {"SectorOfUse", K::Text, S::WideMemo, 0, "SectorOfUse"},
    {"Aktivitaet", K::Text, S::WideMemo, 0, "Aktivitaet"},
    {"HinweiseDU", K::Text, S::WideMemo, 0, "HinweiseDU"},
    {"Sonstiges", K::Text, S::WideMemo, 0, "Sonstiges"},
    {"IstIndustriell", K::Boolean, S::Boolean, 0, "IstIndustriell"},
    {"IstGewerblich", K::Boolean, S::Boolean, 0, "IstGewerblich"},
    {"IstVerbraucher", K::Boolean, S::Boolean, 0, "IstVerbraucher"},
    {"Erzeugnis", K::Boolean, S::Boolean, 0, "Erzeugnis"},
};

// Each row becomes one TKundenBeitragendesSzenario of the scenario LfdNummer;
// LfdNummerContrib only orders them.
constexpr ColumnDef kContribColumns[] = {
    {"Kennung", K::Text, S::WideString, 40, "Kennung"},
    {"Land", K::Text, S::WideString, 10, "Land"},
    {"LfdNummer", K::Integer, S::Int32, 0, "LfdNummer"},
    {"LfdNummerContrib", K::Integer, S::Int32, 0, ""},
    {"CsTyp", K::FirstCharacter, S::WideString, 1, "CsTyp"},
    {"Kurztitel", K::Text, S::WideMemo, 0, "Kurztitel"},
    {"EnvReleaseCategory", K::Text, S::WideMemo, 0, "EnvReleaseCategory"},
    {"SpecEnvReleaseCategory", K::Text, S::WideMemo, 0, "SpecEnvReleaseCategory"},
    {"ProcessCategory", K::Text, S::WideMemo, 0, "ProcessCategory"},
    {"ArticleSubCategory", K::Text, S::WideMemo, 0, "ArticleSubCategory"},
    {"ProductSubCategory", K::Text, S::WideMemo, 0, "ProductSubCategory"},
    {"PrepConcentration", K::Text, S::WideMemo, 0, "PrepConcentration"},
    {"ProductCharacteristics", K::Text, S::WideMemo, 0, "ProductCharacteristics"},
    {"Sonstiges", K::Text, S::WideMemo, 0, "Sonstiges"},
    {"ExpoEstimation", K::Text, S::WideMemo, 0, "ExpoEstimation"},
    {"EnvironmentFactors", K::Text, S::WideMemo, 0, "EnvironmentFactors"},
    {"HumanFactors", K::Text, S::WideMemo, 0, "HumanFactors"},
    {"OperationalConditions", K::Text, S::WideMemo, 0, "OperationalConditions"},
    {"CondMeasuresSTP", K::Text, S::WideMemo, 0, "CondMeasuresStp"},
    {"CondMeasuresWaste", K::Text, S::WideMemo, 0, "CondMeasuresWaste"},
    {"CondMeasuresRecovery", K::Text, S::WideMemo, 0, "CondMeasuresRecovery"},
    {"RmmApplication", K::Text, S::WideMemo, 0, "RmmApplication"},
    {"RmmGoodPractice", K::Text, S::WideMemo, 0, "RmmGoodPractice"},
    {"RmmTechnical", K::Text, S::WideMemo, 0, "RmmTechnical"},
    {"RmmOrganisational", K::Text, S::WideMemo, 0, "RmmOrganisational"},
    {"RmmPersonal", K::Text, S::WideMemo, 0, "RmmPersonal"},
    {"RmmConsumer", K::Text, S::WideMemo, 0, "RmmConsumer"},
    {"RmmExpoRoute", K::Text, S::WideMemo, 0, "RmmExpoRoute"},
    {"RmmExpoTime", K::Text, S::WideMemo, 0, "RmmExpoTime"},
    {"RmmSonstiges", K::Text, S::WideMemo, 0, "RmmSonstiges"},
    {"RCR", K::Text, S::WideMemo, 0, "Rcr"},
};

} // namespace

std::span<const ColumnDef> namenColumns()
{
    return kNamenColumns;
}

std::span<const ColumnDef> markingsColumns()
{
    return kKennzeichnungenColumns;
}

std::span<const ColumnDef> expoColumns()
{
    return kExpoColumns;
}

std::span<const ColumnDef> contribColumns()
{
    return kContribColumns;
}

} // namespace productdata
