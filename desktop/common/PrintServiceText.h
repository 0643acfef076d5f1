#pragma once

#include <string>

namespace batch {
struct JobHeld;
struct OutputUnavailable;
struct PrinterStopped;
} // namespace batch

namespace desktop {

// Why nothing can be printed at all, worded for the desktop's user in the screen language, with
// what to do: the print service cannot be reached (start it) or offers no default printer
// (choose a printer); the printer chosen is no longer offered (choose another), or its queue
// refuses jobs (have it accept jobs again or choose another), both naming the printer. The
// service's own account (for a refusal its reason) follows in brackets where it gives one. The
// preview's Print and the batch window say it alike.
std::string outputUnavailableText(const batch::OutputUnavailable& why);

// A job the print service holds, in the screen language: the printer holds the job of `product`
// in its queue and nothing of it is printed until the printer is resumed or mended (ask the
// administrator), with the service's reason in brackets.
std::string jobHeldText(const batch::JobHeld& held, const std::string& product);

// The question before anything is sent to a stopped printer, in the screen language: it names
// the printer, asks whether to send anyway (the jobs wait until the printer is resumed) and
// gives the service's reason in brackets.
std::string printerStoppedQuestion(const batch::PrinterStopped& stopped);

// Asks before anything is sent to the stopped printer whether to send all the same; No is the
// answer Enter gives. True when the user sends anyway, or no logging is installed to ask through.
bool sendToStoppedPrinter(const batch::PrinterStopped& stopped, int helpContext);

// Asks before anything is sent to `printer` of `server` (empty: the default printer; the
// user's service) when its queue is stopped; true when it is not stopped or the user sends
// anyway.
bool sendToPrinterIfStopped(const std::string& printer, const std::string& server,
                            int helpContext);

} // namespace desktop
