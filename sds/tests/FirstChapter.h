#pragma once

#include <string>

namespace sds {

// A chapter phrase as the first chapter prints it: its "##" placeholder becomes "1".
inline std::string alsErstesKapitel(std::string text)
{
    if (const auto pos = text.find("##"); pos != std::string::npos)
        text.replace(pos, 2, "1");
    return text;
}

} // namespace sds
