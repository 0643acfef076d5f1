#pragma once

#include "core/DateHelpers.h"
#include "core/StringArray.h"
#include "productdata/TKundenExposzenario.h"
#include "productdata/TKundenKennzeichnung.h"
#include "productdata/TKundenName.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace productdata {

// Everything the documents print about one product in one locale. Filled once by
// TKundenDatensatzCDS::LiesKundendaten, then read only: a cached record reaches its users const,
// and a document that must change a field works on its own copy. The lists hold their entries
// by value, so a copy is deep.
class TKundenStammdaten {
public:
    // Empties the country lists and the name, marking and scenario lists; single-valued fields
    // and AlleLocales stay. A caller that reuses one record for several reads calls it first.
    void Leeren();

    // Whether GHS labelling applies to the product.
    bool GhsDrucken() const { return GhsMoeglich; }
    // Whether the optional GHS markings are printed: with GHS labelling and the setting
    // PrintGHSOptKennz on, always; otherwise exactly when SdbTyp is not '0'.
    bool GhsOptKennzDrucken(bool printGhsOptKennz) const;
    // As above, with PrintGHSOptKennz of section "Taviro Options" (true when unset or when no
    // settings object is installed).
    bool GhsOptKennzDrucken() const;

    // The locale followed by the leading countries other than the first and other than "EU",
    // joined by ",": "de-DE,AT,CH".
    std::string LandLang() const;

    // The version text of the main name (entry 0 of Stoffnamen); empty without names.
    std::string Version(bool ARevisionZeigen) const;

    // "3", "3.1" or "3.1.2": minor and revision numbers appear only for data edited on or after
    // 12 November 2020, the revision only when asked for and above 0.
    static std::string VersionErzeugen(std::int32_t AVersionsnr, std::int32_t AVersionsnrMinor,
                                       std::int32_t AVersionsnrRevision, core::DateTime ABearbeitet,
                                       bool ARevisionZeigen);

    // Splits a country-list text ("DE,AT;CH,FR") into all countries and the leading ones (the
    // part before ";", or the first country when there is no ";"). With AEuKuerzen, "EU" leaves
    // a short list of more than one entry. An empty text empties both lists and logs.
    static void IsoShortForIsoCountry(std::string_view AIsoString, core::StringArray& AIsoListe,
                                      core::StringArray& AIsoListeKurz, bool AEuKuerzen);

    // Set by the reader.
    std::string Kennung; // the id as opened; for a search link, the link's target
    std::string IsoLocale;
    core::StringArray AlleLocales; // every locale of the product in its delivery, sorted

    // From the names table; the last name row read wins.
    std::string FreiSdb;
    std::string FreiBa;
    std::string FreiGk;
    std::string FreiEtikett;
    std::string FreiDetVO;
    std::string Lieferstatus;
    std::string Referenzkennung;
    std::string FremdKennung;
    std::string UnNummer;
    std::string CasNummer;
    std::string CasNummer2;
    std::string Indexnummer;
    std::string ReachNummer;
    std::string EgNummer;
    std::string Ufi;
    std::string Gtin;
    std::string Aenderungsgrund;

    // One member per data column of the master table, in column order.
#define TAVIRO_MASTER_FIELD(member, type, kind) type member{};
#include "productdata/MasterFields.def"
#undef TAVIRO_MASTER_FIELD

    // The leading countries of IsoLaender (see IsoShortForIsoCountry).
    core::StringArray IsoLaenderKurz;

    std::vector<TKundenName> Stoffnamen;                       // entry 0 is the main name
    std::map<std::int32_t, TKundenExposzenario> ExpoSzenarien; // by LfdNummer, ascending
    std::vector<TKundenKennzeichnung> GhsSymbole;              // ascending LfdNummer
    std::vector<TKundenKennzeichnung> GhsHSaetze;
    std::vector<TKundenKennzeichnung> GhsPSaetze;

    bool Drucken = true; // the sheet prints its own sections only while set

    // Label order data, set by the order window and read by the label documents.
    std::string EtikZusatztext;
    std::string EtikGebindegroesse;
    std::string EtikCharge;
    std::string EtikMhd;
    std::string EtikAuftragsnr;
    std::string EtikKundenreferenz;
    core::StringArray EtikLocales;
    bool EtikOhneUn = false;
    bool EtikFelderAuswerten = false;

    // Fields no table fills; they stay empty.
    std::string GrenzwerteProdukt;
    std::string LandTankVorschrAdr;
    std::string LandTankVorschrRid;
    std::string LandTankFahrzeug;
    std::string TdgEq;
    std::string LandBezeichnung2;
    std::string BinnenBezeichnung2;
    std::string SeeBezeichnung2;
    std::string LuftBezeichnung2;
    std::string TransCnSymbole;
};

// Replaces, each at its first occurrence, "$d$" by DokNummer, "$sn$" by FremdKennung, "$l$" by
// IsoLocale, "$st$" by SdbTitel, "$il$" by the language (characters 1-2 of IsoLocale) and "$ic$"
// by the country (characters 4-5). Without a record the six placeholders are removed.
void DokumentplatzhalterEinsetzen(std::string& text, const TKundenStammdaten* record);

} // namespace productdata
