#include "desktop/common/PrintServiceText.h"

#include "batch/BatchOutput.h"
#include "desktop/common/ScreenPhrase.h"

namespace desktop {

namespace {

struct ReasonPhrase {
    batch::OutputUnavailable::Reason reason;
    int phrase;
};
constexpr ReasonPhrase kReasonPhrases[] = {
    // "The print service CUPS cannot be reached. Please start it ... and print again."
    {batch::OutputUnavailable::Reason::NoPrintService, 1202},
    // "The print service does not offer the chosen printer, or no default printer is set. ..."
    {batch::OutputUnavailable::Reason::NoPrinter, 379},
};

} // namespace

std::string outputUnavailableText(const batch::OutputUnavailable& why)
{
    for (const ReasonPhrase& entry : kReasonPhrases) {
        if (entry.reason == why.reason)
            return screenPhraseUtf8(entry.phrase) + "\n(" + why.detail + ")";
    }
    return why.detail;
}

} // namespace desktop
