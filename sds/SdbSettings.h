#pragma once

#include "core/IniSettings.h"

#include <string>

namespace sds {

// The customer page layouts that LayoutSDS can choose; the value compares
// exactly, so "varmoxe" chooses none.
enum class SdbSeitenlayout { standard, Varmoxe, Pladunir };

// The sheet options of section "Taviro Options" that the frame and the
// renderers of sections 1 to 3 read each time a sheet is laid out. Colours
// are blue-green-red integers as the settings file stores them.
struct SdbSettings {
    int headerColor;          // HeaderColor: header text colour
    int titelColor;           // TitelColor: title colour
    int sectionColor;         // SectionColor: chapter band background
    int sectionFrameColor;    // SectionFrameColor: chapter band frame
    int subsectionColor;      // SubsectionColor: section heading colour
    std::string layoutSds;    // LayoutSDS: customer page layout, see seitenlayout()
    bool transportAdn;        // TransportAdn: print ADN data where ADN applies
    int symbolScaleSds;       // SymbolScaleSDS: pictograms and transport labels, per cent
    bool tradeNameUppercase;  // TradeNameUppercase: trade name in capitals
    bool reachLarge;          // ReachLarge: REACH registration number large and bold
    int allTitles;            // AllTitles: 1 prints the optional labels
    int zusatzAbschnitt1;     // ZusatzAbschnitt1: section 1 remark, 0 last, 1 or 2 after address
    std::string categoriesEs; // CategoriesES: "S" in it prints the use categories
    std::string ufiSdb;       // UfiSdb: "g", "c", "e" suppress, "G", "C", "E" force the UFI line
    int printCtn;             // PrintCTN: customs tariff number in section 3
    bool printGhsOptKennz;    // PrintGHSOptKennz: optional GHS label elements
    std::string magic;        // Magic: letters that switch on format changes before their date
    std::string test;         // Test: letters that switch on format changes not yet in force
    bool dateOfPrintSds;      // DateOfPrintSDS: date of the first version in section 16
    bool chapter16Brennick;   // Chapter16Brennick: the program maker's contact as issuer
    int transportSymbolsSds;  // TransportSymbolsSDS: 1 labels beside 14.3, 2 in each mode, else none
    bool transportLong;       // TransportLong: the long block of the transport mode paragraphs
    bool transportAdnPlus;    // TransportADNplus: the ADN tank-vessel block
    bool labelSmallPack;      // LabelSmallPack: the labelling of packages up to 125 mL

    SdbSeitenlayout seitenlayout() const;
    bool operator==(const SdbSettings&) const = default;
};

// Reads every option, each missing or unreadable one as its default; without settings every
// option is its default.
SdbSettings readSdbSettings(core::IniSettings* settings);

} // namespace sds
