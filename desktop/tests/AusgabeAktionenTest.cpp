#include "desktop/mainwindow/TActionDesktopController.h"

#include "desktop/actions/DesktopActions.h"
#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/preview/DokumentVorschau.h"
#include "desktop/options/TOptionenBaForm.h"
#include "desktop/options/TOptionenListeForm.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/tests/ProduktFixture.h"
#include "documents/instructions/TBaOutput.h"
#include "documents/lists/TEntsorgungslisteOutput.h"
#include "documents/lists/TGefahrstoffkatasterOutput.h"
#include "documents/lists/TLaborlisteOutput.h"
#include "documents/lists/TSubstanzlisteOutput.h"
#include "documents/lists/TTransportlisteOutput.h"
#include "documents/lists/TZolllisteOutput.h"
#include "layout/TOutput.h"
#include "layout/TOutputLayouttest.h"
#include "sds/TSdbOutput.h"

#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include <gmock/gmock.h>

#include <map>

namespace desktop {
namespace {

using testing::MusterDesktopFixture;
using testing::ProduktFixture;

// The main window over the sample delivery "Nordhalde 2026-11" with its own previews.
class AusgabeAktionenTest : public MusterDesktopFixture {
protected:
    void SetUp() override
    {
        ProduktFixture::SetUp();
        musterDesktopStarten();
    }
    std::string run(const std::string& zeile)
    {
        auto result = controller().SkriptAusfuehren(zeile, "");
        return result ? *result : "error: " + result.error();
    }
    std::size_t vorschauen() const
    {
        std::size_t n = 0;
        for (QMdiSubWindow* fenster : form->mdiArea().subWindowList())
            n += qobject_cast<TAusgabeForm*>(fenster->widget()) != nullptr ? 1 : 0;
        return n;
    }
    layout::TOutputInstructions* letztesDokument() const
    {
        TAusgabeForm* letzte = form->dokumentVorschau()->letzteVorschau();
        return letzte != nullptr ? letzte->Instructions() : nullptr;
    }
};

TEST_F(AusgabeAktionenTest, EveryActionOfTheTableHasAHandler)
{
    for (const DesktopAction& action : desktopActions())
        EXPECT_TRUE(controller().istAngeschlossen(action.name)) << action.name;
}

template <class Dokument> bool ist(layout::TOutputInstructions* dokument)
{
    return dynamic_cast<Dokument*>(dokument) != nullptr;
}

TEST_F(AusgabeAktionenTest, ShowWithAListCodeOpensItsList)
{
    struct Case {
        const char* befehl;
        bool (*art)(layout::TOutputInstructions*);
    };
    const Case kCases[] = {
        {"show:EL§", &ist<documents::TEntsorgungslisteOutput>},
        {"show:DL§unbenutzt", &ist<documents::TEntsorgungslisteOutput>},
        {"show:TL§", &ist<documents::TTransportlisteOutput>},
        {"show:LL§", &ist<documents::TLaborlisteOutput>},
        {"show:PL§", &ist<documents::TSubstanzlisteOutput>},
        {"show:FL§", &ist<documents::TGefahrstoffkatasterOutput>},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.befehl);
        const std::size_t vorher = vorschauen();
        EXPECT_EQ(run(c.befehl), "");
        EXPECT_EQ(vorschauen(), vorher + 1);
        EXPECT_TRUE(c.art(letztesDokument()));
    }
    EXPECT_EQ(run("show:ZL§"), "<p>Unbekannter Skriptbefehl \"show:\"!</p>");
    EXPECT_TRUE(dialog->messages.empty());
}

TEST_F(AusgabeAktionenTest, ShowWithADocumentCodeOpensTheReleasedDocument)
{
    struct Case {
        const char* befehl;
        const char* antwort;
        bool geoeffnet;
    };
    const Case kCases[] = {
        {"show:SD§NC-1001§de-DE", "", true},
        {"show:SD§NC-1001", "<p>Unbekannter Skriptbefehl \"show:\"!</p>", false},
        {"show:sd§NC-1001§de-DE", "", false},
        {"show:SD§NC-1006§en-US",
         "error: product NC-1006 (en-US): SD may not be made: not released for it (FreiSDB is "
         "\"N\", not \"J\")",
         false},
        {"show:BA§NC-1001§de-DE§J,J", "", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.befehl);
        const std::size_t vorher = vorschauen();
        EXPECT_EQ(run(c.befehl), c.antwort);
        EXPECT_EQ(vorschauen(), vorher + (c.geoeffnet ? 1 : 0));
    }
    EXPECT_TRUE(ist<documents::TBaOutput>(letztesDokument()));
    EXPECT_TRUE(dialog->messages.empty());

    // The table documents run their actions by name; an action not connected yet is disabled,
    // so the command loads the product and shows nothing.
    const char* const kTabellen[] = {"GewaehlteGefahrenuebersichtAnzeigenAction",
                                     "GewaehltesMedDatenblattAnzeigenAction"};
    std::map<std::string, int> ausgefuehrt;
    for (const char* name : kTabellen) {
        QObject::connect(controller().findAction(name), &QAction::triggered,
                         [&ausgefuehrt, name] { ++ausgefuehrt[name]; });
    }
    if (!controller().istAngeschlossen(kTabellen[0])) {
        EXPECT_EQ(run("show:GU§NC-1001§de-DE"), "");
        EXPECT_TRUE(ausgefuehrt.empty());
    }
    for (const char* name : kTabellen)
        controller().findAction(name)->setEnabled(true);
    EXPECT_EQ(run("show:GU§NC-1001§de-DE"), "");
    EXPECT_EQ(run("show:HO§NC-1001§de-DE"), "");
    EXPECT_EQ(run("show:MD§NC-2001§de-DE"), "");
    // The detergent sheet of a solvent is refused by the command, which says why.
    EXPECT_THAT(run("show:MD§NC-1001§de-DE"),
                ::testing::HasSubstr("MD may not be made: the product is not a detergent"));
    EXPECT_EQ(ausgefuehrt[kTabellen[0]], 2);
    EXPECT_EQ(ausgefuehrt[kTabellen[1]], 1);
}

TEST_F(AusgabeAktionenTest, PreviewActionsOpenTheirDocumentsThroughTheGenericOpener)
{
    controller().findAction("ZolllisteAction")->trigger();
    ASSERT_TRUE(ist<documents::TZolllisteOutput>(letztesDokument()));
    controller().findAction("LayoutTestpageAction")->trigger();
    ASSERT_TRUE(ist<layout::TOutputLayouttest>(letztesDokument()));
    EXPECT_EQ(vorschauen(), 2u);
    EXPECT_TRUE(dialog->messages.empty());

    // The generic opener hands the current product to a sheet without one.
    ASSERT_EQ(run("show:XX§NC-1002§de-DE"), "");
    auto vorschau = controller().AusgabeformularAnzeigen(
        {}, instructionsKlasse<layout::TOutputLayouttest>(), "");
    ASSERT_TRUE(vorschau) << vorschau.error();
    auto* blatt = dynamic_cast<layout::TOutputInstructionsBlatt*>((*vorschau)->Instructions());
    ASSERT_NE(blatt, nullptr);
    ASSERT_NE(blatt->Daten(), nullptr);
    EXPECT_EQ(blatt->Daten()->Kennung, "NC-1002");

    // A class that fails opens nothing and says why.
    const auto fehler = controller().AusgabeformularAnzeigen(
        {},
        [](core::IniSettings*) -> core::Result<std::unique_ptr<layout::TOutputInstructions>> {
            return core::Error{"kein Dokument"};
        },
        "");
    ASSERT_FALSE(fehler);
    EXPECT_EQ(fehler.error(), "kein Dokument");
    EXPECT_EQ(vorschauen(), 3u);
}

TEST_F(AusgabeAktionenTest, LabelAndStoragePlaceInstructionsOpenForTheReleasedProduct)
{
    EXPECT_FALSE(controller().GewaehltesEtikettAnzeigenIntern()) << "no product is loaded";
    EXPECT_EQ(vorschauen(), 0u);
    ASSERT_EQ(run("show:XX§NC-1001§de-DE"), "");
    EXPECT_TRUE(controller().GewaehltesEtikettAnzeigenIntern());
    EXPECT_EQ(vorschauen(), 1u);

    const core::Status status =
        controller().BetriebsanweisungAufrufen("NC-1002", "de-DE", "Säureschrank");
    ASSERT_TRUE(status) << status.error();
    EXPECT_EQ(vorschauen(), 2u);
    auto* ba = dynamic_cast<documents::TBaOutput*>(letztesDokument());
    ASSERT_NE(ba, nullptr);
    EXPECT_EQ(ba->Geltungsbereich(), "Säureschrank");
    ASSERT_NE(ba->Daten(), nullptr);
    EXPECT_EQ(ba->Daten()->Kennung, "NC-1002");
    EXPECT_EQ(ba->Ausgabe()->Layout(), layout::TLayout::lyTested);
    EXPECT_FALSE(controller().BetriebsanweisungAufrufen("NC-9999", "de-DE", ""));
    EXPECT_EQ(vorschauen(), 2u);

    // The restricted substance list prints what the product search found last.
    ASSERT_TRUE(controller().SubstanzlisteEingeschraenktAnzeigen());
    auto* liste = dynamic_cast<documents::TSubstanzlisteOutput*>(letztesDokument());
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->Eingeschraenkt());
    EXPECT_EQ(liste->MyStammabfrageKundenModule,
              &controller().SuchenKundenDialog()->Stammabfrage());
    EXPECT_TRUE(dialog->messages.empty());
}

TEST_F(AusgabeAktionenTest, OptionsButtonOpensTheDocumentsOptionsAndAChangeRelaysIt)
{
    ASSERT_EQ(run("show:BA§NC-1001§de-DE"), "");
    TAusgabeForm* vorschau = form->dokumentVorschau()->letzteVorschau();
    ASSERT_NE(vorschau, nullptr);
    auto* knopf = vorschau->findChild<QToolButton*>(QStringLiteral("OptionenButton"));
    ASSERT_NE(knopf, nullptr);
    knopf->click();
    auto* optionen = dynamic_cast<TOptionenBaForm*>(vorschau->OptionenFenster());
    ASSERT_NE(optionen, nullptr);
    EXPECT_EQ(optionen->Instructions(), vorschau->Instructions());

    // The options action of the desktop shows the same window for the active preview.
    form->mdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(vorschau->parentWidget()));
    EXPECT_EQ(controller().OptionenZeigen(), optionen);

    const qint64 gezeichnet = vorschau->Bild().cacheKey();
    auto* produktliste = optionen->findChild<QCheckBox*>(QStringLiteral("ProduktlisteCheckbox"));
    ASSERT_NE(produktliste, nullptr);
    produktliste->click();
    EXPECT_EQ(vorschau->Ausgabe().Layout(), layout::TLayout::lyTested);
    EXPECT_NE(vorschau->Bild().cacheKey(), gezeichnet) << "the change draws the sheet anew";
    EXPECT_TRUE(dialog->messages.empty());
}

} // namespace
} // namespace desktop
