#pragma once

#include <string>

namespace batch {
struct Refusal;
}

namespace desktop {

// Why the document catalogue does not make a document for a product, worded for the desktop's
// user in the screen language: the document's caption, the product and its locale, and the
// reason, pointing to what the user can change in the desktop (a label's package size in its
// options). The batch window, the document actions and the "show:" command word a refusal here
// alone, so each says it alike.
std::string refusalText(const batch::Refusal& refusal);

// Where a label's package size is entered, in the screen language: "Optionen › Etikett ›
// Gebindegröße" (the options of the label's preview, its label page, the field).
std::string packageSizeWay();

} // namespace desktop
