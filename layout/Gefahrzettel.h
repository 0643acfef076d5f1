#pragma once

#include <string>
#include <string_view>

namespace layout {

// The code of the environmentally hazardous substance mark in a string of label codes.
inline constexpr char kEnvironmentMark = 's';

// The picture numbers of the red-framed GHS pictograms are those of the black-framed ones
// moved by this colour offset.
inline constexpr int kRedFrame = 500;

// A GHS pictogram as a delivery names it, by its symbol word ("Flame") or by its code
// ("GHS02"), with the picture number of its red-framed picture.
struct GhsPictogram {
    std::string_view wort;
    std::string_view code;
    int bild;
};

// The pictogram a delivery's name stands for; nullptr for a name that names none.
const GhsPictogram* ghsPictogram(std::string_view name);

// How a picture number is named where it cannot be drawn: "GHS02 pictogram (picture 20604)"
// for a GHS pictogram with either frame, else "picture 20021".
std::string pictureName(int bild);

// The picture number of a transport label code ("1" to "9": the GHS pictograms, plus the
// colour offset; "a" to "t": the danger labels), with the white-symbol variant where one
// exists and weiss asks for it; -1 for a code without a picture.
int gefahrzettelBild(char code, int farbOffset, bool weiss);

// The danger labels of a string of label codes by their model numbers, main label first and
// joined by "+" as the regulations write them ("lq": "5.1+8"); codes that are no danger label
// (the GHS pictograms, the environment mark, the empty diamond) are left out.
std::string dangerLabelNumbers(std::string_view codes);

// Whether a mode's transport data mark the goods environmentally hazardous (at sea: a marine
// pollutant): the mark among its label codes, or an entry of the mode that begins with `yes`,
// the word for "yes" in the language of the data, letters in any case.
bool environmentallyHazardous(std::string_view codes, std::string_view entry, std::string_view yes);

} // namespace layout
