#pragma once

namespace sds {

class TSdbOutput;

// Whether the GHS label elements of section 2 print at all: the product has a GHS
// classification, and a mixture in format '0' only while the setting PrintGHSOptKennz is on.
// The pictograms, hazard statements and precautionary statements also ask hatEK.
bool kennzeichnungsschalterAn(const TSdbOutput& ASdb);

} // namespace sds
