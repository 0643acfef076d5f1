#include "sds/SdbTyp.h"

namespace sds {

std::string unknownSdbTypText(char sdbTyp)
{
    if (sdbTyp == '\0')
        return "sheet format code is empty";
    const auto byte = static_cast<unsigned char>(sdbTyp);
    // Control and non-ASCII bytes are shown by number so the text stays readable.
    if (byte < 0x20 || byte > 0x7e)
        return "sheet format code #" + std::to_string(byte) + " names no format";
    return std::string("sheet format code '") + sdbTyp + "' names no format";
}

} // namespace sds
