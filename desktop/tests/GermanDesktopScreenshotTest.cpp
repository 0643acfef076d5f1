// The German desktop as a user sees it, grabbed into build/artefacts: Qt's own dialogs speak
// German, and the options window closes with Escape and its Close button, its tab bar whole.
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/common/QtTranslations.h"
#include "desktop/environment/QtFileChooser.h"
#include "desktop/options/TOptionenForm.h"
#include "desktop/tests/ProductFixture.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using ::testing::Contains;
using testing::SampleDesktopFixture;
using ::testing::Not;

// Starts the sample desktop at 1200×800 and waits until it is the active window. This gives the
// grabbed images one size and gives Qt's modal dialogs an active parent.
class GermanDesktopScreenshotTest : public SampleDesktopFixture {
protected:
    void SetUp() override
    {
        SampleDesktopFixture::SetUp();
        startSampleDesktop();
        form->resize(1200, 800);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        // The form is destroyed before the translations are reset, so no window of this test is
        // still shown when Qt's texts change back.
        form.reset();
        // Later tests of this process meet Qt's own English texts again.
        loadQtTranslations("en-GB");
        SampleDesktopFixture::TearDown();
    }

    // Writes the image into an artefacts folder under the build directory, creating the folder if
    // needed. A failed save fails the test but does not stop it.
    static void grab(QWidget& widget, const char* name)
    {
        const auto artefakte = testsupport::binaryDir() / "artefacts";
        std::filesystem::create_directories(artefakte);
        EXPECT_TRUE(widget.grab().save(QString::fromStdString((artefakte / name).string())));
    }

    // The texts of the dialog's labels and buttons, as the user reads them.
    static QStringList beschriftungen(QWidget& dialog)
    {
        QStringList texte;
        // Only visible labels and buttons count, and buttons without text are skipped. The list
        // therefore holds just what is readable on screen.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->isVisible())
                texte << label->text();
        }
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && !button->text().isEmpty())
                texte << button->text();
        }
        return texte;
    }
};

TEST_F(GermanDesktopScreenshotTest, TheFileDialogSpeaksGerman)
{
    QStringList texte;
    // saveAs blocks inside the modal file dialog's own event loop. The zero-delay timer is queued
    // first, fires inside that loop, finds the dialog as the active modal widget, reads it and
    // rejects it, so saveAs returns no value.
    QTimer::singleShot(0, [&texte] {
        auto* file = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
        texte = beschriftungen(*file);
        grab(*file, "file-dialog-de.png");
        file->reject();
    });
    QtFileChooser choice(form.get());
    FileChoiceRequest request;
    request.titel = "Speichern";
    request.filter = {"PDF/A (*.pdf)"};
    request.folder = root();
    request.dateiname = "Datenblatt.pdf";
    EXPECT_FALSE(choice.saveAs(request).has_value());

    const std::string alle = texte.join(QLatin1Char('|')).toStdString();
    // The expected texts keep Qt's "&" mnemonic marks, because button and label texts are compared
    // as Qt stores them.
    for (const char* deutsch : {"Suchen in:", "Datei&name:", "Abbrechen", "S&peichern"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(deutsch))) << deutsch << " in " << alle;
    for (const char* english : {"Look in:", "Cancel", "&Save", "File &name:"})
        EXPECT_FALSE(texte.contains(QString::fromUtf8(english))) << english << " in " << alle;
}

// The general options window and a preview's: Close and Escape close each, frame and all, and
// every tab of its tab bar is shown whole.
TEST_F(GermanDesktopScreenshotTest, EscapeAndCloseCloseTheOptionsWindows)
{
    // Loading a customer record is what enables the action that shows the selected data sheet,
    // which the preview rounds need.
    ASSERT_TRUE(controller().KundenDatensatzLaden("NC-1001", "de-DE", "").ok());
    // Runs all four combinations of closing by Escape or by button, in the general options or in a
    // preview's options.
    for (const bool escape : {true, false}) {
        for (const bool preview : {false, true}) {
            SCOPED_TRACE(std::string(escape ? "Escape" : "Close") +
                         (preview ? " in a preview's options" : " in the general options"));
            // Deleting every sub-window first means each round starts with no previews or options
            // windows left over from the round before.
            for (QMdiSubWindow* fenster : form->mdiArea().subWindowList())
                delete fenster;
            if (preview) {
                ASSERT_TRUE(controller().findAction("GewaehltesSdbAnzeigenAction")->isEnabled());
                controller().findAction("GewaehltesSdbAnzeigenAction")->trigger();
            }
            controller().findAction("OptionenAction")->trigger();
            QPointer<QWidget> optionen = controller().optionenForm();
            ASSERT_NE(optionen, nullptr);
            // If the options widget lives inside the main window, its frame is the MDI sub-window
            // around it. Otherwise the widget is its own top-level window.
            QWidget* fenster =
                optionen->window() == form.get() ? optionen->parentWidget() : optionen.data();
            // The QPointer turns null if the frame is deleted. That lets the final check accept
            // either deletion or hiding.
            QPointer<QWidget> rahmen = fenster;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(optionen->window()));

            auto* pages = optionen->findChild<QTabWidget*>(QStringLiteral("OptionPageControl"));
            ASSERT_NE(pages, nullptr);
            // Hidden tabs are skipped. Each visible tab's rectangle must lie inside the tab bar's
            // own rectangle, otherwise the tab is cut off.
            for (int i = 0; i < pages->count(); ++i) {
                if (!pages->isTabVisible(i))
                    continue;
                EXPECT_TRUE(pages->tabBar()->rect().contains(pages->tabBar()->tabRect(i)))
                    << "tab " << pages->tabText(i).toStdString() << " is cut off";
            }
            auto* knoepfe = optionen->findChild<QDialogButtonBox*>(QStringLiteral("closeButtons"));
            ASSERT_NE(knoepfe, nullptr);
            QPushButton* schliessen = knoepfe->button(QDialogButtonBox::Close);
            ASSERT_NE(schliessen, nullptr);
            EXPECT_EQ(schliessen->text(), QStringLiteral("Schlie\u00dfen"));
            if (escape && !preview)
                grab(*form, "options-window-de.png");
            if (escape && preview)
                grab(*optionen, "sdb-options-window-de.png");

            // Escape reaches the window only when it is active and focus sits inside it. If no
            // widget has focus, the key goes to the current page instead.
            if (escape) {
                optionen->window()->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(optionen->window()));
                QWidget* field = pages->currentWidget();
                field->setFocus();
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : field,
                                Qt::Key_Escape);
            } else {
                schliessen->click();
            }
            // Processes the pending events so that a close or deletion queued by Escape or the
            // button has happened before the checks.
            QTest::qWait(0);
            EXPECT_TRUE(optionen.isNull() || !optionen->isVisible());
            EXPECT_TRUE(rahmen.isNull() || !rahmen->isVisible()) << "its frame goes with it";
        }
    }
    // No message recorded across the four rounds may contain the word "Fehler".
    EXPECT_THAT(dialog->messages, Not(Contains(::testing::HasSubstr("Fehler"))));
}

} // namespace
} // namespace desktop
