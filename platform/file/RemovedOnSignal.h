#pragma once

#include <filesystem>

namespace platform {

// A file a run makes under a name of its own for a while (a page before it is renamed into
// place, a lock file, the hidden name of a file being written), which it must not leave behind
// when a signal ends it (see removeFilesOnTermination). From the guard's construction, before the
// file is made, until the guard ends, after the file was renamed away or removed, a program that
// called removeFilesOnTermination() removes the file before it ends by such a signal. An ending
// waits (a little while) for files being made, so that a file is either made before the removal or
// never; a guard constructed while the program ends waits for its end and never returns.
class RemovedOnSignal {
public:
    explicit RemovedOnSignal(std::filesystem::path file);
    ~RemovedOnSignal();
    RemovedOnSignal(RemovedOnSignal&& other) noexcept;
    RemovedOnSignal& operator=(RemovedOnSignal&&) = delete;
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

    // The file stands now: an ending removes it without waiting. Where the making failed, the
    // guard ends instead, so that a file of that name made by another is never removed.
    void made();

private:
    std::filesystem::path m_file;
    bool m_making = false;
    bool m_registered = false;
};

// Has SIGTERM, SIGINT, SIGQUIT, SIGHUP (the terminal closed) and SIGPIPE (the output read by
// nobody any more) remove the files of every RemovedOnSignal guard, then end the program as the
// signal would have; a signal the program was started to ignore stays ignored. The handler only
// wakes a thread of its own, which does the work outside the signal's context; a thread that
// SIGPIPE met waits in the handler for the end. Called once, at the program's start.
void removeFilesOnTermination();

} // namespace platform
