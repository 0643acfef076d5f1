#include "batch/TableDocuments.h"

#include "batch/PrintRecords.h"
#include "documents/tables/TableDocuments.h"

namespace batch {

namespace {

using Fill = void (*)(layout::TTabelleOutput&, const productdata::TKundenDatensatz&,
                      const productdata::TAnschriftDatensatz*);

// A table document bound to the record of the first locale and the address, then filled.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeTable(const DocumentRequest& request, std::string_view document, Fill fill)
{
    auto loaded = singleLocaleRecord(request, document);
    if (!loaded)
        return core::Error{loaded.error()};
    auto table = std::make_unique<layout::TTabelleOutput>(request.settings);
    table->SetDatenAnschrift(*loaded, request.address);
    fill(*table, **loaded, request.address);
    return std::unique_ptr<layout::TOutputInstructions>(std::move(table));
}

template <documents::TDetVoDatenblatt Art>
void fillDetVo(layout::TTabelleOutput& table, const productdata::TKundenDatensatz& record,
               const productdata::TAnschriftDatensatz* address)
{
    documents::DetVoDatenblattInitialisieren(table, record, address, Art);
}

} // namespace

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeEinstufungsmatrixDocument(const DocumentRequest& request)
{
    return makeTable(request, "worker protection category matrix",
                     [](layout::TTabelleOutput& table, const productdata::TKundenDatensatz& d,
                        const productdata::TAnschriftDatensatz*) {
                         documents::EinstufungsmatrixInitialisieren(table, d);
                     });
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeRegulStatusDocument(const DocumentRequest& request)
{
    return makeTable(request, "regulatory status",
                     [](layout::TTabelleOutput& table, const productdata::TKundenDatensatz& d,
                        const productdata::TAnschriftDatensatz*) {
                         documents::RegulStatusInitialisieren(table, d);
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
