#include "platform/http/UrlUserInfo.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform::http {

namespace {

// Where the user information of the address starting at `start` stands: from `begin` up to and
// including the last "@" of the authority.
struct UserInfo {
    std::size_t begin = 0;
    std::size_t end = 0; // one past the "@"
};

bool isSchemeCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

// The user information of the authority that starts at `authority`.
std::optional<UserInfo> userInfoFrom(std::string_view text, std::size_t authority)
{
    const std::size_t authorityEnd = std::min(text.find_first_of("/?#\\", authority), text.size());
    const std::size_t at = text.substr(0, authorityEnd).rfind('@');
    if (at == std::string_view::npos || at < authority)
        return std::nullopt;
    return UserInfo{authority, at + 1};
}

// The authority of a whole address: after "scheme://", else from its start.
std::size_t authorityStart(std::string_view url)
{
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos || separator == 0)
        return 0;
    for (std::size_t i = 0; i < separator; ++i) {
        if (!isSchemeCharacter(url[i]))
            return 0;
    }
    return separator + 3;
}

} // namespace

bool holdsUserInfo(std::string_view url)
{
    return userInfoFrom(url, authorityStart(url)).has_value();
}

std::string withoutUserInfo(std::string_view url)
{
    const auto info = userInfoFrom(url, authorityStart(url));
    if (!info)
        return std::string(url);
    return std::string(url.substr(0, info->begin)) + std::string(url.substr(info->end));
}

std::string maskedAddress(std::string_view url)
{
    const auto info = userInfoFrom(url, authorityStart(url));
    if (!info)
        return std::string(url);
    return std::string(url.substr(0, info->begin)) + "***@" + std::string(url.substr(info->end));
}

std::string maskUserInfo(std::string_view text)
{
    std::string out;
    std::size_t copied = 0;
    for (std::size_t separator = text.find("://"); separator != std::string_view::npos;
         separator = text.find("://", separator + 3)) {
        const std::size_t authority = separator + 3;
        // Another address may follow within this one's would-be authority ("a://b c://d@e").
        const std::size_t next = text.find("://", authority);
        const std::string_view scope = text.substr(0, next);
        const std::size_t end =
            std::min(scope.find_first_of("/?#\\ \t\r\n\"'<>", authority), scope.size());
        const auto info = userInfoFrom(scope.substr(0, end), authority);
        if (!info)
            continue;
        out += text.substr(copied, info->begin - copied);
        out += "***@";
        copied = info->end;
    }
    out += text.substr(copied);
    return out;
}

} // namespace platform::http
