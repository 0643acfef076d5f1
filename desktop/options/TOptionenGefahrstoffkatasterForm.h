#pragma once

#include "desktop/options/TOptionenForm.h"
#include "productdata/TPlaetzeModule.h"

#include <memory>

namespace Ui {
class TOptionenGefahrstoffkatasterForm;
}

namespace documents {
class TGefahrstoffkatasterOutput;
}

namespace desktop {

class TPlaetzeFrame;

// The options of the register list: order by product or by place, and the storage places
// to list, chosen in the embedded place tree.
class TOptionenGefahrstoffkatasterForm : public TOptionenForm {
    Q_OBJECT
public:
    // `places`: the user's local tables; null: those of the program's settings, when set.
    explicit TOptionenGefahrstoffkatasterForm(
        core::IniSettings* settings = nullptr,
        std::unique_ptr<productdata::TPlaetzeModule> places = nullptr, QWidget* parent = nullptr);
    ~TOptionenGefahrstoffkatasterForm() override;

    void InstruktionLesen() override;
    void FormActivate() override;

    TPlaetzeFrame* PlaetzeFrame() const;
    // The chosen places to the list: each selected place (not those below it) in double
    // quotes, joined by commas; empty (every place) while the check box is off or nothing is
    // selected.
    void TakeOverPlaces();

private:
    documents::TGefahrstoffkatasterOutput* kataster() const;
    void placesClicked();

    std::unique_ptr<productdata::TPlaetzeModule> MyPlaetzeModule;
    std::unique_ptr<Ui::TOptionenGefahrstoffkatasterForm> m_ui;
};

} // namespace desktop
