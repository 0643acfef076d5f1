/*
 * Answers a locale's conventions from the locale table and its texts from a phrase catalogue.
 * Offset and LCID use the language lookup; separators, date format, temperature unit and
 * SdbLaender use the country lookup. The catalogue is a grid with kPhraseCount entries per
 * language column, and the column is the locale's offset divided by 1000. SetLocale stores the
 * locale and its offset, then reloads the product-number labels through LoadString. The labels
 * depend on that offset, so they follow the new column.
 */
#include "core/TLocaleRes.h"

#include "core/Debug.h"
#include "core/LocaleLookup.h"
#include "core/NumberNameOptions.h"
#include "core/PhraseRangeError.h"

#include <cstdint>
#include <cstdio>

namespace core {

namespace {

// The phrases of the product-number labels for each value of "NumberName";
// any other value gives empty labels.
struct IdPhrases {
    // Both -1 and 0 map to the same pair of phrases.
    int numberName;
    int kurz;
    int lang;
};
// setIds takes the first row whose numberName matches.
constexpr IdPhrases kKennungPhrasen[] = {
    {-1, 773, 774}, // "Material No.", "Material number"
    {0, 773, 774},
    {1, 396, 397}, // "Article No.", "Article number"
    {2, 839, 840}, // "Product No.", "Product number"
};

// The object's identity as eight hexadecimal digits for the debug lines.
std::string hashCode(const void* object)
{
    char digits[9];
    // Only the low 32 bits of the address are printed, so on a 64-bit system two objects can show
    // the same code.
    std::snprintf(digits, sizeof digits, "%08X",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(object) & 0xFFFFFFFFu));
    return digits;
}

} // namespace

TLocaleRes::TLocaleRes() : TLocaleRes(compiledPhraseCatalogue()) {}

TLocaleRes::TLocaleRes(const PhraseCatalogue& catalogue) : m_catalogue(catalogue)
{
    DebugAusgabe("TLocaleRes.Create - HashCode " + hashCode(this));
}

TLocaleRes::~TLocaleRes()
{
    DebugAusgabe("TLocaleRes.Destroy - HashCode " + hashCode(this));
}

int TLocaleRes::GetOffset(std::string_view AIsoLocale) const
{
    return localeInfoForLanguage(AIsoLocale).Offset;
}

std::string_view TLocaleRes::GetSdbLaender(std::string_view AIsoLocale) const
{
    return localeInfoForCountry(AIsoLocale).SdbLaender;
}

std::string_view TLocaleRes::GetDateFormat(std::string_view AIsoLocale) const
{
    return localeInfoForCountry(AIsoLocale).DateType;
}

std::string_view TLocaleRes::GetDecimalSeparator(std::string_view AIsoLocale) const
{
    return localeInfoForCountry(AIsoLocale).DecimalSep;
}

std::int16_t TLocaleRes::GetLCID(std::string_view AIsoLocale) const
{
    return localeInfoForLanguage(AIsoLocale).LCID;
}

std::string_view TLocaleRes::GetThousandSeparator(std::string_view AIsoLocale) const
{
    return localeInfoForCountry(AIsoLocale).ThousandSep;
}

char TLocaleRes::GetTemperatureUnit(std::string_view AIsoLocale) const
{
    return localeInfoForCountry(AIsoLocale).TempType;
}

void TLocaleRes::SetLocale(std::string_view locale)
{
    FSprachLocale = std::string(locale);
    // The offset must be stored before setIds, because LoadString reads FSprachOffset to pick the
    // column for the labels.
    FSprachOffset = GetOffset(locale);
    setIds();
}

void TLocaleRes::setIds()
{
    // The labels are cleared first, so a missing options reader or an unmatched NumberName leaves
    // them empty rather than stale from the previous locale.
    FKennung.clear();
    FKennungLang.clear();
    const std::optional<NumberNameOptions> options = readNumberNameOptions();
    if (!options)
        return;
    // A non-empty custom string replaces both the short and the long label with the same text.
    if (!options->numberNameString.empty()) {
        FKennung = options->numberNameString;
        FKennungLang = options->numberNameString;
        return;
    }
    for (const IdPhrases& phrasen : kKennungPhrasen) {
        if (phrasen.numberName == options->numberName) {
            FKennung = LoadString(phrasen.kurz);
            FKennungLang = LoadString(phrasen.lang);
            return;
        }
    }
}

std::string_view TLocaleRes::LoadString(int i) const
{
    // For example, offset 3000 gives column 3, and phrase i is then read at position 3 *
    // kPhraseCount + i of the index.
    const int column = FSprachOffset / 1000;
    if (i < 0 || i >= kPhraseCount)
        throw PhraseRangeError("phrase " + std::to_string(i) + " outside 0..1354");
    if (column < 0 || column >= kPhraseColumnCount)
        throw PhraseRangeError("language column " + std::to_string(column) + " outside 0..58");
    const std::size_t position =
        static_cast<std::size_t>(column) * kPhraseCount + static_cast<std::size_t>(i);
    // The index can be shorter than the full grid, so each position is checked before it is read.
    if (position >= m_catalogue.index.size())
        throw PhraseRangeError("phrase catalogue has no entry for column " +
                               std::to_string(column) + ", phrase " + std::to_string(i));
    // Each index entry is a text number into texts, checked separately from the position.
    const std::uint16_t number = m_catalogue.index[position];
    if (number >= m_catalogue.texts.size())
        throw PhraseRangeError("phrase " + std::to_string(i) + " in column " +
                               std::to_string(column) + " refers to missing text " +
                               std::to_string(number));
    return m_catalogue.texts[number];
}

} // namespace core
