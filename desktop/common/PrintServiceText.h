#pragma once

#include <string>

namespace batch {
struct JobReport;
struct OutputUnavailable;
struct PrinterStopped;
} // namespace batch

namespace platform {
struct PrintJobState;
}

namespace desktop {

// Why nothing can be printed at all, worded for the desktop's user in the screen language, with
// what to do: the print service cannot be reached (start it) or offers no default printer
// (choose a printer); the printer chosen is no longer offered (choose another), or its queue
// refuses jobs (have it accept jobs again or choose another), both naming the printer. The
// service's own account (for a refusal its reason) follows in brackets where it gives one. The
// preview's Print and the batch window say it alike.
std::string outputUnavailableText(const batch::OutputUnavailable& why);

// What the print service did with a job it has not printed, in the screen language, naming the
// printer and `what` was sent (a product, a document): it holds the job in its queue and nothing
// of it is printed until the printer is resumed or mended (ask the administrator); it ended the
// job unprinted (print again); or it has not printed it yet, perhaps as the printer does not
// answer (check that it is on). The service's reason follows in brackets.
std::string jobReportText(const batch::JobReport& report, const std::string& what);

// The service's reason for a job's state: its own words where it gives them, else the state
// worded in the screen language ("the printer is stopped"); empty for a printed job.
std::string jobReasonText(const platform::PrintJobState& state);

// The question before anything is sent to a stopped printer, in the screen language: it names
// the printer, asks whether to send anyway (the jobs wait until the printer is resumed) and
// gives the service's reason in brackets.
std::string printerStoppedQuestion(const batch::PrinterStopped& stopped);

// Asks before anything is sent to the stopped printer whether to send all the same; No is the
// answer Enter gives. True when the user sends anyway, or no logging is installed to ask through.
bool sendToStoppedPrinter(const batch::PrinterStopped& stopped, int helpContext);

} // namespace desktop
