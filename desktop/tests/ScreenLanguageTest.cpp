// What the desktop says in the data layer's cases, on a German screen: a data folder that does
// not exist, F5 before any data area is open, and a settings file that cannot be written. Each
// is said in German only, and the last one once, with what it means.
#include "core/SettingsSections.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/options/TOptionenForm.h"
#include "desktop/tests/DesktopFixture.h"
#include "platform/file/FileSizeLimit.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>

namespace desktop {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::DesktopFixture;

// Words of the English sentences the data layer and the desktop used to show.
constexpr const char* kEnglish[] = {" the ",  "does not", "is not", "cannot", "chosen",
                                    "folder", "write",    "delivery"};

void expectGermanOnly(const std::vector<std::string>& messages)
{
    for (const std::string& message : messages) {
        for (const char* english : kEnglish)
            EXPECT_THAT(message, ::testing::Not(HasSubstr(english))) << message;
    }
}

class ScreenLanguageTest : public DesktopFixture {
protected:
    std::unique_ptr<TTaviroForm> starten()
    {
        auto form = startDesktop(options);
        EXPECT_TRUE(form.ok()) << (form.ok() ? "" : form.error());
        return form.ok() ? std::move(*form) : nullptr;
    }
};

TEST_F(ScreenLanguageTest, WithoutDataTheStartAndF5SayInGermanWhatIsMissing)
{
    const auto missing = root() / "Daten";
    writeProgramIni(missing.string());
    writeUserIni("[Taviro Options]\nStartWindow=0\n");
    auto form = starten();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(dialog->messages.size(), 1U);
    EXPECT_THAT(dialog->messages[0],
                HasSubstr("\r\nDer Datenordner \"" + missing.string() + "/\" existiert nicht."));

    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_EQ(dialog->messages.size(), 2U);
    EXPECT_EQ(dialog->messages[1], "Es ist kein Datenbestand gewählt. Bitte wählen Sie auf der "
                                   "Startseite einen Datenbestand.");
    expectGermanOnly(dialog->messages);
}

// The options change for the run: the documents read the new value; the file keeps its text.
// The second change, the Close button and a second options window say nothing more.
TEST_F(ScreenLanguageTest, AReadOnlySettingsFileIsSaidOnceAndTheChangesHoldForTheRun)
{
    const auto file = configHome() / "Taviro" / "Taviro.ini";
    writeUserIni("[Taviro Options]\nStartWindow=0\n");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    auto form = starten();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(dialog->messages.empty());
    form->show();
    for (int fenster = 0; fenster < 2; ++fenster) {
        form->controller()->findAction("OptionenAction")->trigger();
        auto* optionen = qobject_cast<TOptionenForm*>(form->controller()->optionenForm());
        ASSERT_NE(optionen, nullptr);
        optionen->findChild<QCheckBox*>(QStringLiteral("GrossCheckbox"))->click();
        optionen->findChild<QDialogButtonBox*>(QStringLiteral("closeButtons"))
            ->button(QDialogButtonBox::Close)
            ->click();
        QApplication::processEvents();
    }
    EXPECT_THAT(dialog->messages,
                ElementsAre("Taviro kann die Einstellungsdatei " + file.string() +
                            " nicht schreiben. Die Datei oder ihr Ordner ist schreibgeschützt. "
                            "Ihre Änderungen gelten bis zum Ende des Programms."));
    EXPECT_FALSE(core::readBool(core::Programmeinstellungen().get(), setting::OutputFullsize))
        << "clicked twice: off again";
    form->controller()->findAction("OptionenAction")->trigger();
    qobject_cast<TOptionenForm*>(form->controller()->optionenForm())
        ->findChild<QCheckBox*>(QStringLiteral("GrossCheckbox"))
        ->click();
    EXPECT_TRUE(core::readBool(core::Programmeinstellungen().get(), setting::OutputFullsize));
    form.reset();
    EXPECT_EQ(dialog->messages.size(), 1U) << "the end of the program says nothing either";
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "[Taviro Options]\nStartWindow=0\n");
    ::chmod(file.c_str(), 0644);
}

// A settings file the disk cannot take (here a file-size limit, as a full disk): the screen
// language chosen is told not to be kept, once, in that language, with what to do; a second
// failure says nothing more and is logged for the diagnostics report.
TEST_F(ScreenLanguageTest, ASettingTheDiskCannotTakeIsToldOnce)
{
    writeUserIni("[Taviro Options]\nStartWindow=0\n");
    auto form = starten();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(dialog->messages.empty());
    platform::letWritesFailAtFileSizeLimit();
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    form->controller()->SpracheWaehlen("en-GB");
    form->controller()->SpracheWaehlen("de-DE");
    form->controller()->SpracheWaehlen("en-GB");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_EQ(dialog->messages.size(), 1U);
    EXPECT_THAT(dialog->messages[0],
                ::testing::StartsWith("Taviro cannot save its settings: the screen language and "
                                      "window settings chosen now are not kept for the next "
                                      "start. Please free space on the disk or make the settings "
                                      "file writable.\n("));
    EXPECT_THAT(dialog->messages[0], HasSubstr("ulimit -f"));
    const std::string report = form->controller()->DebugHtml("application");
    EXPECT_THAT(report, HasSubstr("warning: cannot write to"));
}

} // namespace
} // namespace desktop
