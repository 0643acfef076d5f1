#pragma once

#include "platform/Result.h"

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

// The origin as an address writes it: "https://host", with ":port" when it is not the scheme's
// default port ("http://host:8080").
std::string shownOrigin(const Origin& origin);

// Whether a redirect from one origin may be followed to another: only to the same origin, or
// from plain http to https on the same host, each on its scheme's default port. Another server's
// answer would otherwise pass for the answer of the service asked.
bool mayRedirect(const Origin& from, const Origin& to);

// The base address of a service that requests are made below ("https://host:8443/api"): an
// absolute http or https address with a host and without a query or fragment, answered with its
// path ending in exactly one "/" ("https://host:8443/api/"), so that a resource
// ("salesOrders?orderNo=1") joins it with one "/", written with or without the "/". The error
// says what keeps the text from being one; it never repeats the text.
Result<std::string> baseAddress(std::string_view text);

} // namespace platform::http
