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
        // A regime's minimum x-height binds; the size the program aims at is tried where it fits.
        const std::string wie = std::string(note.xHeightOfRegime ? "" : " where that fits") +
                                (note.pictogramsOfClass ? ", pictograms of that class" : "");
        return "no package size is given: the label is laid out for " + std::string(note.klasse) +
               ", as far as its size allows (text x-height " + millimetres(note.classXHeightMm) +
               " mm" + wie + "); give the package size (" +
               std::string(documents::kGivePackageSize) + ")";
    }
    case TextBelowClass: {
        const std::string klasse = millimetres(note.classXHeightMm) + " mm";
        std::string wohin = note.format ? "label sheet format " + formatNames({*note.format}) +
                                              " is the nearest that holds it at " + klasse
                                        : "no label sheet format holds it at " + klasse;
        if (note.largestTextFormat)
            wohin += "; label sheet format " + formatNames({*note.largestTextFormat}) +
                     " gives it the largest text, " + millimetres(note.largestXHeightMm) + " mm";
        return "the label's text has an x-height of " + millimetres(note.printedXHeightMm) +
               " mm, below the " + klasse + " the program aims at for " +
               std::string(note.klasse) + " (after " + std::string(documents::kClpClassesSource) +
               "), at which the label does not fit its sheet; its text may go down to " +
               millimetres(note.floorMm) + " mm, " + documents::legibilityFloorClause(note.locale) +
               "; " + wohin;
    }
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
