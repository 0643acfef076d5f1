#pragma once

#include "platform/Result.h"

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// What the print service says of a job it has taken.
struct PrintJobState {
    // The job's state as the service keeps it (job-state).
    enum class Stage { Pending, Held, Processing, ProcessingStopped, Cancelled, Aborted, Completed };
    Stage stage = Stage::Pending;
    // The service's keywords for that state (job-state-reasons), "job-printing".
    std::vector<std::string> reasons;
    // The queue that holds the job, and whether it is stopped: paused by the administrator, or
    // stopped by the service when its device failed.
    std::string queue;
    bool queueStopped = false;
    // The reason the service gives for the queue's state (printer-state-message), else the one
    // it gave while the job printed (job-printer-state-message); may be empty.
    std::string message;

    // Whether the service has printed the job: it completed. Nothing else counts as printed.
    bool printed() const { return stage == Stage::Completed; }
    // Whether the service ended the job without printing it: it aborted the job (a device that
    // failed under the error policy abort-job), or the job was cancelled (by a user, or with
    // its queue removed).
    bool failed() const { return stage == Stage::Aborted || stage == Stage::Cancelled; }
    // Whether nothing of the job comes out until someone acts: it is held, the service stopped
    // it, or it waits in a stopped queue.
    bool held() const;
    // Whether the job keeps its state by itself: it has ended, or it is held.
    bool settled() const;
    // The service's account of the state, as it words it: the message, else its keywords for
    // the queue's or the job's state ("processing-stopped, job-printing").
    std::string account() const;
};

// The state of the job `job` at the print service `server` (empty: the user's configured
// service). Fails when the service cannot be reached or does not know the job.
Result<PrintJobState> readJobState(const std::string& server, int job);

// Reads the state of `job` until it is settled, for `bound` at most: a job that still waits for
// its turn or is still printing then gives the state read last. A job is read this way right
// after it was sent, so a run can tell a job that prints from one its queue holds.
Result<PrintJobState> settledJobState(const std::string& server, int job,
                                      std::chrono::milliseconds bound);

} // namespace platform
