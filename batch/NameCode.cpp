#include "batch/NameCode.h"

#include "batch/BatchRun.h"
#include "core/ControlCharacters.h"
#include "core/FileNameParts.h"
#include "core/StringHelpers.h"
#include "layout/DocumentSettings.h"
#include "productdata/TPlaetzeModule.h"
#include "productdata/TStammdatenKundenModule.h"

#include <algorithm>
#include <array>

namespace batch {

namespace {

// How the note speaks of each kind of entry: what it is, what carries its code and where.
struct NameCodeWords {
    NameCodeOf of;
    std::string_view kind;
    std::string_view documents;
    std::string_view where;
};

constexpr std::array kNameCodeWords = {
    NameCodeWords{NameCodeOf::Place, "place", "its operating instructions", "after the place"},
    NameCodeWords{NameCodeOf::Product, "product", "its documents", "at the end of their names"},
};

const NameCodeWords& wordsOf(NameCodeOf of)
{
    return *std::find_if(kNameCodeWords.begin(), kNameCodeWords.end(),
                         [of](const NameCodeWords& words) { return words.of == of; });
}

} // namespace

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

std::string quotedEntry(std::string_view entry)
{
    return "\"" + core::escapeControlCharacters(entry) + "\"";
}

std::string quotedMeeting(const NameCode& coded)
{
    core::StringArray meeting;
    for (const std::string& other : coded.meeting)
        meeting.push_back(quotedEntry(other));
    return core::StringArrayVerbinden(meeting, ", ", true);
}

std::string describe(NameCodeOf of, std::string_view entry, const NameCode& coded)
{
    const NameCodeWords& words = wordsOf(of);
    return std::string(words.kind) + " " + quotedEntry(entry) + " gives the same file name as " +
           std::string(words.kind) + (coded.meeting.size() == 1 ? " " : "s ") +
           quotedMeeting(coded) + ": " + std::string(words.documents) + " carry the code " +
           coded.code + " " + std::string(words.where) +
           ", and files written before under its name without the code are left beside them, "
           "not updated";
}

ProductNameCodes::ProductNameCodes(const productdata::TStammdatenKundenModule& delivery,
                                   core::IniSettings* settings)
    : m_delivery(delivery),
      m_settings(settings)
{
}

std::optional<NameCode> ProductNameCodes::noted(const ProductResult& result)
{
    const std::string& kennung = result.produkt.Kennung;
    if (result.files.empty() || m_noted.contains(kennung))
        return std::nullopt;
    auto coded = productNameCode(m_delivery, kennung, m_settings);
    if (!coded || std::none_of(result.files.begin(), result.files.end(), [&](const auto& file) {
            return file.filename().string().find(coded->code) != std::string::npos;
        }))
        return std::nullopt;
    m_noted.insert(kennung);
    return coded;
}

} // namespace batch
