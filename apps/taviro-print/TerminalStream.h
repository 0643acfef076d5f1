#pragma once

#include "core/Result.h"

#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

namespace taviroprint {

// A stream buffer in front of a terminal stream: each line written through it reaches the
// target with its control characters escaped (tabs and line ends kept), so that a product id,
// a delivery name or a peer's answer cannot retitle the terminal, clear the screen or put a
// NUL into a redirected listing. Writes each whole line at once; what is left at the end when
// flushed or destroyed. Workers of a batch run may write at the same time.
class TerminalStreamBuffer : public std::streambuf {
public:
    explicit TerminalStreamBuffer(std::ostream& target) : m_target(target) {}
    ~TerminalStreamBuffer() override;
    TerminalStreamBuffer(const TerminalStreamBuffer&) = delete;
    TerminalStreamBuffer& operator=(const TerminalStreamBuffer&) = delete;

    // Flushes the target and answers whether everything written so far reached it; otherwise
    // why the first write that did not failed ("No space left on device").
    core::Status finish();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void writeLine();

    // Notes why the target failed, once: the error of the system call behind it.
    void noteFailure(int error);

    std::mutex m_mutex;
    std::ostream& m_target;
    std::string m_line;
    int m_failure = 0; // the error number of the first failed write; 0 while none failed
};

// An output stream writing through a TerminalStreamBuffer into the target.
class TerminalStream : public std::ostream {
public:
    explicit TerminalStream(std::ostream& target) : std::ostream(nullptr), m_buffer(target)
    {
        rdbuf(&m_buffer);
    }

    // See TerminalStreamBuffer::finish().
    core::Status finish() { return m_buffer.finish(); }

private:
    TerminalStreamBuffer m_buffer;
};

} // namespace taviroprint
