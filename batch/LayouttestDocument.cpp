#include "batch/LayouttestDocument.h"

#include "layout/TOutputLayouttest.h"

namespace batch {

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeLayouttestDocument(const DocumentRequest& request)
{
    if (request.locales.size() > 1)
        return core::Error{"layouttest: the page holds one print locale, not " +
                           std::to_string(request.locales.size())};
    auto page = std::make_unique<layout::TOutputLayouttest>(request.settings);
    if (!request.locales.empty())
        page->SetDruckLand(request.locales.front());
    return std::unique_ptr<layout::TOutputInstructions>(std::move(page));
}

} // namespace batch
