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

} // namespace platform::http
