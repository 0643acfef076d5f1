#include "batch/NameCode.h"

#include "core/FileNameParts.h"
#include "layout/DocumentSettings.h"
#include "productdata/TPlaetzeModule.h"
#include "productdata/TStammdatenKundenModule.h"

#include <set>

namespace batch {

core::Result<std::optional<NameCode>>
placeNameCode(productdata::TPlaetzeModule& places, const std::string& place,
              const std::vector<TProduktDruckInfo>& products,
              const productdata::TStammdatenKundenModule& delivery, core::IniSettings* settings)
{
    auto list = places.PlatzlisteFuellen();
    if (!list)
        return core::Error{list.error()};
    const core::FileNameParts parts(*list);
    const std::string mode = core::readText(settings, layout::setting::PDFNameSimplify);
    // Where the place stands in each product's name, as the operating instructions put it.
    const core::FileNameParts* ids = delivery.productIdsInFileNames();
    std::set<core::EntryAt> positions;
    for (const TProduktDruckInfo& product : products)
        positions.insert(ids != nullptr && ids->codeOf(mode, product.Kennung)
                             ? core::EntryAt::Inside
                             : core::EntryAt::End);
    std::set<std::string> meeting;
    for (const core::EntryAt at : positions) {
        for (std::string& other : parts.meeting(mode, place, at))
            meeting.insert(std::move(other));
    }
    if (meeting.empty())
        return std::optional<NameCode>();
    return std::optional(NameCode{core::fileNameCode(place), {meeting.begin(), meeting.end()}});
}

std::optional<NameCode> productNameCode(const productdata::TStammdatenKundenModule& delivery,
                                        const std::string& kennung, core::IniSettings* settings)
{
    const core::FileNameParts* ids = delivery.productIdsInFileNames();
    if (ids == nullptr)
        return std::nullopt;
    const std::string mode = core::readText(settings, layout::setting::PDFNameSimplify);
    core::StringArray meeting = ids->meeting(mode, kennung);
    if (meeting.empty())
        return std::nullopt;
    return NameCode{core::fileNameCode(kennung), std::move(meeting)};
}

} // namespace batch
