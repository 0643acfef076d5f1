#pragma once

// Which cases a sweep over the sample data takes: every sample product, locale, sheet, label
// sheet format or delivery in the plain build; under the sanitizers, where each case costs
// several times as much and the plain build has already run the whole table, the first case of
// each family, so that every code path the families reach is still run with its memory checked.
// Every sweep asks here: a test keeps its whole table (and its checks of the table's size) and
// loops over what sweepCases answers.

#include <algorithm>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

// GCC defines __SANITIZE_ADDRESS__ with -fsanitize=address (the build type Asan); clang
// answers __has_feature.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kRepresentativeCasesOnly = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kRepresentativeCasesOnly = true;
#else
inline constexpr bool kRepresentativeCasesOnly = false;
#endif
#else
inline constexpr bool kRepresentativeCasesOnly = false;
#endif

// The family of a locale's documents, e.g. "EU Latin", "America Latin", "Asia Hangul": the
// region of the rules its labels and sheets follow (the CLP family of Europe; the USA and
// Canada; Latin America; Asia; the UN's model; any other country its own) and the script its
// fonts shape.
std::string localeFamily(std::string_view locale);

// The cases of a sweep over `cases` (any range), in their order: all of them in the plain
// build; under the sanitizers the first case of each family, `familyOf(case)` being any value
// that compares with ==.
template <std::ranges::input_range Cases, typename FamilyOf>
std::vector<std::ranges::range_value_t<Cases>> sweepCases(const Cases& cases, FamilyOf familyOf)
{
    std::vector<std::ranges::range_value_t<Cases>> chosen;
    if constexpr (!kRepresentativeCasesOnly) {
        chosen.assign(std::ranges::begin(cases), std::ranges::end(cases));
    } else {
        std::vector<std::decay_t<decltype(familyOf(*std::ranges::begin(cases)))>> seen;
        for (const auto& c : cases) {
            auto family = familyOf(c);
            if (std::ranges::find(seen, family) != seen.end())
                continue;
            seen.push_back(std::move(family));
            chosen.push_back(c);
        }
    }
    return chosen;
}

// A sweep over cases that are one family, e.g. the sample deliveries, which hold the same
// formats: all of them, or under the sanitizers the first.
template <std::ranges::input_range Cases>
std::vector<std::ranges::range_value_t<Cases>> sweepCases(const Cases& cases)
{
    return sweepCases(cases, [](const auto&) { return 0; });
}

// A sweep over products with the locales of each that takes one locale per product, the first:
// all of them, or under the sanitizers the first product of each family of first locales.
template <typename Product, typename Locales>
std::vector<std::pair<Product, Locales>>
sweepProducts(const std::vector<std::pair<Product, Locales>>& products)
{
    return sweepCases(products, [](const std::pair<Product, Locales>& p) {
        return p.second.empty() ? std::string() : localeFamily(p.second.front());
    });
}

// A sweep over products with the locales of each (pairs of a product and a range of locales,
// as the sample delivery lists them): all of them, or under the sanitizers each product with
// the locales of families no product before it had, and only products left with one.
template <typename Product, typename Locales>
std::vector<std::pair<Product, Locales>>
sweepProductLocales(const std::vector<std::pair<Product, Locales>>& products)
{
    if constexpr (!kRepresentativeCasesOnly) {
        return products;
    } else {
        std::vector<std::string> seen;
        std::vector<std::pair<Product, Locales>> chosen;
        for (const auto& [product, locales] : products) {
            Locales kept;
            for (const auto& locale : locales) {
                std::string family = localeFamily(locale);
                if (std::ranges::find(seen, family) != seen.end())
                    continue;
                seen.push_back(std::move(family));
                kept.push_back(locale);
            }
            if (!kept.empty())
                chosen.emplace_back(product, std::move(kept));
        }
        return chosen;
    }
}

} // namespace testsupport
