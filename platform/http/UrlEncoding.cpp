#include "platform/http/UrlEncoding.h"

#include "platform/http/internal/CurlUrl.h"

#include <algorithm>
#include <cctype>

namespace platform::http {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isUnreserved(unsigned char c)
{
    return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

// Characters with a meaning in a URL, kept by encodeUrl.
bool isReserved(unsigned char c)
{
    constexpr std::string_view reserved = ":/?#[]@!$&'()*+,;=%";
    return reserved.find(static_cast<char>(c)) != std::string_view::npos;
}

void appendEscaped(std::string& out, unsigned char c)
{
    out += '%';
    out += kHexDigits[c >> 4];
    out += kHexDigits[c & 0x0F];
}

// Each scheme's port when an address names none.
struct DefaultPort {
    std::string_view scheme;
    unsigned port;
};
constexpr DefaultPort kDefaultPorts[] = {{"http", 80}, {"https", 443}};

bool onDefaultPort(const Origin& origin)
{
    return std::ranges::any_of(kDefaultPorts, [&origin](const DefaultPort& d) {
        return d.scheme == origin.scheme && d.port == origin.port;
    });
}

std::string lower(std::string text)
{
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::string percentEncodeComponent(std::string_view value)
{
    std::string out;
    out.reserve(value.size() * 3);
    for (char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c))
            out += ch;
        else
            appendEscaped(out, c);
    }
    return out;
}

std::string encodeUrl(std::string_view url)
{
    std::string out;
    out.reserve(url.size());
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c) || isReserved(c))
            out += ch;
        else
            appendEscaped(out, c);
    }
    return out;
}

Result<std::string> baseAddress(std::string_view text)
{
    const std::size_t separator = text.find("://");
    if (separator == std::string_view::npos)
        return Error{"not an absolute address: it needs https:// (or http://) and the host"};
    const std::string scheme = lower(std::string(text.substr(0, separator)));
    if (scheme != "http" && scheme != "https")
        return Error{"the scheme " + (scheme.empty() ? std::string("(none)") : scheme) +
                     " is not http or https"};
    // libcurl would take "https:///api" for the host "api".
    const std::string_view authority = text.substr(separator + 3);
    if (authority.empty() || authority.find_first_of("/?#") == 0)
        return Error{"the address names no host"};
    const auto parsed = internal::CurlUrl::parse(text, 0);
    if (!parsed)
        return Error{"not an address that can be requested: " +
                     internal::CurlUrl::refusal(text, 0)};
    if (text.find('?') != std::string_view::npos)
        return Error{"the address holds a query (\"?\"), which each request adds itself"};
    if (text.find('#') != std::string_view::npos)
        return Error{"the address holds a fragment (\"#\"), which is never sent"};
    std::string base(text);
    while (base.size() > separator + 3 && base.back() == '/')
        base.pop_back();
    return base + "/";
}

std::optional<Origin> originOf(std::string_view url)
{
    const auto parsed = internal::CurlUrl::parse(url, 0);
    if (!parsed)
        return std::nullopt;
    auto scheme = parsed->part(CURLUPART_SCHEME);
    auto host = parsed->part(CURLUPART_HOST);
    auto port = parsed->part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port)
        return std::nullopt;
    Origin origin{lower(*scheme), lower(*host), 0};
    if (origin.scheme != "http" && origin.scheme != "https")
        return std::nullopt;
    origin.port = static_cast<unsigned>(std::stoul(*port));
    return origin;
}

std::string shownOrigin(const Origin& origin)
{
    std::string text = origin.scheme + "://" + origin.host;
    if (!onDefaultPort(origin))
        text += ":" + std::to_string(origin.port);
    return text;
}

bool mayRedirect(const Origin& from, const Origin& to)
{
    if (from == to)
        return true;
    return from.scheme == "http" && to.scheme == "https" && from.host == to.host &&
           onDefaultPort(from) && onDefaultPort(to);
}

} // namespace platform::http
