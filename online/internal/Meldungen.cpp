#include "online/internal/Meldungen.h"

#include "core/ControlCharacters.h"
#include "core/PhraseFill.h"
#include "platform/text/Utf8.h"

namespace online::internal {

std::string message(Phrase phrase, std::initializer_list<std::string_view> values)
{
    return core::screenMessage(phrase, values);
}

std::string shown(std::string_view text)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < kShownCharacters;
         ++characters) {
        platform::nextCodePointOrReplacement(text, end);
    }
    const bool cut = end < text.size();
    return core::escapeControlCharacters(text.substr(0, end)) + (cut ? "…" : "");
}

} // namespace online::internal
