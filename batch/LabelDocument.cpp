#include "batch/LabelDocument.h"

#include "core/ILocaleRes.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/TEtikettFactory.h"
#include "documents/labels/TOutputInstructionsEtikett.h"
#include "documents/labels/TOutputSchulteretikett.h"
#include "layout/IProduktLader.h"

#include <cassert>

namespace batch {

namespace {

std::string productText(const DocumentRequest& request, const std::string& locale)
{
    return "product " + request.kennung + " (" + locale + ")";
}

// The screen locale's decimal separator reads package sizes, as the options dialog does.
char dezimaltrenner()
{
    if (!core::LocaleRes())
        return ',';
    const std::string_view trenner =
        core::LocaleRes()->GetDecimalSeparator(core::LocaleRes()->GetLocale());
    return trenner.empty() ? ',' : trenner.front();
}

core::Result<std::vector<layout::TOutputInstructionsBlatt::Datensatz>>
recordsOf(const DocumentRequest& request)
{
    assert(request.lader != nullptr && "a label is made from a product loader");
    assert(!request.locales.empty() && "a label has a print locale");
    std::vector<layout::TOutputInstructionsBlatt::Datensatz> records;
    for (const std::string& locale : request.locales) {
        auto record = request.lader->KundenDatensatzLaden(request.kennung, locale);
        if (!record)
            return core::Error{productText(request, locale) + ": " + record.error()};
        records.push_back(std::move(*record));
    }
    return records;
}

core::Status checkLocales(const DocumentRequest& request, const std::string& what, unsigned most)
{
    if (request.locales.size() <= most)
        return {};
    return core::Error{productText(request, request.locales.front()) + ": the " + what + " holds " +
                       std::to_string(most) + " print locale(s), not " +
                       std::to_string(request.locales.size())};
}

} // namespace

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeEtikettDocument(const DocumentRequest& request)
{
    auto records = recordsOf(request);
    if (!records)
        return core::Error{records.error()};
    const auto klasse =
        documents::TEtikettFactory::InstructionClass(records->front()->KundenDaten());
    if (!klasse)
        return core::Error{klasse.error()};
    auto label = (*klasse)(request.settings);
    if (auto status = checkLocales(request, "label", label->MaxLocaleAnzahl()); !status)
        return core::Error{status.error()};
    label->SetProduktLader(request.lader);
    label->SetDatenAnschrift(records->front(), request.anschrift);
    if (request.locales.size() > 1)
        label->LocaleWechseln(request.locales, *request.lader);
    if (!request.packageSize.empty()) {
        if (auto status = label->SetGebindegroesse(request.packageSize); !status)
            return core::Error{productText(request, request.locales.front()) + ": " +
                               status.error()};
    }
    if (request.settings != nullptr)
        documents::gebindevolumenAusEinstellungen(*label, *request.settings, dezimaltrenner());
    return std::unique_ptr<layout::TOutputInstructions>(std::move(label));
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSchulteretikettDocument(const DocumentRequest& request)
{
    if (auto status = checkLocales(request, "shoulder label", 1); !status)
        return core::Error{status.error()};
    auto records = recordsOf(request);
    if (!records)
        return core::Error{records.error()};
    auto label = std::make_unique<documents::TOutputSchulteretikett>(request.settings);
    label->SetDatenAnschrift(records->front(), request.anschrift);
    return std::unique_ptr<layout::TOutputInstructions>(std::move(label));
}

} // namespace batch
