#pragma once

#include "desktop/mainwindow/TTaviroForm.h"

class QSplitter;
class QTabWidget;
class QToolButton;

namespace desktop {

class CategoryPanel;
class RibbonBar;
struct RibbonCommand;
class TAktionFrame;

// The ribbon desktop: the ribbon above three collapsible category panels (settings, the
// product selection and the display). It owns the same services, controller and actions as
// the classic desktop, whose start-up it shares; its ribbon commands trigger the desktop
// actions of their names, and the document windows open in the display panel's MDI area.
class TDesktop8Form : public TTaviroForm {
    Q_OBJECT
public:
    explicit TDesktop8Form(DesktopOptions options);
    ~TDesktop8Form() override;

    RibbonBar* Desktop8Ribbon() const { return m_ribbon; }
    CategoryPanel* AktionenPanel() const { return m_actionsPanel; }
    CategoryPanel* AuswahlPanel() const { return m_selectionPanel; }
    CategoryPanel* AnzeigePanel() const { return m_displayPanel; }
    TAktionFrame* AktionFrame() const { return m_actionFrame; }
    QSplitter* AktionSplitter() const { return m_actionSplitter; }
    QTabWidget* SuchePageControl() const { return m_searchPageControl; }
    QToolButton* AutomMarkierenButton() const { return m_automMarkierenButton; }

    // Shows or hides the product selection.
    void Button1Click();
    // Keeps the display panel filling what the panels above leave of the panel group.
    void PanelCollapseExpand();
    void PanelGroupResize();
    void Splitter1CanResize(int NewSize);
    void Splitter1Moved();
    void Splitter1Paint();
    // Marking one result automatically goes with the scan page.
    void SuchePageControlChange();
    // Writes the caption of each ribbon command as it is created to the debug output.
    void Desktop8RibbonCommandCreate(const RibbonCommand& command);
    // The display panel is narrow: the start page fills it.
    bool startPageFillsArea() const override { return true; }

protected:
    void buildCommandBars() override;
    void captionCommandBars() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fensterAufbauen();
    QWidget* einstellungenAufbauen(QWidget* parent);
    QWidget* auswahlAufbauen(QWidget* parent);
    QWidget* buildListPanel(QWidget* parent);
    QWidget* buildSearch(QWidget* parent);
    QWidget* anzeigeAufbauen(QWidget* parent);

    QWidget* m_panelGroup = nullptr;
    RibbonBar* m_ribbon = nullptr;
    CategoryPanel* m_actionsPanel = nullptr;
    CategoryPanel* m_selectionPanel = nullptr;
    CategoryPanel* m_displayPanel = nullptr;
    QWidget* m_selectionContent = nullptr;
    TAktionFrame* m_actionFrame = nullptr;
    QSplitter* m_actionSplitter = nullptr;
    QTabWidget* m_searchPageControl = nullptr;
    QWidget* m_scanSheet = nullptr;
    QToolButton* m_automMarkierenButton = nullptr;
};

} // namespace desktop
