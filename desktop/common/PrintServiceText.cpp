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

// What became of a job the service has not printed, by the report's outcome.
struct OutcomePhrase {
    batch::JobReport::Outcome outcome;
    int phrase;
};
constexpr OutcomePhrase kOutcomePhrases[] = {
    // "The printer %s holds the job for %s in its queue; nothing of it has been printed. ..."
    {batch::JobReport::Outcome::Held, 758},
    // "The printer %s did not print the job for %s: the print service ended it ..."
    {batch::JobReport::Outcome::Failed, 67},
    // "The printer %s has not printed the job for %s yet: ... perhaps because the printer does
    // not answer. ..."
    {batch::JobReport::Outcome::NotYetPrinted, 68},
};

// A job's state in the screen language, where the service gives no reason of its own.
using Stage = platform::PrintJobState::Stage;
struct StagePhrase {
    Stage stage;
    int phrase; // 0: no words (a printed job)
};
constexpr StagePhrase kStagePhrases[] = {
    {Stage::Pending, 77},           // "the job waits for its turn"
    {Stage::Held, 74},              // "the print service holds the job"
    {Stage::Processing, 80},        // "the job is being sent to the printer"
    {Stage::ProcessingStopped, 74}, // "the print service holds the job"
    {Stage::Cancelled, 76},         // "the job was cancelled"
    {Stage::Aborted, 75},           // "the print service aborted the job"
    {Stage::Completed, 0},
};
constexpr int kPhraseDruckerAngehalten = 69; // "the printer is stopped"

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

std::string jobReasonText(const platform::PrintJobState& state)
{
    if (!state.message.empty())
        return state.message;
    // A job waiting in a stopped queue waits for the queue, not for its turn.
    if (state.stage == Stage::Pending && state.queueStopped)
        return screenPhraseUtf8(kPhraseDruckerAngehalten);
    for (const StagePhrase& entry : kStagePhrases) {
        if (entry.stage == state.stage)
            return entry.phrase != 0 ? screenPhraseUtf8(entry.phrase) : std::string();
    }
    return {};
}

std::string jobReportText(const batch::JobReport& report, const std::string& what)
{
    for (const OutcomePhrase& entry : kOutcomePhrases) {
        if (entry.outcome == report.outcome)
            return core::phraseFill(screenPhraseUtf8(entry.phrase), {report.printer, what}) +
                   bracketed(jobReasonText(report.state));
    }
    return report.account();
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

} // namespace desktop
