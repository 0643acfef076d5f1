#include "layout/Gefahrzettel.h"

namespace layout {

namespace {

// GHS01 to GHS09 in this order: a transport label code "1" to "9" names them by their number.
constexpr GhsPiktogramm kGhsPiktogramme[] = {
    {"Bomb", "GHS01", 20603},   {"Flame", "GHS02", 20604}, {"Ox", "GHS03", 20606},
    {"Gas", "GHS04", 20601},    {"Corr", "GHS05", 20600},  {"Skull", "GHS06", 20608},
    {"Exclam", "GHS07", 20602}, {"Health", "GHS08", 20607}, {"Environ", "GHS09", 20605},
};

struct Zettel {
    char code;
    int bild;
    int weissesBild; // -1: no white variant
};

constexpr Zettel kZettel[] = {
    {'a', 20154, -1},    {'b', 20151, -1},    {'c', 20152, -1},    {'d', 20153, -1},
    {'e', 20158, 20159}, {'f', 20156, 20157}, {'g', 20155, -1},    {'h', 20160, 20161},
    {'i', 20164, -1},    {'j', 20162, -1},    {'k', 20163, 20165}, {'l', 20166, -1},
    {'m', 20167, -1},    {'n', 20168, -1},    {'o', 20169, -1},    {'p', 20150, -1},
    {'q', 20170, -1},    {'r', 20171, -1},    {'s', 20172, -1},    {'t', 20173, -1},
};

} // namespace

const GhsPiktogramm* ghsPiktogramm(std::string_view name)
{
    for (const GhsPiktogramm& p : kGhsPiktogramme) {
        if (p.wort == name || p.code == name)
            return &p;
    }
    return nullptr;
}

std::string bildBezeichnung(int bild)
{
    for (const GhsPiktogramm& p : kGhsPiktogramme) {
        if (p.bild == bild || p.bild - kRoterRahmen == bild)
            return std::string(p.code) + " pictogram (picture " + std::to_string(bild) + ")";
    }
    return "picture " + std::to_string(bild);
}

int gefahrzettelBild(char code, int farbOffset, bool weiss)
{
    if (code >= '1' && code <= '9')
        return kGhsPiktogramme[code - '1'].bild - kRoterRahmen + farbOffset;
    for (const Zettel& z : kZettel) {
        if (z.code == code)
            return weiss && z.weissesBild >= 0 ? z.weissesBild : z.bild;
    }
    return -1;
}

} // namespace layout
