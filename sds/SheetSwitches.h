#pragma once

#include "platform/canvas/CanvasTypes.h"

#include <array>
#include <string>
#include <vector>

namespace sds {

// What the page frame and the section printers of a sheet share besides the per-language
// tables: the frame colours (read from the settings on every page), the header fonts of the
// customer page layout, the switches set from the active record, and what one printer leaves
// for a later one.
struct SheetSwitches {
    platform::Colorref KopfVgFarbe = 0x000000;
    platform::Colorref TitelVgFarbe = 0x000000;
    platform::Colorref KapitelHgFarbe = 0xFFFFFF;
    platform::Colorref KapitelRahmenFarbe = 0x000000;
    platform::Colorref KapitelVgFarbe = 0x000000;
    platform::Colorref AbschnittVgFarbe = 0x000000;
    int FontHeader = -1;
    int FontTitel = -1;

    std::string Titelzusatz;
    std::string SectionIntro;
    bool Lagerungsabschnitt = false;

    std::array<std::string, 10> TransportParams;
    bool KennzEntfallGewVerbr = false;
    bool KennzEntfallGew = false;
    bool KennzEtikettzusatz = false;
    int StartNationales = 0;
    bool AdnDrucken = false;
    bool UsGhsDrucken = false;
    bool hatEK = false;
    // Keys of the record's exposure scenarios in ascending order (the EU family fills it).
    std::vector<int> ExpoOrder;
};

} // namespace sds
