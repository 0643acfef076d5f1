/*
 * Converts between paper names, millimetres and points using CUPS's PWG media tables. PrintPaper
 * sizes are in points while the tables hold hundredths of a millimetre, so sizeOf and paperOfSize
 * rescale in opposite directions. Name lookups try PWG, then legacy, then PPD names, using only
 * the part before any comma.
 */
#include "platform/print/PrintPaper.h"

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

// PWG sizes are in hundredths of a millimetre.
constexpr double kPwgUnitsPerMm = 100.0;
// 72 points per inch over 25.4 mm per inch, about 2.835 points per millimetre.
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kSameSizeMm = 1.0;

// A4 in the table, 21000 x 29700, gives about 595.28 x 841.89 points.
PrintPageSize sizeOf(const pwg_media_t& media)
{
    return {media.width / kPwgUnitsPerMm * kPointsPerMm,
            media.length / kPwgUnitsPerMm * kPointsPerMm};
}

// The options that name a job's paper, in the order the user's choice is read.
constexpr std::string_view kPaperOptions[] = {"media", "PageSize", "PageRegion"};

// Rounds to the nearest millimetre: Letter's 612 points wide is 215.9 mm, shown as 216.
int wholeMm(double points)
{
    return static_cast<int>(std::lround(points / kPointsPerMm));
}

} // namespace

PrintPaper paperOfSize(double widthMm, double heightMm)
{
    // 210 mm becomes 21000 PWG units; rounding keeps fractional millimetres from truncating.
    const int width = static_cast<int>(std::lround(widthMm * kPwgUnitsPerMm));
    const int length = static_cast<int>(std::lround(heightMm * kPwgUnitsPerMm));
    const PrintPageSize size{widthMm * kPointsPerMm, heightMm * kPointsPerMm};
    // pwgMediaForSize makes up a "custom_..." name for a size it does not list.
    const pwg_media_t* media = pwgMediaForSize(width, length);
    // Without a table entry the name is built from the PWG units, so 100 x 150 mm gives
    // "custom_10000x15000".
    if (media == nullptr || media->pwg == nullptr)
        return {"custom_" + std::to_string(width) + "x" + std::to_string(length), size};
    return {media->pwg, size};
}

std::optional<PrintPaper> paperNamed(std::string_view media)
{
    // "A4,Tray1" is looked up as "A4", while the returned paper keeps the full "A4,Tray1".
    const std::string name(media.substr(0, media.find(',')));
    const pwg_media_t* found = pwgMediaForPWG(name.c_str());
    if (!found)
        found = pwgMediaForLegacy(name.c_str());
    if (!found)
        found = pwgMediaForPPD(name.c_str());
    // Entries without a positive size count as unknown, so a found paper always has a usable page
    // size.
    if (!found || found->width <= 0 || found->length <= 0)
        return std::nullopt;
    return PrintPaper{std::string(media), sizeOf(*found)};
}

bool sameSize(const PrintPageSize& a, const PrintPageSize& b)
{
    const double tolerance = kSameSizeMm * kPointsPerMm;
    // Each dimension is compared on its own with no swap, so a portrait and a landscape size
    // differ.
    return std::abs(a.width - b.width) <= tolerance && std::abs(a.height - b.height) <= tolerance;
}

std::optional<std::string> chosenPaper(const Printer& printer)
{
    // The first option set wins even when its value names no known paper; the caller then falls
    // back to other sources.
    for (const std::string_view option : kPaperOptions) {
        if (std::optional<std::string> value = printer.option(option))
            return value;
    }
    return std::nullopt;
}

bool isPaperOption(std::string_view option)
{
    return std::find(std::begin(kPaperOptions), std::end(kPaperOptions), option) !=
           std::end(kPaperOptions);
}

std::string paperText(const PrintPaper& paper)
{
    const std::string mm = std::to_string(wholeMm(paper.size.width)) + " x " +
                           std::to_string(wholeMm(paper.size.height)) + " mm";
    // Uses the same lookup order as paperNamed; the PPD name serves as the common name, and
    // without one only the millimetres are given.
    const std::string name = paper.name.substr(0, paper.name.find(','));
    const pwg_media_t* found = pwgMediaForPWG(name.c_str());
    if (!found)
        found = pwgMediaForLegacy(name.c_str());
    if (!found)
        found = pwgMediaForPPD(name.c_str());
    if (found != nullptr && found->ppd != nullptr)
        return std::string(found->ppd) + " (" + mm + ")";
    return mm;
}

} // namespace platform
