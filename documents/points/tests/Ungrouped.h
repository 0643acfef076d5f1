#pragma once

#include <algorithm>
#include <string>

namespace documents::test {

// The number without the locale's grouping marks, which follow the converter's rules.
inline std::string ohneGruppierung(std::string text, char gruppe)
{
    text.erase(std::remove(text.begin(), text.end(), gruppe), text.end());
    return text;
}

} // namespace documents::test
