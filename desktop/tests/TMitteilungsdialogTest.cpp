/*
 * Tests the modal message dialog under a German locale that SetUp installs globally and TearDown
 * removes. Interaction runs through showAnd: a zero-delay timer queues the user's action, then
 * SetDialog opens the modal dialog. Its event loop fires the timer, so the action runs while the
 * dialog is shown, and SetDialog returns the modal result once the action closes it. The tests
 * cover which buttons appear and what they answer, captions per language, growth with long or wide
 * text, the progress display with Cancel, the Enter default, and text contrast measured on a
 * screenshot. Some tests save screenshots as artefacts.
 */
#include "desktop/dialogs/TMitteilungsdialog.h"

#include "core/TLocaleRes.h"
#include "desktop/common/QtText.h"
#include "desktop/tests/Artefacts.h"
#include "testsupport/TestPaths.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <map>
#include <vector>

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
    // Locale state is global, so TearDown resets it. Otherwise later tests would inherit de-DE or
    // a locale a test switched to.
    void TearDown() override { core::LocaleRes().reset(); }

    // Runs the modal dialog and, once it shows, does what the user does.
    int showAnd(core::TMsgDlgButtons buttons, const std::function<void()>& user)
    {
        // The timer must be queued before SetDialog, which blocks in its own event loop until the
        // dialog closes. The user function therefore has to close the dialog, or SetDialog never
        // returns. Tying the timer to &dialog drops it if the dialog is gone.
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
        // The button is fetched before showing, so the same button object serves every show. In
        // "ok before yes", OK wins over Yes, answering mrOk with the caption "&OK".
        QPushButton* button = (dialog.*c.button)();
        const int result = showAnd(c.buttons, [button] { button->click(); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(button->text().toStdString(), c.caption);
        // SetDialog returns only after the dialog is hidden again.
        EXPECT_FALSE(dialog.isVisible());
    }
}

// The dialog shows the buttons its message asks for and no others, not even greyed: a notice
// shows OK alone. One that asks for none can only be closed, which answers Cancel.
TEST_F(TMitteilungsdialogTest, OnlyTheButtonsAskedForAreShownAndClosingAnswersCancel)
{
    struct Case {
        const char* name;
        core::TMsgDlgButtons buttons;
        std::vector<bool> shown; // positive, negative, cancel
    };
    const Case kCases[] = {
        {"a notice", core::buttons({TMsgDlgBtn::mbOK}), {true, false, false}},
        {"a question", core::buttons({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}), {true, true, false}},
        {"a question with cancel",
         core::buttons({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}),
         {true, true, true}},
        {"no answer asked for", core::buttons({TMsgDlgBtn::mbHelp}), {false, false, false}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> shown;
        std::vector<bool> enabled;
        // Visibility is read inside the timer while the dialog is shown, because a child of a
        // hidden window always reports isVisible false. Closing the window answers mrCancel in
        // every case, even where no Cancel button is offered.
        const int result = showAnd(c.buttons, [this, &shown, &enabled] {
            for (QPushButton* button :
                 {dialog.PositivButton(), dialog.NegativButton(), dialog.AbbruchButton()}) {
                shown.push_back(button->isVisible());
                enabled.push_back(button->isEnabled());
            }
            dialog.close();
        });
        EXPECT_EQ(result, core::modal::mrCancel);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(enabled, c.shown);
    }
    // The confirmation title in de-DE. It is checked after the last close, so the title stays set
    // on a hidden dialog.
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Rückfrage");
}

TEST_F(TMitteilungsdialogTest, ALongMessageMakesTheDialogTaller)
{
    // setMessage resizes without showing the dialog. Sixty wrapped sentences need more lines, so
    // the dialog grows taller. One 200-letter word cannot wrap, so it grows wider.
    dialog.setMessage(QStringLiteral("kurz"));
    const QSize small = dialog.size();
    dialog.setMessage(QString(QStringLiteral("Zeile mit etwas Text. ")).repeated(60));
    EXPECT_GT(dialog.height(), small.height());
    dialog.setMessage(QString(200, QLatin1Char('W')));
    EXPECT_GT(dialog.width(), small.width());
}

// Six refusals of a label run, each a long paragraph: the dialog stays within the screen, the
// text scrolls and the OK button lies wholly on the screen.
TEST_F(TMitteilungsdialogTest, ATextLongerThanTheScreenScrollsAndTheButtonsStayInSight)
{
    QString text;
    for (int i = 1; i <= 6; ++i)
        text += QStringLiteral("Etikett f\u00fcr NC-100%1 (de-DE): ").arg(i) +
                QString(QStringLiteral("keine Gebindegr\u00f6\u00dfe angegeben, ein Etikett f\u00fcr die "
                                       "breite \u00d6ffentlichkeit muss die Nennmenge angeben. "))
                    .repeated(6) +
                QStringLiteral("\r\n");
    QRect button;
    QRect screen;
    // Geometry is taken while the dialog is exposed. mapToGlobal puts the button in screen
    // coordinates so it can be compared with the screen's available area.
    QTimer::singleShot(0, &dialog, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        screen = dialog.screen()->availableGeometry();
        button = QRect(dialog.PositivButton()->mapToGlobal(QPoint(0, 0)),
                       dialog.PositivButton()->size());
        saveArtefact(dialog, "long-message.png");
        dialog.PositivButton()->click();
    });
    dialog.SetDialog(utf8(text), TMsgDlgType::mtError, core::buttons({TMsgDlgBtn::mbOK}), 0);
    // The dialog's size persists after closing, so the height can be checked once SetDialog has
    // returned.
    EXPECT_LE(dialog.height(), screen.height());
    EXPECT_TRUE(screen.contains(button)) << "OK at " << button.y() << ", height " << button.height()
                                         << ", screen height " << screen.height();
    // Found by object name. A scroll maximum above zero means the text is taller than its visible
    // area.
    const auto* scroll = dialog.findChild<QAbstractScrollArea*>(QStringLiteral("NachrichtScrollArea"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the text scrolls";
}

// Every caption of the dialog follows the screen language, the buttons not offered included
// (they are hidden): an English screen reads no German word on it. Grabbed for a look.
TEST_F(TMitteilungsdialogTest, EveryCaptionFollowsTheScreenLanguage)
{
    struct Case {
        const char* locale;
        QStringList captions; // positive, negative, cancel, copy, the copy button's hint
    };
    const Case kCases[] = {
        {"en-GB",
         {"&OK", "&No", "&Cancel", "Copy", "Copy the message to the clipboard"}},
        {"de-DE",
         {"&OK", "&Nein", "&Abbruch", "Kopieren", "Meldung in die Zwischenablage kopieren"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.locale);
        // The shared locale changes under the same dialog object, and the captions are read while
        // it is shown. The expected lists therefore require captions to follow the locale at show
        // time. Negative and cancel captions are read even though OK alone is offered.
        core::LocaleRes()->SetLocale(c.locale);
        QStringList captions;
        const int result = showAnd(core::buttons({TMsgDlgBtn::mbOK}), [this, &captions, &c] {
            const auto* copy = dialog.findChild<QToolButton*>(QStringLiteral("CopyButton"));
            captions = {dialog.PositivButton()->text(), dialog.NegativButton()->text(),
                        dialog.AbbruchButton()->text(), copy->text(), copy->toolTip()};
            saveArtefact(dialog, (std::string("message-dialog-") + c.locale + ".png").c_str());
            dialog.PositivButton()->click();
        });
        EXPECT_EQ(result, core::modal::mrOk);
        EXPECT_EQ(captions, c.captions);
    }
}

TEST_F(TMitteilungsdialogTest, CancelEndsAProgressDisplay)
{
    // StartProgress shows the dialog without blocking, since it is visible straight after the call
    // with no timer.
    dialog.StartProgress(QStringLiteral("Drucke Blatt 1 von 3"), 3);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.ProgressBar()->isVisible());
    EXPECT_TRUE(dialog.AbbruchButton()->isEnabled());
    // A progress display answers nothing: Cancel alone, no greyed Yes and No beside it.
    EXPECT_TRUE(dialog.AbbruchButton()->isVisible());
    EXPECT_FALSE(dialog.PositivButton()->isVisible());
    EXPECT_FALSE(dialog.NegativButton()->isVisible());
    dialog.FortschrittSetzen(1);
    EXPECT_EQ(dialog.ProgressBar()->value(), 1);
    // Cancel sets Cancelled, hides the dialog and puts the bar back to 0.
    dialog.AbbruchButton()->click();
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.ProgressBar()->value(), 0);

    // A new progress run clears Cancelled. A message shown over it shows the message buttons, and
    // the bar ends up hidden.
    dialog.StartProgress(QStringLiteral("Drucke"), 2);
    EXPECT_FALSE(dialog.Cancelled());
    const int result = showAnd(core::buttons({TMsgDlgBtn::mbOK}), [this] {
        EXPECT_TRUE(dialog.PositivButton()->isVisible());
        EXPECT_FALSE(dialog.NegativButton()->isVisible());
        dialog.PositivButton()->click();
    });
    EXPECT_EQ(result, core::modal::mrOk);
    // isVisibleTo checks the bar's own visibility relative to the dialog, which holds even after
    // the dialog itself has closed.
    EXPECT_FALSE(dialog.ProgressBar()->isVisibleTo(&dialog));
}

// Enter presses the button the question asks for: Yes unless it could do harm, then No; a
// default the question does not offer gives way to the positive button.
TEST_F(TMitteilungsdialogTest, EnterPressesTheDefaultButton)
{
    struct Case {
        const char* name;
        core::TMsgDlgButtons buttons;
        std::optional<TMsgDlgBtn> standard;
        int result;
    };
    const Case kCases[] = {
        {"yes or no", core::buttons({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}), std::nullopt,
         core::modal::mrYes},
        {"yes or no, no by default", core::buttons({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}),
         TMsgDlgBtn::mbNo, core::modal::mrNo},
        {"OK alone, no by default", core::buttons({TMsgDlgBtn::mbOK}), TMsgDlgBtn::mbNo,
         core::modal::mrOk},
        {"yes, no or cancel, cancel by default",
         core::buttons({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}),
         TMsgDlgBtn::mbCancel, core::modal::mrCancel},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Return goes to the dialog while it is shown. The standard argument picks the default:
        // none gives Yes, mbNo gives No, and mbNo with OK alone falls back to OK.
        QTimer::singleShot(0, &dialog, [this] { QTest::keyClick(&dialog, Qt::Key_Return); });
        EXPECT_EQ(dialog.SetDialog("Trotzdem drucken?", TMsgDlgType::mtConfirmation, c.buttons, 0,
                                   c.standard),
                  c.result);
    }
}

// The relative luminance of a colour and the contrast of two, as accessibility guidelines
// measure them.
double luminanz(QRgb colour)
{
    // Each 0–255 channel is scaled to 0–1 and linearised: values up to 0.03928 are divided by
    // 12.92, higher ones follow the power curve. The channels are then weighted 0.2126, 0.7152 and
    // 0.0722. White gives 1 and black 0.
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(colour)) + 0.7152 * kanal(qGreen(colour)) +
           0.0722 * kanal(qBlue(colour));
}
double kontrast(QRgb a, QRgb b)
{
    // minmax makes the argument order irrelevant, and the added 0.05 keeps black from dividing by
    // zero. White on black gives 1.05 / 0.05 = 21, and equal colours give 1.
    const auto [dunkel, hell] = std::minmax({luminanz(a), luminanz(b)});
    return (hell + 0.05) / (dunkel + 0.05);
}

// A screenshot of each coloured message type: the text of the message reads against the
// dialog's colour with a contrast of at least 4.5:1. The background is the colour most pixels
// of the message area have, the text the pixel that stands out most from it.
TEST_F(TMitteilungsdialogTest, TheMessageReadsOnTheColourOfItsType)
{
    const TMsgDlgType kTypen[] = {TMsgDlgType::mtError, TMsgDlgType::mtInformation,
                                  TMsgDlgType::mtConfirmation};
    for (TMsgDlgType typ : kTypen) {
        SCOPED_TRACE(static_cast<int>(typ));
        QImage image;
        QTimer::singleShot(0, &dialog, [this, &image] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            // The grab is taken while the dialog is exposed. The test only proceeds once SetDialog
            // has returned.
            image = dialog.grab().toImage();
            dialog.PositivButton()->click();
        });
        dialog.SetDialog("Die Datei konnte nicht geschrieben werden: kein Speicherplatz.", typ,
                         core::buttons({TMsgDlgBtn::mbOK}), 0);
        ASSERT_FALSE(image.isNull());
        const QWidget* box = dialog.findChild<QWidget*>(QStringLiteral("NachrichtPaintbox"));
        // The paintbox origin is mapped into dialog coordinates so the rectangle indexes the
        // grabbed image.
        const QRect field(box->mapTo(&dialog, QPoint(0, 0)), box->size());
        std::map<QRgb, int> anzahl;
        for (int y = field.top(); y <= field.bottom(); ++y) {
            for (int x = field.left(); x <= field.right(); ++x)
                ++anzahl[image.pixel(x, y)];
        }
        // The most frequent colour is the background. On a tie max_element keeps the first, which
        // is the lowest QRgb value in the map's order.
        const QRgb grund = std::max_element(anzahl.begin(), anzahl.end(), [](auto& a, auto& b) {
                               return a.second < b.second;
                           })->first;
        // Starting at 1.0, the contrast of a colour with itself, makes a single-coloured field
        // fail the 4.5 threshold.
        double besterKontrast = 1.0;
        for (const auto& [colour, n] : anzahl)
            besterKontrast = std::max(besterKontrast, kontrast(colour, grund));
        EXPECT_GE(besterKontrast, 4.5)
            << "background " << QColor(grund).name().toStdString();
        if (typ == TMsgDlgType::mtError) {
            // The error type's background must be exactly this colour, not merely readable.
            EXPECT_EQ(QColor(grund).name().toStdString(), "#800000") << "maroon";
            // Only the error screenshot is kept. It is saved under the build folder's artefacts
            // directory, which is created first.
            const auto shot = testsupport::binaryDir() / "artefacts";
            std::filesystem::create_directories(shot);
            image.save(QString::fromStdString((shot / "error-dialog.png").string()));
        }
    }
}

} // namespace
} // namespace desktop
