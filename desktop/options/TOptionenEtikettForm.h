#pragma once

#include "desktop/options/TOptionenForm.h"

#include <memory>

namespace Ui {
class TOptionenEtikettForm;
}

namespace documents {
class TOutputInstructionsEtikett;
}

namespace desktop {

// The options of the EU and GHS labels: orientation, font and heading size, the transport,
// use and notice lines, the form of the statements, the additional text, the package size and
// volume class and the waste-bin symbol. Settings go to "Taviro Options" at once; label values
// go into the bound label.
class TOptionenEtikettForm : public TOptionenForm {
    Q_OBJECT
public:
    TOptionenEtikettForm(core::IniSettings* settings, QWidget* parent = nullptr);
    ~TOptionenEtikettForm() override;

    // Captions in the screen language and the values of the settings.
    void FormActivate() override;

protected:
    void InstruktionLesen() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    documents::TOutputInstructionsEtikett* etikett() const;
    void fillLists();
    void binden();
    void verbinden();
    // Gives the label the package size typed, with the volume class it names, and keeps it for
    // the product, once the user leaves the field or the window; then shows the class and lays
    // the label out again.
    void packageSizeFinished();
    // Shows what the user must act on, in a message box.
    void melden(const std::string& text) const;
    // Selects in the list the volume class the package size names (the label took it already).
    void gebindevolumenAusGroesse();

    std::unique_ptr<Ui::TOptionenEtikettForm> m_ui;
    bool m_read = false;
};

} // namespace desktop
