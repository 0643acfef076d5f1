#pragma once

namespace sds {

// The EU format code a sheet lays out: EU 2015 ('5') becomes EU 2020 ('2') with the Magic
// letter "2" unless Great Britain is the record's first country; EU 2020 then becomes its
// second version ('3') with the Test letter "3", so '5' can become '3' at once. Every other
// code stays.
constexpr char euFormatWechsel(char ASdbTyp, bool AMagic2, bool ATest3, bool AGbZuerst)
{
    if (ASdbTyp == '5' && AMagic2 && !AGbZuerst)
        ASdbTyp = '2';
    if (ASdbTyp == '2' && ATest3)
        ASdbTyp = '3';
    return ASdbTyp;
}

} // namespace sds
