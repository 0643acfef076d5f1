#include "documents/points/PointsRules.h"

#include "core/ILocaleRes.h"
#include "core/PhraseFill.h"

namespace documents {

namespace {

constexpr int kPhraseKeineAngaben = 133;      // "There is no information for substance %s. ..."
constexpr int kPhraseNichtFreistellbar = 310; // "The substance %s cannot be freed from ..."
constexpr std::int32_t kKeineAngaben = -2;
constexpr std::int32_t kNichtFreistellbar = 1000;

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
    if (faktor >= kNichtFreistellbar)
        return {RowVerdict::TakeWithWarning, meldung(kPhraseNichtFreistellbar)};
    return {};
}

} // namespace documents
