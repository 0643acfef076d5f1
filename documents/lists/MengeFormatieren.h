#pragma once

#include <string>
#include <string_view>

namespace documents {

// A stock total in a readable unit, "value unit": grams from 1000 on as kg, from 1,000,000 on
// as t, millilitres from 1000 on as l, cubic centimetres ("cc", "ccm", "cm³") from 1,000,000 on
// as m³, each to two decimals rounded half to even; other units and values below 1000 stay as
// they are. Units are compared exactly. The value is written in its shortest form (up to 15
// significant digits) with `dezimaltrenner`, the print locale's decimal separator.
// The unit is written as given; a total without a unit is the value alone.
std::string MengeFormatieren(std::string_view einheit, double x, char dezimaltrenner);

// A unit as the stock table may hold it, without the blanks at its ends and with one blank
// between its words: " kg  net " is "kg net".
std::string stockUnit(std::string_view unit);

// The stock of one place as the register prints it: the number of containers, the
// multiplication sign between blanks, the size of one container and its unit, whatever the
// spacing of the stored unit: "4 × 2,5 l", without a unit "3 × 1".
std::string stockText(double count, double size, std::string_view unit, char decimalSeparator);

} // namespace documents
