#pragma once

namespace layout {

// The picture number of a transport label code ("1" to "9": the GHS pictograms, plus the
// colour offset; "a" to "t": the danger labels), with the white-symbol variant where one
// exists and weiss asks for it; -1 for a code without a picture.
int gefahrzettelBild(char code, int farbOffset, bool weiss);

} // namespace layout
