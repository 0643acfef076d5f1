#include "productdata/LocalSupplier.h"

#include "productdata/TKundenStammdaten.h"

namespace productdata {
namespace {

struct AddressKind {
    char typ;
    int phrase;
};
constexpr AddressKind kAddressKinds[] = {{'I', 320}, {'L', 321}, {'H', 672}};

} // namespace

int localSupplierPhrase(char ANebenanschriftTyp)
{
    for (const AddressKind& kind : kAddressKinds) {
        if (kind.typ == ANebenanschriftTyp)
            return kind.phrase;
    }
    return 0;
}

std::optional<LocalSupplier> findLocalSupplier(const TKundenStammdaten& record)
{
    if (record.Nebenanschrift.empty())
        return std::nullopt;
    return LocalSupplier{record.Nebenanschrift, localSupplierPhrase(record.NebenanschriftTyp)};
}

} // namespace productdata
