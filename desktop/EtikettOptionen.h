#pragma once

#include "desktop/TBasisDialogForm.h"

#include <functional>
#include <string_view>

class QTabWidget;

namespace core {
class IniSettings;
}
namespace layout {
class TOutputInstructions;
}

namespace desktop {

// What the label option dialogs share on the system's dialog base: one tab page for the
// document kind, no OK or Cancel (every change is written at once), the bound document the
// preview owns, and the redraw the preview does after a change the label must show at once.
class EtikettOptionen : public TBasisDialogForm {
    Q_OBJECT
public:
    // settings: borrowed; null reads and writes the program's settings.
    EtikettOptionen(core::IniSettings* settings, QWidget* parent);

    // Binds the document (not owned; may be null) and fills the page from it.
    void SetInstructions(layout::TOutputInstructions* instructions);
    layout::TOutputInstructions* Instructions() const { return m_instructions; }
    // Called after a change that the open document shows at once.
    std::function<void()> OnLayoutNeu;

protected:
    virtual void InstruktionLesen() = 0;
    // Marks the document's layout due and lets the preview draw it again.
    void LayoutNeuBerechnen();
    core::IniSettings* settings() const;
    // Writes a key of "Taviro Options"; a refused write is shown.
    void schreiben(std::string_view key, std::string_view value);
    QTabWidget* seiten() const { return m_seiten; }
    static QString phrase(int number);

private:
    core::IniSettings* m_settings;
    layout::TOutputInstructions* m_instructions = nullptr;
    QTabWidget* m_seiten = nullptr;
};

} // namespace desktop
