#pragma once

#include <filesystem>

class QMdiArea;

namespace desktop {

struct SelectedProduct;

// What the controllers ask of the main window they serve.
class IMainWindow {
public:
    virtual ~IMainWindow() = default;
    // Sets the captions of menus and bars in the screen language (also at a
    // language switch).
    virtual void FormActivate() = 0;
    // The MDI area holding the document windows.
    virtual QMdiArea& mdiArea() = 0;
    // Follows a loaded product record; nullptr when there is none.
    virtual void KundenDatensatzGeladen(const SelectedProduct* produkt) = 0;
    // Whether the start page takes the whole MDI area (the ribbon window's narrow display
    // panel) instead of its left half.
    virtual bool startPageFillsArea() const { return false; }
};

} // namespace desktop
