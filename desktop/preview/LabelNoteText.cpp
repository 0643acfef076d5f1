#include "desktop/preview/LabelNoteText.h"

#include "batch/SheetFormat.h"
#include "core/ILocaleRes.h"
#include "core/PhraseFill.h"
#include "desktop/common/RefusalText.h"
#include "documents/labels/LabelNote.h"

#include <cstdio>

namespace desktop {

namespace {

// "No package size is given: the label is laid out for packages up to %s (...) ... under %s."
constexpr int kPhraseSizeNotGiven = 1009;
// "The label's text has an x-height of %s mm, below the %s mm of its package class: ..."; the
// words of a screen language that has not yet the three below.
constexpr int kPhraseTextBelowClass = 716;
// "The label's text has an x-height of %s mm, below the %s mm the program aims at for this
// package size (after the package classes of the EU's CLP): ... %s"
constexpr int kPhraseTextBelowAim = 99;
// "The nearest format that holds it at that size: %s"
constexpr int kPhraseNearestFormat = 100;
// "No sheet format holds it at that size; %s gives the largest text, %s mm."
constexpr int kPhraseLargestText = 101;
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
        return core::screenMessage(kPhraseSizeNotGiven,
                                   {screenNumber("%g", note.classLitres) + " l",
                                    screenNumber("%.1f", note.classXHeightMm), packageSizeWay()});
    case TextBelowClass: {
        const std::string printed = screenNumber("%.1f", note.printedXHeightMm);
        const std::string aim = screenNumber("%.1f", note.classXHeightMm);
        if (core::screenMessage(kPhraseNearestFormat, {"-"}).empty())
            return core::screenMessage(
                kPhraseTextBelowClass,
                {printed, aim,
                 note.format ? batch::formatNames({*note.format}) : std::string("\u2013")});
        const std::string where =
            note.format ? core::screenMessage(kPhraseNearestFormat,
                                              {batch::formatNames({*note.format})})
            : note.largestTextFormat
                ? core::screenMessage(kPhraseLargestText,
                                      {batch::formatNames({*note.largestTextFormat}),
                                       screenNumber("%.1f", note.largestXHeightMm)})
                : std::string();
        return core::screenMessage(kPhraseTextBelowAim, {printed, aim, where});
    }
    case SheetFormatGaveWay:
        return core::screenMessage(kPhraseFormatGaveWay,
                                   {batch::formatNames({note.askedFormat}),
                                    batch::formatNames({note.format.value_or(note.askedFormat)})});
    }
    return {};
}

} // namespace desktop
