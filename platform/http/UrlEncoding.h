#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::http {

// The value percent-encoded as one query component: every byte except the unreserved characters
// (letters, digits, "-", ".", "_", "~") becomes %XX, so "&", "=", "+", blanks and UTF-8 bytes can
// never change the query's structure.
std::string percentEncodeComponent(std::string_view value);

// The URL with every byte that may not stand in a URL (blanks, control characters, non-ASCII,
// quotes, angle brackets and the like) percent-encoded; reserved characters and existing
// %XX escapes are kept, so encoding an encoded URL changes nothing.
std::string encodeUrl(std::string_view url);

// Scheme, host and port of an absolute http(s) URL, lower-cased, with the scheme's default port
// filled in; nothing when the URL is not absolute http or https.
struct Origin {
    std::string scheme;
    std::string host;
    unsigned port = 0;
    bool operator==(const Origin&) const = default;
};
std::optional<Origin> originOf(std::string_view url);

} // namespace platform::http
