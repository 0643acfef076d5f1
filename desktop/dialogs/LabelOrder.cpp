#include "desktop/dialogs/LabelOrder.h"

#include "productdata/TKundenStammdaten.h"

namespace desktop {

namespace {

constexpr std::size_t kMaxLocales = 999;

std::string_view ohneBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

core::StringArray localesAufteilen(std::string_view text)
{
    core::StringArray locales;
    while (locales.size() < kMaxLocales) {
        const auto komma = text.find(',');
        const std::string_view teil = ohneBlanks(text.substr(0, komma));
        if (!teil.empty())
            locales.emplace_back(teil);
        if (komma == std::string_view::npos)
            break;
        text.remove_prefix(komma + 1);
    }
    return locales;
}

void EtikettFelderSetzen(const LabelOrder& order, productdata::TKundenStammdaten& data)
{
    data.EtikZusatztext = order.Zusatztext;
    data.EtikLocales = order.Locales;
    data.EtikGebindegroesse = order.Gebindegroesse;
    data.EtikCharge = order.Charge;
    data.EtikMhd = order.Mhd;
    data.EtikAuftragsnr = order.Auftragsnr;
    data.EtikKundenreferenz = order.Kundenreferenz;
    data.EtikOhneUn = order.OhneUn;
    data.EtikFelderAuswerten = true;
}

} // namespace desktop
