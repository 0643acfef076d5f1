#include "desktop/common/PrintServiceText.h"

#include "batch/BatchOutput.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "desktop/common/ScreenPhrase.h"

namespace desktop {

namespace {

using Reason = batch::OutputUnavailable::Reason;

// How a reason is worded: its phrase, whether the phrase names the printer, and whether the
// service's account follows in brackets (when it gives one).
struct ReasonPhrase {
    Reason reason;
    int phrase;
    bool namesPrinter;
    bool withDetail;
};
constexpr ReasonPhrase kReasonPhrases[] = {
    // "The print service CUPS cannot be reached. Please start it ... and print again."
    {Reason::NoPrintService, 1202, false, true},
    // "The print service does not offer the chosen printer, or no default printer is set. ..."
    {Reason::NoPrinter, 379, false, true},
    // "The print service no longer offers the printer %s. Please choose ... and print again."
    {Reason::PrinterGone, 1033, true, false},
    // "The printer %s does not accept any jobs at the moment. Please ask the administrator ..."
    {Reason::NotAccepting, 1035, true, true},
};

// "The printer %s holds the job of %s in its queue, so nothing of it has been printed. ..."
constexpr int kPhraseFestgehalten = 758;

// "The printer %s is stopped. Whatever is sent to it waits until it is resumed. Send it anyway?"
constexpr int kPhraseAngehalten = 1038;

// The print service's own account in brackets on a line of its own; nothing without one.
std::string bracketed(const std::string& detail)
{
    return detail.empty() ? std::string() : "\n(" + detail + ")";
}

} // namespace

std::string outputUnavailableText(const batch::OutputUnavailable& why)
{
    for (const ReasonPhrase& entry : kReasonPhrases) {
        if (entry.reason != why.reason)
            continue;
        const std::string text = entry.namesPrinter
                                     ? core::phraseFill(screenPhraseUtf8(entry.phrase), {why.printer})
                                     : screenPhraseUtf8(entry.phrase);
        return entry.withDetail ? text + bracketed(why.detail) : text;
    }
    return why.detail;
}

std::string jobHeldText(const batch::JobHeld& held, const std::string& product)
{
    return core::phraseFill(screenPhraseUtf8(kPhraseFestgehalten), {held.printer, product}) +
           bracketed(held.reason);
}

std::string printerStoppedQuestion(const batch::PrinterStopped& stopped)
{
    return core::phraseFill(screenPhraseUtf8(kPhraseAngehalten), {stopped.printer}) +
           bracketed(stopped.reason);
}

bool sendToStoppedPrinter(const batch::PrinterStopped& stopped, int helpContext)
{
    core::ILogging* logging = core::Logging().get();
    if (logging == nullptr)
        return true;
    // Enter sends nothing: what is sent waits in the queue.
    return logging->ModalerDialog(printerStoppedQuestion(stopped),
                                  core::TMsgDlgType::mtConfirmation,
                                  core::buttons({core::TMsgDlgBtn::mbYes, core::TMsgDlgBtn::mbNo}),
                                  helpContext, core::TMsgDlgBtn::mbNo) == core::modal::mrYes;
}

bool sendToPrinterIfStopped(const std::string& printer, const std::string& server,
                            int helpContext)
{
    const auto stopped = batch::printerStopped(printer, server);
    return !stopped || sendToStoppedPrinter(*stopped, helpContext);
}

} // namespace desktop
