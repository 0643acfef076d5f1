#include "sds/Laendertore.h"

#include "sds/TSdbOutput.h"

#include <array>
#include <chrono>
#include <cstddef>

namespace sds {
namespace {

// In the order the chapter starts test them.
constexpr std::array kTore{
    LaendertorInfo{Laendertor::AU, "AU", 2023, 7, 15, 'a'},
    LaendertorInfo{Laendertor::ZA, "ZA", 2023, 12, 1, 'z'},
    LaendertorInfo{Laendertor::NZ, "NZ", 2024, 6, 1, 'N'},
};
static_assert(kTore[static_cast<std::size_t>(Laendertor::NZ)].tor == Laendertor::NZ,
              "the gates stand in the order of their enumeration");

int phraseVon(const TorPhrasen& APhrasen, Laendertor ATor)
{
    switch (ATor) {
    case Laendertor::AU:
        return APhrasen.au;
    case Laendertor::ZA:
        return APhrasen.za;
    case Laendertor::NZ:
        return APhrasen.nz;
    }
    return 0;
}

} // namespace

const LaendertorInfo& laendertorInfo(Laendertor ATor)
{
    return kTore[static_cast<std::size_t>(ATor)];
}

bool torOffen(TSdbOutput& ASdb, Laendertor ATor)
{
    const LaendertorInfo& info = laendertorInfo(ATor);
    if (!ASdb.HauptlandIst(info.land))
        return false;
    if (ASdb.Magic(info.magic))
        return true;
    const std::chrono::year_month_day tag{std::chrono::year{info.jahr},
                                          std::chrono::month{static_cast<unsigned>(info.monat)},
                                          std::chrono::day{static_cast<unsigned>(info.tag)}};
    return ASdb.BearbeitetAb(tag);
}

std::optional<Laendertor> offenesTor(TSdbOutput& ASdb)
{
    for (const LaendertorInfo& info : kTore) {
        if (torOffen(ASdb, info.tor))
            return info.tor;
    }
    return std::nullopt;
}

int torPhrase(TSdbOutput& ASdb, const TorPhrasen& APhrasen)
{
    for (const LaendertorInfo& info : kTore) {
        const int phrase = phraseVon(APhrasen, info.tor);
        if (phrase != 0 && torOffen(ASdb, info.tor))
            return phrase;
    }
    return 0;
}

} // namespace sds
