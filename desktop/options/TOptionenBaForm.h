#pragma once

#include "desktop/options/TOptionenForm.h"
#include "productdata/TPlaetzeModule.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TOptionenBaForm;
}

namespace documents {
class TBaOutput;
}

namespace desktop {

// The options of the operating instructions: the most pages, the frame colour, the optional
// sections, the signature line, the scope (a place with an instruction of its own for the
// product) and a logo position of their own ("LogoPosOD"), apart from the general one.
class TOptionenBaForm : public TOptionenForm {
    Q_OBJECT
public:
    // `places`: the user's local tables; null: those of the program's settings, when set.
    explicit TOptionenBaForm(core::IniSettings* settings = nullptr,
                             std::unique_ptr<productdata::TPlaetzeModule> places = nullptr,
                             QWidget* parent = nullptr);
    ~TOptionenBaForm() override;

    int LogoPositionLesen() override;
    void LogoPositionSchreiben(int APosition) override;
    void InstruktionLesen() override;
    void FormActivate() override;

    // Fills the scope list with the places that have an instruction for the bound document's
    // product and locale, and an empty entry; both controls are enabled only when there is one.
    void GeltungsbereichInitialisieren();
    // The frame colour as the settings store it (blue-green-red).
    void SetFrameColour(std::uint32_t AFarbe);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    documents::TBaOutput* operatingInstruction() const;
    void binden();
    void verbinden();
    void chooseFrameColour();
    void maxPagesChanged();
    void maxPagesClicked(bool checked);
    void geltungsbereichGewaehlt(int index);
    void geltungsbereichGeklickt(bool checked);

    std::unique_ptr<Ui::TOptionenBaForm> m_ui;
    std::unique_ptr<productdata::TPlaetzeModule> m_places;
};

} // namespace desktop
