#pragma once

#include <cstdint>
#include <string>

namespace documents {

// What a label says about its own layout besides drawing it, for a front end to show beside
// the label (the run writes the same text to its log once).
struct LabelNote {
    enum class Kind : std::uint8_t {
        // No package size is given: the label is laid out for the class its size is made for.
        PackageSizeAssumed,
        // Outside the CLP family the text went below the x-height of its class to fit.
        TextBelowClass,
    };
    Kind kind = Kind::PackageSizeAssumed;
    std::string klasse;        // the package class ("packages above 3 l up to 50 l")
    double classXHeightMm = 0; // the x-height of that class
    double textXHeightMm = 0;  // TextBelowClass: the x-height the text prints at
    std::string text;          // in English, naming the product, as the log gives it
};

} // namespace documents
