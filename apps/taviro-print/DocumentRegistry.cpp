#include "apps/taviro-print/DocumentRegistry.h"

#include "apps/taviro-print/PointsDocument.h"
#include "apps/taviro-print/ListDocuments.h"
#include "batch/InstructionDocuments.h"
#include "batch/LabelDocument.h"
#include "batch/SdbDocument.h"
#include "batch/TableDocuments.h"
#include "layout/TOutputLayouttest.h"

namespace taviroprint {

namespace {

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeLayouttest(const DocumentRequest& request)
{
    if (request.locales.size() > 1)
        return core::Error{"layouttest: the page holds one print locale, not " +
                           std::to_string(request.locales.size())};
    auto page = std::make_unique<layout::TOutputLayouttest>(request.settings);
    if (!request.locales.empty())
        page->SetDruckLand(request.locales.front());
    return std::unique_ptr<layout::TOutputInstructions>(std::move(page));
}

constexpr DocumentEntry kDocuments[] = {
    {"sdb", true, &batch::makeSdbDocument},
    {"SD", true, &batch::makeSdbDocument},
    {"ET", true, &batch::makeEtikettDocument},
    {"SE", true, &batch::makeSchulteretikettDocument},
    {"BA", true, &batch::makeBaDocument},
    {"SI", true, &batch::makeSiDocument},
    // The table documents: the worker protection category matrix and the detergent sheets'
    // medical data sheet by their text-command codes, and by name the regulatory status, the
    // labelling of contents, the ingredient datasheet (the medical one again) and the list of
    // ingredients.
    {"GU", true, &batch::makeEinstufungsmatrixDocument},
    {"MD", true, &batch::makeDetVoMedDocument},
    {"regulatory", true, &batch::makeRegulStatusDocument},
    {"labelling", true, &batch::makeDetVoKennzDocument},
    {"ingredientsheet", true, &batch::makeDetVoMedDocument},
    {"ingredients", true, &batch::makeDetVoVerzDocument},
    {"layouttest", false, &makeLayouttest},
    {"points", false, &makePointsDocument, true},
    {"EL", false, &makeDisposalList, true},
    {"TL", false, &makeTransportList, true},
    {"LL", false, &makeLaboratoryList, true},
    {"customs", false, &makeCustomsList, true},
    {"PL", false, &makeSubstanceList, true},
    {"FL", false, &makeRegisterList, true},
};

} // namespace

const DocumentEntry* findDocument(std::string_view name)
{
    for (const DocumentEntry& entry : kDocuments) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

std::string documentNames()
{
    std::string names;
    for (const DocumentEntry& entry : kDocuments) {
        if (!names.empty())
            names += ", ";
        names += entry.name;
    }
    return names;
}

} // namespace taviroprint
