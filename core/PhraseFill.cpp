#include "core/PhraseFill.h"

#include "core/ILocaleRes.h"
#include "core/TLocaleRes.h"

#include <atomic>
#include <memory>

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

namespace {

std::atomic<bool> inEnglish = false;

const ILocaleRes& englishCatalogue()
{
    static const auto english = [] {
        auto catalogue = std::make_unique<TLocaleRes>();
        catalogue->SetLocale("en-GB");
        return catalogue;
    }();
    return *english;
}

} // namespace

std::string englishMessage(int number, std::initializer_list<std::string_view> values)
{
    return phraseFill(englishCatalogue().LoadString(number), values);
}

std::string screenMessage(int number, std::initializer_list<std::string_view> values)
{
    if (inEnglish)
        return englishMessage(number, values);
    static const TLocaleRes kGerman; // column 0 until a locale is set
    const ILocaleRes* screen = LocaleRes().get();
    return phraseFill((screen != nullptr ? screen : &kGerman)->LoadString(number), values);
}

void reportInEnglish(bool english)
{
    inEnglish = english;
}

bool reportsInEnglish()
{
    return inEnglish;
}

} // namespace core
