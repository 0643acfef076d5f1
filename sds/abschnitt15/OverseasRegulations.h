#pragma once

#include "sds/SdbDrucker.h"

#include <span>

namespace sds {

// The national paragraphs of the countries outside Europe, the USA excepted: the countries of
// the plain shape, Argentina and Chile with their fixed legal texts, Australia's Poisons
// Standard, Canada and New Zealand (tables in pieces or text), China's list of regulations when
// China is the sheet's first country, Japan's PDSCL class and regulations, and Korea's five acts.
std::span<const SdbDruckerEintrag> overseasRegulationPrinters();

} // namespace sds
