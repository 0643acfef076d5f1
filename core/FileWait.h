#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

namespace core {

// What DateiExklusivAbwarten does between attempts; tests replace the sleep.
struct FileWaitHooks {
    std::function<void()> processMessages;                // may be empty
    std::function<void(std::chrono::milliseconds)> sleep; // empty: sleeps
};

// Waits until the file can be opened for reading with an exclusive lock that
// no other holder of a lock on it prevents: up to 31 attempts, two seconds
// apart, pending messages processed before each. True once an attempt succeeds.
bool DateiExklusivAbwarten(const std::filesystem::path& path, const FileWaitHooks& hooks = {});

} // namespace core
