#include "desktop/mainwindow/TActionDesktopController.h"

#include "desktop/base/RecordModel.h"
#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/base/TDatenFrame.h"
#include "desktop/register/TGefahrstoffkatasterForm.h"
#include "desktop/register/TSubstanzenFrame.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/register/TVersandForm.h"
#include "desktop/tests/ProductFixture.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTreeWidget>

namespace desktop {
namespace {

// The register and the dispatch log opened from the main window of the sample delivery.
class RegisterActions : public testing::SampleDesktopFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        startSampleDesktop();
        if (HasFatalFailure())
            return;
        form->show();
    }

    template <typename Fenster>
    Fenster* finden() const
    {
        for (QMdiSubWindow* window : form->mdiArea().subWindowList()) {
            if (auto* f = qobject_cast<Fenster*>(window->widget()))
                return f;
        }
        return nullptr;
    }
};

TEST_F(RegisterActions, TheRegisterOpensOnceByActionAndByTextCommand)
{
    TActionDesktopController& controller = *form->controller();
    auto answer = controller.SkriptAusfuehren("edit:Mengen", "");
    ASSERT_TRUE(answer.ok()) << answer.error();
    QPointer<TGefahrstoffkatasterForm> kataster = finden<TGefahrstoffkatasterForm>();
    ASSERT_FALSE(kataster.isNull());
    EXPECT_TRUE(kataster->Bereit());
    EXPECT_EQ(controller.substanceRegister(), kataster.data());
    // The substance tree lists the open delivery's products.
    kataster->GefahrstoffkatasterPageControl()->setCurrentIndex(1);
    EXPECT_GT(kataster->SubstanzenFrame()->SubstanzenTree()->topLevelItem(0)->childCount(), 0);

    const auto window = form->mdiArea().subWindowList().size();
    controller.findAction("MengenUndAnweisungenAction")->trigger();
    EXPECT_EQ(form->mdiArea().subWindowList().size(), window);
    kataster->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kataster.isNull());
    EXPECT_EQ(controller.substanceRegister(), nullptr);
}

TEST_F(RegisterActions, TheDispatchLogActionOpensTheLogWindow)
{
    form->controller()->findAction("DatenversandAction")->trigger();
    TVersandForm* versand = finden<TVersandForm>();
    ASSERT_NE(versand, nullptr);
    EXPECT_EQ(versand->VersandDatenFrame()->DataSource().rowCount(), 0);
}

} // namespace
} // namespace desktop
