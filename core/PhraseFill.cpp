#include "core/PhraseFill.h"

namespace core {

std::string phraseFill(std::string_view phrase, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(phrase.size());
    auto next = values.begin();
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        const char c = phrase[i];
        if (c != '%' || i + 1 == phrase.size()) {
            text += c;
            continue;
        }
        const char kind = phrase[i + 1];
        if (kind == '%') {
            text += '%';
            ++i;
        } else if ((kind == 's' || kind == 'd') && next != values.end()) {
            text += *next++;
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace core
