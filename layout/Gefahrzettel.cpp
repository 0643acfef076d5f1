#include "layout/Gefahrzettel.h"

namespace layout {

namespace {

// The GHS pictograms GHS01 to GHS09 in their picture order.
constexpr int kGhsBilder[] = {20103, 20104, 20106, 20101, 20100, 20108, 20102, 20107, 20105};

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

int gefahrzettelBild(char code, int farbOffset, bool weiss)
{
    if (code >= '1' && code <= '9')
        return kGhsBilder[code - '1'] + farbOffset;
    for (const Zettel& z : kZettel) {
        if (z.code == code)
            return weiss && z.weissesBild >= 0 ? z.weissesBild : z.bild;
    }
    return -1;
}

} // namespace layout
