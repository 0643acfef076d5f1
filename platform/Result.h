#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace platform {

// The reason an operation failed, ready to show: lower case, says where and why,
// no closing period ("Stamm.cds: row 12: field Kennung is empty").
struct Error {
    std::string text;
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

private:
    std::variant<T, Error> m_state;
};

// Success or the reason for failure, for operations without a value.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : m_error(std::move(error.text)), m_failed(true) {}

    static Status success() { return {}; }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return m_error; }

private:
    std::string m_error;
    bool m_failed = false;
};

} // namespace platform
