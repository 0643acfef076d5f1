#pragma once

#include "platform/Result.h"

#include <string_view>

namespace printtest {

class PrivateCupsd;

// What an administrator does to a queue of the private scheduler while a test runs, with the
// scheduler's own commands.
enum class QueueChange { Reject, Accept, Stop, Resume };

// Adds a queue like "test" whose device is cupsd.deviceFile(queue); a test that adds one
// removes it again.
platform::Status addQueue(const PrivateCupsd& cupsd, std::string_view queue);
// Adds a queue whose device fails: its device is a folder at cupsd.deviceFile(queue), which the
// scheduler cannot open, so it stops every job the queue starts ("processing-stopped").
platform::Status addFailingQueue(const PrivateCupsd& cupsd, std::string_view queue);
platform::Status removeQueue(const PrivateCupsd& cupsd, std::string_view queue);
// Makes the queue the scheduler's default printer, as lpadmin -d does.
platform::Status makeDefault(const PrivateCupsd& cupsd, std::string_view queue);
// Rejects or accepts jobs, stops or resumes the queue; `reason` is the state message the
// service then gives (empty: its own).
platform::Status changeQueue(const PrivateCupsd& cupsd, std::string_view queue,
                             QueueChange change, std::string_view reason = {});

} // namespace printtest
