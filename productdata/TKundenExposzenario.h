#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace productdata {

// One contributing scenario of an exposure scenario.
struct TKundenBeitragendesSzenario {
    std::int32_t ExpoNummer = 0; // the reader leaves it 0
    std::int32_t LfdNummer = 0;  // the reader leaves it 0
    std::string Kurztitel;
    std::string EnvReleaseCategory;
    std::string SpecEnvReleaseCategory;
    std::string ProcessCategory;
    std::string ArticleSubCategory;
    std::string ProductSubCategory;
    std::string PrepConcentration;
    std::string ProductCharacteristics;
    std::string EnvironmentFactors;
    std::string HumanFactors;
    std::string Sonstiges;
    std::string ExpoEstimation;
    std::string OperationalConditions;
    std::string CondMeasuresStp;
    std::string CondMeasuresWaste;
    std::string CondMeasuresRecovery;
    std::string RmmApplication;
    std::string RmmGoodPractice;
    std::string RmmTechnical;
    std::string RmmOrganisational;
    std::string RmmPersonal;
    std::string RmmConsumer;
    std::string RmmExpoRoute;
    std::string RmmExpoTime;
    std::string RmmSonstiges;
    std::string Rcr;
    char CsTyp = '\0';
    std::int32_t Seitennr = 0;
};

// One exposure scenario of a product in one locale, with its contributing scenarios in
// ascending LfdNummerContrib.
struct TKundenExposzenario {
    std::int32_t LfdNummer = 0;
    bool Drucken = true; // the sheet options switch scenarios off one by one
    std::string Nummer;
    std::string Kurztitel;
    std::string KurzKategorien;
    char Hauptanwender = '\0'; // no table fills it
    std::string ProductCategory;
    std::string ArticleCategory;
    std::string SectorOfUse;
    bool IstIndustriell = false;
    bool IstGewerblich = false;
    bool IstVerbraucher = false;
    std::string Aktivitaet;
    std::string HinweiseDU;
    std::string Sonstiges;
    bool Erzeugnis = false;
    std::int32_t Seitennr = 0; // page of the annex where it begins, set while a sheet is laid out
    std::vector<TKundenBeitragendesSzenario> Beitragende;
};

} // namespace productdata
