#pragma once

#include "documents/labels/LabelNote.h"

#include <string>
#include <vector>

namespace layout {
class TOutputInstructions;
}

namespace batch {

// What a document that is a label says about its last layout (documents::LabelNote): that no
// package size is given and which class it assumed, that its text went below its class's
// x-height. None for any other document, or before its layout stands. fitLabelSheet adds the
// sheet format it gave way from and the format that holds a text gone below its class.
std::vector<documents::LabelNote> labelNotes(const layout::TOutputInstructions& document);

// The note in English, naming the product and its locale, as taviro-print and the logs say it:
// "product NC-3001 (de-DE): no package size is given: the label is laid out for ...".
std::string describe(const documents::LabelNote& note);

} // namespace batch
