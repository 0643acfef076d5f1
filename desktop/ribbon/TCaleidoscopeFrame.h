#pragma once

#include <QFrame>
#include <QPointer>
#include <QSplitter>

class QBoxLayout;

namespace desktop {

class TCaptionedPanel;

// A side frame that collapses to a narrow strip with its caption turned along it. A click on
// the caption collapses it and a second one restores the last expanded width; dragging the
// splitter beside it to `CollapseWidth` or less collapses it as well. The frame sits in a
// QSplitter (its `Splitter`), whose sizes carry its width; elsewhere it resizes itself.
class TCaleidoscopeFrame : public QFrame {
    Q_OBJECT
public:
    explicit TCaleidoscopeFrame(QWidget* parent = nullptr);

    // Takes the current width as the expanded width and shows the caption across the top.
    void InitFrame();

    bool Collapsed() const { return FCollapsed; }
    void setCollapsed(bool collapsed);
    bool ShowHorizontalCaption() const { return FShowHorizontalCaption; }
    void setShowHorizontalCaption(bool show);
    QSplitter* Splitter() const { return FSplitter; }
    void setSplitter(QSplitter* splitter);
    TCaleidoscopeFrame* LeftCaleidoscope() const { return FLeftCaleidoscope; }
    void setLeftCaleidoscope(TCaleidoscopeFrame* frame);
    TCaleidoscopeFrame* RightCaleidoscope() const { return FRightCaleidoscope; }
    void setRightCaleidoscope(TCaleidoscopeFrame* frame);
    unsigned CollapseWidth() const { return FCollapseWidth; }
    void setCollapseWidth(unsigned width) { FCollapseWidth = width; }
    int ExpandedWidth() const { return m_expandedWidth; }

    // Which side of its parent the frame keeps to; a left frame turns its caption
    // anticlockwise, a right one clockwise.
    bool alignedLeft() const { return m_alignedLeft; }
    void setAlignedLeft(bool left) { m_alignedLeft = left; }

    // The frame's width as its splitter holds it.
    int frameWidth() const;
    // The narrowest the frame gets: the height of its caption band.
    int minimumFrameWidth() const;

    // The splitter asks whether it may give the frame NewSize pixels; a size at or below
    // CollapseWidth becomes the minimum width.
    void SplitterCanResize(int& NewSize, bool& Accept);
    // After a drag: a width above the minimum is the new expanded width, else the frame
    // collapses.
    void SplitterMoved();

    TCaptionedPanel* HeaderPanel() const { return m_headerPanel; }
    QWidget* InhaltPanel() const { return m_contentPanel; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HeaderPanelClick();
    void FrameMouseMove(int x);
    void horizontalCaption();
    void verticalCaption();
    void applyWidth(int width);
    void splitterDragged();

    int m_expandedWidth = 0;
    bool FCollapsed = false;
    QPointer<TCaleidoscopeFrame> FRightCaleidoscope;
    QPointer<TCaleidoscopeFrame> FLeftCaleidoscope;
    bool FShowHorizontalCaption = true;
    QPointer<QSplitter> FSplitter;
    unsigned FCollapseWidth = 100;
    bool m_alignedLeft = false;
    QBoxLayout* m_layout = nullptr;
    TCaptionedPanel* m_headerPanel = nullptr;
    QWidget* m_contentPanel = nullptr;
};

} // namespace desktop
