#include "desktop/actions/DesktopActions.h"
#include "desktop/common/QtText.h"
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/dialogs/TPunkteForm.h"
#include "desktop/tests/ProductFixture.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace desktop {
namespace {

using testing::CloseModalDialogs;
using testing::SampleDesktopFixture;

class MenuShortcutsTest : public SampleDesktopFixture {};

// Each key of the desktop's actions, pressed in the main window with a product current, runs its
// action: a key whose action Qt keeps disabled (as it does a hidden one), that reaches no handler
// or that two actions share fails. Shift+F10 opens the points calculator, whose action the menus
// do not show.
TEST_F(MenuShortcutsTest, EveryActionKeyRunsItsAction)
{
    startSampleDesktop();
    form->resize(1200, 800);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(controller().KundenDatensatzLaden("NC-1001", "de-DE", "").ok());
    CloseModalDialogs dialoge;
    int tasten = 0;
    for (const DesktopAction& design : desktopActions()) {
        if (design.shortcut.empty())
            continue;
        SCOPED_TRACE(std::string(design.name) + " " + std::string(design.shortcut));
        ++tasten;
        QAction* action = controller().findAction(design.name);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(controller().isConnected(design.name));
        // A dialog the key before opened and closed may have left no window active.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QSignalSpy ran(action, &QAction::triggered);
        QTest::keySequence(form.get(), QKeySequence(qs(design.shortcut)));
        EXPECT_EQ(ran.count(), 1);
    }
    EXPECT_GE(tasten, 9);
    EXPECT_NE(form->findChild<TPunkteForm*>(), nullptr);
    EXPECT_TRUE(dialog->messages.empty()) << dialog->messages.front();
}

} // namespace
} // namespace desktop
