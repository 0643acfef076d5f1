#pragma once

#include <string>
#include <string_view>

namespace documents {

// A stock total in a readable unit, "value unit": grams from 1000 on as kg, from 1,000,000 on
// as t, millilitres from 1000 on as l, cubic centimetres ("cc", "ccm", "cm³") from 1,000,000 on
// as m³, each to two decimals rounded half to even; other units and values below 1000 stay as
// they are. Units are compared exactly. The value is written in its shortest form (up to 15
// significant digits) with `dezimaltrenner`, the print locale's decimal separator.
std::string MengeFormatieren(std::string_view einheit, double x, char dezimaltrenner);

} // namespace documents
