/*
 * Reads a print job's state from a CUPS service over IPP and interprets it. readJobState sends one
 * Get-Job-Attributes request for the job's state, reasons, printer URI and printer-state message,
 * and maps the state onto Stage through kStages. When the printer URI yields a queue name, it also
 * reads that queue's state to learn whether the queue is stopped and to prefer the queue's
 * message. settledJobState repeats readJobState every 50 ms until the state is settled, a read
 * fails or the bound has passed. held, settled and account only interpret the fields filled in
 * here.
 */
#include "platform/print/PrintJobState.h"

#include "platform/print/PrinterQueue.h"
#include "platform/print/internal/CupsConnection.h"

#include <cups/cups.h>

#include <iterator>
#include <thread>

namespace platform {

namespace {

using Stage = PrintJobState::Stage;

struct StageOfState {
    ipp_jstate_t state;
    Stage stage;
};
// Each IPP job state and each Stage appears once, so the table maps both ways; ippStateOf and
// readJobState both scan it linearly.
constexpr StageOfState kStages[] = {
    {IPP_JSTATE_PENDING, Stage::Pending},
    {IPP_JSTATE_HELD, Stage::Held},
    {IPP_JSTATE_PROCESSING, Stage::Processing},
    {IPP_JSTATE_STOPPED, Stage::ProcessingStopped},
    {IPP_JSTATE_CANCELED, Stage::Cancelled},
    {IPP_JSTATE_ABORTED, Stage::Aborted},
    {IPP_JSTATE_COMPLETED, Stage::Completed},
};

constexpr const char* kJobAttributes[] = {"job-state", "job-state-reasons", "job-printer-uri",
                                          "job-printer-state-message"};

// How often a job's state is read while it is not yet settled.
constexpr auto kPollInterval = std::chrono::milliseconds(50);

// The IPP enum that account() names a stage by; the pending fallback is reached only for a Stage
// value missing from the table.
ipp_jstate_t ippStateOf(Stage stage)
{
    for (const StageOfState& entry : kStages) {
        if (entry.stage == stage)
            return entry.state;
    }
    return IPP_JSTATE_PENDING;
}

// Empty when the attribute is absent, carries another tag or has no string value, so callers need
// no null checks.
std::string textOf(ipp_t* response, const char* name, ipp_tag_t tag)
{
    ipp_attribute_t* a = ippFindAttribute(response, name, tag);
    const char* text = a != nullptr ? ippGetString(a, 0, nullptr) : nullptr;
    return text != nullptr ? std::string(text) : std::string();
}

// The queue name of a printer URI, "ipp://localhost/printers/laser" -> "laser".
std::string queueOfUri(const std::string& uri)
{
    char scheme[32];
    char user[256];
    char host[256];
    char resource[1024];
    int port = 0;
    // A URI that httpSeparateURI cannot parse gives an empty queue name, which readJobState takes
    // as no queue to read.
    if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.c_str(), scheme, sizeof scheme, user,
                        sizeof user, host, sizeof host, &port, resource,
                        sizeof resource) < HTTP_URI_STATUS_OK)
        return {};
    const std::string path(resource);
    const std::string prefix = "/printers/";
    // A resource outside /printers/, such as a class under "/classes/", also gives an empty name.
    return path.starts_with(prefix) ? path.substr(prefix.size()) : std::string();
}

} // namespace

bool PrintJobState::held() const
{
    // A pending job in a stopped queue counts as held because it cannot start until the queue is
    // resumed.
    return stage == Stage::Held || stage == Stage::ProcessingStopped ||
           (stage == Stage::Pending && queueStopped);
}

bool PrintJobState::settled() const
{
    // Only Processing, and Pending in a running queue, are unsettled.
    return held() || stage == Stage::Cancelled || stage == Stage::Aborted ||
           stage == Stage::Completed;
}

std::string PrintJobState::account() const
{
    // A message from the service wins over any keywords.
    if (!message.empty())
        return message;
    // A pending job in a stopped queue is described by the printer state ("stopped"), which says
    // more than "pending".
    if (stage == Stage::Pending && queueStopped)
        return ippEnumString("printer-state", IPP_PSTATE_STOPPED);
    std::string text = ippEnumString("job-state", ippStateOf(stage));
    // The keyword "none" is skipped: Processing with reasons {"none"} gives "processing", with
    // {"job-printing"} gives "processing, job-printing".
    for (const std::string& reason : reasons) {
        if (reason != "none")
            text += ", " + reason;
    }
    return text;
}

Result<PrintJobState> readJobState(const std::string& server, int job)
{
    auto http = connectToPrintService(server);
    if (!http)
        return Error{http.error()};
    // The URI always names localhost; which server is asked is decided by the connection from
    // connectToPrintService.
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kJobAttributes)), nullptr, kJobAttributes);
    // cupsDoRequest frees the request.
    const IppMessage response(cupsDoRequest(http->get(), request, "/"));
    // Statuses above IPP_STATUS_OK_EVENTS_COMPLETE are errors; every successful-ok status passes.
    if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        return Error{"print service " + printServiceName(server) + ": cannot read the state of job " +
                     std::to_string(job) + ": " + cupsLastErrorString()};
    }
    PrintJobState state;
    // A missing job-state, or a value absent from kStages, leaves the default Pending.
    if (ipp_attribute_t* a = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM)) {
        const int value = ippGetInteger(a, 0);
        for (const StageOfState& entry : kStages) {
            if (entry.state == value)
                state.stage = entry.stage;
        }
    }
    if (ipp_attribute_t* a =
            ippFindAttribute(response.get(), "job-state-reasons", IPP_TAG_KEYWORD)) {
        for (int i = 0; i < ippGetCount(a); ++i) {
            if (const char* reason = ippGetString(a, i, nullptr))
                state.reasons.emplace_back(reason);
        }
    }
    state.queue = queueOfUri(textOf(response.get(), "job-printer-uri", IPP_TAG_URI));
    state.message = textOf(response.get(), "job-printer-state-message", IPP_TAG_TEXT);
    // Without a queue name the job's own state is returned, with queueStopped false.
    if (state.queue.empty())
        return state;
    // A failed queue read fails the whole call, even though the job's state was already read.
    const auto queueState = readQueueState(server, state.queue);
    if (!queueState)
        return Error{queueState.error()};
    // The queue read may succeed yet report no queue; then queueStopped stays false and the job's
    // message stays.
    if (queueState->has_value()) {
        state.queueStopped = (*queueState)->stopped;
        // A non-empty queue message replaces the job's printer-state message.
        if (!(*queueState)->message.empty())
            state.message = (*queueState)->message;
    }
    return state;
}

Result<PrintJobState> settledJobState(const std::string& server, int job,
                                      std::chrono::milliseconds bound)
{
    // steady_clock keeps the deadline unaffected by changes to the wall clock.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        auto state = readJobState(server, job);
        // At least one read is made even for a zero bound, and the deadline is checked after each
        // read, so the state read last is what returns.
        if (!state || state->settled() || std::chrono::steady_clock::now() >= deadline)
            return state;
        // A read can itself take time, so the total may exceed `bound` by up to one read plus this
        // sleep.
        std::this_thread::sleep_for(kPollInterval);
    }
}

} // namespace platform
