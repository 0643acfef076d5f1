#pragma once

#include "desktop/TBasisForm.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QTabWidget;
class QToolButton;

namespace core {
class IniSettings;
}
namespace layout {
class TOutputInstructions;
}

namespace desktop {

// The base of the options windows: a page control whose "Output" page holds the four logo
// position buttons, and the document the window edits (borrowed from its preview; none for the
// general window). There is no OK or Cancel: every change is written to the settings at once,
// and a change the document must show at once marks its layout as due.
class TOptionenForm : public QWidget, public TBasisForm {
    Q_OBJECT
public:
    // `settings` null: the program's settings object.
    explicit TOptionenForm(core::IniSettings* settings = nullptr, QWidget* parent = nullptr);
    ~TOptionenForm() override;

    layout::TOutputInstructions* Instructions() const { return m_instructions; }
    // Binds the document (borrowed; may be null) and fills the controls that depend on it.
    void SetInstructions(layout::TOutputInstructions* instructions);
    // Marks the bound document's layout as due and tells OnLayoutFaellig.
    void LayoutNeuBerechnen();
    // Called after a change the document shows at once; the preview redraws there.
    std::function<void()> OnLayoutFaellig;

    // The logo position shown (0 left, 1 right, 2 none, 3 middle); the general "LogoOnRight".
    virtual int LogoPositionLesen();
    virtual void LogoPositionSchreiben(int APosition);
    // Fills the document's controls from the bound document; nothing in the base.
    virtual void InstruktionLesen() {}
    // Captions in the screen language and the values of the settings.
    virtual void FormActivate();

    QTabWidget* OptionPageControl() const { return m_pages; }

protected:
    core::IniSettings& settings() const;
    void changeEvent(QEvent* event) override;

private:
    core::IniSettings* m_settings;
    layout::TOutputInstructions* m_instructions = nullptr;
    QTabWidget* m_pages = nullptr;
    QButtonGroup* m_logoButtons = nullptr;
};

} // namespace desktop
