#pragma once

#include "desktop/base/TBasisForm.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTabWidget;

namespace Ui {
class TOptionenForm;
}

namespace core {
class IniSettings;
}
namespace layout {
class TOutputInstructions;
}

namespace desktop {

class SettingBinder;

// The printers the options offer and the one the system prints to by default.
struct PrinterOffer {
    std::vector<std::string> names;
    std::string systemDefault;
};
using PrinterSource = std::function<PrinterOffer()>;

// The options window and the base of every document's options dialog: the pages "Output"
// (logo position, temperature units, the name of product numbers), "Printer" (default and fax
// printer) and "Software" (speed bar, full-size previews, memory-saving drawing, start page,
// the Start-menu entries), and the document the window edits (borrowed from its preview; none
// for the general window). A document dialog adds its own page and shows it first. There is no
// OK or Cancel: every change is written to "Taviro Options" at once, a change the document
// must show at once marks its layout as due, leaving the window makes the settings permanent,
// and closing it (its Close button, Escape or the frame) draws every preview again and frees it.
// A change on the "Output" page re-lays the bound document at once, or every open preview
// when the window edits no document, so the preview and what it saves or prints show it.
class TOptionenForm : public QWidget, public TBasisForm {
    Q_OBJECT
public:
    // `settings` null: the program's settings object.
    explicit TOptionenForm(core::IniSettings* settings = nullptr, QWidget* parent = nullptr);
    ~TOptionenForm() override;

    layout::TOutputInstructions* Instructions() const { return m_instructions; }
    // Binds the document (borrowed; may be null) and fills the controls that depend on it.
    void SetInstructions(layout::TOutputInstructions* instructions);
    // Marks the bound document's layout as due and tells onLayoutDue.
    void LayoutNeuBerechnen();
    // After a change of the "Output" page: the bound document's layout is due; without one,
    // every preview is drawn again (redrawAllPreviews).
    void outputPageChanged();
    // Called after a change the document shows at once; the preview redraws there.
    std::function<void()> onLayoutDue;
    // Fired after the full-screen switch (and the approved mark) changed.
    std::function<void()> OnChangeAnzeige;
    // Fired after the speed-bar or memory-saving switch changed.
    std::function<void()> OnChangeSoftware;
    // Run when the window closes, and after a change of the "Output" page while no document is
    // bound: lays out and draws every open preview again.
    std::function<void()> redrawAllPreviews;

    // Where the printer lists come from; by default the print service's printers.
    void setPrinterSource(PrinterSource source) { m_printerSource = std::move(source); }

    // The logo position shown (0 left, 1 right, 2 none, 3 middle); the general "LogoOnRight".
    virtual int LogoPositionLesen();
    virtual void LogoPositionSchreiben(int APosition);
    // Shows above the pages why the window opened (what the document lacks), in the screen
    // language; an empty text hides it.
    void showReason(const std::string& text);
    // Fills the document's controls from the bound document; nothing in the base.
    virtual void InstruktionLesen() {}
    // Captions in the screen language and the values of the settings.
    void FormActivate() override;

    QTabWidget* OptionPageControl() const { return pages(); }

protected:
    core::IniSettings& settings() const;
    QTabWidget* pages() const;
    // Binds the document page's controls to the settings the document reads; FormActivate
    // shows their values.
    SettingBinder& binder() const { return *m_binder; }
    // A phrase of the screen language.
    static QString phrase(int number);
    // Adds the document's page with its help context and shows it first.
    void insertDocumentPage(QWidget* page, int helpContext);

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void bindOutputPage();
    void bindSoftwarePage();
    void connectPrinters();
    void fillPrinters();

    std::unique_ptr<Ui::TOptionenForm> m_ui;
    core::IniSettings* m_settings;
    std::unique_ptr<SettingBinder> m_binder;
    layout::TOutputInstructions* m_instructions = nullptr;
    PrinterSource m_printerSource;
};

} // namespace desktop
