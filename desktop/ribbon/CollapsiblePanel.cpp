#include "desktop/ribbon/CollapsiblePanel.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace desktop {

CollapsiblePanel::CollapsiblePanel(const QString& caption, QWidget* parent) : QWidget(parent)
{
    m_header = new QToolButton(this);
    m_header->setObjectName(QStringLiteral("PanelHeader"));
    m_header->setText(caption);
    m_header->setCheckable(true);
    m_header->setChecked(true);
    m_header->setArrowType(Qt::DownArrow);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    connect(m_header, &QToolButton::toggled, this, [this](bool offen) { setCollapsed(!offen); });
}

void CollapsiblePanel::setContent(QWidget* content)
{
    delete m_content;
    m_content = content;
    if (m_content != nullptr) {
        m_content->setParent(this);
        layout()->addWidget(m_content);
        m_content->setVisible(!collapsed());
    }
    fitHeight();
}

QString CollapsiblePanel::caption() const
{
    return m_header->text();
}

int CollapsiblePanel::headerHeight() const
{
    return m_header->sizeHint().height();
}

bool CollapsiblePanel::collapsed() const
{
    return !m_header->isChecked();
}

void CollapsiblePanel::setCollapsed(bool collapsed)
{
    m_header->setChecked(!collapsed);
    m_header->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
    if (m_content != nullptr)
        m_content->setVisible(!collapsed);
    fitHeight();
}

// The panel's height is the header's plus the content's while it is open.
void CollapsiblePanel::fitHeight()
{
    int hoehe = headerHeight();
    if (m_content != nullptr && !collapsed())
        hoehe += m_content->sizeHint().height();
    setFixedHeight(hoehe);
}

} // namespace desktop
