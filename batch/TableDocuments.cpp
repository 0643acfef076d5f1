#include "batch/TableDocuments.h"

#include "documents/tables/TableDocuments.h"
#include "layout/IProduktLader.h"

#include <cassert>

namespace batch {

namespace {

using Fill = void (*)(layout::TTabelleOutput&, const productdata::TKundenDatensatz&,
                      const productdata::TAnschriftDatensatz*);

std::string productText(const DocumentRequest& request)
{
    return "product " + request.kennung + " (" + request.locales.front() + ")";
}

// A table document bound to the record of the first locale and the address, then filled.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeTable(const DocumentRequest& request, std::string_view document, Fill fill)
{
    assert(request.lader != nullptr && "a document is made from a product loader");
    assert(!request.locales.empty() && "a document has a print locale");
    if (request.locales.size() > 1)
        return core::Error{productText(request) + ": the " + std::string(document) +
                           " holds one print locale, not " +
                           std::to_string(request.locales.size())};
    auto loaded = request.lader->KundenDatensatzLaden(request.kennung, request.locales.front());
    if (!loaded)
        return core::Error{productText(request) + ": " + loaded.error()};
    auto tabelle = std::make_unique<layout::TTabelleOutput>(request.settings);
    tabelle->SetDatenAnschrift(*loaded, request.anschrift);
    fill(*tabelle, **loaded, request.anschrift);
    return std::unique_ptr<layout::TOutputInstructions>(std::move(tabelle));
}

template <documents::TDetVoDatenblatt Art>
void fillDetVo(layout::TTabelleOutput& tabelle, const productdata::TKundenDatensatz& datensatz,
               const productdata::TAnschriftDatensatz* anschrift)
{
    documents::DetVoDatenblattInitialisieren(tabelle, datensatz, anschrift, Art);
}

} // namespace

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeEinstufungsmatrixDocument(const DocumentRequest& request)
{
    return makeTable(request, "worker protection category matrix",
                     [](layout::TTabelleOutput& tabelle, const productdata::TKundenDatensatz& d,
                        const productdata::TAnschriftDatensatz*) {
                         documents::EinstufungsmatrixInitialisieren(tabelle, d);
                     });
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeRegulStatusDocument(const DocumentRequest& request)
{
    return makeTable(request, "regulatory status",
                     [](layout::TTabelleOutput& tabelle, const productdata::TKundenDatensatz& d,
                        const productdata::TAnschriftDatensatz*) {
                         documents::RegulStatusInitialisieren(tabelle, d);
                     });
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeDetVoKennzDocument(const DocumentRequest& request)
{
    return makeTable(request, "labelling of contents",
                     &fillDetVo<documents::TDetVoDatenblatt::detvoKennz>);
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeDetVoMedDocument(const DocumentRequest& request)
{
    return makeTable(request, "ingredient datasheet",
                     &fillDetVo<documents::TDetVoDatenblatt::detvoMed>);
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeDetVoVerzDocument(const DocumentRequest& request)
{
    return makeTable(request, "list of ingredients",
                     &fillDetVo<documents::TDetVoDatenblatt::detvoVerz>);
}

} // namespace batch
