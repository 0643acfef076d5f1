#pragma once

#include "sds/SdbDrucker.h"

#include <span>

namespace sds {

// The national paragraphs of the European countries other than the EU itself: the countries of
// the plain shape (several of them only from 15 August 2020), Austria with its storage and VbF
// classes, Switzerland with the VOC ordinance and the dispensing rule, Germany's storage class,
// water hazard class, major-accident, TA Luft, working-limitation and further regulations,
// Great Britain's Hazchem code, and Hungary, Lithuania and Poland with their legal lists when
// the country is the sheet's first.
std::span<const SdbDruckerEintrag> europeRegulationPrinters();

} // namespace sds
