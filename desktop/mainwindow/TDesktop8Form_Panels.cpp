// The controls of the ribbon desktop's three category panels.
#include "desktop/mainwindow/TDesktop8Form.h"

#include "desktop/ribbon/TAktionFrame.h"
#include "desktop/common/WidgetNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace desktop {

namespace {

// Builds the widgets of the ribbon desktop's panels and wires them to the form's handlers. The
// settings builder makes a tab widget whose button calls Button1Click. The selection builder puts
// the search pages and the product list side by side in a splitter of fixed height, with a drag
// strip below that resizes it and reports to the Splitter1 handlers. The display builder stacks a
// hidden warning band over the navigation tabs and a splitter holding the display column and the
// action frame. Each builder installs a new layout on the parent it gets, so that parent must have
// none yet, and fills the members the header's accessors return.
constexpr int kAuswahlHoehe = 200;
constexpr int kListPanelWidth = 600;
constexpr int kNavigationBreite = 150;
const QString kAutomatischHint = QStringLiteral("automatisch markieren bei 1 Ergebnis");

// Makes a named tool button under parent with the given caption; several callers pass an empty
// caption.
QToolButton* knopf(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = benannt(new QToolButton(parent), name);
    button->setText(text);
    return button;
}

// A strip at the bottom of a panel that gives the control above it a new height when dragged;
// it reports the proposed height, the end of the drag and each paint.
class HoehenSplitter : public QWidget {
public:
    // The three callbacks are called without a check, so each must be set; calling an empty
    // std::function throws.
    struct Ereignisse {
        std::function<void(int)> canResize;
        std::function<void()> moved;
        std::function<void()> paint;
    };
    // The target is held by reference and must outlive the strip; here it is a sibling under the
    // same parent.
    HoehenSplitter(QWidget& target, Ereignisse ereignisse, QWidget* parent)
        : QWidget(parent),
          m_target(target),
          m_ereignisse(std::move(ereignisse))
    {
        setFixedHeight(4);
        setCursor(Qt::SizeVerCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Press records the pointer's global y and the target's starting height. Global
        // coordinates are used because the strip moves down as the target above it grows, so its
        // local y would shift during the drag.
        m_startY = event->globalPosition().toPoint().y();
        m_startHeight = m_target.height();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Moves count only while the left button is held; a press with another button still
        // records a start, but no move follows it.
        if (!(event->buttons() & Qt::LeftButton))
            return;
        // The height follows the total drag from the press. Example: pressed at y=500 with height
        // 200, a move to 460 gives 160, and a move to 250 gives -50, which is clamped to 0.
        const int hoehe =
            std::max(0, m_startHeight + event->globalPosition().toPoint().y() - m_startY);
        // The callback receives the clamped height but cannot stop it; the height is set right
        // after.
        m_ereignisse.canResize(hoehe);
        m_target.setFixedHeight(hoehe);
    }
    // Release reports the end of a drag even when there was no move.
    void mouseReleaseEvent(QMouseEvent*) override { m_ereignisse.moved(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Fills the strip with the palette's Mid colour, then reports the paint.
        painter.fillRect(rect(), palette().color(QPalette::Mid));
        m_ereignisse.paint();
    }

private:
    QWidget& m_target;
    Ereignisse m_ereignisse;
    int m_startY = 0;
    int m_startHeight = 0;
};

} // namespace

// The first page holds Button1, which shows or hides the product selection; the second page stays
// empty.
QWidget* TDesktop8Form::einstellungenAufbauen(QWidget* parent)
{
    auto* pages = benannt(new QTabWidget(parent), QStringLiteral("EinstellungenPageControl"));
    auto* sheet3 = benannt(new QWidget(pages), QStringLiteral("TabSheet3"));
    auto* button1 = benannt(new QPushButton(QStringLiteral("Listen/Blätter"), sheet3),
                            QStringLiteral("Button1"));
    connect(button1, &QPushButton::clicked, this, &TDesktop8Form::Button1Click);
    auto* sheet3Layout = new QHBoxLayout(sheet3);
    sheet3Layout->addWidget(button1);
    sheet3Layout->addStretch(1);
    pages->addTab(sheet3, QStringLiteral("TabSheet3"));
    pages->addTab(benannt(new QWidget(pages), QStringLiteral("TabSheet4")),
                  QStringLiteral("TabSheet4"));
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    return pages;
}

QWidget* TDesktop8Form::auswahlAufbauen(QWidget* parent)
{
    // The splitter is stored as a QWidget, so the next line casts it back to reach the splitter
    // API; this is valid because it was just created as one.
    m_selectionContent = benannt(new QSplitter(Qt::Horizontal, parent), QStringLiteral("Splitter2"));
    auto* splitter2 = static_cast<QSplitter*>(m_selectionContent);
    splitter2->addWidget(buildSearch(splitter2));
    splitter2->addWidget(buildListPanel(splitter2));
    // Both sides start with the same width.
    splitter2->setSizes({kListPanelWidth, kListPanelWidth});
    // The height is fixed so the layout cannot stretch it; only the strip below changes it,
    // through setFixedHeight.
    m_selectionContent->setFixedHeight(kAuswahlHoehe);
    auto* splitter1 =
        benannt(new HoehenSplitter(*m_selectionContent,
                                   {[this](int size) { Splitter1CanResize(size); },
                                    [this] { Splitter1Moved(); }, [this] { Splitter1Paint(); }},
                                   parent),
                QStringLiteral("Splitter1"));
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_selectionContent);
    layout->addWidget(splitter1);
    // Returns the content, not the strip that sits under it.
    return m_selectionContent;
}

// The product basket with the result tree and its marking buttons.
QWidget* TDesktop8Form::buildListPanel(QWidget* parent)
{
    auto* panel = benannt(new QWidget(parent), QStringLiteral("ListePanel"));
    panel->resize(kListPanelWidth, panel->height());
    auto* korb = new QHBoxLayout;
    korb->addWidget(
        benannt(new QLabel(QStringLiteral("Produktkorb:"), panel), QStringLiteral("Label1")));
    korb->addWidget(benannt(new QComboBox(panel), QStringLiteral("ProduktkorbCombo")), 1);
    korb->addWidget(knopf(QStringLiteral("KorbKopierenButton"), QString(), panel));
    korb->addWidget(knopf(QStringLiteral("KorbLoeschenButton"), QStringLiteral("X"), panel));

    // Kept in a member because the tab change handler reaches this button; the other buttons are
    // found only through the layout.
    m_automMarkierenButton =
        knopf(QStringLiteral("AutomMarkierenButton"), QStringLiteral("1 >>"), panel);
    QToolButton* automVerarbeiten =
        knopf(QStringLiteral("AutomVerarbeitenButton"), QStringLiteral(">>"), panel);
    QToolButton* verarbeiten =
        knopf(QStringLiteral("VerarbeitenButton"), QStringLiteral(">>"), panel);
    for (QToolButton* button : {m_automMarkierenButton, automVerarbeiten, verarbeiten})
        button->setToolTip(kAutomatischHint);
    // Only the two automatic buttons toggle; VerarbeitenButton acts on each click.
    m_automMarkierenButton->setCheckable(true);
    automVerarbeiten->setCheckable(true);
    auto* knoepfe = new QVBoxLayout;
    for (QToolButton* button : {m_automMarkierenButton, automVerarbeiten, verarbeiten})
        knoepfe->addWidget(button);
    // A 16 by 16 label with an 8 pixel border radius is drawn as a circle.
    auto* kreis = benannt(new QLabel(panel), QStringLiteral("Shape1"));
    kreis->setFixedSize(16, 16);
    kreis->setStyleSheet(QStringLiteral("border: 1px solid gray; border-radius: 8px;"));
    knoepfe->addWidget(kreis);
    knoepfe->addStretch(1);
    // These four buttons get empty captions.
    for (const char* name : {"AlleLoeschenButton", "GefilterteLoeschenButton",
                             "GefilterteMarkierenButton", "AlleMarkierenButton"})
        knoepfe->addWidget(knopf(QString::fromLatin1(name), QString(), panel));

    auto* baum = new QHBoxLayout;
    // The tree takes all extra width; the button column stays at its natural width to the right.
    auto* result = benannt(new QTreeWidget(panel), QStringLiteral("ErgebnisTree"));
    result->setHeaderHidden(true);
    baum->addWidget(result, 1);
    baum->addLayout(knoepfe);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(korb);
    // The basket row stays at its natural height, and the tree row takes the rest.
    layout->addLayout(baum, 1);
    return panel;
}

// The filter page with three fields and the scan page with one.
QWidget* TDesktop8Form::buildSearch(QWidget* parent)
{
    auto* panel2 = benannt(new QWidget(parent), QStringLiteral("Panel2"));
    m_searchPageControl = benannt(new QTabWidget(panel2), QStringLiteral("SuchePageControl"));
    auto* searchText = benannt(new QWidget(m_searchPageControl), QStringLiteral("SucheSheet"));
    auto* felder = new QGridLayout(searchText);
    // Builds rows 0 to 2. Example: i=3 gives row 1 with Edit3, ExaktCheckBox3 and LoeschenButton3.
    for (int i = 2; i <= 4; ++i) {
        const int row = i - 2;
        felder->addWidget(benannt(new QLineEdit(searchText), QStringLiteral("Edit%1").arg(i)), row, 0);
        felder->addWidget(benannt(new QCheckBox(QStringLiteral("exakt"), searchText),
                                  QStringLiteral("ExaktCheckBox%1").arg(i)),
                          row, 1);
        felder->addWidget(
            knopf(QStringLiteral("LoeschenButton%1").arg(i), QStringLiteral("X"), searchText), row, 2);
    }
    // The clear-all button sits in row 3, under the three per-row clear buttons.
    felder->addWidget(knopf(QStringLiteral("AlleFelderLoeschenButton"), QStringLiteral("X"), searchText),
                      3, 2);
    m_scanSheet = benannt(new QWidget(m_searchPageControl), QStringLiteral("ScanSheet"));
    auto* scan = new QVBoxLayout(m_scanSheet);
    scan->addWidget(benannt(new QLineEdit(m_scanSheet), QStringLiteral("Edit1")));
    scan->addStretch(1);
    // The filter page is index 0 and the scan page is index 1.
    m_searchPageControl->addTab(searchText, QStringLiteral("!Filter"));
    m_searchPageControl->addTab(m_scanSheet, QStringLiteral("!Scan"));
    // Connected after the tabs are added, so the currentChanged signal that the first addTab emits
    // never reaches the handler.
    connect(m_searchPageControl, &QTabWidget::currentChanged, this,
            &TDesktop8Form::SuchePageControlChange);
    auto* layout = new QVBoxLayout(panel2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_searchPageControl);
    return panel2;
}

// The display panel: the warning band over the navigation pages, the display column (whose
// MDI area the form puts in first) and the collapsible action frame beside it.
QWidget* TDesktop8Form::anzeigeAufbauen(QWidget* parent)
{
    auto* warning = benannt(new QFrame(parent), QStringLiteral("WarnungPanel"));
    warning->setStyleSheet(QStringLiteral("background-color: maroon;"));
    auto* warningLabel = benannt(new QLabel(warning), QStringLiteral("WarnungLabel"));
    warningLabel->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    (new QHBoxLayout(warning))->addWidget(warningLabel);
    // The band starts hidden and takes no space until it is shown.
    warning->hide();

    auto* pageSplitter =
        benannt(new QSplitter(Qt::Horizontal, parent), QStringLiteral("SeitenSplitter"));
    auto* navigation =
        benannt(new QTabWidget(pageSplitter), QStringLiteral("NavigationPagecontrol"));
    auto* abschnitte = benannt(new QTreeWidget(navigation), QStringLiteral("AbschnitteTree"));
    abschnitte->setHeaderHidden(true);
    navigation->addTab(abschnitte, QStringLiteral("!Abschnitte"));
    navigation->addTab(benannt(new QListWidget(navigation), QStringLiteral("SeitenListbox")),
                       QStringLiteral("!Seiten"));
    pageSplitter->addWidget(navigation);

    m_actionSplitter =
        benannt(new QSplitter(Qt::Horizontal, pageSplitter), QStringLiteral("AktionSplitter"));
    // Neither the display column nor the action frame can be dragged down to zero width.
    m_actionSplitter->setChildrenCollapsible(false);
    auto* display = benannt(new QWidget(m_actionSplitter), QStringLiteral("DisplayColumn"));
    auto* status = benannt(new QLabel(display), QStringLiteral("Panel1"));
    status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* displayLayout = new QVBoxLayout(display);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    displayLayout->setSpacing(0);
    displayLayout->addWidget(status);
    // The frame is parented to the splitter here and placed second by the addWidget calls below.
    m_actionFrame = new TAktionFrame(m_actionSplitter);
    m_actionSplitter->addWidget(display);
    m_actionSplitter->addWidget(m_actionFrame);
    // Extra width goes to the display column; the action frame keeps its width when the window
    // grows.
    m_actionSplitter->setStretchFactor(0, 1);
    m_actionSplitter->setStretchFactor(1, 0);
    m_actionSplitter->setSizes({TAktionFrame::kDesignedWidth, TAktionFrame::kDesignedWidth});
    pageSplitter->addWidget(m_actionSplitter);
    pageSplitter->setStretchFactor(1, 1);
    // The navigation starts at 150 pixels, and the rest starts at twice the frame's designed
    // width, the sum of the two parts given to the action splitter.
    pageSplitter->setSizes({kNavigationBreite, 2 * TAktionFrame::kDesignedWidth});

    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(warning);
    layout->addWidget(pageSplitter, 1);
    // Returns the page splitter; the warning band sits above it in the parent's layout.
    return pageSplitter;
}

} // namespace desktop
