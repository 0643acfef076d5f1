#include "documents/labels/EtikettTexte.h"

#include "core/CaseInsensitive.h"
#include "core/IniSettings.h"
#include "core/SettingsSections.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/LabelRegime.h"
#include "productdata/TKundenStammdaten.h"

#include <cstdio>

namespace documents {

namespace {

constexpr std::string_view kZeilenende = "\r\n";
constexpr std::string_view kImmerKodiert = "%=[];";

bool randZeichen(char c)
{
    return c == ' ' || c == '\t';
}

bool kodieren(std::string_view kennung, std::size_t i)
{
    const auto c = static_cast<unsigned char>(kennung[i]);
    if (c < 0x20 || c == 0x7F || kImmerKodiert.find(static_cast<char>(c)) != std::string_view::npos)
        return true;
    return randZeichen(kennung[i]) && (i == 0 || i + 1 == kennung.size());
}

int hexWert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A key of the section, in any of its layers, that equals the product's key without regard to
// case but is spelled otherwise: the key of another product's id. Empty when there is none.
std::string keyOfAnotherId(core::IniSettings& settings, std::string_view key)
{
    for (std::string& listed : settings.ReadSectionInEveryLayer(core::kTaviroLabelPackageSize)) {
        if (listed != key && core::equalsIgnoringCase(listed, key))
            return std::move(listed);
    }
    return {};
}

} // namespace

std::string etikettTextAusEinstellungen(core::IniSettings& settings)
{
    std::string text;
    for (const auto& [key, value] : settings.ReadSectionValues(core::kTaviroLabelText)) {
        text += key + "=" + value;
        text += kZeilenende;
    }
    return text;
}

std::string auftragsText(const productdata::TKundenStammdaten& daten)
{
    std::string auftrag = daten.EtikAuftragsnr;
    if (!daten.EtikKundenreferenz.empty())
        auftrag += (auftrag.empty() ? "" : " / ") + daten.EtikKundenreferenz;
    std::string text = daten.EtikZusatztext;
    if (!auftrag.empty())
        text += (text.empty() ? "" : std::string(kZeilenende)) + auftrag;
    return text;
}

std::string packungsgroessenSchluessel(std::string_view kennung)
{
    std::string key;
    for (std::size_t i = 0; i < kennung.size(); ++i) {
        if (!kodieren(kennung, i)) {
            key += kennung[i];
            continue;
        }
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(kennung[i]));
        key += hex;
    }
    return key;
}

std::string kennungAusSchluessel(std::string_view schluessel)
{
    std::string kennung;
    for (std::size_t i = 0; i < schluessel.size(); ++i) {
        const bool kodiert = schluessel[i] == '%' && i + 2 < schluessel.size() &&
                             hexWert(schluessel[i + 1]) >= 0 && hexWert(schluessel[i + 2]) >= 0;
        if (kodiert) {
            kennung +=
                static_cast<char>(hexWert(schluessel[i + 1]) * 16 + hexWert(schluessel[i + 2]));
            i += 2;
            continue;
        }
        kennung += schluessel[i];
    }
    return kennung;
}

bool mustStateNominalQuantity(const productdata::TKundenStammdaten& daten)
{
    return daten.ProduktGewerblich != 'J' && findClpLabelRegime(daten);
}

std::string nominalQuantityMissing(std::string_view isoLocale)
{
    const auto regime = findClpLabelRegime(isoLocale);
    return "the label is for the general public and must name the nominal quantity" +
           (regime ? " (" + std::string(regime->nominalQuantityRule) + ")" : std::string()) +
           "; give the package size (" + std::string(kGivePackageSize) + ")";
}

core::Result<std::string> keptPackageSize(core::IniSettings& settings, std::string_view kennung)
{
    const std::string key = packungsgroessenSchluessel(kennung);
    if (!keyOfAnotherId(settings, key).empty())
        return std::string();
    std::string kept = settings.ReadString(core::kTaviroLabelPackageSize, key, "");
    if (const auto menge = readPackageSize(kept); !menge)
        return core::Error{"product " + std::string(kennung) +
                           ": the package size kept in the settings is not used: " +
                           menge.error() + "; give the package size (" +
                           std::string(kGivePackageSize) + ")"};
    return kept;
}

core::Status keepPackageSize(core::IniSettings& settings, std::string_view kennung,
                             std::string_view size)
{
    const std::string key = packungsgroessenSchluessel(kennung);
    if (const std::string other = keyOfAnotherId(settings, key); !other.empty())
        return core::Error{"product " + std::string(kennung) +
                           ": the package size is not kept: the settings keep one for product " +
                           kennungAusSchluessel(other) +
                           ", whose id differs only in case, and settings keys do not tell the "
                           "two apart; give this product's size with each label"};
    if (settings.ReadString(core::kTaviroLabelPackageSize, key, "") == size)
        return {};
    if (auto status = settings.WriteString(core::kTaviroLabelPackageSize, key, size); !status)
        return core::Error{"product " + std::string(kennung) +
                           ": the package size is not kept: " + status.error()};
    return {};
}

std::string gefahrbestimmendeBestandteile(std::string_view bestandteile, std::string_view enthaelt)
{
    if (bestandteile.empty())
        return {};
    // The word without its colon (and the blank French sets before it).
    std::string_view wort = enthaelt;
    while (!wort.empty() && (wort.back() == ':' || wort.back() == ' '))
        wort.remove_suffix(1);
    if (wort.ends_with("\u00A0"))
        wort.remove_suffix(std::string_view("\u00A0").size());
    if (wort.ends_with("\uFF1A"))
        wort.remove_suffix(std::string_view("\uFF1A").size());
    if (wort.empty() || bestandteile.starts_with(wort))
        return std::string(bestandteile);
    return std::string(enthaelt) + " " + std::string(bestandteile);
}

} // namespace documents
