#pragma once

#include <QWidget>

class QToolButton;

namespace desktop {

// A panel of a panel group: a header button with the caption and an arrow, and one content
// widget below it that a click on the header hides and shows again.
class CollapsiblePanel : public QWidget {
    Q_OBJECT
public:
    explicit CollapsiblePanel(const QString& caption, QWidget* parent = nullptr);

    // Places the content (the panel takes it over) and fits the panel's height to the header
    // and the content.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    QString caption() const;
    int headerHeight() const;
    bool collapsed() const;
    void setCollapsed(bool collapsed);

private:
    void fitHeight();

    QToolButton* m_header = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace desktop
