#include "desktop/common/RefusalText.h"

#include "batch/DocumentCatalogue.h"
#include "batch/Refusal.h"
#include "core/PhraseFill.h"
#include "desktop/common/ScreenPhrase.h"

#include <string_view>

namespace desktop {

namespace {

constexpr int kPhraseNotReleased = 949;
constexpr int kPhraseNotADetergent = 950;
constexpr int kPhraseNotAGas = 951;
constexpr int kPhraseNotInCylinders = 952;
constexpr int kPhraseNoOwnData = 1042;
constexpr int kPhraseNoPackageSize = 1043;
// The way to a label's package size: the options of its preview, the label's sheet, the field.
constexpr int kPhraseOptions = 202;
constexpr int kPhraseLabel = 535;
constexpr int kPhrasePackageSize = 102;

// A caption as a text names it: without its keyboard accelerator ("&Optionen", "オプション(&O)")
// and without the colon of a field label ("Gebindegröße:").
std::string plainCaption(std::string caption)
{
    if (const auto open = caption.find("(&"); open != std::string::npos) {
        const auto close = caption.find(')', open);
        caption.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    std::erase(caption, '&');
    for (std::string_view end : {":", "\xEF\xBC\x9A" /* full-width colon */, " "}) {
        while (caption.ends_with(end))
            caption.erase(caption.size() - end.size());
    }
    return caption;
}

// The document as the desktop's menus name it: its kind's caption; its code for a kind
// without one.
std::string documentCaption(std::string_view code)
{
    const batch::DocumentKind* kind = batch::findDocumentKind(code);
    if (kind == nullptr || kind->phrase == 0)
        return std::string(code);
    const std::string caption = plainCaption(screenPhraseUtf8(kind->phrase));
    return caption.empty() ? std::string(code) : caption;
}

std::string reasonText(const batch::Refusal& r)
{
    using enum batch::Refusal::Reason;
    switch (r.reason) {
    case NotReleased:
        return core::screenMessage(kPhraseNotReleased, {r.field, r.value});
    case NotADetergent:
        return core::screenMessage(kPhraseNotADetergent);
    case NotAGas:
        return core::screenMessage(kPhraseNotAGas,
                                   {r.value.empty() ? std::string_view("\u2013") : r.value});
    case NotInCylinders:
        return core::screenMessage(kPhraseNotInCylinders, {r.value});
    case NoOwnData:
        return core::screenMessage(kPhraseNoOwnData, {r.field});
    case NoPackageSize:
        return core::screenMessage(kPhraseNoPackageSize, {packageSizeWay()});
    }
    return {};
}

} // namespace

std::string packageSizeWay()
{
    return plainCaption(screenPhraseUtf8(kPhraseOptions)) + " \u203A " +
           plainCaption(screenPhraseUtf8(kPhraseLabel)) + " \u203A " +
           plainCaption(screenPhraseUtf8(kPhrasePackageSize));
}

std::string refusalText(const batch::Refusal& refusal)
{
    return documentCaption(refusal.document) + " \u2013 " + refusal.kennung + " (" +
           refusal.locale + "): " + reasonText(refusal);
}

} // namespace desktop
