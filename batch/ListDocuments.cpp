#include "batch/ListDocuments.h"

#include "core/TTaviroIniFile.h"
#include "documents/lists/TEntsorgungslisteOutput.h"
#include "documents/lists/TGefahrstoffkatasterOutput.h"
#include "documents/lists/TLaborlisteOutput.h"
#include "documents/lists/TSubstanzlisteOutput.h"
#include "documents/lists/TTransportlisteOutput.h"
#include "documents/lists/TZolllisteOutput.h"

namespace batch {

namespace {

template <class Liste>
core::Result<std::unique_ptr<layout::TOutputInstructions>> namesList(const DocumentRequest& request)
{
    auto list = std::make_unique<Liste>(request.settings, request.deliveryFolder);
    if (auto status = list->MyStammdatenKundenModule.TabellenAktivieren(true); !status)
        return core::Error{status.error()};
    list->SetListenSprachen(request.locales);
    return std::unique_ptr<layout::TOutputInstructions>(std::move(list));
}

} // namespace

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeDisposalList(const DocumentRequest& request)
{
    return namesList<documents::TEntsorgungslisteOutput>(request);
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeTransportList(const DocumentRequest& request)
{
    return namesList<documents::TTransportlisteOutput>(request);
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeLaboratoryList(const DocumentRequest& request)
{
    return namesList<documents::TLaborlisteOutput>(request);
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeCustomsList(const DocumentRequest& request)
{
    return namesList<documents::TZolllisteOutput>(request);
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSubstanceList(const DocumentRequest& request)
{
    auto list =
        std::make_unique<documents::TSubstanzlisteOutput>(request.settings, request.deliveryFolder);
    if (auto status = list->MyStammabfrageKundenModule->NeuBerechnen(); !status)
        return core::Error{status.error()};
    list->SetListenSprachen(request.locales);
    return std::unique_ptr<layout::TOutputInstructions>(std::move(list));
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeRegisterList(const DocumentRequest& request)
{
    const core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    const std::filesystem::path lokal = settings != nullptr
                                            ? std::filesystem::path(settings->FindDataset(
                                                  productdata::kAnweisungDatei))
                                            : request.deliveryFolder;
    auto list = std::make_unique<documents::TGefahrstoffkatasterOutput>(
        request.settings, request.deliveryFolder, lokal);
    if (auto status = list->MyStammdatenKundenModule.TabellenAktivieren(true); !status)
        return core::Error{status.error()};
    if (auto stock = list->MyPlaetzeModule.BestandTabelle(); !stock)
        return core::Error{stock.error()};
    if (!request.locales.empty())
        list->SetDruckLand(request.locales.front());
    return std::unique_ptr<layout::TOutputInstructions>(std::move(list));
}

} // namespace batch
