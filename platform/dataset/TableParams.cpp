#include "platform/dataset/TableParams.h"

namespace platform::dataset {

std::uint16_t encodeKeyField(const KeyField& key)
{
    auto encoded = static_cast<std::uint16_t>(key.field + 1);
    if (key.descending)
        encoded |= kKeyDescending;
    if (key.caseInsensitive)
        encoded |= kKeyCaseInsensitive;
    return encoded;
}

KeyField decodeKeyField(std::uint16_t encoded)
{
    const std::uint16_t number = encoded & 0x3FFF;
    return KeyField{number == 0 ? 0 : static_cast<std::size_t>(number - 1),
                    (encoded & kKeyDescending) != 0, (encoded & kKeyCaseInsensitive) != 0};
}

} // namespace platform::dataset
