#include "desktop/common/LabelNoteText.h"

#include "batch/SheetFormat.h"
#include "core/ILocaleRes.h"
#include "core/PhraseFill.h"
#include "desktop/common/RefusalText.h"
#include "documents/labels/LabelNote.h"

#include <cstdio>

namespace desktop {

namespace {

// "No package size is given: the label is laid out for packages up to %s (text x-height %s
// mm%s) ... under %s."
constexpr int kPhraseSizeNotGiven = 1009;
// ", pictograms of that class": where the class also sizes the pictograms.
constexpr int kPhrasePictogramsOfClass = 29;
// "The label's text has an x-height of %s mm, below the %s mm the program aims at for this
// package size (...) ... The nearest format that holds it at that size: %s"
constexpr int kPhraseTextBelowClass = 716;
// "none; %s gives the largest text, %s mm": the nearest format where none holds it.
constexpr int kPhraseLargestText = 99;
// "The label does not fit sheet format %s; the preview shows it on %s, ..."
constexpr int kPhraseFormatGaveWay = 1064;

// A number as the screen writes it, with the decimal sign of the screen language.
std::string screenNumber(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    std::string written = text;
    const core::ILocaleRes* screen = core::LocaleRes().get();
    if (const auto point = written.find('.'); point != std::string::npos && screen != nullptr)
        written.replace(point, 1, screen->GetDecimalSeparator(screen->GetLocale()));
    return written;
}

} // namespace

std::string labelNoteText(const documents::LabelNote& note)
{
    using enum documents::LabelNote::Kind;
    switch (note.kind) {
    case SizeNotGiven:
        return core::screenMessage(
            kPhraseSizeNotGiven,
            {screenNumber("%g", note.classLitres) + " l", screenNumber("%.1f", note.classXHeightMm),
             note.pictogramsOfClass ? core::screenMessage(kPhrasePictogramsOfClass) : "",
             packageSizeWay()});
    case TextBelowClass: {
        std::string where = "\u2013";
        if (note.format)
            where = batch::formatNames({*note.format});
        else if (note.largestTextFormat)
            where = core::screenMessage(kPhraseLargestText,
                                        {batch::formatNames({*note.largestTextFormat}),
                                         screenNumber("%.1f", note.largestXHeightMm)});
        return core::screenMessage(kPhraseTextBelowClass,
                                   {screenNumber("%.1f", note.printedXHeightMm),
                                    screenNumber("%.1f", note.classXHeightMm),
                                    where.empty() ? std::string("\u2013") : where});
    }
    case SheetFormatGaveWay:
        return core::screenMessage(kPhraseFormatGaveWay,
                                   {batch::formatNames({note.askedFormat}),
                                    batch::formatNames({note.format.value_or(note.askedFormat)})});
    }
    return {};
}

} // namespace desktop
