#include "apps/taviro-print/SdbDocument.h"

#include "layout/IProduktLader.h"
#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"

#include <cassert>

namespace taviroprint {

namespace {

std::string productText(const DocumentRequest& request, const std::string& locale)
{
    return "product " + request.kennung + " (" + locale + ")";
}

} // namespace

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSdbDocument(const DocumentRequest& request)
{
    assert(request.lader != nullptr && "a sheet is made from a product loader");
    assert(!request.locales.empty() && "a sheet has a print locale");
    // Every language is read first, so a sheet never leaves out a language it was asked for.
    std::vector<layout::TOutputInstructionsBlatt::Datensatz> records;
    for (const std::string& locale : request.locales) {
        auto record = request.lader->KundenDatensatzLaden(request.kennung, locale);
        if (!record)
            return core::Error{productText(request, locale) + ": " + record.error()};
        records.push_back(std::move(*record));
    }
    const std::string& locale = request.locales.front();
    const auto sheetClass =
        sds::TSdbFactory::InstructionClass(records.front()->KundenDaten().SdbTyp);
    if (!sheetClass)
        return core::Error{productText(request, locale) + ": " + sheetClass.error()};

    auto sheet = (*sheetClass)(request.settings);
    if (request.locales.size() > sheet->MaxLocaleAnzahl())
        return core::Error{productText(request, locale) + ": the safety data sheet holds " +
                           std::to_string(sheet->MaxLocaleAnzahl()) + " print locale(s), not " +
                           std::to_string(request.locales.size())};
    sheet->SetDatenAnschrift(records.front(), request.anschrift);
    if (request.locales.size() > 1)
        sheet->LocaleWechseln(request.locales, *request.lader);
    // The order is loaded again on the first page of each pass; loading it here refuses a
    // sheet that would print no paragraph before any file is written.
    if (auto order = sheet->ParagraphFolgeLaden(); !order)
        return core::Error{productText(request, locale) + ": " + order.error()};
    return std::unique_ptr<layout::TOutputInstructions>(std::move(sheet));
}

} // namespace taviroprint
