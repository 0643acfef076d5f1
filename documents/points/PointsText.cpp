#include "documents/points/PointsText.h"

#include "core/ILocaleRes.h"
#include "core/PhraseFill.h"
#include "core/StringHelpers.h"
#include "core/TDatenKonverter.h"
#include "documents/lists/ListPhrases.h"
#include "documents/points/PointsRules.h"

#include <cstdlib>

namespace documents {

namespace {

constexpr int kPhrasePunkt = 953;         // "Point"
constexpr int kPhraseKeinGefahrgut = 961; // "not dangerous goods"
constexpr int kPhraseInnerhalb = 983;     // "Within the limit of %s points: ..."
constexpr int kPhraseUeberschritten = 984; // "Above the limit of %s points: ..."
constexpr int kPhraseNichtFreigestellt = 1146; // "The exemptions of 1.1.3.6 (%s) do not apply: ..."
constexpr int kPhraseNichtUnterworfen = 1152;  // "The load holds no dangerous goods: ..."
constexpr int kPhraseUnNummerFehlt = 1162;     // "UN number missing"

std::string phrase(const core::ILocaleRes* catalogue, int nummer)
{
    return catalogue != nullptr ? std::string(catalogue->LoadString(nummer)) : std::string();
}

} // namespace

std::string pointsNumber(MicroPoints points, const core::TDatenKonverter& konverter)
{
    // Written as a number of the data texts ({dec 1000,5}), so the converter gives it the
    // print locale's decimal and grouping marks as every other number of the documents.
    const MicroPoints ganz = points / kMicroPerPoint;
    MicroPoints rest = std::llabs(points % kMicroPerPoint);
    std::string text = (points < 0 && ganz == 0 ? "-" : "") + std::to_string(ganz);
    if (rest != 0) {
        std::string nachkomma = std::to_string(rest + kMicroPerPoint).substr(1);
        nachkomma.erase(nachkomma.find_last_not_of('0') + 1);
        text += konverter.host().dezimaltrenner + nachkomma;
    }
    return konverter.FormatParameters("{dec " + text + "}");
}

std::string pointsWithWord(MicroPoints points, const core::TDatenKonverter& konverter,
                           const core::ILocaleRes* catalogue)
{
    return pointsNumber(points, konverter) + " " +
           phrase(catalogue, points == kMicroPerPoint ? kPhrasePunkt : kPhrasePunkte);
}

std::string factorText(const TPunkteRecord& row, bool adr, const core::ILocaleRes* catalogue)
{
    if (row.KeinGefahrgut(adr))
        return phrase(catalogue, kPhraseKeinGefahrgut);
    return std::to_string(row.Punkte(adr));
}

std::string limitSentence(MicroPoints total, std::string_view vorschrift,
                          const core::TDatenKonverter& konverter, const core::ILocaleRes* catalogue)
{
    const int satz = withinExemptionLimit(total) ? kPhraseInnerhalb : kPhraseUeberschritten;
    return core::phraseFill(phrase(catalogue, satz),
                            {pointsNumber(kExemptionLimit, konverter), vorschrift});
}

std::vector<std::string> verdictSentences(const LoadCheck& check, MicroPoints total,
                                          std::string_view vorschrift,
                                          const core::TDatenKonverter& konverter,
                                          const core::ILocaleRes* catalogue)
{
    std::vector<std::string> saetze;
    switch (check.verdict) {
    case LoadVerdict::NotSubject:
        saetze.push_back(core::phraseFill(phrase(catalogue, kPhraseNichtUnterworfen),
                                          {std::string(vorschrift)}));
        break;
    case LoadVerdict::NotExempt:
        saetze.push_back(core::phraseFill(
            phrase(catalogue, kPhraseNichtFreigestellt),
            {std::string(vorschrift), core::StringArrayVerbinden(check.notExempt, ", ", true)}));
        break;
    case LoadVerdict::WithinLimit:
    case LoadVerdict::AboveLimit:
        saetze.push_back(limitSentence(total, vorschrift, konverter, catalogue));
        break;
    }
    if (!check.withoutUnNumber.empty())
        saetze.push_back(missingUnNumberText(catalogue) + ": " +
                         core::StringArrayVerbinden(check.withoutUnNumber, ", ", true));
    return saetze;
}

std::string missingUnNumberText(const core::ILocaleRes* catalogue)
{
    return phrase(catalogue, kPhraseUnNummerFehlt);
}

} // namespace documents
