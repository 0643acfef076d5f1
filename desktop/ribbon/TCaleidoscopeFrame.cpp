#include "desktop/ribbon/TCaleidoscopeFrame.h"

#include "core/Debug.h"
#include "desktop/ribbon/TCaptionedPanel.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QSplitter>

namespace desktop {

namespace {

constexpr int kHeaderHeight = 24;

} // namespace

TCaleidoscopeFrame::TCaleidoscopeFrame(QWidget* parent) : QFrame(parent)
{
    m_headerPanel = new TCaptionedPanel(this);
    m_headerPanel->setObjectName(QStringLiteral("HeaderPanel"));
    m_headerPanel->setCaption(QStringLiteral("Header"));
    m_headerPanel->setFixedHeight(kHeaderHeight);
    m_headerPanel->setCursor(Qt::PointingHandCursor);
    m_contentPanel = new QWidget(this);
    m_contentPanel->setObjectName(QStringLiteral("InhaltPanel"));
    m_contentPanel->setAutoFillBackground(true);
    m_contentPanel->setBackgroundRole(QPalette::Mid);
    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_headerPanel);
    m_layout->addWidget(m_contentPanel, 1);
    connect(m_headerPanel, &TCaptionedPanel::clicked, this, &TCaleidoscopeFrame::HeaderPanelClick);
    setMouseTracking(true);
    m_contentPanel->setMouseTracking(true);
    m_contentPanel->installEventFilter(this);
}

int TCaleidoscopeFrame::minimumFrameWidth() const
{
    return kHeaderHeight;
}

void TCaleidoscopeFrame::InitFrame()
{
    FShowHorizontalCaption = true;
    FCollapseWidth = 100;
    setMinimumWidth(minimumFrameWidth());
    m_expandedWidth = frameWidth();
    horizontalCaption();
}

int TCaleidoscopeFrame::frameWidth() const
{
    if (FSplitter != nullptr) {
        const int index = FSplitter->indexOf(const_cast<TCaleidoscopeFrame*>(this));
        if (index >= 0)
            return FSplitter->sizes().at(index);
    }
    return width();
}

// Across the top while the frame shows its caption there; hidden otherwise.
void TCaleidoscopeFrame::horizontalCaption()
{
    m_layout->setDirection(QBoxLayout::TopToBottom);
    m_headerPanel->setMinimumSize(0, kHeaderHeight);
    m_headerPanel->setMaximumSize(QWIDGETSIZE_MAX, kHeaderHeight);
    m_headerPanel->setCaptionLayout(TCaptionLayout::clTop);
    m_headerPanel->setRotateCaption(TRotate::rtNone);
    m_headerPanel->setVisible(FShowHorizontalCaption);
}

// Along the side the frame keeps to, turned so it reads from that side.
void TCaleidoscopeFrame::verticalCaption()
{
    m_layout->setDirection(m_alignedLeft ? QBoxLayout::LeftToRight : QBoxLayout::RightToLeft);
    m_headerPanel->setMinimumHeight(0);
    m_headerPanel->setMaximumHeight(QWIDGETSIZE_MAX);
    m_headerPanel->setFixedWidth(kHeaderHeight);
    m_headerPanel->setRotateCaption(m_alignedLeft ? TRotate::rtCCW : TRotate::rtCW);
    m_headerPanel->setCaptionLayout(TCaptionLayout::clLeft);
    m_headerPanel->setVisible(true);
}

void TCaleidoscopeFrame::setShowHorizontalCaption(bool show)
{
    FShowHorizontalCaption = show;
    if (!FCollapsed)
        horizontalCaption();
}

void TCaleidoscopeFrame::setCollapsed(bool collapsed)
{
    FCollapsed = collapsed;
    if (collapsed) {
        applyWidth(minimumFrameWidth());
        verticalCaption();
    } else {
        applyWidth(m_expandedWidth);
        horizontalCaption();
    }
    m_contentPanel->setVisible(!collapsed);
    // A neighbour on the right follows the frame's edge through the layout the two share.
    if (FRightCaleidoscope != nullptr)
        FRightCaleidoscope->updateGeometry();
}

// In a splitter the neighbour on the splitter's other side gives or takes the difference.
void TCaleidoscopeFrame::applyWidth(int width)
{
    const int index = FSplitter != nullptr ? FSplitter->indexOf(this) : -1;
    if (index < 0) {
        resize(width, height());
        return;
    }
    QList<int> sizes = FSplitter->sizes();
    const int neighbour = index > 0 ? index - 1 : index + 1;
    if (neighbour < sizes.size())
        sizes[neighbour] += sizes[index] - width;
    sizes[index] = width;
    FSplitter->setSizes(sizes);
}

void TCaleidoscopeFrame::setLeftCaleidoscope(TCaleidoscopeFrame* frame)
{
    FLeftCaleidoscope = frame;
    if (frame != nullptr && frame->RightCaleidoscope() != this)
        frame->setRightCaleidoscope(this);
}

void TCaleidoscopeFrame::setRightCaleidoscope(TCaleidoscopeFrame* frame)
{
    FRightCaleidoscope = frame;
    if (frame != nullptr && frame->LeftCaleidoscope() != this)
        frame->setLeftCaleidoscope(this);
}

void TCaleidoscopeFrame::setSplitter(QSplitter* splitter)
{
    if (FSplitter != nullptr)
        disconnect(FSplitter, nullptr, this, nullptr);
    FSplitter = splitter;
    if (splitter != nullptr)
        connect(splitter, &QSplitter::splitterMoved, this, &TCaleidoscopeFrame::splitterDragged);
}

void TCaleidoscopeFrame::splitterDragged()
{
    int size = frameWidth();
    bool accept = true;
    SplitterCanResize(size, accept);
    if (accept && size != frameWidth())
        applyWidth(size);
    SplitterMoved();
}

void TCaleidoscopeFrame::SplitterCanResize(int& NewSize, bool& Accept)
{
    Accept = true;
    if (NewSize < minimumFrameWidth())
        verticalCaption();
    else
        horizontalCaption();
    if (NewSize < 0 || NewSize <= static_cast<int>(FCollapseWidth))
        NewSize = minimumFrameWidth();
    update();
}

// A frame dragged open again is no longer collapsed, so the next click on its caption
// collapses it rather than restoring the width it already has.
void TCaleidoscopeFrame::SplitterMoved()
{
    if (frameWidth() > minimumFrameWidth()) {
        m_expandedWidth = frameWidth();
        if (FCollapsed) {
            FCollapsed = false;
            m_contentPanel->setVisible(true);
            horizontalCaption();
        }
    } else {
        setCollapsed(true);
    }
    core::DebugAusgabe("SplitterMoved: ExpandedWidth = " + std::to_string(m_expandedWidth));
}

void TCaleidoscopeFrame::HeaderPanelClick()
{
    setCollapsed(!FCollapsed);
}

// Near the far edge the caption turns to stand along it, so a frame without a caption across
// its top still offers one to click.
void TCaleidoscopeFrame::FrameMouseMove(int x)
{
    if (FCollapsed)
        return;
    if (x > frameWidth() - minimumFrameWidth())
        verticalCaption();
    else
        horizontalCaption();
}

void TCaleidoscopeFrame::mouseMoveEvent(QMouseEvent* event)
{
    FrameMouseMove(event->position().toPoint().x());
    QFrame::mouseMoveEvent(event);
}

bool TCaleidoscopeFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_contentPanel && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        FrameMouseMove(m_contentPanel->mapTo(this, move->position().toPoint()).x());
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace desktop
