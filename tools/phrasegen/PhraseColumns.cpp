#include "tools/phrasegen/PhraseColumns.h"

#include "core/PhraseCatalogue.h"

#include <array>

namespace phrasegen {

namespace {

// By column number; columns 8 to 11 and 16 hold no texts.
constexpr std::array<std::string_view, core::kPhraseColumnCount> kColumnLanguages = {
    "de",    "en-GB", "it", "nl",    "fr",    "es",    "da",    "no",    "",      "",
    "",      "",      "hu", "tr",    "pl",    "ro",    "",      "ru",    "el",    "ja",
    "zh-CN", "bg",    "et", "hr",    "lt",    "lv",    "sk",    "sl",    "uk",    "ko",
    "en-US", "sr",    "ms", "id",    "is",    "zh-TW", "bs",    "fr-CA", "en-CA", "hi",
    "en-AU", "ar",    "he", "en-ZA", "en-PH", "th",    "pt-PT", "sv",    "pt-BR", "fi",
    "cs",    "mk",    "vi", "kk",    "es-MX", "es-CL", "es-AR", "en-NZ", "en-SG",
};

} // namespace

std::string_view columnLanguage(int column)
{
    if (column < 0 || column >= core::kPhraseColumnCount)
        return {};
    return kColumnLanguages[static_cast<std::size_t>(column)];
}

} // namespace phrasegen
