#pragma once

#include "desktop/ribbon/TCaleidoscopeFrame.h"

class QPushButton;
class QStackedWidget;

namespace desktop {

// The collapsible action frame of the ribbon desktop: three toggle buttons choose the page
// for printing, saving or sending; at most one of them is down, and all may be up.
class TAktionFrame : public TCaleidoscopeFrame {
    Q_OBJECT
public:
    explicit TAktionFrame(QWidget* parent = nullptr);

    // The width the frame is designed with, its first expanded width.
    static constexpr int kDesignedWidth = 630;

    QPushButton* DruckenButton() const { return m_printButton; }
    QPushButton* SpeichernButton() const { return m_saveButton; }
    QPushButton* SendenButton() const { return m_sendenButton; }
    QStackedWidget* AktionPageControl() const { return m_actionPageControl; }

private:
    QPushButton* toggleButton(const QString& name, const QString& caption, QWidget* page);

    QPushButton* m_printButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_sendenButton = nullptr;
    QStackedWidget* m_actionPageControl = nullptr;
};

} // namespace desktop
