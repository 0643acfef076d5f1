#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace platform {

// What went wrong with a file, for a caller that tells the user in the user's own language: the
// kind of failure, the file and the operating system's own text for it. The error's text says
// the same in English, for logs and the command line.
struct FileFailure {
    enum class Kind : std::uint8_t {
        Read,   // the file could not be opened or read
        Write,  // the file, or the new file that is to replace it, could not be written
        NoData, // the file was read but holds no data this program reads (empty, of another
                // format, cut short or damaged)
    };
    Kind kind;
    std::string path;
    std::string system; // strerror's text; empty for NoData
};

// The reason an operation failed, ready to show: lower case, says where and why,
// no closing period ("Stamm.cds: row 12: field Kennung is empty"). A failure on a file may
// say what it was in parts as well.
struct Error {
    std::string text;
    std::optional<FileFailure> file = {};
};

// A value or the reason there is none. Expected failures travel as values;
// to be replaced by std::expected once the toolchain has it.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() &
    {
        assert(ok() && "value() of a failed result");
        return std::get<0>(m_state);
    }
    const T& value() const&
    {
        assert(ok() && "value() of a failed result");
        return std::get<0>(m_state);
    }
    T&& value() &&
    {
        assert(ok() && "value() of a failed result");
        return std::get<0>(std::move(m_state));
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const std::string& error() const
    {
        assert(!ok() && "error() of a successful result");
        return std::get<1>(m_state).text;
    }
    // The whole error, to hand on as it is.
    const Error& failure() const
    {
        assert(!ok() && "failure() of a successful result");
        return std::get<1>(m_state);
    }

private:
    std::variant<T, Error> m_state;
};

// Success or the reason for failure, for operations without a value.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error)
        : m_error(std::move(error.text)),
          m_file(std::move(error.file)),
          m_failed(true)
    {
    }

    static Status success() { return {}; }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return m_error; }
    // The failure on a file in parts, where the error is one.
    const std::optional<FileFailure>& fileFailure() const { return m_file; }
    // The whole error, to hand on as it is.
    Error failure() const { return Error{m_error, m_file}; }

private:
    std::string m_error;
    std::optional<FileFailure> m_file;
    bool m_failed = false;
};

} // namespace platform
