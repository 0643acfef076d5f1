#include "online/TServiceOrdavelModule.h"

#include "core/Debug.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "online/internal/JsonValues.h"
#include "platform/http/UrlEncoding.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace online {

namespace {

using internal::firstDataElement;
using internal::jsonArray;
using internal::jsonText;
using nlohmann::json;

platform::http::ClientOptions clientOptions(const OrdavelSettings& settings)
{
    platform::http::ClientOptions options;
    options.headers = restRequestHeaders();
    options.extraCaFile = settings.caFile;
    options.tlsStatus = [](std::string_view text) {
        core::DebugAusgabe("ServiceOrdavel: " + std::string(text));
    };
    return options;
}

std::string trimmed(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string auftragsText(const json& artikel, const std::string& kundenId)
{
    const json* zuordnungen = jsonArray(artikel, "customerAssigments");
    if (!zuordnungen)
        return {};
    for (const json& zuordnung : *zuordnungen) {
        if (jsonText(zuordnung, "customerId") != kundenId)
            continue;
        return jsonText(zuordnung, "customerArticleName").value_or("") + "\r\n" +
               jsonText(zuordnung, "customerArticleNo").value_or("");
    }
    return {};
}

} // namespace

OrdavelSettings OrdavelSettings::read(core::IniSettings& settings)
{
    OrdavelSettings result;
    result.baseUrl = settings.ReadString(core::kTaviroOptions, "OrdavelBaseUrl", "");
    result.credential = settings.ReadString(core::kTaviroOptions, "OrdavelCredential", "");
    result.caFile = settings.ReadString(core::kTaviroOptions, "OrdavelCaFile", "");
    result.localesLabel = settings.ReadString(core::kTaviroOptions, "LocalesLabel", "de-DE,en-GB");
    return result;
}

TServiceOrdavelModule::TServiceOrdavelModule(OrdavelSettings settings)
    : TServiceRestModule(clientOptions(settings)), m_settings(std::move(settings))
{
    setBaseUrl(m_settings.baseUrl);
}

TServiceOrdavelModule& TServiceOrdavelModule::AssertInstance()
{
    static std::unique_ptr<TServiceOrdavelModule> instance;
    if (!instance) {
        OrdavelSettings settings;
        if (core::Programmeinstellungen())
            settings = OrdavelSettings::read(*core::Programmeinstellungen().get());
        instance = std::make_unique<TServiceOrdavelModule>(std::move(settings));
    }
    return *instance;
}

void TServiceOrdavelModule::AnfrageVorbereiten()
{
    originHeaders().clear();
    if (!m_settings.credential.empty())
        originHeaders().push_back({"Authorization", "Basic " + m_settings.credential});
}

std::optional<json> TServiceOrdavelModule::lesen(const std::string& resourceAndQuery,
                                                 std::string_view word, std::string_view key,
                                                 std::string_view what, std::string_view logText)
{
    std::string stream;
    Abrufen(BaseUrl() + resourceAndQuery,
            "Ordavel get " + std::string(word) + " " + std::string(key) + ":", stream);
    const std::string wer = std::string(what) + " " + std::string(key);
    if (LastResponseCode() != 200) {
        const std::string grund = LastExceptionMessage().empty()
                                      ? "HTTP " + std::to_string(LastResponseCode())
                                      : LastExceptionMessage();
        core::logEntry(core::TMessageId::msgError, std::string(logText) + grund);
        m_fehler.push_back(wer + ": " + grund);
        return std::nullopt;
    }
    json antwort = json::parse(stream, nullptr, false);
    if (antwort.is_discarded()) {
        core::logEntry(core::TMessageId::msgError, std::string(logText) + "keine gültige JSON-Antwort");
        m_fehler.push_back(wer + ": keine gültige JSON-Antwort");
        return std::nullopt;
    }
    return antwort;
}

std::optional<json> TServiceOrdavelModule::AuftragLesen(std::string_view AOrderNo)
{
    return lesen("salesOrders?orderNo=" + platform::http::percentEncodeComponent(AOrderNo),
                 "salesOrders", AOrderNo, "Auftrag", "Konnte Auftragsdaten nicht aus Ordavel lesen: ");
}

std::optional<json> TServiceOrdavelModule::KundeLesen(std::string_view ACustomerId)
{
    return lesen("customers?customerId=" + platform::http::percentEncodeComponent(ACustomerId),
                 "customers", ACustomerId, "Kunde", "Konnte Kundendaten nicht aus Ordavel lesen: ");
}

std::optional<json> TServiceOrdavelModule::ArtikelLesen(std::string_view AArticleNo)
{
    return lesen("articles?articleNo=" + platform::http::percentEncodeComponent(AArticleNo),
                 "articles", AArticleNo, "Artikel", "Konnte Artikeldaten nicht aus Ordavel lesen: ");
}

std::optional<json> TServiceOrdavelModule::ChargeLesen(std::string_view AArticleNo,
                                                       std::string_view ABatchNo)
{
    return lesen("batches?articleNo=" + platform::http::percentEncodeComponent(AArticleNo) +
                     "&batchNo=" + platform::http::percentEncodeComponent(ABatchNo),
                 "batches", ABatchNo, "Charge", "Konnte Chargendaten nicht aus Ordavel lesen: ");
}

bool TServiceOrdavelModule::AttributLesen(const json& AObject, std::string_view AKey,
                                          std::string& AText)
{
    const json* attribute = jsonArray(AObject, "attributes");
    if (!attribute)
        return false;
    for (const json& eintrag : *attribute) {
        if (jsonText(eintrag, "attributeKey") == AKey) {
            AText = jsonText(eintrag, "attributeValue").value_or("");
            return true;
        }
    }
    return false;
}

void TServiceOrdavelModule::auftragZeilen(const json& auftrag, std::string_view orderNo,
                                          TOrdavelAuftragArray& zeilen)
{
    TOrdavelAuftrag kopf;
    kopf.Auftragsnr = std::string(orderNo);
    kopf.Locales = m_settings.localesLabel;
    kopf.Kunde = jsonText(auftrag, "customerName").value_or("");
    kopf.Kundenreferenz = jsonText(auftrag, "orderReference").value_or("");
    const std::string kundenId = jsonText(auftrag, "customerId").value_or("");
    if (!kundenId.empty()) {
        const std::optional<json> antwort = KundeLesen(kundenId);
        if (const json* kunde = firstDataElement(antwort))
            AttributLesen(*kunde, "ETIK_SPRACHE", kopf.Locales);
    }
    const json* positionen = jsonArray(auftrag, "items");
    if (!positionen)
        return;
    for (const json& position : *positionen) {
        TOrdavelAuftrag zeile = kopf;
        zeile.ProduktMaterialnr = jsonText(position, "articleNo").value_or("");
        zeile.ProduktBeschr = jsonText(position, "description").value_or("");
        zeile.Gebindegroesse = trimmed(jsonText(position, "quantityPackagingUnit").value_or("") +
                                       " " + jsonText(position, "packagingUnit").value_or(""));
        const std::optional<json> artikelAntwort = ArtikelLesen(zeile.ProduktMaterialnr);
        if (const json* artikel = firstDataElement(artikelAntwort)) {
            std::string visko;
            zeile.ProduktOhneUN = AttributLesen(*artikel, "G-1VISKO", visko) && visko == "JA";
            zeile.Auftragstext = auftragsText(*artikel, kundenId);
        }
        const json* teilungen = jsonArray(position, "batchSplit");
        if (!teilungen) {
            zeilen.push_back(zeile);
            continue;
        }
        for (const json& teilung : *teilungen) {
            TOrdavelAuftrag charge = zeile;
            charge.Chargennr = jsonText(teilung, "batchNo").value_or("");
            charge.Anzahl = internal::jsonInteger(teilung, "quantity").value_or(0);
            const std::optional<json> chargeAntwort = ChargeLesen(zeile.ProduktMaterialnr, charge.Chargennr);
            if (const json* daten = firstDataElement(chargeAntwort)) {
                if (auto datum = jsonText(*daten, "expiryDate"))
                    charge.Mindesthaltbarkeit = internal::isoDateAsGerman(*datum).value_or("");
            }
            zeilen.push_back(std::move(charge));
        }
    }
}

TOrdavelAuftragArray TServiceOrdavelModule::AuftragsinfosLesen(std::string_view AOrderNo)
{
    m_fehler.clear();
    m_letzteMeldung.clear();
    TOrdavelAuftragArray zeilen;
    if (BaseUrl().empty()) {
        melden("Ordavel ist nicht eingerichtet: die Einstellung OrdavelBaseUrl fehlt.");
        return zeilen;
    }
    const std::optional<json> antwort = AuftragLesen(AOrderNo);
    const json* auftrag = firstDataElement(antwort);
    if (!auftrag) {
        if (antwort || LastResponseCode() == 404)
            melden("Der Auftrag " + std::string(AOrderNo) + " wurde in Ordavel nicht gefunden.");
        else
            melden("Ordavel-Kommunikationsfehler: " + m_fehler.front());
        return zeilen;
    }
    auftragZeilen(*auftrag, AOrderNo, zeilen);
    if (!m_fehler.empty()) {
        std::string text = "Ordavel-Kommunikationsfehler beim Lesen des Auftrags " +
                           std::string(AOrderNo) + ":";
        for (const std::string& fehler : m_fehler)
            text += "\n" + fehler;
        if (!zeilen.empty())
            text += "\nDie Auftragszeilen sind ohne diese Angaben.";
        melden(std::move(text));
    } else if (zeilen.empty()) {
        melden("Der Auftrag " + std::string(AOrderNo) + " hat keine Positionen.");
    }
    return zeilen;
}

void TServiceOrdavelModule::melden(std::string text)
{
    m_letzteMeldung = std::move(text);
    if (m_showMessages && core::Logging())
        core::Logging()->ModalerDialog(m_letzteMeldung, core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
}

} // namespace online
