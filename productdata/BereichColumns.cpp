#include "productdata/BereichColumns.h"

namespace productdata {
namespace {

using K = ColumnKind;
using S = StoredType;

// Every column is read as text into TAnschriftRecord; Kurzname is the key.
constexpr ColumnDef kBereichColumns[] = {
    {"Kurzname", K::Text, S::WideString, 40, "Kurzname"},
    {"Anzeigename", K::Text, S::WideString, 80, "Anzeigename"},
    {"Name", K::Text, S::WideString, 80, "Name1"},
    {"Name2", K::Text, S::WideString, 80, "Name2"},
    {"Strasse", K::Text, S::WideString, 80, "Strasse1"},
    {"Strasse2", K::Text, S::WideString, 80, "Strasse2"},
    {"Postfach", K::Text, S::WideString, 40, "Postfach"},
    {"PlzStrasse", K::Text, S::WideString, 10, "PlzStrasse"},
    {"PlzPostfach", K::Text, S::WideString, 10, "PlzPostfach"},
    {"IsoLand", K::Text, S::WideString, 2, "IsoLand"},
    {"Ort", K::Text, S::WideString, 80, "Ort1"},
    {"Ort2", K::Text, S::WideString, 80, "Ort2"},
    {"Telefon", K::Text, S::WideString, 40, "Telefon"},
    {"Telefax", K::Text, S::WideString, 40, "Telefax"},
    {"GefahrfallTelefon", K::Text, S::WideString, 80, "GefahrfallTelefon"},
    {"ErsteHilfeTelefon", K::Text, S::WideString, 80, "ErsteHilfeTelefon"},
    {"EtikettTelefon", K::Text, S::WideString, 80, "EtikettTelefon"},
    {"Email", K::Text, S::WideString, 80, "Email"},
    {"Url", K::Text, S::WideString, 120, "Url"},
};

} // namespace

std::span<const ColumnDef> bereichColumns()
{
    return kBereichColumns;
}

} // namespace productdata
