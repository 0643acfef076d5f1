#include "batch/SheetFormat.h"

#include "batch/LabelNotes.h"

#include "layout/RDruckformat.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/TOutput.h"
#include "layout/TOutputInstructions.h"
#include "layout/TOutputInstructionsBlatt.h"
#include "platform/canvas/ImageSurface.h"

#include <algorithm>

namespace batch {

namespace {

int formatCount()
{
    return static_cast<int>(layout::PrintFormatTable().size());
}

// Lends the engine a canvas to measure with while it lives.
class MeasuringLoan {
public:
    MeasuringLoan(layout::TOutput& engine, platform::Canvas& canvas) : m_engine(engine)
    {
        m_engine.SetCanvas(&canvas);
    }
    ~MeasuringLoan() { m_engine.SetCanvas(nullptr); }
    MeasuringLoan(const MeasuringLoan&) = delete;
    MeasuringLoan& operator=(const MeasuringLoan&) = delete;

private:
    layout::TOutput& m_engine;
};

// Whether the label holds on the format: nothing when it does, the reason when it does not, an
// error when the layout fails for another reason.
core::Result<std::string> tryFormat(layout::TOutputInstructions& document,
                                    layout::TOutput& engine, int format)
{
    if (labelsPerSheet(format) > document.MaxSeitenProBlatt)
        return "sheet format " + std::to_string(format) + " holds " +
               std::to_string(labelsPerSheet(format)) +
               " labels per sheet, but the package volume class of the label allows at most " +
               std::to_string(document.MaxSeitenProBlatt);
    engine.SetDruckformatIndex(format);
    if (const core::Status status = engine.DoCalcLayoutNow(); !status) {
        if (!engine.SheetTooSmall())
            return core::Error{status.error()};
        return status.error();
    }
    return std::string();
}

bool textBelowClass(const documents::LabelNote& note)
{
    return note.kind == documents::LabelNote::Kind::TextBelowClass;
}

// The x-height of the text of the label as last laid out, where it went below its class.
std::optional<double> xHeightBelowClass(const layout::TOutputInstructions& document)
{
    const std::vector<documents::LabelNote> notes = labelNotes(document);
    const auto below = std::ranges::find_if(notes, textBelowClass);
    return below != notes.end() ? std::optional(below->printedXHeightMm) : std::nullopt;
}

// The notes of the label laid out on fit.format, which it stands on again afterwards; a text
// gone below its class names the nearest of the formats with fewer, larger labels that holds
// it at the class's size, or, where none does, the format of those and its own that gives the
// largest text, and that text's x-height.
core::Status noteFit(layout::TOutputInstructions& document, layout::TOutput& engine,
                     LabelSheetFit& fit, bool kept)
{
    if (kept && fit.gaveWay()) {
        documents::LabelNote note;
        note.kind = documents::LabelNote::Kind::SheetFormatGaveWay;
        if (const auto* blatt = dynamic_cast<const layout::TOutputInstructionsBlatt*>(&document)) {
            note.kennung = blatt->Kennung();
            note.locale = blatt->Land();
        }
        note.askedFormat = fit.asked;
        note.format = fit.format;
        fit.notes.push_back(std::move(note));
    }
    std::vector<documents::LabelNote> own = labelNotes(document);
    const auto below = std::ranges::find_if(own, textBelowClass);
    if (below != own.end()) {
        below->largestTextFormat = *fit.format;
        below->largestXHeightMm = below->printedXHeightMm;
        const std::vector<int> larger = formatsFrom(*fit.format);
        for (auto candidate = larger.begin() + 1; candidate != larger.end(); ++candidate) {
            auto reason = tryFormat(document, engine, *candidate);
            if (!reason)
                return core::Error{reason.error()};
            if (!reason->empty())
                continue;
            const std::optional<double> xHeight = xHeightBelowClass(document);
            if (!xHeight) {
                below->format = *candidate;
                below->largestTextFormat.reset();
                below->largestXHeightMm = 0.0;
                break;
            }
            if (*xHeight > below->largestXHeightMm + 1e-9) {
                below->largestTextFormat = *candidate;
                below->largestXHeightMm = *xHeight;
            }
        }
        if (auto again = tryFormat(document, engine, *fit.format); !again || !again->empty())
            return core::Error{again ? *again : again.error()};
    }
    fit.notes.insert(fit.notes.end(), own.begin(), own.end());
    return {};
}

} // namespace

int labelsPerSheet(int format)
{
    const layout::RDruckformat& row = layout::PrintFormatTable()[static_cast<std::size_t>(format)];
    return row.spalten * row.zeilen;
}

std::vector<int> formatsFrom(int format)
{
    std::vector<int> larger;
    for (int i = 0; i < formatCount(); ++i) {
        if (labelsPerSheet(i) < labelsPerSheet(format))
            larger.push_back(i);
    }
    std::stable_sort(larger.begin(), larger.end(),
                     [](int a, int b) { return labelsPerSheet(a) > labelsPerSheet(b); });
    larger.insert(larger.begin(), format);
    return larger;
}

core::Result<LabelSheetFit> fitLabelSheet(layout::TOutputInstructions& document,
                                          layout::TOutput& engine, int format, bool kept)
{
    auto surface = platform::ImageSurface::create(
        {{1, 1}, layout::kPdfLayoutDpi, layout::kPdfLayoutDpi, 0xFFFFFF});
    if (!surface)
        return core::Error{surface.error()};
    const MeasuringLoan loan(engine, (*surface)->canvas());
    LabelSheetFit fit;
    fit.asked = format;
    if (!kept) {
        auto reason = tryFormat(document, engine, format);
        if (!reason)
            return core::Error{reason.error()};
        if (reason->empty()) {
            fit.format = format;
            if (auto noted = noteFit(document, engine, fit, kept); !noted)
                return core::Error{noted.error()};
            return fit;
        }
        fit.reason = std::move(*reason);
        // The way out a refusal offers is a format with fewer, larger labels.
        for (int i = 0; i < formatCount(); ++i) {
            if (labelsPerSheet(i) >= labelsPerSheet(format))
                continue;
            auto other = tryFormat(document, engine, i);
            if (!other)
                return core::Error{other.error()};
            if (other->empty())
                fit.holding.push_back(i);
        }
        engine.SetDruckformatIndex(format);
        return fit;
    }
    std::string last;
    for (const int candidate : formatsFrom(format)) {
        auto reason = tryFormat(document, engine, candidate);
        if (!reason)
            return core::Error{reason.error()};
        if (reason->empty()) {
            fit.format = candidate;
            if (auto noted = noteFit(document, engine, fit, kept); !noted)
                return core::Error{noted.error()};
            return fit;
        }
        if (candidate == format)
            fit.reason = *reason;
        last = std::move(*reason);
    }
    engine.SetDruckformatIndex(format);
    return core::Error{std::move(last)};
}

std::string formatNames(const std::vector<int>& formats)
{
    std::string names;
    for (const int format : formats) {
        const layout::RDruckformat& row =
            layout::PrintFormatTable()[static_cast<std::size_t>(format)];
        names += (names.empty() ? "" : ", ") + std::to_string(format) + " (" +
                 std::string(row.name) + ", " + layout::druckformatText(row) + ")";
    }
    return names;
}

} // namespace batch
