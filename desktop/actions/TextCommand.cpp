#include "desktop/actions/TextCommand.h"

#include "core/StringHelpers.h"

namespace desktop {

TextCommand splitCommandLine(std::string_view zeile)
{
    const std::size_t colon = zeile.find(':');
    if (colon == std::string_view::npos)
        return {{}, std::string(zeile)};
    return {std::string(zeile.substr(0, colon + 1)), std::string(zeile.substr(colon + 1))};
}

core::StringArray befehlsArgumente(std::string_view text, int maxArgumente)
{
    return core::StringZerlegen(text, "§", maxArgumente);
}

} // namespace desktop
