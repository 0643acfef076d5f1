#include "documents/points/PointsRules.h"

#include "core/ILocaleRes.h"
#include "core/PhraseFill.h"

namespace documents {

namespace {

constexpr int kPhraseKeineAngaben = 133;      // "There is no information for substance %s. ..."
constexpr int kPhraseNichtFreistellbar = 310; // "The substance %s cannot be freed from ..."
constexpr std::int32_t kKeineAngaben = -2;
constexpr std::int32_t kNichtFreistellbar = 1000;

bool nichtFreistellbar(std::int32_t faktor)
{
    return faktor == kKeineAngaben || faktor >= kNichtFreistellbar;
}

} // namespace

RowCheck checkRow(const TPunkteRecord& row, bool adr, const core::ILocaleRes* catalogue)
{
    const auto meldung = [&](int nummer) {
        const std::string_view text =
            catalogue != nullptr ? catalogue->LoadString(nummer) : std::string_view();
        return core::phraseFill(text, {row.Kennung});
    };
    const std::int32_t faktor = row.Punkte(adr);
    if (faktor == kKeineAngaben)
        return {RowVerdict::Refuse, meldung(kPhraseKeineAngaben)};
    if (nichtFreistellbar(faktor))
        return {RowVerdict::TakeWithWarning, meldung(kPhraseNichtFreistellbar)};
    return {};
}

LoadCheck checkLoad(std::span<const TPunkteRecord> rows, bool adr, MicroPoints total)
{
    LoadCheck check;
    bool gefahrgut = false;
    for (const TPunkteRecord& row : rows) {
        if (row.KeinGefahrgut(adr))
            continue;
        gefahrgut = true;
        if (nichtFreistellbar(row.Punkte(adr)))
            check.notExempt.push_back(row.Kennung);
        else if (row.UnNummer.empty())
            check.withoutUnNumber.push_back(row.Kennung);
    }
    if (!rows.empty() && !gefahrgut)
        check.verdict = LoadVerdict::NotSubject;
    else if (!check.notExempt.empty())
        check.verdict = LoadVerdict::NotExempt;
    else
        check.verdict =
            withinExemptionLimit(total) ? LoadVerdict::WithinLimit : LoadVerdict::AboveLimit;
    return check;
}

} // namespace documents
