#include "platform/pdf/internal/Utf8.h"

#include <cstdint>

namespace platform {

namespace {

// Per sequence length: the lead byte's payload mask and the smallest code point that
// needs this length (anything below is an overlong form).
struct SequenceForm {
    unsigned char leadMask;
    std::uint32_t minimum;
};
constexpr SequenceForm kForms[] = {{0x7F, 0}, {0x1F, 0x80}, {0x0F, 0x800}, {0x07, 0x10000}};

std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 0;
}

} // namespace

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceLength(lead);
        if (length == 0 || i + length > text.size())
            return false;
        std::uint32_t code = lead & kForms[length - 1].leadMask;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (code < kForms[length - 1].minimum || surrogate || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

} // namespace platform
