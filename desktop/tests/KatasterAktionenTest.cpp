/*
 * Opens the hazardous substance register and the dispatch log in the sample desktop and checks how
 * they are shown and closed. The register is opened by a text command and then again by its
 * action. The controller has to keep a single register window, report it while it is open, and
 * forget it once it is closed and deleted. finden scans the MDI sub-windows for the first widget
 * of a given form type.
 */
#include "desktop/mainwindow/TActionDesktopController.h"

#include "desktop/base/DatensatzModell.h"
#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/base/TDatenFrame.h"
#include "desktop/register/TGefahrstoffkatasterForm.h"
#include "desktop/register/TSubstanzenFrame.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/register/TVersandForm.h"
#include "desktop/tests/ProduktFixture.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTreeWidget>

namespace desktop {
namespace {

// The register and the dispatch log opened from the main window of the sample delivery.
class KatasterAktionen : public testing::MusterDesktopFixture {
protected:
    // If starting the sample desktop fails fatally, the form is not shown and the test body stops
    // at its first check.
    void SetUp() override
    {
        ProduktFixture::SetUp();
        musterDesktopStarten();
        if (HasFatalFailure())
            return;
        form->show();
    }

    // Returns the first sub-window widget of the requested type, or null if none is open.
    template <typename Fenster>
    Fenster* finden() const
    {
        for (QMdiSubWindow* fenster : form->mdiArea().subWindowList()) {
            if (auto* f = qobject_cast<Fenster*>(fenster->widget()))
                return f;
        }
        return nullptr;
    }
};

TEST_F(KatasterAktionen, TheRegisterOpensOnceByActionAndByTextCommand)
{
    TActionDesktopController& controller = *form->controller();
    auto antwort = controller.SkriptAusfuehren("edit:Mengen", "");
    ASSERT_TRUE(antwort.ok()) << antwort.error();
    QPointer<TGefahrstoffkatasterForm> kataster = finden<TGefahrstoffkatasterForm>();
    ASSERT_FALSE(kataster.isNull());
    EXPECT_TRUE(kataster->Bereit());
    EXPECT_EQ(controller.gefahrstoffkataster(), kataster.data());
    // The substance tree lists the open delivery's products.
    kataster->GefahrstoffkatasterPageControl()->setCurrentIndex(1);
    // Index 1 is the page with the substance tree. Its first top-level item must have children,
    // taken from the open delivery.
    EXPECT_GT(kataster->SubstanzenFrame()->SubstanzenTree()->topLevelItem(0)->childCount(), 0);

    // Triggering the action while the register is open must not add a sub-window.
    const auto fenster = form->mdiArea().subWindowList().size();
    controller.findAction("MengenUndAnweisungenAction")->trigger();
    EXPECT_EQ(form->mdiArea().subWindowList().size(), fenster);
    kataster->parentWidget()->close();
    // Delivers deferred deletions so that the closed window is really destroyed. Only then does
    // the QPointer turn null and the controller report no register.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kataster.isNull());
    EXPECT_EQ(controller.gefahrstoffkataster(), nullptr);
}

TEST_F(KatasterAktionen, TheDispatchLogActionOpensTheLogWindow)
{
    form->controller()->findAction("DatenversandAction")->trigger();
    TVersandForm* versand = finden<TVersandForm>();
    ASSERT_NE(versand, nullptr);
    // The dispatch log opens with an empty table.
    EXPECT_EQ(versand->VersandDatenFrame()->DataSource().rowCount(), 0);
}

} // namespace
} // namespace desktop
