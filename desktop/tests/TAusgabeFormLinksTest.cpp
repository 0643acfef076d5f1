#include "desktop/preview/TAusgabeForm.h"

#include "core/SettingsSections.h"
#include "desktop/actions/IScript.h"
#include "desktop/preview/THyperlink.h"
#include "desktop/tests/TestDocument.h"
#include "desktop/tests/PreviewEnvironment.h"
#include "layout/TOutput.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using testing::PreviewEnvironment;

// Keeps the commands the links run.
class AufzeichnendesSkript : public IScript {
public:
    std::string Initialize() override { return {}; }
    void Finalize() override {}
    void DoIdle() override {}
    std::string DebugHtml(const std::string&) override { return {}; }
    core::Result<std::string> BefehlAusfuehren(const std::string& protokoll,
                                               const std::string& text, const std::string&) override
    {
        befehle.emplace_back(protokoll, text);
        return std::string();
    }
    core::Result<std::string> SkriptAusfuehren(const std::vector<std::string>&) override
    {
        return std::string();
    }
    core::Result<std::string> SkriptAusfuehren(const std::string&, const std::string&) override
    {
        return std::string();
    }
    std::vector<std::pair<std::string, std::string>> befehle;
};

class TAusgabeFormLinks : public ::testing::Test {
protected:
    void SetUp() override { Script().set(skript); }
    void TearDown() override { Script().reset(); }

    std::unique_ptr<TAusgabeForm> show(std::vector<std::string> links)
    {
        auto form = std::make_unique<TAusgabeForm>(u.services);
        form->SetInstructions(std::make_unique<testing::LinesDocument>(
            &u.settings, testing::LinesDocument::links(links)));
        // As the preview opens a document: drawn first, then activated.
        const core::Status status = form->BildschirmZeichnen();
        EXPECT_TRUE(status) << status.error();
        form->FormActivate();
        return form;
    }

    PreviewEnvironment u;
    std::shared_ptr<AufzeichnendesSkript> skript = std::make_shared<AufzeichnendesSkript>();
};

TEST_F(TAusgabeFormLinks, ProductLinksFollowTheLinkModeAndRunShow)
{
    u.settings.set(core::kTaviroOptions, "HyperlinkMode", "OD");
    auto form = show(
        {"§NC-1001§de-DE§JNNNN", "§NC-1002§de-DE§JJNNN", "online:https://www.example.org/info"});
    const auto& links = form->HyperlinkListe();
    ASSERT_EQ(links.size(), 3u);
    EXPECT_TRUE(
        form->findChild<QComboBox*>(QStringLiteral("HyperlinkCombo"))->isVisibleTo(form.get()));
    EXPECT_FALSE(links[0].second->Valid());
    EXPECT_TRUE(links[1].second->Valid());
    EXPECT_TRUE(links[2].second->Valid());
    EXPECT_EQ(links[1].second->toolTip().toStdString(), "Hinweis 1");
    EXPECT_TRUE(form->Bild().rect().contains(links[1].second->geometry()));
    EXPECT_LT(links[0].second->geometry().bottom(), links[1].second->geometry().top() + 1);

    QTest::mouseClick(links[0].second, Qt::LeftButton);
    QTest::mouseClick(links[1].second, Qt::LeftButton);
    ASSERT_TRUE(form->HyperlinkClick(2));
    EXPECT_THAT(skript->befehle, ElementsAre(Pair("show:", "OD§NC-1002§de-DE§JJNNN"),
                                             Pair("online:", "https://www.example.org/info")));

    // Choosing the safety data sheet stores the mode and enables the first link.
    auto* modus = form->findChild<QComboBox*>(QStringLiteral("HyperlinkCombo"));
    ASSERT_EQ(modus->count(), 8);
    modus->setCurrentIndex(0);
    emit modus->activated(0);
    EXPECT_EQ(u.settings.ReadString(core::kTaviroOptions, "HyperlinkMode", ""), "SD");
    EXPECT_TRUE(form->HyperlinkListe()[0].second->Valid());
    EXPECT_TRUE(u.dialog->messages.empty());
}

TEST_F(TAusgabeFormLinks, ToggleLinksKeepTheLastPrintedCell)
{
    auto form = show({"toggle:Vis§1", "toggle:Vis§x1"});
    ASSERT_EQ(form->HyperlinkListe().size(), 2u);
    ASSERT_TRUE(form->HyperlinkClick(0));
    EXPECT_EQ(form->Ausgabe().GetSeiteDrucken(1), layout::TDruckStatus::dsDrucken);
    EXPECT_TRUE(
        form->findChild<QToolButton*>(QStringLiteral("SeiteButton"))->isVisibleTo(form.get()));
    const core::Status falsch = form->HyperlinkClick(1);
    ASSERT_FALSE(falsch);
    EXPECT_EQ(falsch.error(), "link \"toggle:Vis§x1\": the cell \"x1\" is not a whole number");
    EXPECT_TRUE(skript->befehle.empty());
}

} // namespace
} // namespace desktop
