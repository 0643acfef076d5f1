/*
 * Tests for the general options form and for the safety-data-sheet options dialog. The general
 * tests replace the system printer query with a fixed list. They count the software, display and
 * redraw callbacks and check that each control writes its setting at once. The sheet tests open a
 * sheet in a preview through SdbOptionen and get its options dialog. They then check which pages
 * and controls show for each sheet kind, and that edits reach the sheet object, the settings and
 * the saved PDF.
 */
#include "desktop/options/TOptionenForm.h"
#include "desktop/options/TOptionenSdbForm.h"

#include "core/SettingsSections.h"
#include "desktop/tests/ChildWidget.h"
#include "desktop/tests/PreviewEnvironment.h"
#include "layout/DocumentSettings.h"
#include "sds/TSdbOutput.h"
#include "testsupport/PdfText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace desktop {
namespace {

using testing::PreviewEnvironment;

std::string option(PreviewEnvironment& u, const char* key)
{
    return u.settings.ReadString(core::kTaviroOptions, key, "<none>");
}

TEST(TOptionenForm, ShowsTheSettingsAndWritesEachChangeAtOnce)
{
    PreviewEnvironment u;
    // The stored values are not combo indices: NumberName -1 shows as index 3 "(keine)", and
    // Temperature 4 shows as "50°F".
    u.settings.set(core::kTaviroOptions, "NumberName", "-1");
    u.settings.set(core::kTaviroOptions, "Temperature", "4");
    u.settings.set(core::kTaviroOptions, "Printer", "gibt-es-nicht");
    auto* form = new TOptionenForm(&u.settings);
    // The fixed list offers "laser" and "fax-modem", with "laser" as the system default, so the
    // stored "gibt-es-nicht" matches nothing.
    form->setPrinterSource([] { return PrinterOffer{{"laser", "fax-modem"}, "laser"}; });
    int software = 0;
    int display = 0;
    int neuGezeichnet = 0;
    // The counters record which check boxes notify the software, the display or neither.
    form->OnChangeSoftware = [&] { ++software; };
    form->OnChangeAnzeige = [&] { ++display; };
    form->redrawAllPreviews = [&] { ++neuGezeichnet; };
    form->FormActivate();

    auto* numbers = kind<QComboBox>(*form, "NummernCombo");
    auto* temperatur = kind<QComboBox>(*form, "TemperaturCombo");
    auto* printer = kind<QComboBox>(*form, "DruckerStandardCombo");
    auto* fax = kind<QComboBox>(*form, "DruckerFaxCombo");
    auto* faxKein = kind<QRadioButton>(*form, "FaxKeinRadio");
    EXPECT_EQ(numbers->currentIndex(), 3);
    EXPECT_EQ(numbers->currentText().toStdString(), "(keine)");
    EXPECT_EQ(temperatur->currentText().toStdString(), "50°F");
    // An unknown stored printer leaves the selection empty and the stored name unchanged.
    EXPECT_EQ(printer->currentIndex(), -1) << "a printer that is not installed selects none";
    EXPECT_EQ(option(u, "Printer"), "gibt-es-nicht") << "and nothing is written";
    EXPECT_TRUE(faxKein->isChecked());
    EXPECT_EQ(form->windowTitle().toStdString(), "Optionen");

    // Index 0 stores "1", which again shows the mapping from index to value; choosing index 3
    // writes "-1" back.
    emit temperatur->activated(0);
    EXPECT_EQ(option(u, "Temperature"), "1");
    emit numbers->activated(3);
    EXPECT_EQ(option(u, "NumberName"), "-1");
    emit numbers->activated(0);
    EXPECT_EQ(option(u, "NumberName"), "0");
    // The printer combos react to setCurrentIndex alone, unlike the activated-driven combos above.
    printer->setCurrentIndex(0);
    EXPECT_EQ(option(u, "Printer"), "laser");
    fax->setCurrentIndex(1);
    EXPECT_EQ(option(u, "Fax"), "fax-modem");
    EXPECT_TRUE(kind<QRadioButton>(*form, "FaxDruckerRadio")->isChecked());
    // Choosing no fax clears both the stored name and the selection.
    faxKein->click();
    EXPECT_EQ(option(u, "Fax"), "");
    EXPECT_EQ(fax->currentIndex(), -1);
    kind<QToolButton>(*form, "LogoKeinButton")->click();
    EXPECT_EQ(option(u, "LogoOnRight"), "2");

    struct Case {
        const char* box;
        const char* key;
        int software;
        int display;
    };
    // The counts are cumulative: Speedbar notifies the software only, OutputFullsize the display
    // only, LowResources the software only, and StartWindow neither.
    constexpr Case kCases[] = {
        {"SymbolleisteCheckbox", "Speedbar", 1, 0},
        {"GrossCheckbox", "OutputFullsize", 1, 1},
        {"SpeicherCheckbox", "LowResources", 2, 1},
        {"StartfensterCheckbox", "StartWindow", 2, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.box);
        auto* box = kind<QCheckBox>(*form, c.box);
        const bool vorher = box->isChecked();
        box->click();
        EXPECT_EQ(option(u, c.key), vorher ? "0" : "1");
        EXPECT_EQ(software, c.software);
        EXPECT_EQ(display, c.display);
    }
    // Each change of the "Output" page (temperature, number name twice, logo) redrew every
    // preview at once; closing the window draws them once more.
    EXPECT_EQ(neuGezeichnet, 4);
    form->close();
    EXPECT_EQ(neuGezeichnet, 5);
}

TEST(TOptionenForm, WithoutAStoredPrinterTheSystemDefaultIsShown)
{
    PreviewEnvironment u;
    u.settings.set(core::kTaviroOptions, "Fax", "fax-modem");
    TOptionenForm form(&u.settings);
    form.setPrinterSource([] { return PrinterOffer{{"fax-modem", "laser"}, "laser"}; });
    form.FormActivate();
    // With no stored printer the source's default is shown but not written. The stored fax is
    // selected, which checks the fax-printer radio.
    EXPECT_EQ(kind<QComboBox>(form, "DruckerStandardCombo")->currentText().toStdString(), "laser");
    EXPECT_EQ(kind<QComboBox>(form, "DruckerFaxCombo")->currentText().toStdString(), "fax-modem");
    EXPECT_TRUE(kind<QRadioButton>(form, "FaxDruckerRadio")->isChecked());
    EXPECT_EQ(option(u, "Printer"), "<none>");
}

// The safety data sheet of a product in a preview with its options dialog open.
struct SdbOptionen {
    // showSdb may return null, leaving all three pointers null. A dialog of another type also
    // leaves dialog null through dynamic_cast, and the tests assert on dialog before using it.
    SdbOptionen(PreviewEnvironment& u, const std::string& kennung, const std::string& locale)
    {
        form = u.showSdb(kennung, locale);
        if (form == nullptr)
            return;
        blatt = dynamic_cast<sds::TSdbOutput*>(form->Instructions());
        EXPECT_TRUE(form->OptionsfensterAnzeigen());
        dialog = dynamic_cast<TOptionenSdbForm*>(form->OptionsWindow());
    }
    TAusgabeForm* form = nullptr;
    sds::TSdbOutput* blatt = nullptr;
    TOptionenSdbForm* dialog = nullptr;
};

TEST(TOptionenSdbForm, AnExtendedSheetOffersItsPartsAndTheHeaderWithMagicE)
{
    PreviewEnvironment u;
    // Magic "AE" gives this product an extended sheet with a header page, and TransportSymbolsSDS
    // "2" selects the "all symbols" radio.
    u.settings.set(core::kTaviroOptions, layout::setting::Magic.key, "AE");
    u.settings.set(core::kTaviroOptions, "TransportSymbolsSDS", "2");
    SdbOptionen o(u, "NC-3001", "de-DE");
    ASSERT_NE(o.dialog, nullptr);
    TOptionenSdbForm& d = *o.dialog;
    // The dialog opens on the sheet page. An extended sheet shows header and scenario pages, hides
    // the plain title-suffix edit and shows the ADN box.
    EXPECT_EQ(d.OptionPageControl()->currentWidget(), d.SdbSheet());
    EXPECT_TRUE(d.pageVisible(d.KopfSheet()));
    EXPECT_TRUE(d.pageVisible(d.EsdbSheet()));
    EXPECT_TRUE(kind<QLineEdit>(d, "TitelzusatzEdit")->isHidden());
    EXPECT_FALSE(kind<QCheckBox>(d, "SDBTransportAdnCheckbox")->isHidden());
    EXPECT_TRUE(kind<QRadioButton>(d, "SdbTransportsymboleAlleRadio")->isChecked());

    auto* list = kind<QListWidget>(d, "ESdbListbox");
    // The first entry stands for the sheet itself, since unchecking it clears data.Drucken.
    // Entries 1 and 2 map to ExpoSzenarien 1 and 2 by the same index.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text().toStdString(),
              "ES 1. Industrielle Verwendung in Beschichtungen");
    EXPECT_EQ(list->item(2)->text().toStdString(),
              "ES 2. Gewerbliche Verwendung in Beschichtungen");
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(2)->setCheckState(Qt::Unchecked);
    const auto& data = o.blatt->KundenDatensatz()->KundenDaten();
    EXPECT_FALSE(data.Drucken);
    EXPECT_TRUE(data.ExpoSzenarien.at(1).Drucken);
    EXPECT_FALSE(data.ExpoSzenarien.at(2).Drucken);

    auto* name = kind<QLineEdit>(d, "SdbNameEdit");
    name->setText(QStringLiteral("Klarlack N"));
    // setText does not emit textEdited, so the signal is emitted by hand for the edit to act on.
    emit name->textEdited(name->text());
    EXPECT_EQ(o.blatt->KopfName, "Klarlack N");
    auto* suffix = kind<QLineEdit>(d, "SdbTitelzusatzEdit");
    suffix->setText(QStringLiteral("Muster"));
    emit suffix->textEdited(suffix->text());
    EXPECT_EQ(o.blatt->Switches().Titelzusatz, "Muster");

    // This box writes the letter "E" rather than "1".
    kind<QCheckBox>(d, "KategorienSdbCheckbox")->click();
    EXPECT_EQ(option(u, "CategoriesES"), "E");
    kind<QRadioButton>(d, "SdbTransportsymboleKeineRadio")->click();
    EXPECT_EQ(option(u, "TransportSymbolsSDS"), "0");
    kind<QCheckBox>(d, "SDBTransportLangCheckbox")->click();
    EXPECT_EQ(option(u, "TransportLong"), "0");
    // Showing approval both writes the setting and sets the flag on the open sheet.
    kind<QCheckBox>(d, "GeprueftZeigenCheckbox")->click();
    EXPECT_EQ(option(u, "ShowApproved"), "1");
    EXPECT_TRUE(o.blatt->BrennickGeprueft());
    auto* titel = kind<QComboBox>(d, "TitelColor");
    // The colour is found by its item data and stored as a decimal string.
    emit titel->activated(titel->findData(0x0000FF));
    EXPECT_EQ(option(u, "TitelColor"), std::to_string(0x0000FF));
}

// The words of a PDF's first page with where they start, in points, rounded.
std::vector<std::string> woerterMitOrt(const std::filesystem::path& file)
{
    std::vector<std::string> words;
    const std::unique_ptr<poppler::document> pdf = testsupport::openPdf(file);
    EXPECT_NE(pdf, nullptr) << file;
    if (!pdf || pdf->pages() < 1)
        return words;
    const std::unique_ptr<poppler::page> seite(pdf->create_page(0));
    for (const poppler::text_box& box : seite->text_list())
        words.push_back(testsupport::utf8(box.text()) + " @" +
                          std::to_string(std::lround(box.bbox().left())) + "," +
                          std::to_string(std::lround(box.bbox().top())));
    return words;
}

// A logo position chosen in the options of an open sheet shows at once: the preview is laid out
// again, and the PDF saved from it is the one a sheet opened with that setting gives.
TEST(TOptionenSdbForm, ALogoPositionChangedAppearsInThePreviewAndItsPdf)
{
    PreviewEnvironment u;
    SdbOptionen o(u, "NC-1001", "de-DE");
    ASSERT_NE(o.dialog, nullptr);
    // The file-chooser stub answers with the given path and choice 1, so the save button writes
    // there without a dialog; the file is read back as words.
    const auto speichern = [&u](TAusgabeForm& form, const char* name) {
        u.files->answer = FileChoice{u.folder / name, 1};
        const core::Status status = form.SpeichernButtonClick();
        EXPECT_TRUE(status) << status.error();
        return woerterMitOrt(u.folder / name);
    };
    const auto vorher = speichern(*o.form, "vorher.pdf");
    const QImage bildVorher = o.form->Bild();
    // The run count taken before the change shows that the click generated the preview again.
    const int runs = o.form->GeneratorRuns();

    kind<QToolButton>(*o.dialog, "LogoRechtsButton")->click();
    EXPECT_EQ(option(u, "LogoOnRight"), "1");
    EXPECT_GT(o.form->GeneratorRuns(), runs) << "the preview is drawn anew";
    EXPECT_NE(o.form->Bild(), bildVorher) << "the title moves where the logo was";
    const auto nachher = speichern(*o.form, "nachher.pdf");

    // A sheet opened after the setting was written is the reference that the changed preview's PDF
    // must equal.
    TAusgabeForm* neu = u.showSdb("NC-1001", "de-DE");
    ASSERT_NE(neu, nullptr);
    const auto frisch = speichern(*neu, "frisch.pdf");
    ASSERT_FALSE(vorher.empty());
    EXPECT_NE(nachher, vorher);
    EXPECT_EQ(nachher, frisch);
    EXPECT_TRUE(u.dialog->messages.empty());
}

TEST(TOptionenSdbForm, APlainSheetHasNeitherHeaderNorScenarioPage)
{
    PreviewEnvironment u;
    // "7" matches none of the three symbol radios, so all stay unchecked.
    u.settings.set(core::kTaviroOptions, "TransportSymbolsSDS", "7");
    SdbOptionen o(u, "NC-3001", "en-US");
    ASSERT_NE(o.dialog, nullptr);
    TOptionenSdbForm& d = *o.dialog;
    EXPECT_FALSE(d.pageVisible(d.KopfSheet()));
    EXPECT_FALSE(d.pageVisible(d.EsdbSheet()));
    EXPECT_FALSE(kind<QLineEdit>(d, "TitelzusatzEdit")->isHidden());
    // In format A the ADN box is hidden, while a plain sheet uses the general title-suffix edit.
    EXPECT_TRUE(kind<QCheckBox>(d, "SDBTransportAdnCheckbox")->isHidden()) << "format A";
    for (const char* radio : {"SdbTransportsymboleKeineRadio", "SdbTransportsymboleEinmalRadio",
                              "SdbTransportsymboleAlleRadio"})
        EXPECT_FALSE(kind<QRadioButton>(d, radio)->isChecked()) << radio;
    auto* suffix = kind<QLineEdit>(d, "TitelzusatzEdit");
    suffix->setText(QStringLiteral("Probe"));
    emit suffix->textEdited(suffix->text());
    EXPECT_EQ(o.blatt->Switches().Titelzusatz, "Probe");
}

} // namespace
} // namespace desktop
