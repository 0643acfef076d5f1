#include "desktop/base/TBasisForm.h"

#include "core/TSecurity.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <gtest/gtest.h>

namespace desktop {
namespace {

class Fenster : public QWidget, public TBasisForm {
public:
    explicit Fenster(bool sollSchliessen) : TBasisForm(static_cast<QWidget&>(*this))
    {
        setShouldClose(sollSchliessen);
    }
};

TEST(TBasisForm, ZoomAndRowHeightsFollowTheSettings)
{
    struct Case {
        int zoom;
        double faktor;
    };
    for (const Case& c :
         {Case{0, 1.0}, Case{-5, 1.0}, Case{96, 1.0}, Case{144, 1.5}, Case{120, 1.25}}) {
        SCOPED_TRACE(c.zoom);
        EXPECT_DOUBLE_EQ(TBasisForm::zoomFaktor(c.zoom), c.faktor);
    }
    EXPECT_EQ(TBasisForm::gridRowHeight(11), 18); // 17.6
    EXPECT_EQ(TBasisForm::gridRowHeight(10), 16);
    EXPECT_EQ(TBasisForm::gridRowHeight(5), 8); // 8.0
}

TEST(TBasisForm, ClosingFreesMinimisesOrHides)
{
    Fenster frei(true);
    EXPECT_EQ(frei.closeAction(), CloseAction::Freigeben);
    Fenster versteckt(false);
    EXPECT_EQ(versteckt.closeAction(), CloseAction::Hide);
    QMdiArea area;
    auto* kind = new Fenster(false);
    area.addSubWindow(kind);
    EXPECT_EQ(kind->closeAction(), CloseAction::Minimieren);
}

TEST(TBasisForm, F4StampsTheInitialsIntoTheFocusedField)
{
    EXPECT_EQ(
        TBasisForm::stempelText(QStringLiteral("MM"), QStringLiteral("13.12.26")).toStdString(),
        " (\"MM 13.12.26\")");

    auto security = std::make_shared<core::TSecurity>();
    core::Security().set(security);
    Fenster window(true);
    auto* edit = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    edit->setText(QStringLiteral("alt markiert"));
    edit->setSelection(4, 8);
    ASSERT_EQ(QApplication::focusWidget(), edit);

    const QKeyEvent mitShift(QEvent::KeyPress, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_FALSE(window.FormKeyDown(mitShift));
    EXPECT_EQ(edit->text().toStdString(), "alt markiert");

    const QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    EXPECT_TRUE(window.FormKeyDown(f4));
    EXPECT_TRUE(edit->text().startsWith(QStringLiteral("alt  (\" ")));
    EXPECT_TRUE(edit->text().endsWith(QStringLiteral("\")")));
    core::Security().reset();
}

} // namespace
} // namespace desktop
