#include "desktop/mainwindow/TDesktop8Form.h"

#include "core/Debug.h"
#include "desktop/ribbon/CategoryPanel.h"
#include "desktop/common/QtText.h"
#include "desktop/ribbon/RibbonBar.h"
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/ribbon/TAktionFrame.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace desktop {

namespace {

constexpr int kActionsHeight = 150;

} // namespace

TDesktop8Form::TDesktop8Form(DesktopOptions options) : TTaviroForm(std::move(options))
{
    setObjectName(QStringLiteral("Desktop8Form"));
    setWindowTitle(QStringLiteral("Desktop8Form"));
    resize(1099, 792);
    fensterAufbauen();
}

TDesktop8Form::~TDesktop8Form() = default;

// The category panels fill the window below the place the ribbon takes once the controller
// exists; the display panel holds the MDI area the classic desktop would have filled the
// window with.
void TDesktop8Form::fensterAufbauen()
{
    QWidget* area = takeCentralWidget();
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Desktop8Client"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_panelGroup = new QWidget(central);
    m_panelGroup->setObjectName(QStringLiteral("PanelGroup"));
    m_panelGroup->setAutoFillBackground(true);
    m_panelGroup->setBackgroundRole(QPalette::Mid);
    m_panelGroup->installEventFilter(this);
    layout->addWidget(m_panelGroup, 1);

    m_actionsPanel =
        new CategoryPanel(QStringLiteral("AktionenPanel"), QStringLiteral("!Einstellungen"));
    m_selectionPanel = new CategoryPanel(QStringLiteral("AuswahlPanel"), QStringLiteral("!Auswahl"));
    m_displayPanel = new CategoryPanel(QStringLiteral("AnzeigePanel"), QStringLiteral("!Anzeige"));
    auto* group = new QVBoxLayout(m_panelGroup);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(1);
    group->addWidget(m_actionsPanel);
    group->addWidget(m_selectionPanel);
    group->addWidget(m_displayPanel, 1);
    einstellungenAufbauen(m_actionsPanel->contents());
    m_actionsPanel->setFixedHeight(kActionsHeight);
    connect(m_actionsPanel, &CategoryPanel::collapsedChanged, this, [this](bool collapsed) {
        m_actionsPanel->setFixedHeight(collapsed ? m_actionsPanel->header()->sizeHint().height()
                                                  : kActionsHeight);
    });
    for (CategoryPanel* panel : {m_actionsPanel, m_selectionPanel, m_displayPanel}) {
        connect(panel, &CategoryPanel::collapsedChanged, this, &TDesktop8Form::PanelCollapseExpand);
    }
    auswahlAufbauen(m_selectionPanel->contents());
    QWidget* anzeige = anzeigeAufbauen(m_displayPanel->contents());
    auto* display = anzeige->findChild<QWidget*>(QStringLiteral("DisplayColumn"));
    static_cast<QVBoxLayout*>(display->layout())->insertWidget(0, area, 1);
    setCentralWidget(central);

    // The splitter has not laid the frame out yet: it starts at its designed width.
    m_actionFrame->resize(TAktionFrame::kDesignedWidth, m_actionFrame->height());
    m_actionFrame->InitFrame();
    m_actionFrame->setShowHorizontalCaption(false);
    m_actionFrame->setSplitter(m_actionSplitter);
}

void TDesktop8Form::buildCommandBars()
{
    TActionDesktopController* control = controller();
    const auto findAction = [control](std::string_view name) -> QAction* {
        for (const auto& [actionName, action] : control->actions()) {
            if (sameCommandName(actionName, name))
                return action;
        }
        return nullptr;
    };
    m_ribbon = new RibbonBar(
        findAction, [this](const RibbonCommand& command) { Desktop8RibbonCommandCreate(command); },
        centralWidget());
    static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(0, m_ribbon);
    addActionShortcuts();
}

// The ribbon's labels are its own texts and stay in every screen language.
void TDesktop8Form::captionCommandBars() {}

void TDesktop8Form::Desktop8RibbonCommandCreate(const RibbonCommand& command)
{
    core::DebugAusgabe(command.label);
}

void TDesktop8Form::Button1Click()
{
    m_selectionPanel->setVisible(!m_selectionPanel->isVisible());
}

void TDesktop8Form::PanelCollapseExpand()
{
    PanelGroupResize();
}

// The display panel takes the stretch of the panel group's layout, so it ends at the group's
// bottom whatever the panels above take.
void TDesktop8Form::PanelGroupResize()
{
    core::DebugAusgabe("Resize, Y = " + std::to_string(m_panelGroup->height()));
    m_panelGroup->layout()->activate();
}

void TDesktop8Form::Splitter1CanResize(int NewSize)
{
    core::DebugAusgabe("NewSize = " + std::to_string(NewSize));
}

void TDesktop8Form::Splitter1Moved()
{
    core::DebugAusgabe("Moved, Y = " + std::to_string(y()));
}

void TDesktop8Form::Splitter1Paint()
{
    core::DebugAusgabe("Paint, Y = " + std::to_string(y()));
}

void TDesktop8Form::SuchePageControlChange()
{
    m_automMarkierenButton->setChecked(m_searchPageControl->currentWidget() == m_scanSheet);
}

bool TDesktop8Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panelGroup && event->type() == QEvent::Resize)
        PanelGroupResize();
    return TTaviroForm::eventFilter(watched, event);
}

} // namespace desktop
