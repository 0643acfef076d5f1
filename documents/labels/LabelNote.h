#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace documents {

// What a label says about itself as laid out, for the user who prints it: a note that needs no
// answer, as data, so that each front end words it in its own language (taviro-print and the
// logs in English, the desktop's preview in its screen language).
struct LabelNote {
    enum class Kind : std::uint8_t {
        // No package size is given: the label is laid out for the class its own size is made
        // for (`klasse`, packages up to `classLitres`), at the class's x-height.
        SizeNotGiven,
        // Where no regime sets a minimum x-height, the text went below the size the program
        // aims at for its package class (`classXHeightMm`, after CLP's classes) down to
        // `printedXHeightMm` (the program's own floor is `floorMm`), as the label does not
        // fit its sheet at the class's size; `format`: the nearest sheet format that holds it
        // at that size (none: no format does, or none was looked for). Where none does,
        // `largestTextFormat` gives the largest text of the formats tried, `largestXHeightMm`.
        TextBelowClass,
        // The sheet format the settings keep (`askedFormat`) cannot hold the label; it stands
        // on `format`, the nearest that can.
        SheetFormatGaveWay,
    };
    Kind kind = Kind::SizeNotGiven;
    std::string kennung;
    std::string locale;
    std::string_view klasse;  // the class's words ("packages above 3 l up to 50 l")
    double classLitres = 0.0; // SizeNotGiven: the upper limit of the class assumed
    double classXHeightMm = 0.0;
    double printedXHeightMm = 0.0;
    // The CLP regime whose label rules bind the label ("CLP", "GB CLP"); empty outside the CLP
    // family. Where it sets no minimum x-height, the label's locale names the rule on text
    // size it has, if any.
    std::string_view regime;
    bool pictogramsOfClass = false; // SizeNotGiven: the pictograms take the class's minimum
    double floorMm = 0.0;
    int askedFormat = -1;
    std::optional<int> format;
    std::optional<int> largestTextFormat;
    double largestXHeightMm = 0.0;
    // The class's x-height is the regime's minimum ("CLP" in the EU and EEA); otherwise the
    // size the program aims at, where the label fits it.
    bool xHeightOfRegime = false;

    bool operator==(const LabelNote&) const = default;
};

} // namespace documents
