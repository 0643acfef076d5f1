#include "desktop/IShellOpener.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace desktop {

namespace {

constexpr std::array<std::string_view, 3> kErlaubteSchemata = {"http", "https", "mailto"};

std::string kleinschreibung(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

core::Status adresseErlaubt(std::string_view url)
{
    const std::size_t colon = url.find(':');
    if (url.empty())
        return core::Error{"empty address: nothing to open"};
    if (colon == std::string_view::npos)
        return core::Error{"address \"" + std::string(url) +
                           "\" has no scheme: only http, https and mailto addresses are opened"};
    const std::string scheme = kleinschreibung(url.substr(0, colon));
    const bool allowed = std::find(kErlaubteSchemata.begin(), kErlaubteSchemata.end(), scheme) !=
                         kErlaubteSchemata.end();
    if (!allowed)
        return core::Error{"address \"" + std::string(url) + "\" uses the scheme \"" + scheme +
                           "\": only http, https and mailto addresses are opened"};
    const bool webOhneHost = scheme != "mailto" && !url.substr(colon + 1).starts_with("//");
    if (webOhneHost)
        return core::Error{"address \"" + std::string(url) + "\" names no host"};
    return core::Status::success();
}

} // namespace desktop
