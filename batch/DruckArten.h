#pragma once

#include "batch/DocumentRequest.h"
#include "core/Globals.h"

#include <array>
#include <span>
#include <string_view>

namespace batch {

// A kind of document batch printing offers: the phrase of its caption, the kind of output, the
// release columns of the names table that must all hold exactly "J" (the rule of the desktop's
// document actions), and the maker of its document (null while the document cannot be made).
struct DruckArt {
    int phrase;
    core::TAusgabeArt art;
    std::array<std::string_view, 2> freigabe; // the second may be empty
    DocumentMaker make;
};

// The kinds in the order the window offers them: safety data sheets, operating instructions,
// safe use information, labels, worker protection category, ingredient datasheet, list of
// ingredients.
std::span<const DruckArt> DruckArten();

// The index in DruckArten() of a kind of output; -1 for a kind batch printing does not offer.
int ArtWaehlen(core::TAusgabeArt AAusgabeArt);

} // namespace batch
