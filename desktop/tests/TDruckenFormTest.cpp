#include "desktop/dialogs/TDruckenForm.h"

#include "core/PhraseFill.h"
#include "core/TLocaleRes.h"
#include "core/TNoLogging.h"
#include "desktop/common/QtText.h"
#include "desktop/tests/Artefacts.h"
#include "desktop/tests/ProductFixture.h"
#include "platform/dataset/TableFile.h"
#include "platform/print/tests/PrintTestSupport.h"
#include "platform/print/tests/QueueControl.h"
#include "testsupport/FixedClock.h"
#include "testsupport/PdfText.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace desktop::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Liste = TDruckenForm::Liste;

class TDruckenFormTest : public ProductFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        createServices();
        // What the window tells the user reaches the recording dialog.
        auto logging = std::make_shared<core::TNoLogging>();
        logging->SetModalDialogForm(dialog);
        core::Logging().set(logging);
    }

    std::unique_ptr<TDruckenForm> open(const std::filesystem::path& delivery)
    {
        PrintFormServices services;
        services.deliveryPath = delivery;
        // No print service unless the test brings one: the outputs are the PDF files alone.
        services.printServer =
            printServer.empty() ? (root() / "kein-dienst.sock").string() : printServer;
        services.pdfOptionen.datum = testsupport::kFixedDate;
        services.pdfOptionen.autor = "Test";
        services.jobWatch = jobWatch;
        services.chooseFolder = [this](const std::filesystem::path&) { return folderAnswer; };
        services.openFolder = [this](const std::filesystem::path& folder) {
            opened.push_back(folder);
            return openAnswer;
        };
        return std::make_unique<TDruckenForm>(std::move(services));
    }

    static std::vector<std::string> entries(const TDruckenForm& form, Liste list)
    {
        std::vector<std::string> texte;
        for (int i = 0; i < form.ListBox(list)->count(); ++i)
            texte.push_back(utf8(form.ListBox(list)->item(i)->text()));
        return texte;
    }

    static void choose(TDruckenForm& form, const std::vector<std::string>& texte)
    {
        QListWidget* list = form.ListBox(Liste::Verfuegbar);
        for (int i = 0; i < list->count(); ++i) {
            const std::string text = utf8(list->item(i)->text());
            list->item(i)->setSelected(std::find(texte.begin(), texte.end(), text) != texte.end());
        }
        form.Move(Liste::Verfuegbar, Liste::Gewaehlt);
    }

    // A copy of the sample delivery in the test's folder, for the test to change.
    std::filesystem::path deliveryCopy() const
    {
        const std::filesystem::path delivery = root() / "lieferung";
        std::filesystem::copy(sampleDelivery(), delivery, std::filesystem::copy_options::recursive);
        return delivery;
    }

    // Sets `field` to `text` in each row of `table` of `delivery` whose id is `kennung`.
    static void setField(const std::filesystem::path& delivery, const char* table,
                         const std::string& kennung, const char* field, const std::string& text)
    {
        namespace ds = platform::dataset;
        auto data = ds::readTable(delivery / table);
        ASSERT_TRUE(data) << data.error();
        const std::size_t id = *data->findField("Kennung");
        const std::size_t target = *data->findField(field);
        for (std::size_t row = 0; row < data->rows().size(); ++row) {
            std::vector<ds::Value> werte = data->rows()[row].values.unpacked();
            if (ds::toText(werte[id]) != kennung)
                continue;
            werte[target] = ds::Value(text);
            ASSERT_TRUE(data->updateRow(row, std::move(werte)));
        }
        data->mergeChangeLog();
        ASSERT_TRUE(ds::writeTable(*data, delivery / table));
    }

    std::optional<std::filesystem::path> folderAnswer;
    std::string printServer;
    std::chrono::milliseconds jobWatch = batch::kJobWatch;
    std::vector<std::filesystem::path> opened;
    core::Status openAnswer = core::Status::success(); // what showing the folder answers
};

TEST_F(TDruckenFormTest, KindsListTheProductsTheirReleaseFlagsAllowAndButtonsFollowTheLists)
{
    auto form = open(sampleDelivery());
    ASSERT_EQ(form->Ladefehler(), "");
    EXPECT_EQ(form->ArtBox()->count(), 7);
    EXPECT_EQ(utf8(form->DruckerCombo()->itemText(form->DruckerCombo()->count() - 1)),
              "in PDF-Dateien");
    // NC-1006 in en-US is not released for safety data sheets, but for instructions and labels.
    struct Fall {
        core::TAusgabeArt art;
        bool listed;
    };
    for (const Fall& fall : {Fall{core::TAusgabeArt::aaSdb, false},
                             Fall{core::TAusgabeArt::aaSichInfo, true},
                             Fall{core::TAusgabeArt::aaEtikett, true}}) {
        form->ArtWaehlen(fall.art);
        const auto verfuegbar = entries(*form, Liste::Verfuegbar);
        EXPECT_EQ(std::count(verfuegbar.begin(), verfuegbar.end(), "en-US: NC-1006"),
                  fall.listed ? 1 : 0)
            << static_cast<int>(fall.art);
        // What the lists leave out the window names and counts.
        const std::string nichtFrei = utf8(form->NichtFreigegebenLabel()->text());
        EXPECT_EQ(nichtFrei.find("en-US: NC-1006") != std::string::npos, !fall.listed) << nichtFrei;
        EXPECT_EQ(form->NichtFreigegebenLabel()->isHidden(), nichtFrei.empty());
        if (fall.art == core::TAusgabeArt::aaSdb) {
            EXPECT_EQ(nichtFrei, "Nicht f\u00fcr dieses Dokument freigegeben und daher nicht "
                                 "aufgef\u00fchrt (1): en-US: NC-1006");
            form->resize(900, 560);
            saveArtefact(*form, "batch-not-released.png");
        }
        // One entry per product and locale, though acetone has three names in German.
        EXPECT_EQ(std::count(verfuegbar.begin(), verfuegbar.end(), "de-DE: NC-1001"), 1);
        // A search link names no product of its own.
        EXPECT_THAT(verfuegbar, Not(Contains("de-DE: NC-1004-S")));
    }
    form->ArtWaehlen(core::TAusgabeArt::aaSdb);
    EXPECT_FALSE(form->NeuButton()->isEnabled());
    EXPECT_FALSE(form->StartButton()->isEnabled());
    EXPECT_FALSE(form->AbbruchButton()->isEnabled());
    form->ExemplareEdit()->setValue(3);
    EXPECT_TRUE(form->NeuButton()->isEnabled());

    choose(*form, {"de-DE: NC-1002", "de-DE: NC-1001"});
    EXPECT_THAT(entries(*form, Liste::Gewaehlt), ElementsAre("de-DE: NC-1001", "de-DE: NC-1002"));
    EXPECT_TRUE(form->StartButton()->isEnabled());
    EXPECT_FALSE(AblegenErlaubt(Liste::Gewaehlt, Liste::Bearbeitet));
    EXPECT_TRUE(AblegenErlaubt(Liste::Bearbeitet, Liste::Gewaehlt));

    form->NeuButtonClick();
    EXPECT_EQ(form->ExemplareEdit()->value(), 1);
    EXPECT_TRUE(entries(*form, Liste::Gewaehlt).empty());
    EXPECT_FALSE(form->NeuButton()->isEnabled());
}

TEST_F(TDruckenFormTest, PdfRunWritesTheGoodProductsKeepsTheBrokenOneSelectedAndOpensTheFolder)
{
    auto form = open(brokenDelivery("ohne-stammsatz"));
    form->DruckerCombo()->setCurrentIndex(form->DruckerCombo()->count() - 1);
    choose(*form, {"de-DE: NC-1001", "de-DE: NC-9001"});

    // Without a folder nothing happens.
    form->StartButtonClick();
    EXPECT_THAT(entries(*form, Liste::Gewaehlt), ElementsAre("de-DE: NC-1001", "de-DE: NC-9001"));
    EXPECT_TRUE(opened.empty());

    const std::filesystem::path folder = root() / "neuer Ordner" / "PDF";
    folderAnswer = folder;
    form->StartButtonClick();
    EXPECT_THAT(entries(*form, Liste::Bearbeitet), ElementsAre("de-DE: NC-1001"));
    EXPECT_THAT(entries(*form, Liste::Gewaehlt), ElementsAre("de-DE: NC-9001"));
    ASSERT_EQ(form->Meldungen().size(), 1u);
    EXPECT_THAT(form->Meldungen()[0], HasSubstr("product NC-9001 (de-DE): "));
    EXPECT_THAT(dialog->types, ElementsAre(core::TMsgDlgType::mtError));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder /
                                                 "Sicherheitsdatenblatt_NC-1001_(de-DE).pdf"));
    EXPECT_THAT(opened, ElementsAre(folder));
    EXPECT_EQ(utf8(form->FortschrittLabel()->text()),
              "2 von 2 Produkten: 1 gedruckt, 1 fehlgeschlagen, 0 übersprungen");
    EXPECT_FALSE(form->IsRunning());

    // A new choice of kind puts the printed product back into the selected list.
    form->ArtWaehlen(core::TAusgabeArt::aaSdb);
    EXPECT_THAT(entries(*form, Liste::Gewaehlt), ElementsAre("de-DE: NC-1001", "de-DE: NC-9001"));
    EXPECT_TRUE(entries(*form, Liste::Bearbeitet).empty());
}

// Cancel clicked while a run writes: the products before it are written whole, the window says
// the run was cancelled and counts what was written and what was not, and no folder is shown.
TEST_F(TDruckenFormTest, ACancelledRunSaysSoWithWhatWasWrittenAndWhatWasNot)
{
    auto form = open(sampleDelivery());
    form->DruckerCombo()->setCurrentIndex(form->DruckerCombo()->count() - 1);
    choose(*form, {"de-DE: NC-1001", "de-DE: NC-1002", "de-DE: NC-1003"});
    folderAnswer = root() / "PDF";
    // The user clicks Cancel as the first product reaches the printed list.
    QObject::connect(form->ListBox(Liste::Bearbeitet)->model(), &QAbstractItemModel::rowsInserted,
                     form.get(), [&form] { form->AbbruchButtonClick(); });
    form->StartButtonClick();
    EXPECT_EQ(utf8(form->FortschrittLabel()->text()),
              "Abgebrochen: 1 von 3 Produkten gedruckt oder gespeichert, 2 nicht.");
    EXPECT_THAT(entries(*form, Liste::Bearbeitet), ElementsAre("de-DE: NC-1001"));
    EXPECT_THAT(entries(*form, Liste::Gewaehlt), ElementsAre("de-DE: NC-1002", "de-DE: NC-1003"));
    EXPECT_TRUE(std::filesystem::is_regular_file(*folderAnswer /
                                                 "Sicherheitsdatenblatt_NC-1001_(de-DE).pdf"));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(dialog->messages.empty());
}

// Without a print service no document can be printed: the run stops before its first product
// with one message in the screen language saying what to do, not a line per product.
TEST_F(TDruckenFormTest, WithoutAPrintServiceTheRunStopsAfterOneMessage)
{
    auto form = open(sampleDelivery());
    // No printer is chosen: the run prints on the default printer of the print service.
    ASSERT_EQ(form->DruckerCombo()->currentIndex(), -1);
    choose(*form, {"de-DE: NC-1001", "de-DE: NC-1002", "de-DE: NC-1003"});
    form->StartButtonClick();
    ASSERT_EQ(dialog->messages.size(), 1u);
    EXPECT_THAT(dialog->messages[0],
                AllOf(::testing::StartsWith("Der Druckdienst CUPS ist nicht erreichbar. Bitte "
                                            "starten Sie ihn"),
                      HasSubstr("kein-dienst.sock")));
    EXPECT_TRUE(form->Meldungen().empty());
    EXPECT_THAT(entries(*form, Liste::Gewaehlt),
                ElementsAre("de-DE: NC-1001", "de-DE: NC-1002", "de-DE: NC-1003"));
    EXPECT_TRUE(entries(*form, Liste::Bearbeitet).empty());
    EXPECT_FALSE(form->IsRunning());
}

// Without a file manager the run's files are still written: the folder that could not be shown
// is a note beside the progress, not an error, in the screen language.
TEST_F(TDruckenFormTest, AFolderNoProgramCanShowIsANoteNotAnError)
{
    struct Fall {
        const char* screen;
        const char* progress;
        const char* note; // %s the folder, then the reason
    };
    constexpr Fall kFaelle[] = {
        {"de-DE", "1 von 1 Produkten: 1 gedruckt",
         "Gespeichert in %s; der Ordner konnte nicht angezeigt werden: %s"},
        {"en-GB", "1 of 1 products: 1 printed", "Saved in %s; the folder could not be shown: %s"},
    };
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.screen);
        auto locale = std::make_shared<core::TLocaleRes>();
        locale->SetLocale(fall.screen);
        core::LocaleRes().set(locale);
        auto form = open(sampleDelivery());
        form->DruckerCombo()->setCurrentIndex(form->DruckerCombo()->count() - 1);
        choose(*form, {"de-DE: NC-1001"});
        const std::filesystem::path folder = root() / fall.screen;
        folderAnswer = folder;
        const std::string reason =
            folder.string() + ": cannot open the folder: xdg-open is not installed";
        openAnswer = core::Error{reason};
        form->StartButtonClick();
        EXPECT_TRUE(std::filesystem::is_regular_file(folder /
                                                     "Sicherheitsdatenblatt_NC-1001_(de-DE).pdf"));
        EXPECT_TRUE(form->Meldungen().empty());
        EXPECT_TRUE(dialog->messages.empty());
        EXPECT_THAT(utf8(form->FortschrittLabel()->text()),
                    AllOf(::testing::StartsWith(fall.progress),
                          ::testing::EndsWith(std::string(" \u2013 ") +
                                              core::phraseFill(fall.note,
                                                               {folder.string(), reason}))));
    }
}

// A folder the run may not write into is refused before the first product, with one message in
// the screen language and the details: another user's link in a shared folder (which would lead
// the files over that user's choice of the user's own), or a link to a folder that is gone. No
// file is written, no folder made, the products stay selected. Another user's link needs root.
TEST_F(TDruckenFormTest, AFolderReachedThroughALinkNotFollowedIsRefusedInTheScreenLanguage)
{
    const std::filesystem::path shared = root() / "gemeinsam";
    const std::filesystem::path docs = root() / "eigene Dokumente";
    std::filesystem::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    std::filesystem::create_directories(docs);
    struct Case {
        const char* link;
        std::filesystem::path target;
        uid_t owner;
        const char* below; // the folder chosen below the link
        const char* message;
    };
    const Case kCases[] = {
        {"pdf", docs, 65534, "PDF", "In den Ordner %s werden keine Dokumente geschrieben: Eine "},
        {"verwaist", root() / "gibt es nicht", ::geteuid(), "",
         "Der Ordner %s kann nicht angelegt werden. Bitte wählen Sie einen anderen Ordner.\n("},
    };
    auto form = open(sampleDelivery());
    form->DruckerCombo()->setCurrentIndex(form->DruckerCombo()->count() - 1);
    choose(*form, {"de-DE: NC-1001"});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.link);
        if (c.owner != ::geteuid() && ::geteuid() != 0)
            continue;
        const std::filesystem::path link = shared / c.link;
        std::filesystem::create_directory_symlink(c.target, link);
        ASSERT_EQ(::lchown(link.c_str(), c.owner, c.owner), 0);
        folderAnswer = *c.below ? link / c.below : link;
        dialog->messages.clear();
        form->StartButtonClick();
        ASSERT_EQ(dialog->messages.size(), 1u);
        EXPECT_THAT(dialog->messages[0],
                    ::testing::StartsWith(core::phraseFill(c.message, {folderAnswer->string()})));
        EXPECT_THAT(dialog->messages[0], HasSubstr(link.string()));
        EXPECT_THAT(entries(*form, Liste::Gewaehlt), ElementsAre("de-DE: NC-1001"));
        EXPECT_TRUE(opened.empty());
    }
    EXPECT_TRUE(std::filesystem::is_empty(docs));
    EXPECT_FALSE(std::filesystem::exists(root() / "gibt es nicht"));
}

// A product the document may not be made for stays selected, and the window names it with the
// reason in the screen language: acetone, released for the detergent sheets in a copy of the delivery, is no detergent.
TEST_F(TDruckenFormTest, AProductTheDocumentMayNotBeMadeForStaysSelectedWithTheReason)
{
    const std::filesystem::path delivery = deliveryCopy();
    ASSERT_NO_FATAL_FAILURE(setField(delivery, "Namen.cds", "NC-1001", "FreiDetVO", "J"));

    auto form = open(delivery);
    ASSERT_EQ(form->Ladefehler(), "");
    form->DruckerCombo()->setCurrentIndex(form->DruckerCombo()->count() - 1);
    form->ArtWaehlen(core::TAusgabeArt::aaDetVoMed);
    choose(*form, {"de-DE: NC-1001", "de-DE: NC-2001"});
    const std::filesystem::path folder = root() / "PDF";
    folderAnswer = folder;
    form->StartButtonClick();
    EXPECT_THAT(entries(*form, Liste::Bearbeitet), ElementsAre("de-DE: NC-2001"));
    EXPECT_THAT(entries(*form, Liste::Gewaehlt), ElementsAre("de-DE: NC-1001"));
    EXPECT_THAT(form->Meldungen(),
                ElementsAre("Datenblatt über Inhaltsstoffe \u2013 NC-1001 (de-DE): trifft nicht zu: "
                            "das Produkt ist kein Wasch- oder Reinigungsmittel nach der "
                            "Detergenzienverordnung"));
    // Nothing failed: the product skipped is named in a warning.
    EXPECT_THAT(dialog->types, ElementsAre(core::TMsgDlgType::mtWarning));
    EXPECT_EQ(utf8(form->FortschrittLabel()->text()),
              "2 von 2 Produkten: 1 gedruckt, 0 fehlgeschlagen, 1 übersprungen");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().filename().string());
    EXPECT_THAT(files, ElementsAre("Datenblatt_ueber_Inhaltsstoffe_NC-2001_(de-DE).pdf"));
}

// Ids that differ in case only give one file name on a drive that ignores case: the documents of
// each carry the code of its id, and the window says so once for each such product, in the
// screen language below the progress, as taviro-print says it; other products keep their names.
TEST_F(TDruckenFormTest, AProductWhoseFilesCarryTheCodeOfItsIdIsNamedOnce)
{
    const std::filesystem::path delivery = deliveryCopy();
    for (const char* table :
         {"Stamm.cds", "Namen.cds", "Kennzeichnungen.cds", "Expo.cds", "Contrib.cds"})
        ASSERT_NO_FATAL_FAILURE(setField(delivery, table, "NC-1002", "Kennung", "nc-1001"));
    const std::string note = "Das Produkt \"%s\" ergibt denselben Dateinamen wie \"%s\": Seine "
                             "Dokumente tragen am Ende ihres Namens den Code %s. Dateien, die "
                             "zuvor unter seinem Namen ohne den Code geschrieben wurden, bleiben "
                             "daneben liegen und werden nicht aktualisiert.";
    struct Fall {
        std::vector<std::string> products;
        std::vector<std::string> files;
        std::vector<std::string> notes;
    };
    const Fall kFaelle[] = {
        {{"de-DE: NC-1001", "de-DE: nc-1001", "en-GB: NC-1001"},
         {"Safety_Data_Sheet_NC-1001_(en-GB)_d4a04064f386034d.pdf",
          "Sicherheitsdatenblatt_NC-1001_(de-DE)_d4a04064f386034d.pdf",
          "Sicherheitsdatenblatt_nc-1001_(de-DE)_28257dd3fc393cf0.pdf"},
         {core::phraseFill(note, {"NC-1001", "nc-1001", "d4a04064f386034d"}),
          core::phraseFill(note, {"nc-1001", "NC-1001", "28257dd3fc393cf0"})}},
        {{"de-DE: NC-1003"}, {"Sicherheitsdatenblatt_NC-1003_(de-DE).pdf"}, {}},
    };
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.products.front());
        auto form = open(delivery);
        ASSERT_EQ(form->Ladefehler(), "");
        form->DruckerCombo()->setCurrentIndex(form->DruckerCombo()->count() - 1);
        choose(*form, fall.products);
        folderAnswer = root() / "PDF" / std::to_string(fall.files.size());
        form->StartButtonClick();
        EXPECT_TRUE(form->Meldungen().empty());
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(*folderAnswer))
            files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, fall.files);
        EXPECT_EQ(form->Hinweise(), fall.notes);
        std::string status;
        for (const std::string& hinweis : fall.notes)
            status += "\n" + hinweis;
        EXPECT_THAT(utf8(form->FortschrittLabel()->text()), ::testing::EndsWith(status));
    }
}

// An article of the delivery (NC-1001-K shows acetone's data under its own id and names) is
// listed and printed like any product: its file and its instructions carry its own id and name.
TEST_F(TDruckenFormTest, AnArticleIsListedAndPrintedUnderItsOwnIdAndName)
{
    auto form = open(sampleDelivery());
    form->DruckerCombo()->setCurrentIndex(form->DruckerCombo()->count() - 1);
    form->ArtWaehlen(core::TAusgabeArt::aaBa);
    EXPECT_THAT(entries(*form, Liste::Verfuegbar), Contains("de-DE: NC-1001-K"));
    choose(*form, {"de-DE: NC-1001-K"});
    const std::filesystem::path folder = root() / "PDF";
    folderAnswer = folder;
    form->StartButtonClick();
    EXPECT_THAT(form->Meldungen(), ::testing::IsEmpty());
    EXPECT_THAT(entries(*form, Liste::Bearbeitet), ElementsAre("de-DE: NC-1001-K"));
    const std::filesystem::path file = folder / "Betriebsanweisung_NC-1001-K_(de-DE).pdf";
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    const std::string text = testsupport::collapsed(testsupport::pdfText(file));
    EXPECT_THAT(text, AllOf(HasSubstr("Aceton technisch, Kanister 25 l"),
                            HasSubstr("NC-1001-K"), Not(HasSubstr("NC-1001 "))));
}

// The progress counts the failed labels apart from the printed ones, and the reason is the
// desktop's: a label for the general public without a package size points to the label's
// options, never to an option of the command-line program.
TEST_F(TDruckenFormTest, TheProgressCountsFailedLabelsAndTheReasonPointsToTheLabelOptions)
{
    auto form = open(sampleDelivery());
    form->DruckerCombo()->setCurrentIndex(form->DruckerCombo()->count() - 1);
    form->ArtWaehlen(core::TAusgabeArt::aaEtikett);
    choose(*form, {"de-DE: NC-1001", "de-DE: NC-4001", "en-GB: NC-4001"});
    folderAnswer = root() / "PDF";
    form->StartButtonClick();
    // The label written, without a package size of its own, notes the class it assumed.
    ASSERT_EQ(form->Hinweise().size(), 1u);
    EXPECT_EQ(utf8(form->FortschrittLabel()->text()),
              "3 von 3 Produkten: 1 gedruckt, 2 fehlgeschlagen, 0 übersprungen\n" +
                  form->Hinweise()[0]);
    EXPECT_THAT(entries(*form, Liste::Bearbeitet), ElementsAre("de-DE: NC-1001"));
    ASSERT_EQ(form->Meldungen().size(), 2u);
    EXPECT_EQ(form->Meldungen()[0],
              "Etikett \u2013 NC-4001 (de-DE): keine Gebindegröße angegeben: ein Etikett für die "
              "breite Öffentlichkeit muss die Nennmenge angeben. Öffnen Sie das Etikett des "
              "Produkts und tragen Sie die Gebindegröße unter Optionen \u203A Etikett \u203A "
              "Gebindegröße ein; sie wird für das Produkt gespeichert.");
    for (const std::string& meldung : form->Meldungen())
        EXPECT_THAT(meldung, AllOf(Not(HasSubstr("--package-size")), Not(HasSubstr("taviro-print"))));
}

// Labels written into PDF files stand on their sheet as the preview and taviro-print lay them
// out from the same settings: the kept format 1 puts two labels on a portrait A4 sheet, or, where
// it cannot hold the label, the nearest format that can. What each label's layout notes is
// logged and stands, in the screen language, below the run's progress.
TEST_F(TDruckenFormTest, LabelsStandOnTheirSheetAsInThePreviewAndTheirNotesAreSaid)
{
    struct Fall {
        const char* entry;
        const char* file;
        const char* idLine; // printed once on each label
        std::vector<std::string> notes; // the beginnings of the notes, in order
    };
    const std::string keineGroesse = "Keine Gebindegröße angegeben: Das Etikett ist für Gebinde "
                                     "bis 50 l angelegt";
    const Fall kFaelle[] = {
        {"de-DE: NC-3001", "Etikett_NC-3001_(de-DE).pdf", "Materialnummer NC-3001",
         {"NC-3001 (de-DE): " + keineGroesse}},
        {"en-US: NC-1006", "Etikett_NC-1006_(en-US).pdf", "Material number NC-1006",
         {"NC-1006 (en-US): " + keineGroesse,
          "NC-1006 (en-US): Die Schrift des Etiketts hat eine x-Höhe von 1,3 mm"}},
    };
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.entry);
        auto form = open(sampleDelivery());
        form->DruckerCombo()->setCurrentIndex(form->DruckerCombo()->count() - 1);
        form->ArtWaehlen(core::TAusgabeArt::aaEtikett);
        choose(*form, {fall.entry});
        folderAnswer = root() / "PDF";
        form->StartButtonClick();
        EXPECT_TRUE(form->Meldungen().empty());
        const printtest::PdfSummary pdf = printtest::readPdf(*folderAnswer / fall.file);
        ASSERT_EQ(pdf.pageTexts.size(), 1u);
        EXPECT_NEAR(pdf.width, 595.3, 0.5);
        EXPECT_NEAR(pdf.height, 841.9, 0.5);
        std::size_t labels = 0;
        for (auto at = pdf.pageTexts[0].find(fall.idLine); at != std::string::npos;
             at = pdf.pageTexts[0].find(fall.idLine, at + 1))
            ++labels;
        EXPECT_EQ(labels, 2u) << pdf.pageTexts[0];
        ASSERT_EQ(form->Hinweise().size(), fall.notes.size());
        const std::string status = utf8(form->FortschrittLabel()->text());
        for (std::size_t i = 0; i < fall.notes.size(); ++i) {
            EXPECT_THAT(form->Hinweise()[i], ::testing::StartsWith(fall.notes[i]));
            EXPECT_THAT(status, HasSubstr(form->Hinweise()[i]));
        }
    }
}

// The batch window on a private print scheduler of its own.
class TDruckenFormDruck : public TDruckenFormTest {
protected:
    static void SetUpTestSuite()
    {
        auto started = printtest::PrivateCupsd::start();
        if (started)
            s_cupsd = std::move(*started);
        else
            s_startError = started.error();
    }
    static void TearDownTestSuite() { s_cupsd.reset(); }
    void SetUp() override
    {
        if (!s_cupsd)
            GTEST_SKIP() << "no private CUPS scheduler: " << s_startError;
        s_cupsd->clear();
        TDruckenFormTest::SetUp();
        printServer = s_cupsd->server();
    }
    static printtest::PrivateCupsd& cupsd() { return *s_cupsd; }

    // Chooses the printer row naming `printer`, as the user does in the list.
    static void choosePrinter(TDruckenForm& form, const std::string& printer)
    {
        QComboBox* combo = form.DruckerCombo();
        combo->setCurrentIndex(combo->findText(QString::fromStdString("auf Drucker " + printer)));
        ASSERT_GE(combo->currentIndex(), 0) << printer;
    }

    static inline std::unique_ptr<printtest::PrivateCupsd> s_cupsd;
    static inline std::string s_startError;
};

// A queue added while the window is open moves the rows of the printer list: the run still
// prints on the printer chosen, which the list keeps chosen when it is read again.
TEST_F(TDruckenFormDruck, AQueueAddedWhileTheWindowIsOpenChangesNotThePrinterChosen)
{
    auto form = open(sampleDelivery());
    choosePrinter(*form, "test");
    ASSERT_TRUE(printtest::addQueue(cupsd(), "aaa").ok());
    form->FormActivate();
    EXPECT_EQ(utf8(form->DruckerCombo()->currentText()), "auf Drucker test");
    choose(*form, {"de-DE: NC-1001", "de-DE: NC-1002"});
    const int vorher = cupsd().jobCount("test");
    form->StartButtonClick();
    EXPECT_EQ(cupsd().jobCount("aaa"), 0);
    ASSERT_TRUE(printtest::removeQueue(cupsd(), "aaa").ok());
    EXPECT_EQ(cupsd().jobCount("test"), vorher + 2);
    EXPECT_TRUE(dialog->messages.empty());
    EXPECT_THAT(entries(*form, Liste::Bearbeitet), ElementsAre("de-DE: NC-1001", "de-DE: NC-1002"));

    // The printer chosen goes: the list chooses no row, and the run names it without printing
    // on the default printer.
    ASSERT_TRUE(printtest::addQueue(cupsd(), "zzz").ok());
    form->FormActivate();
    choosePrinter(*form, "zzz");
    ASSERT_TRUE(printtest::removeQueue(cupsd(), "zzz").ok());
    form->FormActivate();
    EXPECT_EQ(form->DruckerCombo()->currentIndex(), -1);
    choose(*form, {"de-DE: NC-1003"});
    form->StartButtonClick();
    EXPECT_EQ(cupsd().jobCount("test"), vorher + 2);
    EXPECT_THAT(dialog->messages,
                ElementsAre("Der Druckdienst bietet den Drucker zzz nicht mehr an. Bitte wählen "
                            "Sie einen seiner Drucker und drucken Sie erneut.\r\n"));
    EXPECT_THAT(entries(*form, Liste::Gewaehlt), ElementsAre("de-DE: NC-1003"));
}

// A queue that refuses jobs stops the run with one message in the screen language naming the
// printer and the reason; a stopped one is named before anything is sent, and the user decides.
TEST_F(TDruckenFormDruck, ARefusingOrStoppedQueueIsNamedOnceAndTheProductsStaySelected)
{
    using printtest::QueueChange;
    struct Fall {
        const char* name;
        QueueChange change;
        int answer;
        int jobs;
        std::string message;
        std::optional<core::TMsgDlgBtn> standard; // the button Enter presses
        std::string status;
    };
    const Fall kFaelle[] = {
        {"refusing", QueueChange::Reject, core::modal::mrOk, 0,
         "Der Drucker test nimmt zurzeit keine Aufträge an. Bitten Sie den Administrator, ihn "
         "wieder Aufträge annehmen zu lassen, oder wählen Sie einen anderen Drucker, und drucken "
         "Sie erneut.\n(Toner wird gewechselt)\r\n",
         std::nullopt,
         "0 von 3 Produkten auf dem Drucker test: 0 gedruckt, 0 in seiner Warteschlange "
         "festgehalten, 0 gesendet und noch nicht gedruckt, 0 fehlgeschlagen, 0 übersprungen "
         "\u2013 Vorzeitig beendet: 3 Produkte nicht gesendet."},
        {"stopped, not sent", QueueChange::Stop, core::modal::mrNo, 0,
         "Der Drucker test ist angehalten. Was an ihn gesendet wird, wartet, bis er fortgesetzt "
         "wird. Trotzdem senden?\n(Toner wird gewechselt)",
         core::TMsgDlgBtn::mbNo, ""},
        // Sent knowingly: the jobs wait in the queue, which the progress says, and none is
        // counted as printed.
        {"stopped, sent anyway", QueueChange::Stop, core::modal::mrYes, 3,
         "Der Drucker test ist angehalten. Was an ihn gesendet wird, wartet, bis er fortgesetzt "
         "wird. Trotzdem senden?\n(Toner wird gewechselt)",
         core::TMsgDlgBtn::mbNo,
         "3 von 3 Produkten auf dem Drucker test: 0 gedruckt, 3 in seiner Warteschlange "
         "festgehalten (Toner wird gewechselt), 0 gesendet und noch nicht gedruckt, 0 "
         "fehlgeschlagen, 0 übersprungen"},
    };
    const std::vector<std::string> products{"de-DE: NC-1001", "de-DE: NC-1002", "de-DE: NC-1003"};
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        auto form = open(sampleDelivery());
        choosePrinter(*form, "test");
        choose(*form, products);
        ASSERT_TRUE(
            printtest::changeQueue(cupsd(), "test", fall.change, "Toner wird gewechselt").ok());
        dialog->messages.clear();
        dialog->defaults.clear();
        dialog->answer = fall.answer;
        const int vorher = cupsd().jobCount("test");
        form->StartButtonClick();
        ASSERT_TRUE(printtest::changeQueue(cupsd(), "test", QueueChange::Accept).ok());
        ASSERT_TRUE(printtest::changeQueue(cupsd(), "test", QueueChange::Resume).ok());
        EXPECT_THAT(dialog->messages, ElementsAre(fall.message));
        EXPECT_THAT(dialog->defaults, ElementsAre(fall.standard));
        EXPECT_EQ(utf8(form->FortschrittLabel()->text()), fall.status);
        EXPECT_TRUE(form->Meldungen().empty());
        EXPECT_EQ(cupsd().jobCount("test"), vorher + fall.jobs);
        EXPECT_EQ(entries(*form, Liste::Gewaehlt).empty(), fall.jobs == 3);
    }
}

// With no printer kept in the settings the box shows the default printer, and a run prints all
// its products there even when the default changes once it has started; a queue added while the
// window is open is offered when the list is opened again. The progress names the printer.
TEST_F(TDruckenFormDruck, TheBoxShowsTheDefaultPrinterWhichTakesTheWholeRun)
{
    auto form = open(sampleDelivery());
    EXPECT_EQ(utf8(form->DruckerCombo()->currentText()), "auf Drucker test");

    ASSERT_TRUE(printtest::addQueue(cupsd(), "neu").ok());
    form->DruckerCombo()->showPopup();
    const int neu = form->DruckerCombo()->findText(QStringLiteral("auf Drucker neu"));
    form->DruckerCombo()->hidePopup();
    ASSERT_TRUE(printtest::removeQueue(cupsd(), "neu").ok());
    EXPECT_GE(neu, 0);
    EXPECT_EQ(utf8(form->DruckerCombo()->currentText()), "auf Drucker test");

    choose(*form, {"de-DE: NC-1001", "de-DE: NC-1002", "de-DE: NC-1003"});
    const int testJobs = cupsd().jobCount("test");
    const int otherJobs = cupsd().jobCount("other");
    // The run handles pending events before its first product, after Start has fixed the
    // printer: the default changes there.
    QTimer::singleShot(0, form.get(),
                       [] { ASSERT_TRUE(printtest::makeDefault(cupsd(), "other").ok()); });
    form->StartButtonClick();
    ASSERT_TRUE(printtest::makeDefault(cupsd(), "test").ok());
    EXPECT_EQ(cupsd().jobCount("test"), testJobs + 3);
    EXPECT_EQ(cupsd().jobCount("other"), otherJobs);
    EXPECT_EQ(utf8(form->FortschrittLabel()->text()),
              "3 von 3 Produkten auf dem Drucker test: 3 gedruckt, 0 in seiner Warteschlange "
              "festgehalten, 0 gesendet und noch nicht gedruckt, 0 fehlgeschlagen, 0 "
              "übersprungen");
    EXPECT_TRUE(dialog->messages.empty());
}

// A queue stopped once the run has started, or a device that fails, holds the job: the product is
// not counted as printed, the run stops there, its progress says so, and the message names the
// printer, the product and the service's reason. The product held is done, so that it is not
// sent twice; those after it stay selected.
TEST_F(TDruckenFormDruck, AJobThePrinterHoldsStopsTheRunAndIsNamed)
{
    using printtest::QueueChange;
    struct Fall {
        const char* name;
        const char* printer;
        bool failingDevice;
        const char* reason;
    };
    const Fall kFaelle[] = {
        {"a queue stopped after Start", "test", false, "Etiketten nachlegen"},
        // The service gives no reason of its own: the state is said in the screen language.
        {"a queue whose device fails", "defekt", true, "der Druckdienst hält den Auftrag an"},
    };
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        if (fall.failingDevice) {
            ASSERT_TRUE(printtest::addFailingQueue(cupsd(), fall.printer).ok());
        }
        auto form = open(sampleDelivery());
        choosePrinter(*form, fall.printer);
        choose(*form, {"de-DE: NC-1001", "de-DE: NC-1002", "de-DE: NC-1003"});
        dialog->messages.clear();
        dialog->types.clear();
        if (!fall.failingDevice) {
            QTimer::singleShot(0, form.get(), [] {
                ASSERT_TRUE(printtest::changeQueue(cupsd(), "test", QueueChange::Stop,
                                                   "Etiketten nachlegen")
                                .ok());
            });
        }
        const int vorher = cupsd().jobCount(fall.printer);
        form->StartButtonClick();
        const int jobs = cupsd().jobCount(fall.printer);
        ASSERT_TRUE(printtest::changeQueue(cupsd(), "test", QueueChange::Resume).ok());
        if (fall.failingDevice) {
            ASSERT_TRUE(printtest::removeQueue(cupsd(), fall.printer).ok());
        }
        EXPECT_EQ(jobs, vorher + 1);
        EXPECT_EQ(utf8(form->FortschrittLabel()->text()),
                  std::string("1 von 3 Produkten auf dem Drucker ") + fall.printer +
                      ": 0 gedruckt, 1 in seiner Warteschlange festgehalten (" + fall.reason +
                      "), 0 gesendet und noch nicht gedruckt, 0 fehlgeschlagen, 0 übersprungen "
                      "\u2013 Vorzeitig beendet: 2 Produkte nicht gesendet.");
        EXPECT_THAT(dialog->messages,
                    ElementsAre(std::string("Der Drucker ") + fall.printer +
                                " hält den Auftrag für NC-1001 (de-DE) in seiner Warteschlange "
                                "fest; davon ist nichts gedruckt. Gedruckt wird er, sobald der "
                                "Drucker fortgesetzt oder behoben ist, was ihn anhält. Bitte "
                                "wenden Sie sich an den Administrator.\n(" +
                                fall.reason + ")\r\n"));
        // A held job prints once the printer is resumed: nothing failed, so a warning.
        EXPECT_THAT(dialog->types, ElementsAre(core::TMsgDlgType::mtWarning));
        EXPECT_THAT(entries(*form, Liste::Bearbeitet), ElementsAre("de-DE: NC-1001"));
        EXPECT_THAT(entries(*form, Liste::Gewaehlt),
                    ElementsAre("de-DE: NC-1002", "de-DE: NC-1003"));
    }
}

// Only what the print service completed is printed. An abort-job queue whose device fails ends
// each job unprinted: the products failed, stay selected and are named with the service's reason.
// A device that fails some seconds after it took the job, and a network printer that does not
// answer (over IPP or a raw socket), leave the job waiting or printing when the watch ends: the
// product is sent and not yet printed, and is named with the printer. A new run clears the line of
// the last.
TEST_F(TDruckenFormDruck, WhatTheServiceDidNotPrintIsCountedAndNamed)
{
    using printtest::NetworkProtocol;
    struct Fall {
        const char* name;
        const char* printer;
        std::function<platform::Status()> prepare;
        std::vector<std::string> products;
        std::string status;
        std::string message; // each product's, %s its name
        std::vector<std::string> selected;
        // A job ended unprinted failed; one not printed yet may still print.
        core::TMsgDlgType box;
    };
    const std::string nichtGedruckt =
        " hat den Auftrag für %s nicht gedruckt: Der Druckdienst hat ihn beendet, ohne ihn zu "
        "drucken. Bitte drucken Sie erneut, sobald der Drucker wieder bereit ist.\n(Device not "
        "answering)";
    const std::string nochNicht =
        " hat den Auftrag für %s noch nicht gedruckt: Der Auftrag wartet noch oder wird noch "
        "gesendet, vielleicht weil der Drucker nicht antwortet.";
    const Fall kFaelle[] = {
        {"abort-job, a failing device", "abbruch",
         [] { return printtest::addTestDeviceQueue(cupsd(), "abbruch", 0, 1, "abort-job"); },
         {"de-DE: NC-1001", "de-DE: NC-1002"},
         "2 von 2 Produkten auf dem Drucker abbruch: 0 gedruckt, 0 in seiner Warteschlange "
         "festgehalten, 0 gesendet und noch nicht gedruckt, 2 fehlgeschlagen, 0 übersprungen",
         "Der Drucker abbruch" + nichtGedruckt, {"de-DE: NC-1001", "de-DE: NC-1002"},
         core::TMsgDlgType::mtError},
        {"a device that fails some seconds later", "spaet",
         [] { return printtest::addTestDeviceQueue(cupsd(), "spaet", 2, 6); },
         {"de-DE: NC-1001"},
         "1 von 1 Produkten auf dem Drucker spaet: 0 gedruckt, 0 in seiner Warteschlange "
         "festgehalten, 1 gesendet und noch nicht gedruckt, 0 fehlgeschlagen, 0 übersprungen",
         "Der Drucker spaet" + nochNicht, {}, core::TMsgDlgType::mtWarning},
        {"a network printer that does not answer", "aus",
         [] { return printtest::addUnansweredQueue(cupsd(), "aus", NetworkProtocol::Ipp); },
         {"de-DE: NC-1001"},
         "1 von 1 Produkten auf dem Drucker aus: 0 gedruckt, 0 in seiner Warteschlange "
         "festgehalten, 1 gesendet und noch nicht gedruckt, 0 fehlgeschlagen, 0 übersprungen",
         "Der Drucker aus" + nochNicht, {}, core::TMsgDlgType::mtWarning},
        {"a raw socket printer that does not answer", "aus-socket",
         [] {
             return printtest::addUnansweredQueue(cupsd(), "aus-socket", NetworkProtocol::Socket);
         },
         {"de-DE: NC-1001"},
         "1 von 1 Produkten auf dem Drucker aus-socket: 0 gedruckt, 0 in seiner Warteschlange "
         "festgehalten, 1 gesendet und noch nicht gedruckt, 0 fehlgeschlagen, 0 übersprungen",
         "Der Drucker aus-socket" + nochNicht, {}, core::TMsgDlgType::mtWarning},
    };
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        // A job that settles at once is watched until it does; one that is to outlast the
        // watch is watched briefly.
        jobWatch = fall.selected.empty() ? std::chrono::milliseconds(200)
                                         : std::chrono::milliseconds(30000);
        const platform::Status prepared = fall.prepare();
        ASSERT_TRUE(prepared.ok()) << prepared.error();
        auto form = open(sampleDelivery());
        choosePrinter(*form, fall.printer);
        choose(*form, fall.products);
        dialog->messages.clear();
        dialog->types.clear();
        form->StartButtonClick();
        const std::string status = utf8(form->FortschrittLabel()->text());
        const std::vector<std::string> meldungen = form->Meldungen();
        const auto selected = entries(*form, Liste::Gewaehlt);
        // A new run on another printer starts with an empty line.
        choosePrinter(*form, "test");
        form->DruckerCombo()->activated(form->DruckerCombo()->currentIndex());
        const std::string cleared = utf8(form->FortschrittLabel()->text());
        ASSERT_TRUE(printtest::removeQueue(cupsd(), fall.printer).ok());

        EXPECT_EQ(status, fall.status);
        ASSERT_EQ(meldungen.size(), fall.products.size());
        for (std::size_t i = 0; i < meldungen.size(); ++i) {
            const std::string produkt = fall.products[i].substr(7) + " (" +
                                        fall.products[i].substr(0, 5) + ")";
            EXPECT_THAT(meldungen[i], HasSubstr(core::phraseFill(fall.message, {produkt})));
        }
        EXPECT_EQ(selected, fall.selected);
        EXPECT_EQ(dialog->messages.size(), 1u) << "one message at the end of the run";
        EXPECT_THAT(dialog->types, ElementsAre(fall.box));
        EXPECT_EQ(cleared, "");
    }
}

// A job not printed yet is no failure, but a product that failed beside it is: the one message
// at the end names both and is an error.
TEST_F(TDruckenFormDruck, AFailedProductBesideAJobNotPrintedYetMakesTheMessageAnError)
{
    jobWatch = std::chrono::milliseconds(200);
    const platform::Status prepared =
        printtest::addUnansweredQueue(cupsd(), "still", printtest::NetworkProtocol::Ipp);
    ASSERT_TRUE(prepared.ok()) << prepared.error();
    auto form = open(brokenDelivery("ohne-stammsatz"));
    choosePrinter(*form, "still");
    choose(*form, {"de-DE: NC-1001", "de-DE: NC-9001"});
    form->StartButtonClick();
    ASSERT_TRUE(printtest::removeQueue(cupsd(), "still").ok());
    EXPECT_EQ(utf8(form->FortschrittLabel()->text()),
              "2 von 2 Produkten auf dem Drucker still: 0 gedruckt, 0 in seiner Warteschlange "
              "festgehalten, 1 gesendet und noch nicht gedruckt, 1 fehlgeschlagen, 0 übersprungen");
    ASSERT_EQ(dialog->messages.size(), 1u);
    EXPECT_THAT(dialog->messages[0], AllOf(HasSubstr("product NC-9001 (de-DE): "),
                                           HasSubstr("Der Drucker still hat den Auftrag für "
                                                     "NC-1001 (de-DE) noch nicht gedruckt")));
    EXPECT_THAT(dialog->types, ElementsAre(core::TMsgDlgType::mtError));
}

// Batch printing lays each label on the sheet format the settings keep, as the preview does. On
// the plain sheet (format 0) it takes the printer's paper: on a queue whose paper is Letter the
// labels are drawn on Letter, turned as a label is, and their jobs name it, with no question
// about a label sheet's paper; on an A4 queue they are drawn on A4. A label sheet (format 1, two
// A5 labels) is printed on its own paper, portrait A4, on any queue.
TEST_F(TDruckenFormDruck, LabelsFollowTheQueuesPaperWithoutAQuestion)
{
    const printtest::TemporaryQueue letter(cupsd(), "us-letter", "Letter");
    ASSERT_TRUE(letter.added().ok()) << letter.added().error();
    struct Fall {
        int format;
        const char* queue;
        const char* media;
        double width;
        double height;
    };
    constexpr Fall kFaelle[] = {
        {0, "us-letter", "na_letter_8.5x11in", 792, 612},
        {0, "test", "iso_a4_210x297mm", 841.9, 595.3},
        {1, "us-letter", "iso_a4_210x297mm", 595.3, 841.9},
    };
    const std::vector<std::string> products{"de-DE: NC-1001", "de-DE: NC-1002", "en-GB: NC-1001"};
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(std::string(fall.queue) + " format " + std::to_string(fall.format));
        writeUserIni("[Taviro Options]\nLabelPerPage=" + std::to_string(fall.format) + "\n");
        auto form = open(sampleDelivery());
        choosePrinter(*form, fall.queue);
        form->ArtWaehlen(core::TAusgabeArt::aaEtikett);
        choose(*form, products);
        dialog->messages.clear();
        dialog->answer = core::modal::mrNo;
        const int vorher = cupsd().jobCount(fall.queue);
        form->StartButtonClick();
        EXPECT_TRUE(dialog->messages.empty());
        EXPECT_TRUE(form->Meldungen().empty());
        EXPECT_EQ(cupsd().jobCount(fall.queue), vorher + 3);
        EXPECT_EQ(entries(*form, Liste::Bearbeitet), products);
        const auto auftrag = cupsd().finishedJob(cupsd().lastJob(fall.queue));
        EXPECT_EQ(auftrag.at("job-state"), "completed");
        EXPECT_EQ(auftrag.at("media"), fall.media);
        const printtest::PdfSummary pdf = printtest::readPdf(cupsd().deviceFile(fall.queue));
        EXPECT_NEAR(pdf.width, fall.width, 0.5);
        EXPECT_NEAR(pdf.height, fall.height, 0.5);
    }
}

} // namespace
} // namespace desktop::testing
