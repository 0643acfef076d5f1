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
    const auto menge = teilung.find("quantity");
    if (menge == teilung.end() || menge->is_null())
        return nullptr;
    const std::optional<int> anzahl = internal::jsonInteger(teilung, "quantity");
    return anzahl && *anzahl >= 0 ? nullptr : &*menge;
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

ArtikelAngaben artikelAngabenAus(const std::optional<json>& antwort, const std::string& kundenId)
{
    ArtikelAngaben angaben;
    if (const json* daten = firstDataElement(antwort)) {
        std::string visko;
        angaben.ohneUn =
            TServiceOrdavelModule::AttributLesen(*daten, "G-1VISKO", visko) && visko == "JA";
        angaben.auftragstext = auftragsText(*daten, kundenId);
    }
    return angaben;
}

// The best-before date of a batch's answer as "dd.mm.yyyy"; empty without one.
std::string mindesthaltbarkeitAus(const std::optional<json>& antwort)
{
    const json* daten = firstDataElement(antwort);
    if (!daten)
        return {};
    const auto datum = jsonText(*daten, "expiryDate");
    return datum ? internal::isoDateAsGerman(*datum).value_or("") : std::string();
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
    return internal::meldung(internal::kNurVerschluesselt,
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
        m_fehler.push_back(wer + ": " + unverschluesseltMeldung());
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
        m_fehler.push_back(wer + ": " + grund);
        return std::nullopt;
    }
    core::Result<json> antwort = internal::parseAnswer(stream);
    stream = {};
    if (!antwort) {
        protokollieren(antwort.error());
        m_fehler.push_back(wer + ": " + antwort.error());
        return std::nullopt;
    }
    return std::move(*antwort);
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
    for (const json& eintrag : *attribute) {
        if (jsonText(eintrag, "attributeKey") == AKey) {
            AText = jsonText(eintrag, "attributeValue").value_or("");
            return true;
        }
    }
    return false;
}

std::optional<std::string> TServiceOrdavelModule::auftragZeilen(const json& auftrag,
                                                                std::string_view orderNo,
                                                                TOrdavelAuftragArray& zeilen)
{
    TOrdavelAuftrag kopf;
    kopf.Auftragsnr = std::string(orderNo);
    kopf.Locales = m_settings.localesLabel;
    kopf.Kunde = jsonText(auftrag, "customerName").value_or("");
    kopf.Kundenreferenz = jsonText(auftrag, "orderReference").value_or("");
    const std::string kundenId = jsonText(auftrag, "customerId").value_or("");
    const json* positionen = jsonArray(auftrag, "items");
    if (positionen) {
        if (auto abbruch = positionenPruefen(*positionen, orderNo, !kundenId.empty()))
            return abbruch;
    }
    if (!kundenId.empty()) {
        const std::optional<json> antwort = KundeLesen(kundenId);
        if (const json* kunde = firstDataElement(antwort))
            AttributLesen(*kunde, "ETIK_SPRACHE", kopf.Locales);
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
        zeilen.push_back(std::move(zeile));
        return bytes <= kMaxZeilenBytes;
    };
    std::size_t nummer = 0;
    for (const json& position : *positionen) {
        ++nummer;
        if (abgelaufen())
            return fristMeldung(orderNo, nummer - 1, positionen->size());
        TOrdavelAuftrag zeile = kopf;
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
            auto datum = mindesthaltbarkeiten.find(schluessel);
            if (datum == mindesthaltbarkeiten.end()) {
                const std::string gelesen =
                    mindesthaltbarkeitAus(ChargeLesen(zeile.ProduktMaterialnr, charge.Chargennr));
                datum = mindesthaltbarkeiten.emplace(schluessel, gelesen).first;
            }
            charge.Mindesthaltbarkeit = datum->second;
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
        return internal::meldung(internal::kUngueltigeAntwort, {orderNo, was});
    };
    // Counted as the item loop asks: each article and each article's batch once.
    std::set<std::string> artikel;
    std::set<std::pair<std::string, std::string>> chargen;
    std::size_t zeilenAnzahl = 0;
    std::size_t nummer = 0;
    for (const json& position : positionen) {
        const std::string stelle = std::to_string(++nummer);
        if (!position.is_object())
            return ungueltig(internal::meldung(internal::kPositionKeinObjekt, {stelle}));
        // A line without an article number names no product a label could be made of.
        const std::string artikelNr = jsonText(position, "articleNo").value_or("");
        if (artikelNr.empty())
            return ungueltig(internal::meldung(internal::kOhneArtikelnummer, {stelle}));
        artikel.insert(artikelNr);
        const json* teilungen = jsonArray(position, "batchSplit");
        zeilenAnzahl += teilungen && !teilungen->empty() ? teilungen->size() : 1;
        if (!teilungen)
            continue;
        for (const json& teilung : *teilungen) {
            if (!teilung.is_object())
                return ungueltig(internal::meldung(internal::kChargeKeinObjekt,
                                                   {stelle, internal::shown(artikelNr)}));
            const std::string charge = jsonText(teilung, "batchNo").value_or("");
            if (const json* menge = ungueltigeMenge(teilung))
                return ungueltig(
                    internal::meldung(internal::kMengeUngueltig,
                                      {stelle, internal::shown(artikelNr), internal::shown(charge),
                                       internal::shownValue(*menge)}));
            chargen.emplace(artikelNr, charge);
        }
    }
    if (zeilenAnzahl > kMaxZeilen)
        return zuGrossMeldung(orderNo);
    const std::size_t anfragen = 1 + (mitKunde ? 1 : 0) + artikel.size() + chargen.size();
    if (anfragen <= kMaxAnfragen)
        return std::nullopt;
    return internal::meldung(internal::kZuVieleAnfragen,
                             {orderNo, std::to_string(positionen.size()),
                              std::to_string(anfragen), std::to_string(kMaxAnfragen)});
}

std::string TServiceOrdavelModule::zuGrossMeldung(std::string_view orderNo)
{
    return internal::meldung(internal::kAuftragZuGross, {orderNo, std::to_string(kMaxZeilen),
                                                         std::to_string(kMaxZeilenBytes >> 20)});
}

bool TServiceOrdavelModule::abgelaufen() const
{
    return deadline() && std::chrono::steady_clock::now() >= *deadline();
}

std::string TServiceOrdavelModule::fristMeldung(std::string_view orderNo, std::size_t gelesen,
                                                std::size_t positionen) const
{
    return internal::meldung(internal::kFristAbgelaufen,
                             {orderNo, std::to_string(m_auftragsFrist.count()),
                              std::to_string(gelesen), std::to_string(positionen)});
}

TOrdavelAuftragArray TServiceOrdavelModule::AuftragsinfosLesen(std::string_view AOrderNo)
{
    m_fehler.clear();
    m_letzteMeldung.clear();
    TOrdavelAuftragArray zeilen;
    if (BaseUrl().empty()) {
        melden(internal::meldung(internal::kNichtEingerichtet));
        return zeilen;
    }
    if (!ZugangVerschluesselt()) {
        melden(unverschluesseltMeldung());
        return zeilen;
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
    const std::optional<json> antwort = AuftragLesen(AOrderNo);
    const json* auftrag = firstDataElement(antwort);
    if (!auftrag) {
        if (antwort || LastResponseCode() == 404)
            melden(internal::meldung(internal::kAuftragNichtGefunden, {AOrderNo}));
        else if (LastFailure() == platform::http::FailureKind::Connection ||
                 LastFailure() == platform::http::FailureKind::Other)
            // No answer, or none to trust: the address or the network is what to check.
            melden(internal::meldung(internal::kNichtErreichbar, {BaseUrl()}) + " (" +
                   m_fehler.front() + ")");
        else
            melden("Ordavel-Kommunikationsfehler: " + m_fehler.front());
        return zeilen;
    }
    if (std::optional<std::string> abbruch = auftragZeilen(*auftrag, AOrderNo, zeilen)) {
        zeilen.clear();
        melden(std::move(*abbruch));
        return zeilen;
    }
    if (!m_fehler.empty()) {
        std::string text = internal::meldung(internal::kKommunikationsfehler, {AOrderNo});
        for (const std::string& fehler : m_fehler)
            text += "\n" + fehler;
        if (!zeilen.empty())
            text += "\n" + internal::meldung(internal::kOhneDieseAngaben);
        melden(std::move(text));
    } else if (zeilen.empty()) {
        melden(internal::meldung(internal::kKeinePositionen, {AOrderNo}));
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
