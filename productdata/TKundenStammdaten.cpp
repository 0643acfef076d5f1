/*
 * Implements the product record's helpers: emptying its lists, deciding whether the optional GHS
 * markings print, building the long country text and the version text, splitting a country-list
 * text into a full and a leading list, and filling document placeholders from a record. The
 * country split runs through splitCommaText, which reads a comma text the way a string list does.
 * IsoShortForIsoCountry writes both lists the caller passes in. LandLang reads IsoLaenderKurz from
 * its second entry on, behind IsoLocale. The GhsOptKennzDrucken overload without arguments only
 * reads the setting and hands it to the overload that holds the rule.
 */
#include "productdata/TKundenStammdaten.h"

#include "productdata/VersionText.h"

#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "core/StringHelpers.h"
#include "core/TTaviroIniFile.h"

#include <algorithm>

namespace productdata {
namespace {

bool isBlank(char c)
{
    // Every byte up to and including the space counts as blank, control characters included. The
    // cast stops bytes above 127, such as UTF-8 parts, from reading as negative and so as blank.
    return static_cast<unsigned char>(c) <= ' ';
}

// Splits as a string list reads a comma text: at commas and at blanks outside double quotes,
// with "" inside quotes for one quote. Empty entries are left out: a country list has no use
// for them.
core::StringArray splitCommaText(std::string_view text)
{
    core::StringArray result;
    std::size_t i = 0;
    while (i < text.size()) {
        std::string entry;
        // A quoted entry runs to its closing quote and may hold commas and blanks. A quote that is
        // never closed takes the rest of the text.
        if (text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    // Two quotes in a row inside quotes stand for one quote character in the
                    // entry.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        entry += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                entry += text[i++];
            }
        } else {
            // An unquoted entry ends at the first blank or comma, so DE AT gives two entries, just
            // as DE,AT does.
            while (i < text.size() && !isBlank(text[i]) && text[i] != ',')
                entry += text[i++];
        }
        // An empty entry, as from an empty pair of quotes, is dropped. A separator at the start of
        // the text is skipped by the loop below, so every pass moves i forward.
        if (!entry.empty())
            result.push_back(std::move(entry));
        // Any run of blanks and commas counts as one separator, so DE, ,AT gives DE and AT.
        while (i < text.size() && (isBlank(text[i]) || text[i] == ','))
            ++i;
    }
    return result;
}

} // namespace

void TKundenStammdaten::Leeren()
{
    IsoLaender.clear();
    IsoLaenderKurz.clear();
    Stoffnamen.clear();
    ExpoSzenarien.clear();
    GhsSymbole.clear();
    GhsHSaetze.clear();
    GhsPSaetze.clear();
}

bool TKundenStammdaten::GhsOptKennzDrucken(bool printGhsOptKennz) const
{
    // With GHS labelling and the setting both on, SdbTyp is not consulted. Example: GhsMoeglich
    // false and SdbTyp '1' still prints. GhsMoeglich true, the setting off and SdbTyp '0' does not
    // print.
    if (GhsMoeglich && printGhsOptKennz)
        return true;
    return SdbTyp != '0';
}

bool TKundenStammdaten::GhsOptKennzDrucken() const
{
    // The setting is read again on every call, not kept in the record.
    core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    const bool printGhsOptKennz =
        settings == nullptr || settings->ReadBool(core::kTaviroOptions, "PrintGHSOptKennz", true);
    return GhsOptKennzDrucken(printGhsOptKennz);
}

std::string TKundenStammdaten::LandLang() const
{
    std::string result = IsoLocale;
    // Entry 0 is skipped because IsoLocale stands at the front in its place. With IsoLocale de-DE
    // and IsoLaenderKurz DE, EU, AT the result is de-DE,AT.
    for (std::size_t i = 1; i < IsoLaenderKurz.size(); ++i) {
        if (IsoLaenderKurz[i] == "EU")
            continue;
        result += ',';
        result += IsoLaenderKurz[i];
    }
    return result;
}

std::string TKundenStammdaten::Version(bool ARevisionZeigen) const
{
    if (Stoffnamen.empty())
        return {};
    const TKundenName& name = Stoffnamen.front();
    return VersionErzeugen(name.Versionsnr, name.VersionsnrMinor, name.VersionsnrRevision,
                           name.Bearbeitet, ARevisionZeigen);
}

std::string TKundenStammdaten::VersionErzeugen(std::int32_t AVersionsnr,
                                               std::int32_t AVersionsnrMinor,
                                               std::int32_t AVersionsnrRevision,
                                               core::DateTime ABearbeitet, bool ARevisionZeigen)
{
    // Forwards to the free function of the same name in productdata, so callers of the class and
    // of the function get the same format.
    return productdata::VersionErzeugen(AVersionsnr, AVersionsnrMinor, AVersionsnrRevision,
                                        ABearbeitet, ARevisionZeigen);
}

void TKundenStammdaten::IsoShortForIsoCountry(std::string_view AIsoString,
                                              core::StringArray& AIsoListe,
                                              core::StringArray& AIsoListeKurz, bool AEuKuerzen)
{
    // Only the first ';' splits. For DE,AT;CH,FR the short list is DE, AT, and the full list is
    // read with that ';' turned into a comma: DE, AT, CH, FR.
    const std::size_t semicolon = AIsoString.find(';');
    if (semicolon != std::string_view::npos) {
        AIsoListeKurz = splitCommaText(AIsoString.substr(0, semicolon));
        std::string all(AIsoString);
        all[semicolon] = ',';
        AIsoListe = splitCommaText(all);
    } else if (!AIsoString.empty()) {
        // Without ';', only the first country leads: DE,AT gives the full list DE, AT and the
        // short list DE. A text of only blanks or commas leaves both lists empty without writing
        // the log entry below.
        AIsoListe = splitCommaText(AIsoString);
        AIsoListeKurz.clear();
        if (!AIsoListe.empty())
            AIsoListeKurz.push_back(AIsoListe.front());
    } else {
        AIsoListe.clear();
        AIsoListeKurz.clear();
        core::logEntry(core::TMessageId::msgSoftware,
                       "Keine SDB-Länder gefunden (IsoShortForIsoCountry)!");
    }
    // The size guard keeps EU when it is the only leading entry, and only its first occurrence is
    // removed. The short list DE, EU becomes DE.
    if (AEuKuerzen && AIsoListeKurz.size() > 1) {
        const auto eu = std::ranges::find(AIsoListeKurz, "EU");
        if (eu != AIsoListeKurz.end())
            AIsoListeKurz.erase(eu);
    }
}

void DokumentplatzhalterEinsetzen(std::string& text, const TKundenStammdaten* record)
{
    if (record == nullptr) {
        for (std::string_view placeholder : {"$d$", "$sn$", "$l$", "$st$", "$il$", "$ic$"})
            core::TeilstringErsetzen(text, placeholder, "");
        return;
    }
    const std::string& locale = record->IsoLocale;
    // substr clips, so a short locale gives a short language. The country is taken only past index
    // 3: de-DE gives de and DE, while de gives de and an empty country.
    const std::string language = locale.substr(0, 2);
    const std::string country = locale.size() > 3 ? locale.substr(3, 2) : std::string();
    core::TeilstringErsetzen(text, "$d$", record->DokNummer);
    core::TeilstringErsetzen(text, "$sn$", record->FremdKennung);
    core::TeilstringErsetzen(text, "$l$", locale);
    core::TeilstringErsetzen(text, "$st$", record->SdbTitel);
    core::TeilstringErsetzen(text, "$il$", language);
    core::TeilstringErsetzen(text, "$ic$", country);
}

} // namespace productdata
