#pragma once

namespace layout {

// The named horizontal positions of the current page in canvas pixels. On a single A4
// portrait page with the default borders the tab named N lies at N mm from the sheet's left
// edge; on smaller or turned pages every tab scales with the text width. tabOben and tabUnten
// are the top and bottom of the text area.
struct TabPositionen {
    int tabOben = 0;
    int tabUnten = 0;
    int tabLinks = 0;
    int tab30 = 0;
    int tab35 = 0;
    int tab40 = 0;
    int tab50 = 0;
    int tab60 = 0;
    int tab70 = 0;
    int tab80 = 0;
    int tab90 = 0;
    int tab100 = 0;
    int tab110 = 0;
    int tab120 = 0;
    int tab130 = 0;
    int tab140 = 0;
    int tab150 = 0;
    int tab160 = 0;
    int tab170 = 0;
    int tab180 = 0;
    int tabRechts = 0;
};

} // namespace layout
