#include "platform/http/UrlUserInfo.h"

#include "platform/http/internal/CurlUrl.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace platform::http {

namespace {

using internal::CurlUrl;

// The parts of an address that libcurl would send as credentials.
constexpr CURLUPart kUserInfoParts[] = {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS};

bool isSchemeCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

bool startsWithScheme(std::string_view text, std::string_view scheme)
{
    return text.size() > scheme.size() && text[scheme.size()] == ':' &&
           std::equal(scheme.begin(), scheme.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// An address as a request reads it.
struct TransferAddress {
    CurlUrl url;
    bool schemeGuessed = false; // the text names no scheme; libcurl guessed one
};

std::optional<TransferAddress> transferAddress(std::string_view text)
{
    auto url = CurlUrl::parse(text, internal::kTransferFlags);
    if (!url)
        return std::nullopt;
    const bool named = startsWithScheme(text, url->part(CURLUPART_SCHEME).value_or(""));
    return TransferAddress{std::move(*url), !named};
}

bool carriesUserInfo(const CurlUrl& url)
{
    return std::ranges::any_of(kUserInfoParts,
                               [&url](CURLUPart part) { return url.part(part).has_value(); });
}

// libcurl's own writing of the address without its user information, with "***@" in its place
// when masked; without the scheme libcurl guessed for it.
std::string rendered(TransferAddress address, bool masked)
{
    for (CURLUPart part : kUserInfoParts)
        address.url.clear(part);
    std::string text = address.url.part(CURLUPART_URL).value_or("");
    // libcurl writes every address it read as "scheme://" followed by its authority.
    const std::size_t separator = text.find("://");
    if (separator == std::string::npos)
        return masked ? "***" : "";
    const std::size_t authority = separator + 3;
    if (masked)
        text.insert(authority, "***@");
    if (address.schemeGuessed)
        text.erase(0, authority);
    return text;
}

// Where the user information of an address that libcurl cannot read would stand: from after its
// scheme and slashes (or from its start) up to and including the last "@" before the first "/",
// "?", "#" or "\" that follows.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::optional<TextSpan> userInfoInText(std::string_view text)
{
    std::size_t begin = 0;
    const std::size_t colon = text.find(':');
    const bool scheme = colon != std::string_view::npos && colon > 0 &&
                        std::isalpha(static_cast<unsigned char>(text[0])) != 0 &&
                        std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                                    isSchemeCharacter);
    if (scheme && colon + 1 < text.size() && (text[colon + 1] == '/' || text[colon + 1] == '\\'))
        begin = std::min(text.find_first_not_of("/\\", colon + 1), text.size());
    const std::size_t end = std::min(text.find_first_of("/?#\\", begin), text.size());
    const std::size_t at = text.substr(0, end).rfind('@');
    if (at == std::string_view::npos || at < begin)
        return std::nullopt;
    return TextSpan{begin, at + 1};
}

std::string replacedInText(std::string_view text, const TextSpan& info, std::string_view by)
{
    return std::string(text.substr(0, info.begin)) + std::string(by) +
           std::string(text.substr(info.end));
}

std::string withoutOrMasked(std::string_view url, bool masked)
{
    if (auto address = transferAddress(url)) {
        if (!carriesUserInfo(address->url))
            return std::string(url);
        return rendered(std::move(*address), masked);
    }
    if (const auto info = userInfoInText(url))
        return replacedInText(url, *info, masked ? "***@" : "");
    return std::string(url);
}

// Where addresses start in free text: at a scheme followed by ":" and a slash or backslash,
// the scheme starting with a letter and not continuing a word of scheme characters.
std::vector<std::size_t> addressStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t colon = text.find(':'); colon != std::string_view::npos;
         colon = text.find(':', colon + 1)) {
        if (colon + 1 >= text.size() || (text[colon + 1] != '/' && text[colon + 1] != '\\'))
            continue;
        std::size_t start = colon;
        while (start > 0 && isSchemeCharacter(text[start - 1]))
            --start;
        while (start < colon && std::isalpha(static_cast<unsigned char>(text[start])) == 0)
            ++start;
        if (start < colon)
            starts.push_back(start);
    }
    return starts;
}

} // namespace

bool holdsUserInfo(std::string_view url)
{
    if (const auto address = transferAddress(url))
        return carriesUserInfo(address->url);
    return userInfoInText(url).has_value();
}

std::string withoutUserInfo(std::string_view url)
{
    return withoutOrMasked(url, false);
}

std::string maskedAddress(std::string_view url)
{
    return withoutOrMasked(url, true);
}

std::string maskUserInfo(std::string_view text)
{
    constexpr std::string_view kAddressEnds = " \t\r\n\"'<>()";
    const std::vector<std::size_t> starts = addressStarts(text);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t next = i + 1 < starts.size() ? starts[i + 1] : text.size();
        const std::size_t end = std::min(text.find_first_of(kAddressEnds, starts[i]), next);
        const std::string_view address = text.substr(starts[i], end - starts[i]);
        if (!holdsUserInfo(address))
            continue;
        out += text.substr(copied, starts[i] - copied);
        out += maskedAddress(address);
        copied = end;
    }
    out += text.substr(copied);
    return out;
}

} // namespace platform::http
