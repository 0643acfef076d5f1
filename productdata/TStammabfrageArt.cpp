#include "productdata/TStammabfrageArt.h"

namespace productdata {
namespace {

struct ListenOrdnung {
    TStammabfrageArt art;
    std::string_view index;
};

constexpr ListenOrdnung kListenOrdnungen[] = {
    {TStammabfrageArt::aaListeKennung, "Kennung;IsoLocale"},
    {TStammabfrageArt::aaListeBearbeitet, "IsoLocale;Bearbeitet;Kennung"},
    {TStammabfrageArt::aaListeLand, "IsoLocale;Kennung"},
};

} // namespace

std::string_view listenIndex(TStammabfrageArt art)
{
    for (const ListenOrdnung& ordnung : kListenOrdnungen) {
        if (ordnung.art == art)
            return ordnung.index;
    }
    return {};
}

} // namespace productdata
