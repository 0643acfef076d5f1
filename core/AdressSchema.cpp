#include "core/AdressSchema.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace core {
namespace {

std::string kleinschreibung(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string schemeList(std::initializer_list<std::string_view> schemes)
{
    std::string list;
    std::size_t i = 0;
    for (const std::string_view schema : schemes) {
        if (i > 0)
            list += i + 1 == schemes.size() ? " and " : ", ";
        list += schema;
        ++i;
    }
    return list;
}

} // namespace

Status adresseMitSchema(std::string_view url, std::initializer_list<std::string_view> schemes)
{
    const std::string erlaubt = "only " + schemeList(schemes) + " addresses are opened";
    if (url.empty())
        return Error{"empty address: nothing to open"};
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos)
        return Error{"address \"" + std::string(url) + "\" has no scheme: " + erlaubt};
    const std::string scheme = kleinschreibung(url.substr(0, colon));
    if (std::find(schemes.begin(), schemes.end(), scheme) == schemes.end())
        return Error{"address \"" + std::string(url) + "\" uses the scheme \"" + scheme + "\": " +
                     erlaubt};
    const bool webWithoutHost = scheme != "mailto" && !url.substr(colon + 1).starts_with("//");
    if (webWithoutHost)
        return Error{"address \"" + std::string(url) + "\" names no host"};
    return Status::success();
}

} // namespace core
