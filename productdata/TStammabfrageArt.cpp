#include "productdata/TStammabfrageArt.h"

namespace productdata {
namespace {

struct ListOrder {
    TStammabfrageArt art;
    std::string_view index;
};

constexpr ListOrder kListOrders[] = {
    {TStammabfrageArt::aaListeKennung, "Kennung;IsoLocale"},
    {TStammabfrageArt::aaListeBearbeitet, "IsoLocale;Bearbeitet;Kennung"},
    {TStammabfrageArt::aaListeLand, "IsoLocale;Kennung"},
};

} // namespace

std::string_view listIndex(TStammabfrageArt art)
{
    for (const ListOrder& ordering : kListOrders) {
        if (ordering.art == art)
            return ordering.index;
    }
    return {};
}

} // namespace productdata
