#include "layout/Gefahrzettel.h"

#include "core/CaseInsensitive.h"

namespace layout {

namespace {

// GHS01 to GHS09 in this order: a transport label code "1" to "9" names them by their number.
constexpr GhsPictogram kGhsPiktogramme[] = {
    {"Bomb", "GHS01", 20603},   {"Flame", "GHS02", 20604}, {"Ox", "GHS03", 20606},
    {"Gas", "GHS04", 20601},    {"Corr", "GHS05", 20600},  {"Skull", "GHS06", 20608},
    {"Exclam", "GHS07", 20602}, {"Health", "GHS08", 20607}, {"Environ", "GHS09", 20605},
};

struct Zettel {
    char code;
    int bild;
    int weissesBild;         // -1: no white variant
    std::string_view nummer; // the label's model number; empty for a mark
};

constexpr Zettel kZettel[] = {
    {'a', 20154, -1, "1"},
    {'b', 20151, -1, "1.4"},
    {'c', 20152, -1, "1.5"},
    {'d', 20153, -1, "1.6"},
    {'e', 20158, 20159, "2.1"},
    {'f', 20156, 20157, "2.2"},
    {'g', 20155, -1, "2.3"},
    {'h', 20160, 20161, "3"},
    {'i', 20164, -1, "4.1"},
    {'j', 20162, -1, "4.2"},
    {'k', 20163, 20165, "4.3"},
    {'l', 20166, -1, "5.1"},
    {'m', 20167, -1, "5.2"},
    {'n', 20168, -1, "6.1"},
    {'o', 20169, -1, "6.2"},
    {'p', 20150, -1, ""},
    {'q', 20170, -1, "8"},
    {'r', 20171, -1, "9"},
    {kEnvironmentMark, 20172, -1, ""},
    {'t', 20173, -1, "9A"},
};

} // namespace

const GhsPictogram* ghsPictogram(std::string_view name)
{
    for (const GhsPictogram& p : kGhsPiktogramme) {
        if (p.wort == name || p.code == name)
            return &p;
    }
    return nullptr;
}

std::string pictureName(int bild)
{
    for (const GhsPictogram& p : kGhsPiktogramme) {
        if (p.bild == bild || p.bild - kRedFrame == bild)
            return std::string(p.code) + " pictogram (picture " + std::to_string(bild) + ")";
    }
    return "picture " + std::to_string(bild);
}

int gefahrzettelBild(char code, int farbOffset, bool weiss)
{
    if (code >= '1' && code <= '9')
        return kGhsPiktogramme[code - '1'].bild - kRedFrame + farbOffset;
    for (const Zettel& z : kZettel) {
        if (z.code == code)
            return weiss && z.weissesBild >= 0 ? z.weissesBild : z.bild;
    }
    return -1;
}

std::string dangerLabelNumbers(std::string_view codes)
{
    std::string numbers;
    for (const char code : codes) {
        for (const Zettel& z : kZettel) {
            if (z.code == code && !z.nummer.empty())
                numbers += (numbers.empty() ? "" : "+") + std::string(z.nummer);
        }
    }
    return numbers;
}

bool environmentallyHazardous(std::string_view codes, std::string_view entry, std::string_view yes)
{
    if (codes.find(kEnvironmentMark) != std::string_view::npos)
        return true;
    const std::size_t start = entry.find_first_not_of(" \t");
    return !yes.empty() && start != std::string_view::npos &&
           core::foldCase(entry.substr(start)).starts_with(core::foldCase(yes));
}

} // namespace layout
