#include "desktop/preview/TAusgabeForm.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/tests/ProductFixture.h"
#include "testsupport/TestPaths.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <filesystem>

namespace desktop {
namespace {

using testing::imSuchdialog;
using testing::search;
using testing::selectRow;

// The main window with its own preview: the way from the search key to a sheet on screen.
using SearchAndPreviewTest = testing::SampleDesktopFixture;

TEST_F(SearchAndPreviewTest, F5AndAChosenProductShowItsSafetyDataSheetInThePreview)
{
    startSampleDesktop();
    form->resize(1200, 900);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    imSuchdialog([](TSuchenKundenDialog& d) {
        search(d, 1, QStringLiteral("NC-1001"));
        ASSERT_TRUE(selectRow(d, "NC-1001", "en-GB"));
        QTest::keyClick(d.NameGrid(), Qt::Key_Return);
    });
    QTest::keyClick(form.get(), Qt::Key_F5);

    TAusgabeForm* preview = nullptr;
    for (QMdiSubWindow* window : form->mdiArea().subWindowList()) {
        if (auto* f = qobject_cast<TAusgabeForm*>(window->widget()))
            preview = f;
    }
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(preview->windowTitle().toStdString().find("NC-1001"), std::string::npos);
    EXPECT_EQ(preview->Blatt(), 1);
    EXPECT_TRUE(dialog->messages.empty());

    const auto artefakte = testsupport::binaryDir() / "artefacts";
    std::filesystem::create_directories(artefakte);
    EXPECT_TRUE(form->grab().save(QString::fromStdString((artefakte / "main-window.png").string())));
}

} // namespace
} // namespace desktop
