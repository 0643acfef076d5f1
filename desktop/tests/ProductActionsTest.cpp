/*
 * Drives the desktop's main window and its controller over the sample deliveries. It covers the F5
 * search, script commands such as show:CODE§ID§LOCALE, the release flags that enable the
 * selected-product actions, a failed read, a cancelled search, a preview that fails and the web
 * address command. ProductActionsTest attaches a FakePreview after start-up, so each document the
 * controller shows afterwards is recorded as a code and request pair rather than rendered.
 * FirstStartTest starts from settings that hold only the data folder. It checks that the newest
 * delivery opens and what each start command shows, in German and in English.
 */
#include "desktop/mainwindow/TActionDesktopController.h"

#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/preview/DocumentPreview.h"
#include "desktop/preview/TAusgabeForm.h"
#include "desktop/tests/ProductFixture.h"
#include "documents/lists/TEntsorgungslisteOutput.h"
#include "documents/lists/TGefahrstoffkatasterOutput.h"
#include "documents/lists/TLaborlisteOutput.h"
#include "documents/lists/TSubstanzlisteOutput.h"
#include "documents/lists/TTransportlisteOutput.h"
#include "testsupport/TestPaths.h"

#include <QAction>
#include <QTest>
#include <QToolBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using testing::FakePreview;
using testing::imSuchdialog;
using testing::ProductFixture;
using testing::search;
using testing::selectRow;

// The four actions on the selected product. All four are disabled until a released product is
// loaded.
const char* const kGewaehlteActions[] = {"GewaehltesSdbAnzeigenAction", "GewaehlteBaAnzeigenAction",
                                         "GewaehlteSicherheitsinformationAnzeigenAction",
                                         "GewaehltesEtikettAnzeigenAction"};

// The main window over the sample delivery "Nordhalde 2026-11", showing documents through a
// fake preview.
class ProductActionsTest : public ProductFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        // The start command opens this delivery by name. A test may replace it before calling
        // starten, as the failed-read test does.
        options.parameter = {"taviro", "set:Prod§Nordhalde 2026-11"};
    }
    void TearDown() override
    {
        // The form is destroyed before the fixture's own teardown runs.
        form.reset();
        ProductFixture::TearDown();
    }

    // The fake preview is attached only after startDesktop returns, so nothing shown while the
    // start command runs reaches it.
    TActionDesktopController& starten()
    {
        auto started = startDesktop(options);
        EXPECT_TRUE(started.ok()) << (started.ok() ? "" : started.error());
        form = std::move(*started);
        controller().setDocumentPreview(&preview);
        return controller();
    }
    TActionDesktopController& controller() const { return *form->controller(); }
    // The action found by name is dereferenced, so the name must belong to an existing action.
    bool aktiv(const char* action) const { return controller().findAction(action)->isEnabled(); }
    // Empty when no record is loaded; otherwise the id and locale joined by a space, e.g. "NC-1001
    // en-GB".
    std::string currentId() const
    {
        const auto& record = form->controller()->currentProduct().KundenDatensatz();
        return record ? record->KundenDaten().Kennung + " " + record->KundenDaten().IsoLocale : "";
    }
    // Turns a failed command into its error text prefixed with "error: ", so success (usually "")
    // and failure are compared as plain strings.
    std::string run(const std::string& zeile)
    {
        auto result = controller().SkriptAusfuehren(zeile, "");
        return result ? *result : "error: " + result.error();
    }

    FakePreview preview;
    std::unique_ptr<TTaviroForm> form;
};

TEST_F(ProductActionsTest, F5SearchesAndShowsTheChosenProductsSafetyDataSheet)
{
    starten();
    form->show();
    form->activateWindow();
    // Waits until the form is the active window, so the F5 key press reaches it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // aaSonstige is only a starting value; the search dialog must report aaSdb for F5.
    core::TAusgabeArt angeboten = core::TAusgabeArt::aaSonstige;
    // The dialog handler is set up before the key press that opens the dialog.
    imSuchdialog([&angeboten](TSuchenKundenDialog& d) {
        angeboten = d.AusgabeArt();
        search(d, 1, QStringLiteral("NC-1001"));
        ASSERT_TRUE(selectRow(d, "NC-1001", "en-GB"));
        QTest::keyClick(d.NameGrid(), Qt::Key_Return);
    });
    QTest::keyClick(form.get(), Qt::Key_F5);

    EXPECT_EQ(angeboten, core::TAusgabeArt::aaSdb);
    ASSERT_EQ(preview.gezeigt.size(), 1u);
    EXPECT_EQ(preview.gezeigt[0].first, "SD");
    EXPECT_EQ(preview.gezeigt[0].second.record, controller().currentProduct().KundenDatensatz());
    EXPECT_EQ(currentId(), "NC-1001 en-GB");
    // The search action's text names the current product by id, locale and name, with spaces
    // around the name.
    EXPECT_EQ(controller().findAction("SuchenAusfuehrenAction")->text().toStdString(),
              "NC-1001 (en-GB):   Acetone   ");
    EXPECT_TRUE(dialog->messages.empty());
}

TEST_F(ProductActionsTest, ReleaseFieldsEnableTheSelectedProductActions)
{
    starten();
    for (const char* name : kGewaehlteActions)
        EXPECT_FALSE(aktiv(name)) << name;

    // The command names the document, the product and why it may not have the sheet, in the
    // screen language.
    EXPECT_EQ(run("show:SD§NC-1006§en-US"),
              "error: Sicherheitsdatenblätter \u2013 NC-1006 (en-US): von der Lieferung nicht "
              "freigegeben (FreiSDB ist \u201EN\u201C)");
    // After switching the screen language, the same refusal is worded in English.
    EXPECT_EQ(run("set:Lang§en-GB"), "");
    EXPECT_EQ(run("show:SD§NC-1006§en-US"), "error: Safety Data Sheets \u2013 NC-1006 (en-US): not "
                                           "released by the delivery (FreiSDB is \"N\")");
    EXPECT_EQ(run("set:Lang§de-DE"), "");
    // The refused product still becomes the current one; only its sheet stays unshown and its
    // action disabled.
    EXPECT_EQ(currentId(), "NC-1006 en-US");
    EXPECT_FALSE(aktiv("GewaehltesSdbAnzeigenAction")) << "FreiSDB is N";
    EXPECT_TRUE(preview.gezeigt.empty());
    // Triggering the disabled action shows nothing either.
    controller().findAction("GewaehltesSdbAnzeigenAction")->trigger();
    EXPECT_TRUE(preview.gezeigt.empty());

    // The same product in de-DE is released, so it is shown and the action turns on.
    EXPECT_EQ(run("show:SD§NC-1006§de-DE"), "");
    EXPECT_TRUE(aktiv("GewaehltesSdbAnzeigenAction"));
    ASSERT_EQ(preview.gezeigt.size(), 1u);
    EXPECT_EQ(preview.gezeigt[0].second.record->KundenDaten().IsoLocale, "de-DE");
    // Documents this build has no preview for stay disabled, whatever the release says.
    EXPECT_TRUE(aktiv("GewaehltesEtikettAnzeigenAction")) << "FreiEtikett is J";

    // The operating instructions (also under their second code) and the safety information
    // sheet follow the release of the operating instructions.
    struct Code {
        const char* befehl;
        const char* code;
    };
    // OD is a second code for BA: the recorded code is BA. SI also enables the operating
    // instructions actions.
    for (const Code c : {Code{"show:BA§NC-1001§de-DE", "BA"}, Code{"show:OD§NC-1001§en-GB", "BA"},
                         Code{"show:SI§NC-1001§de-DE", "SI"}}) {
        SCOPED_TRACE(c.befehl);
        const std::size_t vorher = preview.gezeigt.size();
        EXPECT_EQ(run(c.befehl), "");
        EXPECT_TRUE(aktiv("GewaehlteBaAnzeigenAction"));
        EXPECT_TRUE(aktiv("BaAnzeigenAction"));
        ASSERT_EQ(preview.gezeigt.size(), vorher + 1);
        EXPECT_EQ(preview.gezeigt.back().first, c.code);
        EXPECT_EQ(preview.gezeigt.back().second.record->KundenDaten().Kennung, "NC-1001");
    }

    // The lower-case code loads NC-1002 but shows nothing, so the count stays at the four shown so
    // far: one SD plus three from the loop.
    EXPECT_EQ(run("show:sd§NC-1002§de-DE"), "");
    EXPECT_EQ(currentId(), "NC-1002 de-DE") << "an unknown code loads and shows nothing";
    EXPECT_EQ(preview.gezeigt.size(), 4u);

    // An article named by its id alone shows the data its names row links to, under its own id.
    EXPECT_EQ(run("show:BA§NC-1001-K§de-DE"), "");
    ASSERT_EQ(preview.gezeigt.size(), 5u);
    const auto& artikel = preview.gezeigt.back().second.record->KundenDaten();
    EXPECT_EQ(artikel.Kennung, "NC-1001-K");
    EXPECT_FALSE(artikel.SdbTitel.empty()) << "acetone's master data";
}

TEST_F(ProductActionsTest, LabelAndShoulderLabelCommandsShowTheirDocuments)
{
    starten();
    struct Case {
        const char* befehl;
        const char* code;
    };
    const Case kCases[] = {
        {"show:ET§NC-1001§de-DE", "ET"},
        {"show:LA§NC-1003§en-US", "ET"},
        {"show:SE§NC-1005§de-DE", "SE"},
        {"show:SL§NC-1005§en-GB", "SE"},
    };
    // LA and SL are second codes for ET and SE. The list is cleared before each command, so each
    // must show exactly one document.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.befehl);
        preview.gezeigt.clear();
        EXPECT_EQ(run(c.befehl), "");
        ASSERT_EQ(preview.gezeigt.size(), 1u);
        EXPECT_EQ(preview.gezeigt[0].first, c.code);
    }
    EXPECT_TRUE(dialog->messages.empty());
}

TEST_F(ProductActionsTest, AFailedReadIsShownAndThePreviousProductStays)
{
    // Points the program settings at the broken sample data, and the start command opens the
    // delivery named in it.
    writeProgramIni(testsupport::brokenDataDir().string() + "/");
    options.parameter = {"taviro", "set:Prod§Fehler ohne-stammsatz"};
    starten();
    // Messages from start-up are cleared, so only the failed read below counts.
    dialog->messages.clear();
    ASSERT_EQ(run("show:SD§NC-1001§de-DE"), "");
    ASSERT_EQ(currentId(), "NC-1001 de-DE");

    imSuchdialog([](TSuchenKundenDialog& d) {
        search(d, 1, QStringLiteral("NC-9001"));
        ASSERT_TRUE(selectRow(d, "NC-9001", "de-DE"));
        d.OkButtonClick();
    });
    // The failed read of NC-9001 gives one message. The previous product, its action text and its
    // enabled SDB action all stay.
    controller().findAction("SuchenAusfuehrenAction")->trigger();

    ASSERT_EQ(dialog->messages.size(), 1u);
    EXPECT_TRUE(dialog->messages[0].starts_with("product NC-9001 (de-DE): "))
        << dialog->messages[0];
    EXPECT_EQ(currentId(), "NC-1001 de-DE");
    EXPECT_EQ(controller().findAction("SuchenAusfuehrenAction")->text().toStdString(),
              "NC-1001 (de-DE):   Aceton   ");
    EXPECT_TRUE(aktiv("GewaehltesSdbAnzeigenAction"));

    // The script path reports the same failure as its result, and nothing more is shown.
    const std::string answer = run("show:SD§NC-9001§de-DE");
    EXPECT_TRUE(answer.starts_with("error: product NC-9001 (de-DE): ")) << answer;
    EXPECT_EQ(currentId(), "NC-1001 de-DE");
    EXPECT_EQ(preview.gezeigt.size(), 1u) << "only the first product's sheet";
}

TEST_F(ProductActionsTest, CancellingTheSearchOrChoosingNothingLoadsNothing)
{
    starten();
    imSuchdialog([](TSuchenKundenDialog& d) { QTest::keyClick(d.SuchFeld(), Qt::Key_Escape); });
    // Escape in the search field cancels the search.
    EXPECT_EQ(controller().ProduktSuchenUndLaden(core::TAusgabeArt::aaSdb), core::modal::mrCancel);

    imSuchdialog([](TSuchenKundenDialog& d) {
        // A search with no match confirmed with OK also returns mrCancel and loads nothing.
        search(d, 0, QStringLiteral("gibt es nicht"));
        d.OkButtonClick();
    });
    EXPECT_EQ(controller().ProduktSuchenUndLaden(core::TAusgabeArt::aaSdb), core::modal::mrCancel);
    EXPECT_EQ(currentId(), "");
    EXPECT_TRUE(preview.gezeigt.empty());
    EXPECT_TRUE(dialog->messages.empty());
}

TEST_F(ProductActionsTest, APreviewThatCannotShowTheSheetSaysWhy)
{
    starten();
    // The fake's answer makes showing fail. The command still returns "", while the error goes to
    // the dialog after the window-opening message and to the end of the controller's error list.
    preview.answer = core::Error{"sheet format \"x\" is not known"};
    EXPECT_EQ(run("show:SD§NC-1001§de-DE"), "");
    ASSERT_EQ(dialog->messages.size(), 1u);
    EXPECT_EQ(dialog->messages[0],
              "Fehler beim Öffnen des Ausgabefensters! sheet format \"x\" is not known");
    EXPECT_TRUE(controller().Fehler().back().ends_with(dialog->messages[0]));

    // With no preview connected, the action reports that through the dialog.
    controller().setDocumentPreview(nullptr);
    controller().findAction("GewaehltesSdbAnzeigenAction")->trigger();
    ASSERT_EQ(dialog->messages.size(), 2u);
    EXPECT_NE(dialog->messages[1].find("no document preview is connected"), std::string::npos);
}

TEST_F(ProductActionsTest, ShowSnOpensTheProductsWebAddress)
{
    starten();
    // SN opens the product's address through the shell instead of a preview.
    EXPECT_EQ(run("show:SN§NC-1004§en-GB"), "");
    ASSERT_EQ(shell->urls.size(), 1u);
    EXPECT_EQ(shell->urls[0], "https://www.nordhalde-chemie.example/sdb/NC-1004/en-GB");
    EXPECT_TRUE(preview.gezeigt.empty());
}

// A first start: the settings hold only the data folder, no delivery is open. It opens the newest
// delivery; a command that names a product opens the newest delivery that holds it and shows the
// sheet, with no message; a product no delivery holds is said once, in the screen language, and
// nothing opens.
class FirstStartTest : public ProductFixture {
protected:
    void TearDown() override
    {
        form.reset();
        ProductFixture::TearDown();
    }
    // Starts with the settings holding only the data folder (and the screen language, other
    // than German); an empty command starts without one.
    void starten(const std::string& command, const std::string& language = "de-DE")
    {
        // The previous form is destroyed and the program values cleared, so each start in a loop
        // begins from nothing.
        form.reset();
        core::programmWerte() = {};
        // German needs no entry, so for de-DE the settings file is written empty.
        writeUserIni(language == "de-DE" ? ""
                                         : "[Taviro Login]\nScreenLanguage=" + language + "\n");
        dialog->messages.clear();
        options.parameter = {"taviro"};
        if (!command.empty())
            options.parameter.push_back(command);
        auto started = startDesktop(options);
        ASSERT_TRUE(started.ok()) << (started.ok() ? "" : started.error());
        form = std::move(*started);
    }
    // The titles of the previews the start opened.
    std::vector<std::string> previews() const
    {
        std::vector<std::string> titles;
        for (const TAusgabeForm* preview : form->findChildren<TAusgabeForm*>())
            titles.push_back(preview->windowTitle().toStdString());
        return titles;
    }
    std::unique_ptr<TTaviroForm> form;
};

TEST_F(FirstStartTest, AProductCommandOpensTheDeliveryHoldingItAndShowsTheSheet)
{
    for (const char* command : {"show:SD§NC-1001§en-GB", "show:SD§NC-1002§de-DE"}) {
        SCOPED_TRACE(command);
        starten(command);
        EXPECT_TRUE(dialog->messages.empty())
            << (dialog->messages.empty() ? "" : dialog->messages.front());
        // Both deliveries hold acetone: the newer one opens.
        EXPECT_EQ(core::programmWerte().AktuelleLieferung, "Nordhalde 2026-11");
        // Cuts out the 7-character id, e.g. "NC-1001" from "show:SD§NC-1001§en-GB", to find it in
        // a preview title.
        const std::string id = std::string(command).substr(std::string(command).find("NC-"), 7);
        EXPECT_THAT(previews(), ::testing::Contains(::testing::HasSubstr(id)));
    }
    // No delivery holds NC-9999, so exactly one message is shown and no preview opens.
    starten("show:SD§NC-9999§de-DE");
    ASSERT_EQ(dialog->messages.size(), 1u);
    EXPECT_EQ(dialog->messages.front(), "Kein Datenbestand enthält das Produkt NC-9999.");
    EXPECT_TRUE(previews().empty());
}

template <class Document> bool previewOf(const TTaviroForm& form)
{
    // documentPreview() is dereferenced and must be set. No last preview, or one showing another
    // document type, gives false.
    const TAusgabeForm* last = form.documentPreview()->lastPreview();
    return last != nullptr && dynamic_cast<Document*>(last->Instructions()) != nullptr;
}

TEST_F(FirstStartTest, EveryCommandRunsOnTheNewestDelivery)
{
    struct Case {
        const char* command; // empty: a start without a command
        bool (*shows)(const TTaviroForm& form);
    };
    // EL and DL both expect the same list type. An empty command expects only the start page.
    const Case kCases[] = {
        {"", [](const TTaviroForm& f) { return f.controller()->startseite() != nullptr; }},
        {"show:EL§", &previewOf<documents::TEntsorgungslisteOutput>},
        {"show:DL§", &previewOf<documents::TEntsorgungslisteOutput>},
        {"show:TL§", &previewOf<documents::TTransportlisteOutput>},
        {"show:LL§", &previewOf<documents::TLaborlisteOutput>},
        {"show:PL§", &previewOf<documents::TSubstanzlisteOutput>},
        {"show:FL§", &previewOf<documents::TGefahrstoffkatasterOutput>},
        {"show:Option",
         [](const TTaviroForm& f) { return f.controller()->optionenForm() != nullptr; }},
        {"edit:Mengen",
         [](const TTaviroForm& f) { return f.controller()->substanceRegister() != nullptr; }},
        {"help:", [](const TTaviroForm& f) { return f.controller()->helpWindow() != nullptr; }},
    };
    // Each case runs under both screen languages, so the delivery that opens must not depend on
    // the language.
    for (const char* language : {"de-DE", "en-GB"}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(language) + " " + c.command);
            starten(c.command, language);
            EXPECT_EQ(core::programmWerte().AktuelleLieferung, "Nordhalde 2026-11");
            EXPECT_TRUE(c.shows(*form));
            EXPECT_TRUE(dialog->messages.empty())
                << (dialog->messages.empty() ? "" : dialog->messages.front());
        }
    }
}

} // namespace
} // namespace desktop
