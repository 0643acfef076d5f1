#pragma once

#include <string>
#include <utility>

namespace platform::dataset {

// Error codes the platform's dataset engine reports for a failed edit; callers
// test for them (a violated unique key is skipped when copying tables).
inline constexpr int kErrorKeyViolation = 9729;
inline constexpr int kErrorRequiredField = 9732;
inline constexpr int kErrorInvalidValue = 9986;

// Success, or a failed edit with the engine's error code and a message.
class [[nodiscard]] EditStatus {
public:
    EditStatus() = default;
    EditStatus(int code, std::string text) : m_code(code), m_text(std::move(text)) {}

    bool ok() const { return m_code == 0; }
    explicit operator bool() const { return ok(); }
    int code() const { return m_code; }
    const std::string& error() const { return m_text; }

private:
    int m_code = 0;
    std::string m_text;
};

} // namespace platform::dataset
