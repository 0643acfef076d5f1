#pragma once

#include <string>

namespace documents {
struct LabelNote;
}

namespace desktop {

// A label's note (documents::LabelNote, as the document catalogue gives it with the label's
// layout) worded for the desktop's user in the screen language: the class a label without a
// package size is laid out for and where the size is entered, a text gone below the x-height
// the program aims at for its package size with the nearest format that holds it at that size
// or, where none does, the format that gives the largest text, the sheet format given way from.
std::string labelNoteText(const documents::LabelNote& note);

} // namespace desktop
