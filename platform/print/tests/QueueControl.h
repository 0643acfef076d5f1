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
// Adds a queue whose device is the test device (test-device.sh): it takes each job, answers for
// `seconds`, then reports "Device not answering" and ends with the backend status `status`
// (1: failed, which the queue's error policy `policy` answers, "stop-printer" unless given;
// 6: retry later, which holds the job, "resources-are-not-ready", and leaves the queue going;
// 0: printed).
platform::Status addTestDeviceQueue(const PrivateCupsd& cupsd, std::string_view queue,
                                    int seconds, int status, std::string_view policy = {});
// How the scheduler talks to a network printer: IPP, or a raw socket (port 9100 style).
enum class NetworkProtocol { Ipp, Socket };

// Adds a queue whose device is a network printer on a loopback port where nothing listens, as a
// printer switched off: its jobs stay processing, the backend trying again, and some seconds on
// the service says it cannot reach it ("The printer may not exist or is unavailable at this
// time."), with either protocol.
platform::Status addUnansweredQueue(const PrivateCupsd& cupsd, std::string_view queue,
                                    NetworkProtocol protocol);
platform::Status removeQueue(const PrivateCupsd& cupsd, std::string_view queue);
// Makes the queue the scheduler's default printer, as lpadmin -d does.
platform::Status makeDefault(const PrivateCupsd& cupsd, std::string_view queue);
// Rejects or accepts jobs, stops or resumes the queue; `reason` is the state message the
// service then gives (empty: its own).
platform::Status changeQueue(const PrivateCupsd& cupsd, std::string_view queue,
                             QueueChange change, std::string_view reason = {});

} // namespace printtest
