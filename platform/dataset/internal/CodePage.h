#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct UConverter;

namespace platform::dataset::internal {

// The 8-bit code page a packet's strings and text memos are written in.
// Windows-1252 is converted by a table of our own (the common case and the fast
// path); every other code page goes through ICU.
class CodePage {
public:
    // The ANSI code page of a Windows locale id; 1252 when there is none.
    static std::optional<CodePage> forLcid(std::optional<std::int32_t> lcid);
    // Fails (empty) when no converter for the number exists.
    static std::optional<CodePage> open(int number);

    int number() const { return m_number; }
    // Code-page bytes to UTF-8; false when the bytes are not valid in it.
    bool decode(std::string_view bytes, std::string& out) const;
    // UTF-8 to code-page bytes; false when a character has no code in it.
    bool encode(std::string_view utf8, std::string& out) const;

private:
    explicit CodePage(int number) : m_number(number) {}
    int m_number = 1252;
    // ICU's converter, opened once per code page object and reset per call;
    // null for 1252. Not for use from two threads at once.
    std::shared_ptr<UConverter> m_converter;
};

} // namespace platform::dataset::internal
