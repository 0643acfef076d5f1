#include "desktop/ribbon/TAktionFrame.h"

#include "desktop/ribbon/TCaptionedPanel.h"

#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace desktop {

namespace {

QWidget* seite(const QString& name, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    return page;
}

} // namespace

TAktionFrame::TAktionFrame(QWidget* parent) : TCaleidoscopeFrame(parent)
{
    setObjectName(QStringLiteral("AktionFrame"));
    resize(kDesignedWidth, height());
    HeaderPanel()->setCaption(QStringLiteral("!Aktion"));

    auto* grid = new QWidget(InhaltPanel());
    grid->setObjectName(QStringLiteral("GridPanel1"));
    m_actionPageControl = new QStackedWidget(InhaltPanel());
    m_actionPageControl->setObjectName(QStringLiteral("AktionPageControl"));
    QWidget* drucken = seite(QStringLiteral("DruckenSheet"), m_actionPageControl);
    QWidget* speichern = seite(QStringLiteral("SpeichernSheet"), m_actionPageControl);
    QWidget* senden = seite(QStringLiteral("SendenSheet"), m_actionPageControl);
    for (QWidget* page : {drucken, speichern, senden})
        m_actionPageControl->addWidget(page);

    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_printButton =
        toggleButton(QStringLiteral("DruckenButton"), QStringLiteral("!Drucken"), drucken);
    m_saveButton =
        toggleButton(QStringLiteral("SpeichernButton"), QStringLiteral("!Speichern"), speichern);
    m_sendenButton =
        toggleButton(QStringLiteral("SendenButton"), QStringLiteral("!Senden"), senden);
    int column = 0;
    for (QPushButton* button : {m_printButton, m_saveButton, m_sendenButton}) {
        button->setParent(grid);
        gridLayout->addWidget(button, 0, column);
        gridLayout->setColumnStretch(column++, 1);
    }
    m_printButton->setChecked(true);

    auto* start = new QPushButton(QStringLiteral("Start"), InhaltPanel());
    start->setObjectName(QStringLiteral("BitBtn1"));
    auto* layout = new QVBoxLayout(InhaltPanel());
    layout->addWidget(grid);
    layout->addWidget(m_actionPageControl, 1);
    layout->addWidget(start, 0, Qt::AlignLeft);
}

// The buttons form one group that may be all up: pressing one releases the others.
QPushButton* TAktionFrame::toggleButton(const QString& name, const QString& caption, QWidget* page)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setCheckable(true);
    connect(button, &QPushButton::toggled, this, [this, button](bool down) {
        if (!down)
            return;
        for (QPushButton* other : {m_printButton, m_saveButton, m_sendenButton}) {
            if (other != nullptr && other != button)
                other->setChecked(false);
        }
    });
    connect(button, &QPushButton::clicked, this,
            [this, page] { m_actionPageControl->setCurrentWidget(page); });
    return button;
}

} // namespace desktop
