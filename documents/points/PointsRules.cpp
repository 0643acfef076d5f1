#include "documents/points/PointsRules.h"

#include "core/ILocaleRes.h"
#include "core/PhraseFill.h"

#include <algorithm>

namespace documents {

namespace {

constexpr int kPhraseKeineAngaben = 133;      // "There is no information for substance %s. ..."
constexpr int kPhraseNichtFreistellbar = 310; // "The substance %s cannot be freed from ..."
constexpr int kPhraseFactorField = 890;       // "%s: the factor %s in the data does not ..."
constexpr int kPhraseUnknownCategory = 894;   // "%s: transport category %s is not one of ..."
constexpr int kPhraseNoCategory = 895;        // "%s: the data give no transport category; ..."

} // namespace

std::string factorDisagreementText(std::string_view kennung, std::int32_t factorField,
                                   std::string_view category, const core::ILocaleRes* catalogue)
{
    return core::phraseFill(
        core::phraseOf(catalogue, kPhraseFactorField),
        {std::string(kennung), std::to_string(factorField), std::string(trimBlanks(category))});
}

std::string unknownCategoryText(std::string_view kennung, std::string_view category,
                                const core::ILocaleRes* catalogue)
{
    category = trimBlanks(category);
    if (category.empty())
        return core::phraseFill(core::phraseOf(catalogue, kPhraseNoCategory),
                                {std::string(kennung)});
    return core::phraseFill(core::phraseOf(catalogue, kPhraseUnknownCategory),
                            {std::string(kennung), std::string(category)});
}

RowCheck checkRow(const TPunkteRecord& row, bool adr, const core::ILocaleRes* catalogue)
{
    const auto meldung = [&](int nummer) {
        return core::phraseFill(core::phraseOf(catalogue, nummer), {row.Kennung});
    };
    const AppliedFactor applied = row.Factor(adr);
    RowCheck check;
    if (applied.noData)
        return {RowVerdict::Refuse, {meldung(kPhraseKeineAngaben)}};
    if (!applied.knownCategory) {
        if (row.KeinGefahrgut(adr))
            return check;
        return {RowVerdict::TakeWithWarning,
                {unknownCategoryText(row.Kennung, row.Kategorie(adr), catalogue)}};
    }
    if (!applied.exemptable) {
        check.verdict = RowVerdict::TakeWithWarning;
        check.messages.push_back(meldung(kPhraseNichtFreistellbar));
    }
    if (applied.disagrees) {
        check.verdict = RowVerdict::TakeWithWarning;
        check.messages.push_back(factorDisagreementText(row.Kennung, row.FactorField(adr),
                                                        row.Kategorie(adr), catalogue));
    }
    return check;
}

LoadCheck checkLoad(std::span<const TPunkteRecord> rows, bool adr, MicroPoints total)
{
    LoadCheck check;
    bool gefahrgut = false;
    for (const TPunkteRecord& row : rows) {
        if (row.Menge == 0)
            check.withoutQuantity.push_back(row.Kennung);
        if (row.KeinGefahrgut(adr))
            continue;
        gefahrgut = true;
        const AppliedFactor applied = row.Factor(adr);
        const std::string kategorie(trimBlanks(row.Kategorie(adr)));
        if (applied.disagrees)
            check.disagreeingFactors.push_back({row.Kennung, row.FactorField(adr), kategorie});
        // Goods not carried forbid nothing and leave no total unknown: category 0 is limited
        // to a quantity of 0, which a row without a quantity keeps.
        const bool carried = row.Menge > 0;
        if (carried && (applied.noData || (applied.knownCategory && !applied.exemptable)))
            check.notExempt.push_back(row.Kennung);
        else if (carried && !applied.knownCategory)
            check.unknownCategories.push_back({row.Kennung, kategorie});
        else if (row.UnNummer.empty())
            check.withoutUnNumber.push_back(row.Kennung);
    }
    const bool loaded = std::ranges::any_of(rows, [](const TPunkteRecord& row) {
        return row.Menge > 0;
    });
    if (!loaded)
        check.verdict = LoadVerdict::NoLoad;
    else if (!gefahrgut)
        check.verdict = LoadVerdict::NotSubject;
    else if (!check.notExempt.empty())
        check.verdict = LoadVerdict::NotExempt;
    else if (!withinExemptionLimit(total))
        check.verdict = LoadVerdict::AboveLimit;
    else
        check.verdict =
            check.unknownCategories.empty() ? LoadVerdict::WithinLimit : LoadVerdict::Undetermined;
    return check;
}

} // namespace documents
