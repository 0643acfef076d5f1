/*
 * Finds the paper a queue prints on by asking the print service about the destination: first the
 * media name the user chose, then the queue's media-default. Each name is looked up in the common
 * paper tables (paperNamed) and, failing that, in the queue's own media list. That list gives
 * sizes in hundredths of a millimetre, which are turned into points. Each CUPS object is held by a
 * unique_ptr with its CUPS free function, so every early return releases what was obtained. Any
 * failure along the way gives nothing rather than an error.
 */
#include "platform/print/internal/QueuePaper.h"

#include "platform/print/PrintPaper.h"
#include "platform/print/internal/CupsConnection.h"

#include <memory>

namespace platform {

namespace {

struct FreeDest {
    void operator()(cups_dest_t* dest) const noexcept { cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    void operator()(cups_dinfo_t* info) const noexcept { cupsFreeDestInfo(info); }
};

// PWG units are hundredths of a millimetre, 2540 to the inch; A4's 21000 x 29700 becomes 595.3 x
// 841.9 points.
constexpr double kPointsPerPwgUnit = 72.0 / 2540.0;

// The paper `media` names, by the common tables or else by the queue's own list of sizes.
std::optional<PrintPaper> paperOf(http_t* http, cups_dest_t* dest, cups_dinfo_t* info,
                                  const std::string& media)
{
    // A name the tables know is not looked up at the queue.
    if (std::optional<PrintPaper> known = paperNamed(media))
        return known;
    cups_size_t size{};
    // A name the queue lacks, or an entry without a positive width and length, gives nothing.
    if (cupsGetDestMediaByName(http, dest, info, media.c_str(), CUPS_MEDIA_FLAGS_DEFAULT, &size) ==
            0 ||
        size.width <= 0 || size.length <= 0)
        return std::nullopt;
    return PrintPaper{media, {size.width * kPointsPerPwgUnit, size.length * kPointsPerPwgUnit}};
}

} // namespace

std::optional<PrintPaper> queuePaper(const std::string& server, const Printer& printer)
{
    auto http = connectToPrintService(server);
    if (!http)
        return std::nullopt;
    std::unique_ptr<cups_dest_t, FreeDest> dest(
        cupsGetNamedDest(http->get(), printer.name.c_str(),
                         printer.instance.empty() ? nullptr : printer.instance.c_str()));
    if (!dest)
        return std::nullopt;
    std::unique_ptr<cups_dinfo_t, FreeDestInfo> info(cupsCopyDestInfo(http->get(), dest.get()));
    if (!info)
        return std::nullopt;
    // A chosen paper known neither to the tables nor to the queue falls through to the queue's
    // default.
    if (const std::optional<std::string> chosen = chosenPaper(printer)) {
        if (std::optional<PrintPaper> paper = paperOf(http->get(), dest.get(), info.get(), *chosen))
            return paper;
    }
    // Not cupsGetDestMediaDefault: without a media option it ignores the queue's media-default
    // and guesses Letter or A4.
    ipp_attribute_t* queueDefault =
        cupsFindDestDefault(http->get(), dest.get(), info.get(), "media");
    // Only the attribute's first value is used.
    const char* name = queueDefault ? ippGetString(queueDefault, 0, nullptr) : nullptr;
    if (name == nullptr)
        return std::nullopt;
    return paperOf(http->get(), dest.get(), info.get(), name);
}

} // namespace platform
