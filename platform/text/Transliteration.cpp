#include "platform/text/Transliteration.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <utility>

namespace platform {

namespace {

// Cyrillic and Greek to Latin, then Latin to ASCII; Han, kana and Hangul have no reading that
// fits every language that writes them, so they are left alone.
constexpr const char* kRules = "Cyrillic-Latin; Greek-Latin; Latin-ASCII";

std::unique_ptr<icu::Transliterator> makeRules()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> rules(
        icu::Transliterator::createInstance(kRules, UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(rules) : nullptr;
}

} // namespace

std::string plainLatin(std::string_view utf8)
{
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // One set of rules for all threads; an ICU transliterator is not made to run in two at once.
    static const std::unique_ptr<icu::Transliterator> rules = makeRules();
    static std::mutex mutex;
    if (rules) {
        const std::lock_guard lock(mutex);
        rules->transliterate(text);
    }
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace platform
