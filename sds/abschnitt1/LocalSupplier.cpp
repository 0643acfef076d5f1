#include "sds/abschnitt1/LocalSupplier.h"

#include "sds/TSdbOutput.h"

namespace sds {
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

void localSupplierDrucken(TSdbOutput& ASdb)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (daten.Nebenanschrift.empty())
        return;
    const int phrase = localSupplierPhrase(daten.NebenanschriftTyp);
    ASdb.Label(phrase != 0 ? ASdb.Phrase(phrase) + ":" : std::string());
    ASdb.FeldZeile(daten.Nebenanschrift);
    ASdb.RunterMm(1);
}

} // namespace sds
