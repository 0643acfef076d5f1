#include "desktop/TMitteilungsdialog.h"

#include "core/TLocaleRes.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace desktop {
namespace {

using core::TMsgDlgBtn;
using core::TMsgDlgType;

class TMitteilungsdialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto locale = std::make_shared<core::TLocaleRes>();
        locale->SetLocale("de-DE");
        core::LocaleRes().set(locale);
    }
    void TearDown() override { core::LocaleRes().reset(); }

    // Runs the modal dialog and, once it shows, does what the user does.
    int zeigenUnd(core::TMsgDlgButtons buttons, const std::function<void()>& user)
    {
        QTimer::singleShot(0, &dialog, user);
        return dialog.SetDialog("Soll die Datei gespeichert werden?", TMsgDlgType::mtConfirmation,
                                buttons, 0);
    }

    TMitteilungsdialog dialog;
};

TEST_F(TMitteilungsdialogTest, EachButtonAnswersItsModalResult)
{
    struct Case {
        const char* name;
        core::TMsgDlgButtons buttons;
        QPushButton* (TBasisDialogForm::*button)() const;
        int result;
        const char* caption;
    };
    const Case kCases[] = {
        {"ok", core::buttons({TMsgDlgBtn::mbOK}), &TBasisDialogForm::PositivButton,
         core::modal::mrOk, "&OK"},
        {"ok before yes", core::buttons({TMsgDlgBtn::mbOK, TMsgDlgBtn::mbYes}),
         &TBasisDialogForm::PositivButton, core::modal::mrOk, "&OK"},
        {"yes", core::buttons({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}),
         &TBasisDialogForm::PositivButton, core::modal::mrYes, "&Ja"},
        {"no", core::buttons({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}),
         &TBasisDialogForm::NegativButton, core::modal::mrNo, "&Nein"},
        {"cancel", core::buttons({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbCancel}),
         &TBasisDialogForm::AbbruchButton, core::modal::mrCancel, "&Abbruch"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QPushButton* button = (dialog.*c.button)();
        const int result = zeigenUnd(c.buttons, [button] { button->click(); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(button->text().toStdString(), c.caption);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(TMitteilungsdialogTest, ButtonsNotAskedForAreDisabledAndClosingAnswersCancel)
{
    const int result = zeigenUnd(core::buttons({TMsgDlgBtn::mbHelp}), [this] {
        EXPECT_FALSE(dialog.PositivButton()->isEnabled());
        EXPECT_FALSE(dialog.NegativButton()->isEnabled());
        EXPECT_FALSE(dialog.AbbruchButton()->isEnabled());
        EXPECT_TRUE(dialog.PositivButton()->isVisible());
        dialog.close();
    });
    EXPECT_EQ(result, core::modal::mrCancel);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Rückfrage");
}

TEST_F(TMitteilungsdialogTest, ALongMessageMakesTheDialogTaller)
{
    dialog.setNachricht(QStringLiteral("kurz"));
    const QSize klein = dialog.size();
    dialog.setNachricht(QString(QStringLiteral("Zeile mit etwas Text. ")).repeated(60));
    EXPECT_GT(dialog.height(), klein.height());
    dialog.setNachricht(QString(200, QLatin1Char('W')));
    EXPECT_GT(dialog.width(), klein.width());
}

TEST_F(TMitteilungsdialogTest, CancelEndsAProgressDisplay)
{
    dialog.FortschrittStarten(QStringLiteral("Drucke Blatt 1 von 3"), 3);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.ProgressBar()->isVisible());
    EXPECT_TRUE(dialog.AbbruchButton()->isEnabled());
    dialog.FortschrittSetzen(1);
    EXPECT_EQ(dialog.ProgressBar()->value(), 1);
    dialog.AbbruchButton()->click();
    EXPECT_TRUE(dialog.Abgebrochen());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.ProgressBar()->value(), 0);

    dialog.FortschrittStarten(QStringLiteral("Drucke"), 2);
    EXPECT_FALSE(dialog.Abgebrochen());
    const int result =
        zeigenUnd(core::buttons({TMsgDlgBtn::mbOK}), [this] { dialog.PositivButton()->click(); });
    EXPECT_EQ(result, core::modal::mrOk);
    EXPECT_FALSE(dialog.ProgressBar()->isVisibleTo(&dialog));
}

} // namespace
} // namespace desktop
