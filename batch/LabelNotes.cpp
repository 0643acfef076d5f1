#include "batch/LabelNotes.h"

#include "batch/SheetFormat.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/LabelRegime.h"
#include "documents/labels/TOutputInstructionsEtikett.h"

#include <cstdio>

namespace batch {

namespace {

std::string millimetres(double mm)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", mm);
    return text;
}

std::string noteText(const documents::LabelNote& note)
{
    using enum documents::LabelNote::Kind;
    switch (note.kind) {
    case SizeNotGiven: {
        // Under the CLP family the class's x-height binds; elsewhere it is tried where it fits.
        const std::string wie =
            !note.regime.empty()
                ? std::string(note.pictogramsOfClass ? ", pictograms of that class" : "")
                : std::string(" where that fits");
        return "no package size is given: the label is laid out for " + std::string(note.klasse) +
               ", as far as its size allows (text x-height " + millimetres(note.classXHeightMm) +
               " mm" + wie + "); give the package size (" +
               std::string(documents::kGivePackageSize) + ")";
    }
    case TextBelowClass:
        return "the label's text has an x-height of " + millimetres(note.printedXHeightMm) +
               " mm, below the " + millimetres(note.classXHeightMm) + " mm of its class (" +
               std::string(note.klasse) +
               "), at which the label does not fit its sheet; its text may go down to " +
               millimetres(note.floorMm) + " mm, " + documents::legibilityFloorClause(note.locale) +
               "; " +
               (note.format ? "label sheet format " + formatNames({*note.format}) +
                                  " is the nearest that holds it at " +
                                  millimetres(note.classXHeightMm) + " mm"
                            : "no label sheet format holds it at " +
                                  millimetres(note.classXHeightMm) + " mm");
    case SheetFormatGaveWay:
        return "label sheet format " + formatNames({note.askedFormat}) +
               " of the settings cannot hold the label; it is written on " +
               formatNames({note.format.value_or(note.askedFormat)}) +
               ", the nearest format that can";
    }
    return {};
}

} // namespace

std::vector<documents::LabelNote> labelNotes(const layout::TOutputInstructions& document)
{
    const auto* label = dynamic_cast<const documents::TOutputInstructionsEtikett*>(&document);
    return label != nullptr ? label->notes() : std::vector<documents::LabelNote>();
}

std::string describe(const documents::LabelNote& note)
{
    return "product " + note.kennung + " (" + note.locale + "): " + noteText(note);
}

} // namespace batch
