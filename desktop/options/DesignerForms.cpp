#include "desktop/options/DesignerForms.h"

#include "desktop/common/ScreenPhrase.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

namespace desktop {

namespace {

// The tab widget whose page the widget is, or null.
QTabWidget* reiterVon(QWidget* page)
{
    auto* stapel = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stapel != nullptr ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
}

} // namespace

void captionsFromPhrases(QWidget& root)
{
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (widget->isWindow())
            continue;
        const QVariant number = widget->property("phrase");
        if (!number.isValid())
            continue;
        const QString text =
            screenPhrase(number.toInt()) + widget->property("suffix").toString();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString link = label->property("link").toString();
            label->setText(
                link.isEmpty()
                    ? text
                    : QStringLiteral("<a href=\"%1\">%2</a>").arg(link, text.toHtmlEscaped()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setText(text);
        } else if (QTabWidget* reiter = reiterVon(widget)) {
            reiter->setTabText(reiter->indexOf(widget), text);
        }
    }
}

void moveFormRows(QWidget& from, QFormLayout& to)
{
    auto* source = qobject_cast<QFormLayout*>(from.layout());
    while (source != nullptr && source->rowCount() > 0) {
        const QFormLayout::TakeRowResult zeile = source->takeRow(0);
        QWidget* label = zeile.labelItem != nullptr ? zeile.labelItem->widget() : nullptr;
        QWidget* field = zeile.fieldItem != nullptr ? zeile.fieldItem->widget() : nullptr;
        if (label != nullptr)
            to.addRow(label, field);
        else if (zeile.labelItem != nullptr)
            to.addRow(QString(), field);
        else
            to.addRow(field);
        delete zeile.labelItem;
        delete zeile.fieldItem;
    }
}

void idsFromTags(QButtonGroup& group)
{
    for (QAbstractButton* button : group.buttons())
        group.setId(button, button->property("tag").toInt());
}

} // namespace desktop
