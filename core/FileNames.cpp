/*
 * Turns any text into a file-name-safe one and finds names not yet taken. A mode code selects,
 * through kModes, a 256-entry allowed set and a separator. DateinameBereinigen reads the text one
 * code point at a time: it keeps allowed Latin-1 characters, spells out kReplacements, and turns
 * kToSeparator characters into the separator. Every other character is buffered in a run, which is
 * romanised as a whole and then filtered again. EindeutigerName compares candidates by fileNameKey
 * and appends ".1", ".2", ... until one is free.
 */
#include "core/FileNames.h"

#include "core/CaseInsensitive.h"
#include "platform/text/Transliteration.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <unordered_set>

namespace core {

namespace {

// These become the separator only when the mode neither allows nor replaces them, because the kept
// test comes first; mode 0 therefore keeps "." and blank as they are.
constexpr std::u32string_view kToSeparator = U" !\",./:;?";

// A character that is written out as other text when the allowed set lacks it; replacementOf
// searches the table in order.
struct Replacement {
    char32_t from;
    std::string_view to;
};

// Letters that lose their accents, and the asterisk spelt out.
// clang-format off
constexpr Replacement kReplacements[] = {
    {U'*', "ASTERISK"},
    {U'À', "A"}, {U'Á', "A"}, {U'Â', "A"}, {U'Ä', "Ae"}, {U'Æ', "Ae"},
    {U'È', "E"}, {U'É', "E"}, {U'Ê', "E"},
    {U'Ì', "I"}, {U'Í', "I"}, {U'Î', "I"},
    {U'Ò', "O"}, {U'Ó', "O"}, {U'Ô', "O"}, {U'Ö', "Oe"}, {U'Œ', "Oe"},
    {U'Ù', "U"}, {U'Ú', "U"}, {U'Û', "U"}, {U'Ü', "Ue"},
    {U'ß', "ss"},
    {U'à', "a"}, {U'á', "a"}, {U'â', "a"}, {U'ä', "ae"}, {U'æ', "ae"},
    {U'è', "e"}, {U'é', "e"}, {U'ê', "e"},
    {U'ì', "i"}, {U'í', "i"}, {U'î', "i"},
    {U'ò', "o"}, {U'ó', "o"}, {U'ô', "o"}, {U'ö', "oe"}, {U'œ', "oe"},
    {U'ù', "u"}, {U'ú', "u"}, {U'û', "u"}, {U'ü', "ue"},
};
// clang-format on

// Accented vowels that mode "4" turns into plain letters.
constexpr std::u32string_view kPlainInMode4 = U"ÀÁÂÈÉÊÌÍÎÒÓÔÙÚÛàáâèéêìíîòóôùúû";

// Builds a set from pairs of inclusive bounds, so U"AZaz" marks A to Z and a to z; an unpaired
// last character is ignored.
constexpr CharacterSet setOf(std::u32string_view ranges)
{
    CharacterSet set{};
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
        for (char32_t c = ranges[i]; c <= ranges[i + 1]; ++c)
            set[c] = true;
    }
    return set;
}

constexpr CharacterSet without(CharacterSet set, std::u32string_view removed)
{
    for (char32_t c : removed)
        set[c] = false;
    return set;
}

// Mode 0 allows every Latin-1 code from blank to U+00FE except the listed ones. Modes 2, 3 and 4
// each narrow it further: 2 also drops the dot, 3 also the blank, and 4 the vowels of
// kPlainInMode4, which then reach kReplacements ("À" stays "À" in mode 2 but becomes "A" in mode
// 4).
constexpr CharacterSet kMode0 = without(setOf(U" \u00FE"), U"\"*/:<>?\\|\x7F");
constexpr CharacterSet kMode2 = without(kMode0, U".");
constexpr CharacterSet kMode3 = without(kMode2, U" ");
constexpr CharacterSet kMode4 = without(kMode2, kPlainInMode4);
// Modes m and default keep only ASCII letters, digits and a few marks, so every accented letter
// goes through kReplacements or romanisation.
constexpr CharacterSet kModeM = setOf(U"AZaz09(())..__");
constexpr CharacterSet kModeDefault = setOf(U"AZaz09!!(())++--..__");

struct Mode {
    std::string_view code;
    const CharacterSet* allowed;
    std::string_view separator;
};

// Any code not listed here, the empty one included, falls back to kDefaultMode in modeFor.
constexpr Mode kModes[] = {
    {"0", &kMode0, "_"}, {"m", &kModeM, "_"}, {"2", &kMode2, "-"},
    {"3", &kMode3, "-"}, {"4", &kMode4, "-"},
};
constexpr Mode kDefaultMode = {"", &kModeDefault, "_"};

const Mode& modeFor(std::string_view code)
{
    const auto it = std::find_if(std::begin(kModes), std::end(kModes),
                                 [&](const Mode& m) { return m.code == code; });
    return it == std::end(kModes) ? kDefaultMode : *it;
}

const Replacement* replacementOf(char32_t c)
{
    const auto it = std::find_if(std::begin(kReplacements), std::end(kReplacements),
                                 [c](const Replacement& r) { return r.from == c; });
    return it == std::end(kReplacements) ? nullptr : &*it;
}

// The search resumes at the same position after removing one copy, so "___" shrinks to "__" and
// then to "_". An empty separator returns early because the search for an empty pair would never
// advance.
std::string collapseSeparators(std::string text, std::string_view separator)
{
    if (separator.empty())
        return text;
    const std::string twice = std::string(separator) + std::string(separator);
    for (auto at = text.find(twice); at != std::string::npos; at = text.find(twice, at))
        text.erase(at, separator.size());
    return text;
}

} // namespace

std::string DateinameBereinigen(std::string_view text, const CharacterSet& allowed,
                                std::string_view separator)
{
    std::string result;
    // Characters read but not yet written: those the allowed set, the separators and the
    // replacements leave, romanised together as one run so that a word is read as a whole.
    std::string run;
    // Whether characters were dropped where nothing has been written yet, or since the last
    // separator written: a separator that only a dropped word stood beside (a Chinese title
    // before the product id) does not begin or end the name.
    bool droppedAtStart = false;
    bool droppedAtEnd = false;
    // Writes c and returns true when it is allowed or has a replacement. Only code points up to
    // 0xFF can index the set, so higher ones get through only by replacement. Any write clears
    // droppedAtEnd.
    const auto append = [&](char32_t c) {
        if (c <= 0xFF && allowed[c]) {
            platform::appendUtf8(result, c);
            droppedAtEnd = false;
            return true;
        }
        const Replacement* replacement = replacementOf(c);
        if (replacement == nullptr)
            return false;
        result += replacement->to;
        droppedAtEnd = false;
        return true;
    };
    // Romanises the buffered bytes with plainLatin and passes each result through append. What
    // still cannot be written is dropped; the drop marks droppedAtEnd, and also droppedAtStart
    // while nothing has been written yet.
    const auto writeRun = [&] {
        if (run.empty())
            return;
        const std::string latin = platform::plainLatin(run);
        run.clear();
        for (std::size_t pos = 0; pos < latin.size();) {
            if (!append(platform::nextCodePointOrReplacement(latin, pos))) {
                droppedAtStart = droppedAtStart || result.empty();
                droppedAtEnd = true;
            }
        }
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t at = pos;
        const char32_t c = platform::nextCodePointOrReplacement(text, pos);
        const bool kept = (c <= 0xFF && allowed[c]) || replacementOf(c) != nullptr;
        // The run is flushed before a kept character or a separator, so the output keeps the order
        // of the input.
        if (kept || kToSeparator.find(c) != std::u32string_view::npos)
            writeRun();
        if (kept) {
            append(c);
        } else if (kToSeparator.find(c) != std::u32string_view::npos) {
            // In mode 3, a dropped word, a blank and then "NC1" gives "NC1", not "-NC1". A blank
            // at the very start with nothing dropped still gives "-".
            if (!(result.empty() && droppedAtStart))
                result += separator;
            droppedAtEnd = false;
        } else {
            // Characters that are neither kept nor separators wait in the run as their original
            // UTF-8 bytes.
            run.append(text.substr(at, pos - at));
        }
    }
    writeRun();
    // In mode 3, "NC1" followed by a blank and a dropped word becomes "NC1-" and is trimmed to
    // "NC1". "NC1 " with no drop keeps its "-".
    if (droppedAtEnd && !separator.empty() && result.ends_with(separator))
        result.erase(result.size() - separator.size());
    return collapseSeparators(std::move(result), separator);
}

std::string DateinameNachModus(std::string_view mode, std::string_view text)
{
    const Mode& m = modeFor(mode);
    return DateinameBereinigen(text, *m.allowed, m.separator);
}

std::string_view separatorOfMode(std::string_view mode)
{
    return modeFor(mode).separator;
}

std::string fileNameKey(std::string_view name)
{
    return foldCase(name);
}

// Folds the list once and then delegates to the set overload.
std::string EindeutigerName(std::string_view prefix, std::string_view name, std::string_view suffix,
                            const StringArray& taken)
{
    std::unordered_set<std::string> folded;
    for (const std::string& entry : taken)
        folded.insert(fileNameKey(entry));
    return EindeutigerName(prefix, name, suffix, folded);
}

// Each candidate is tested with prefix and suffix attached, but is returned without them. With
// "lager.pdf" taken and suffix ".pdf", the name "Lager" gives "Lager.1".
std::string EindeutigerName(std::string_view prefix, std::string_view name, std::string_view suffix,
                            const std::unordered_set<std::string>& takenFolded)
{
    const auto isTaken = [&](std::string_view candidate) {
        return takenFolded.contains(
            fileNameKey(std::string(prefix) + std::string(candidate) + std::string(suffix)));
    };
    if (!isTaken(name))
        return std::string(name);
    for (unsigned n = 1;; ++n) {
        std::string candidate = std::string(name) + "." + std::to_string(n);
        if (!isTaken(candidate))
            return candidate;
    }
}

} // namespace core
