/*
 * Maps the flat plan numbers of the exposure-scenario annex to parts and back. Each printed
 * scenario takes a block of 5 + 9 n numbers, and the blocks lie end to end in the order
 * ExpoSzenarien is iterated. anhangUmfang sums the blocks. anhangSchritt walks them to find the
 * block and the offset of a number, and the AnhangSchritt methods turn a part back into its number
 * from the block's start.
 */
#include "sds/anhang/AnhangPlan.h"

#include "productdata/TKundenStammdaten.h"

namespace sds::anhang {
namespace {

// Heading, product category, article categories and application.
constexpr core::TParagraph kKopfTeile = 4;

// Block size of one scenario with n contributing scenarios is 4 head parts, n list pages, 8 parts
// for each entry and 1 guidance; n = 2 gives 4 + 2 + 16 + 1 = 23.
core::TParagraph szenarioUmfang(std::size_t ABeitragende)
{
    const auto n = static_cast<core::TParagraph>(ABeitragende);
    return kKopfTeile + n + kBeitragStuecke * n + 1;
}

} // namespace

core::TParagraph AnhangSchritt::liste(std::size_t ASeite) const
{
    return anfang + kKopfTeile + static_cast<core::TParagraph>(ASeite);
}

core::TParagraph AnhangSchritt::beitrag(std::size_t AIndex) const
{
    return anfang + kKopfTeile + static_cast<core::TParagraph>(beitragende) +
           kBeitragStuecke * static_cast<core::TParagraph>(AIndex);
}

core::TParagraph AnhangSchritt::hinweise() const
{
    return anfang + szenarioUmfang(beitragende) - 1;
}

core::TParagraph anhangUmfang(const productdata::TKundenStammdaten& AKundenDaten)
{
    core::TParagraph umfang = 0;
    for (const auto& [key, szenario] : AKundenDaten.ExpoSzenarien) {
        if (szenario.Drucken)
            umfang += szenarioUmfang(szenario.Beitragende.size());
    }
    return umfang;
}

std::optional<AnhangSchritt> anhangSchritt(const productdata::TKundenStammdaten& AKundenDaten,
                                           core::TParagraph APar)
{
    if (APar < 0)
        return std::nullopt;
    AnhangSchritt schritt;
    for (const auto& [key, szenario] : AKundenDaten.ExpoSzenarien) {
        if (!szenario.Drucken)
            continue;
        const std::size_t n = szenario.Beitragende.size();
        const core::TParagraph umfang = szenarioUmfang(n);
        // A number past this block belongs to a later scenario, so the block's start moves on and
        // this scenario counts as passed.
        if (APar >= schritt.anfang + umfang) {
            schritt.anfang += umfang;
            ++schritt.szenario;
            continue;
        }
        schritt.key = key;
        schritt.beitragende = n;
        const core::TParagraph j = APar - schritt.anfang;
        const auto listenSeiten = static_cast<core::TParagraph>(n);
        // Offsets 0 to 3 are the head parts and cast straight to the enum in its order. With n =
        // 2, offset 5 is list page 1, offset 21 gives k = 15 (contributing scenario 1, part 7),
        // and offset 22 is the guidance.
        if (j < kKopfTeile) {
            schritt.teil = static_cast<AnhangTeil>(j);
        } else if (j < kKopfTeile + listenSeiten) {
            schritt.teil = AnhangTeil::Liste;
            schritt.nummer = static_cast<std::size_t>(j - kKopfTeile);
        } else if (j < umfang - 1) {
            const core::TParagraph k = j - kKopfTeile - listenSeiten;
            schritt.teil = AnhangTeil::Beitrag;
            schritt.nummer = static_cast<std::size_t>(k / kBeitragStuecke);
            schritt.stueck = static_cast<int>(k % kBeitragStuecke);
        } else {
            schritt.teil = AnhangTeil::Hinweise;
        }
        return schritt;
    }
    return std::nullopt;
}

} // namespace sds::anhang
