#include "online/TServiceOrdavelModule.h"

#include "core/Debug.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "online/internal/JsonValues.h"
#include "online/internal/Meldungen.h"
#include "platform/http/UrlEncoding.h"
#include "platform/http/UrlUserInfo.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace online {

namespace {

using internal::firstDataElement;
using internal::jsonArray;
using internal::jsonText;
using nlohmann::json;

// The service answers in small JSON documents; anything larger is not one of its answers.
constexpr std::size_t kMaxAnswerBytes = 4u << 20;

platform::http::ClientOptions clientOptions(const OrdavelSettings& settings)
{
    platform::http::ClientOptions options;
    options.headers = restRequestHeaders();
    options.maxBodyBytes = kMaxAnswerBytes;
    // A few small JSON answers make an order; a service silent for this long is not answering.
    options.connectTimeoutSeconds = 10;
    options.timeoutSeconds = 15;
    options.extraCaFile = settings.caFile;
    options.tlsStatus = [](std::string_view text) {
        core::DebugAusgabe("ServiceOrdavel: " + std::string(text));
    };
    return options;
}

// The setting a failed read points to, when one does: a certificate that is not trusted to the
// further authorities, a refused credential to the credential.
std::string_view settingToCheck(platform::http::FailureKind failure, int status)
{
    if (failure == platform::http::FailureKind::Untrusted)
        return "OrdavelCaFile";
    if (status == 401 || status == 403)
        return "OrdavelCredential";
    return {};
}

std::string trimmed(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The quantity of a batch split when it is given but is no count (a whole number of at least
// 0); a missing or null quantity is none, 0.
const json* ungueltigeMenge(const json& teilung)
{
    const auto quantity = teilung.find("quantity");
    if (quantity == teilung.end() || quantity->is_null())
        return nullptr;
    const std::optional<int> anzahl = internal::jsonInteger(teilung, "quantity");
    return anzahl && *anzahl >= 0 ? nullptr : &*quantity;
}

// The bytes an order line holds, its texts included.
std::size_t zeilenBytes(const TOrdavelAuftrag& zeile)
{
    const std::string* texte[] = {
        &zeile.Auftragsnr,    &zeile.Kunde,     &zeile.Kundenreferenz, &zeile.ProduktMaterialnr,
        &zeile.ProduktBeschr, &zeile.Chargennr, &zeile.Gebindegroesse, &zeile.Mindesthaltbarkeit,
        &zeile.Auftragstext,  &zeile.Locales};
    std::size_t bytes = sizeof zeile;
    for (const std::string* text : texte)
        bytes += text->size();
    return bytes;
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

// What an order line takes of its article's answer; nothing without one.
struct ArtikelAngaben {
    bool ohneUn = false;
    std::string auftragstext;
};

ArtikelAngaben artikelAngabenAus(const std::optional<json>& answer, const std::string& kundenId)
{
    ArtikelAngaben angaben;
    if (const json* data = firstDataElement(answer)) {
        std::string visko;
        angaben.ohneUn =
            TServiceOrdavelModule::AttributLesen(*data, "G-1VISKO", visko) && visko == "JA";
        angaben.auftragstext = auftragsText(*data, kundenId);
    }
    return angaben;
}

// The best-before date of a batch's answer as "dd.mm.yyyy"; empty without one.
std::string mindesthaltbarkeitAus(const std::optional<json>& answer)
{
    const json* data = firstDataElement(answer);
    if (!data)
        return {};
    const auto date = jsonText(*data, "expiryDate");
    return date ? internal::isoDateAsGerman(*date).value_or("") : std::string();
}

} // namespace

OrdavelSettings OrdavelSettings::read(core::IniSettings& settings)
{
    OrdavelSettings result;
    core::AddressSetting baseUrl = settings.ReadAddress(core::kTaviroOptions, "OrdavelBaseUrl", "");
    result.baseUrl = std::move(baseUrl.address);
    result.credentialInAddress = baseUrl.userInfoRemoved;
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

bool TServiceOrdavelModule::ZugangVerschluesselt() const
{
    if (m_settings.credential.empty() && !m_settings.credentialInAddress)
        return true;
    const auto origin = platform::http::originOf(BaseUrl());
    return origin && origin->scheme == "https";
}

std::string TServiceOrdavelModule::unverschluesseltMeldung() const
{
    return internal::message(internal::kNurVerschluesselt,
                             {platform::http::maskedAddress(BaseUrl())});
}

void TServiceOrdavelModule::AnfrageVorbereiten()
{
    originHeaders().clear();
    if (!m_settings.credential.empty() && ZugangVerschluesselt())
        originHeaders().push_back({"Authorization", "Basic " + m_settings.credential});
}

std::optional<json> TServiceOrdavelModule::lesen(const std::string& resourceAndQuery,
                                                 std::string_view word, std::string_view key,
                                                 std::string_view logText)
{
    // The read is named by its resource, in no language: "articles A-9". Its key may come from
    // an answer.
    const std::string wer = std::string(word) + " " + internal::shown(key);
    // Outside an order fetch a failed read is logged; inside one, its message says it once.
    const auto protokollieren = [this, logText](const std::string& grund) {
        if (!m_auftragLaeuft)
            core::logEntry(core::TMessageId::msgError, std::string(logText) + grund);
    };
    if (!ZugangVerschluesselt()) {
        protokollieren(unverschluesseltMeldung());
        m_error.push_back(wer + ": " + unverschluesseltMeldung());
        return std::nullopt;
    }
    std::string stream;
    Abrufen(BaseUrl() + resourceAndQuery,
            "Ordavel get " + std::string(word) + " " + std::string(key) + ":", stream);
    if (LastResponseCode() != 200 || !LastExceptionMessage().empty()) {
        // The status line is the peer's text.
        std::string grund = LastExceptionMessage().empty()
                                ? "HTTP " + std::to_string(LastResponseCode())
                                : internal::shown(LastExceptionMessage());
        if (const auto setting = settingToCheck(LastFailure(), LastResponseCode());
            !setting.empty())
            grund += " ([" + std::string(core::kTaviroOptions) + "] " + std::string(setting) + ")";
        protokollieren(grund);
        m_error.push_back(wer + ": " + grund);
        return std::nullopt;
    }
    core::Result<json> answer = internal::parseAnswer(stream);
    stream = {};
    if (!answer) {
        protokollieren(answer.error());
        m_error.push_back(wer + ": " + answer.error());
        return std::nullopt;
    }
    return std::move(*answer);
}

std::optional<json> TServiceOrdavelModule::AuftragLesen(std::string_view AOrderNo)
{
    return lesen("salesOrders?orderNo=" + platform::http::percentEncodeComponent(AOrderNo),
                 "salesOrders", AOrderNo, "Konnte Auftragsdaten nicht aus Ordavel lesen: ");
}

std::optional<json> TServiceOrdavelModule::KundeLesen(std::string_view ACustomerId)
{
    return lesen("customers?customerId=" + platform::http::percentEncodeComponent(ACustomerId),
                 "customers", ACustomerId, "Konnte Kundendaten nicht aus Ordavel lesen: ");
}

std::optional<json> TServiceOrdavelModule::ArtikelLesen(std::string_view AArticleNo)
{
    return lesen("articles?articleNo=" + platform::http::percentEncodeComponent(AArticleNo),
                 "articles", AArticleNo, "Konnte Artikeldaten nicht aus Ordavel lesen: ");
}

std::optional<json> TServiceOrdavelModule::ChargeLesen(std::string_view AArticleNo,
                                                       std::string_view ABatchNo)
{
    return lesen("batches?articleNo=" + platform::http::percentEncodeComponent(AArticleNo) +
                     "&batchNo=" + platform::http::percentEncodeComponent(ABatchNo),
                 "batches", ABatchNo, "Konnte Chargendaten nicht aus Ordavel lesen: ");
}

bool TServiceOrdavelModule::AttributLesen(const json& AObject, std::string_view AKey,
                                          std::string& AText)
{
    const json* attribute = jsonArray(AObject, "attributes");
    if (!attribute)
        return false;
    for (const json& entry : *attribute) {
        if (jsonText(entry, "attributeKey") == AKey) {
            AText = jsonText(entry, "attributeValue").value_or("");
            return true;
        }
    }
    return false;
}

std::optional<std::string> TServiceOrdavelModule::auftragZeilen(const json& auftrag,
                                                                std::string_view orderNo,
                                                                TOrdavelAuftragArray& rows)
{
    TOrdavelAuftrag header;
    header.Auftragsnr = std::string(orderNo);
    header.Locales = m_settings.localesLabel;
    header.Kunde = jsonText(auftrag, "customerName").value_or("");
    header.Kundenreferenz = jsonText(auftrag, "orderReference").value_or("");
    const std::string kundenId = jsonText(auftrag, "customerId").value_or("");
    const json* positionen = jsonArray(auftrag, "items");
    if (positionen) {
        if (auto abbruch = positionenPruefen(*positionen, orderNo, !kundenId.empty()))
            return abbruch;
    }
    if (!kundenId.empty()) {
        const std::optional<json> answer = KundeLesen(kundenId);
        if (const json* customer = firstDataElement(answer))
            AttributLesen(*customer, "ETIK_SPRACHE", header.Locales);
    }
    if (!positionen)
        return std::nullopt;
    // Many items share an article, and an article its batches: each is asked for once per
    // order, a failed read included, so that its error is not repeated per item either. What a
    // line takes of an answer is kept, not the answer: one answer is held at a time.
    std::map<std::string, ArtikelAngaben> artikelAngaben;
    std::map<std::pair<std::string, std::string>, std::string> mindesthaltbarkeiten;
    // Each line carries the texts of its order and article: their bytes are bounded in all.
    std::size_t bytes = 0;
    const auto anfuegen = [&](TOrdavelAuftrag zeile) {
        bytes += zeilenBytes(zeile);
        rows.push_back(std::move(zeile));
        return bytes <= kMaxZeilenBytes;
    };
    std::size_t number = 0;
    for (const json& position : *positionen) {
        ++number;
        if (abgelaufen())
            return fristMeldung(orderNo, number - 1, positionen->size());
        TOrdavelAuftrag zeile = header;
        zeile.ProduktMaterialnr = jsonText(position, "articleNo").value_or("");
        zeile.ProduktBeschr = jsonText(position, "description").value_or("");
        zeile.Gebindegroesse = trimmed(jsonText(position, "quantityPackagingUnit").value_or("") +
                                       " " + jsonText(position, "packagingUnit").value_or(""));
        auto artikel = artikelAngaben.find(zeile.ProduktMaterialnr);
        if (artikel == artikelAngaben.end()) {
            const ArtikelAngaben angaben =
                artikelAngabenAus(ArtikelLesen(zeile.ProduktMaterialnr), kundenId);
            artikel = artikelAngaben.emplace(zeile.ProduktMaterialnr, angaben).first;
        }
        zeile.ProduktOhneUN = artikel->second.ohneUn;
        zeile.Auftragstext = artikel->second.auftragstext;
        const json* teilungen = jsonArray(position, "batchSplit");
        // An item without batch split, or with an empty one, is one line of its own.
        if (!teilungen || teilungen->empty()) {
            if (!anfuegen(std::move(zeile)))
                return zuGrossMeldung(orderNo);
            continue;
        }
        for (const json& teilung : *teilungen) {
            TOrdavelAuftrag charge = zeile;
            charge.Chargennr = jsonText(teilung, "batchNo").value_or("");
            charge.Anzahl = internal::jsonInteger(teilung, "quantity").value_or(0);
            const auto schluessel = std::make_pair(zeile.ProduktMaterialnr, charge.Chargennr);
            auto date = mindesthaltbarkeiten.find(schluessel);
            if (date == mindesthaltbarkeiten.end()) {
                const std::string gelesen =
                    mindesthaltbarkeitAus(ChargeLesen(zeile.ProduktMaterialnr, charge.Chargennr));
                date = mindesthaltbarkeiten.emplace(schluessel, gelesen).first;
            }
            charge.Mindesthaltbarkeit = date->second;
            if (!anfuegen(std::move(charge)))
                return zuGrossMeldung(orderNo);
        }
    }
    if (abgelaufen())
        return fristMeldung(orderNo, positionen->size(), positionen->size());
    return std::nullopt;
}

std::optional<std::string> TServiceOrdavelModule::positionenPruefen(const json& positionen,
                                                                    std::string_view orderNo,
                                                                    bool mitKunde) const
{
    const auto ungueltig = [orderNo](const std::string& was) {
        return internal::message(internal::kUngueltigeAntwort, {orderNo, was});
    };
    // Counted as the item loop asks: each article and each article's batch once.
    std::set<std::string> artikel;
    std::set<std::pair<std::string, std::string>> chargen;
    std::size_t zeilenAnzahl = 0;
    std::size_t number = 0;
    for (const json& position : positionen) {
        const std::string stelle = std::to_string(++number);
        if (!position.is_object())
            return ungueltig(internal::message(internal::kPositionKeinObjekt, {stelle}));
        // A line without an article number names no product a label could be made of.
        const std::string artikelNr = jsonText(position, "articleNo").value_or("");
        if (artikelNr.empty())
            return ungueltig(internal::message(internal::kOhneArtikelnummer, {stelle}));
        artikel.insert(artikelNr);
        const json* teilungen = jsonArray(position, "batchSplit");
        zeilenAnzahl += teilungen && !teilungen->empty() ? teilungen->size() : 1;
        if (!teilungen)
            continue;
        for (const json& teilung : *teilungen) {
            if (!teilung.is_object())
                return ungueltig(internal::message(internal::kChargeKeinObjekt,
                                                   {stelle, internal::shown(artikelNr)}));
            const std::string charge = jsonText(teilung, "batchNo").value_or("");
            if (const json* quantity = ungueltigeMenge(teilung))
                return ungueltig(
                    internal::message(internal::kMengeUngueltig,
                                      {stelle, internal::shown(artikelNr), internal::shown(charge),
                                       internal::shownValue(*quantity)}));
            chargen.emplace(artikelNr, charge);
        }
    }
    if (zeilenAnzahl > kMaxZeilen)
        return zuGrossMeldung(orderNo);
    const std::size_t requests = 1 + (mitKunde ? 1 : 0) + artikel.size() + chargen.size();
    if (requests <= kMaxAnfragen)
        return std::nullopt;
    return internal::message(internal::kZuVieleAnfragen,
                             {orderNo, std::to_string(positionen.size()),
                              std::to_string(requests), std::to_string(kMaxAnfragen)});
}

std::string TServiceOrdavelModule::zuGrossMeldung(std::string_view orderNo)
{
    return internal::message(internal::kAuftragZuGross, {orderNo, std::to_string(kMaxZeilen),
                                                         std::to_string(kMaxZeilenBytes >> 20)});
}

bool TServiceOrdavelModule::abgelaufen() const
{
    return deadline() && std::chrono::steady_clock::now() >= *deadline();
}

std::string TServiceOrdavelModule::fristMeldung(std::string_view orderNo, std::size_t gelesen,
                                                std::size_t positionen) const
{
    return internal::message(internal::kFristAbgelaufen,
                             {orderNo, std::to_string(m_auftragsFrist.count()),
                              std::to_string(gelesen), std::to_string(positionen)});
}

TOrdavelAuftragArray TServiceOrdavelModule::AuftragsinfosLesen(std::string_view AOrderNo)
{
    m_error.clear();
    m_letzteMeldung.clear();
    TOrdavelAuftragArray rows;
    if (BaseUrl().empty()) {
        melden(internal::message(internal::kNichtEingerichtet));
        return rows;
    }
    if (!ZugangVerschluesselt()) {
        melden(unverschluesseltMeldung());
        return rows;
    }
    // The whole order, every request, attempt and pause of it, ends by one deadline.
    setDeadline(std::chrono::steady_clock::now() + m_auftragsFrist);
    m_auftragLaeuft = true;
    struct FristEnde {
        TServiceOrdavelModule& modul;
        ~FristEnde()
        {
            modul.setDeadline(std::nullopt);
            modul.m_auftragLaeuft = false;
        }
    } fristEnde{*this};
    const std::optional<json> answer = AuftragLesen(AOrderNo);
    const json* auftrag = firstDataElement(answer);
    if (!auftrag) {
        if (answer || LastResponseCode() == 404)
            melden(internal::message(internal::kAuftragNichtGefunden, {AOrderNo}));
        else if (LastFailure() == platform::http::FailureKind::Connection ||
                 LastFailure() == platform::http::FailureKind::Other)
            // No answer, or none to trust: the address or the network is what to check.
            melden(internal::message(internal::kNichtErreichbar, {BaseUrl()}) + " (" +
                   m_error.front() + ")");
        else
            melden("Ordavel-Kommunikationsfehler: " + m_error.front());
        return rows;
    }
    if (std::optional<std::string> abbruch = auftragZeilen(*auftrag, AOrderNo, rows)) {
        rows.clear();
        melden(std::move(*abbruch));
        return rows;
    }
    if (!m_error.empty()) {
        std::string text = internal::message(internal::kKommunikationsfehler, {AOrderNo});
        for (const std::string& fehler : m_error)
            text += "\n" + fehler;
        if (!rows.empty())
            text += "\n" + internal::message(internal::kOhneDieseAngaben);
        melden(std::move(text));
    } else if (rows.empty()) {
        melden(internal::message(internal::kKeinePositionen, {AOrderNo}));
    }
    return rows;
}

void TServiceOrdavelModule::melden(std::string text)
{
    m_letzteMeldung = std::move(text);
    if (m_showMessages && core::Logging())
        core::Logging()->ModalerDialog(m_letzteMeldung, core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
}

} // namespace online
