#include "apps/taviro-print/TerminalStream.h"

#include "core/ControlCharacters.h"

#include <cerrno>
#include <system_error>

namespace taviroprint {

TerminalStreamBuffer::~TerminalStreamBuffer()
{
    sync();
}

TerminalStreamBuffer::int_type TerminalStreamBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const std::lock_guard lock(m_mutex);
    m_line += traits_type::to_char_type(c);
    if (c == '\n')
        writeLine();
    return c;
}

std::streamsize TerminalStreamBuffer::xsputn(const char* text, std::streamsize count)
{
    const std::lock_guard lock(m_mutex);
    for (std::streamsize at = 0; at < count; ++at) {
        m_line += text[at];
        if (text[at] == '\n')
            writeLine();
    }
    return count;
}

int TerminalStreamBuffer::sync()
{
    const std::lock_guard lock(m_mutex);
    writeLine();
    errno = 0;
    m_target.flush();
    noteFailure(errno);
    return m_target ? 0 : -1;
}

core::Status TerminalStreamBuffer::finish()
{
    sync();
    const std::lock_guard lock(m_mutex);
    if (m_failure != 0)
        return core::Error{std::system_category().message(m_failure)};
    return {};
}

void TerminalStreamBuffer::noteFailure(int error)
{
    // A stream that fails without a system call's error (one of memory) is an input/output
    // error all the same.
    if (!m_target && m_failure == 0)
        m_failure = error != 0 ? error : EIO;
}

void TerminalStreamBuffer::writeLine()
{
    if (m_line.empty())
        return;
    // Messages of the library layers end their lines as the settings files do, with CR LF; on
    // the terminal that is a line end, not a control character to show.
    if (m_line.ends_with("\r\n"))
        m_line.erase(m_line.size() - 2, 1);
    // Each line is flushed: a reader of a pipe sees it at once, and a write that fails does so
    // here, where its error is known, not in a later flush of the C library's buffer.
    const std::string text = core::escapeControlCharacters(m_line, "\t\n");
    errno = 0;
    m_target << text << std::flush;
    noteFailure(errno);
    m_line.clear();
}

} // namespace taviroprint
