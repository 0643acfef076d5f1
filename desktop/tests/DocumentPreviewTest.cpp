#include "desktop/preview/DocumentPreview.h"
#include "desktop/options/TOptionenBaForm.h"
#include "desktop/options/TOptionenSdbForm.h"
#include "desktop/options/TOptionenTransportlisteForm.h"
#include "documents/lists/TTransportlisteOutput.h"

#include "desktop/tests/PreviewEnvironment.h"
#include "layout/IProduktLader.h"
#include "layout/TOutput.h"
#include "testsupport/TestPaths.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using ::testing::HasSubstr;
using testing::PreviewEnvironment;

// Pixels of the sheet image that are neither white nor the hatch of the gutter.
int dunklePixel(const QImage& image)
{
    int dunkel = 0;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            dunkel += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    return dunkel;
}

TEST(DocumentPreview, ShowsTheSampleSafetyDataSheetSheetBySheet)
{
    PreviewEnvironment u;
    u.mdi.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&u.mdi));
    TAusgabeForm* form = u.showSdb("NC-1001", "de-DE");
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(u.mdi.subWindowList().size(), 1);
    EXPECT_EQ(u.mdi.subWindowList().front()->widget(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_THAT(form->windowTitle().toStdString(), HasSubstr("NC-1001"));
    EXPECT_TRUE(u.dialog->messages.empty());

    const auto artefakte = testsupport::binaryDir() / "artefacts";
    std::filesystem::create_directories(artefakte);
    EXPECT_TRUE(u.mdi.grab().save(QString::fromStdString((artefakte / "preview.png").string())));

    // A 1024-pixel screen starts at 5 pixels per millimetre: an A4 sheet of 1050 x 1485.
    EXPECT_EQ(form->PixelProMm(), 5);
    EXPECT_EQ(form->ZoomProzent(), 133);
    EXPECT_EQ(form->Bild().size(), QSize(1050, 1485));
    EXPECT_GT(dunklePixel(form->Bild()), 500);

    const int sheets = form->Ausgabe().MaxSheet();
    ASSERT_GE(sheets, 1);
    auto* list = form->findChild<QListWidget*>(QStringLiteral("SeitenListbox"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), sheets);
    EXPECT_EQ(list->item(0)->text().toStdString(), " 1 ");
    EXPECT_EQ(form->findChild<QTabWidget*>(QStringLiteral("NavigationPagecontrol"))->isVisible(),
              sheets > 1);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("ZoomLabel"))->text().toStdString(), "Zoom");
}

// Commands of the command line open their previews before the main window is shown: such a
// preview carries the document's title at once and takes its size when the area appears.
TEST(DocumentPreview, APreviewOpenedBeforeTheAreaIsShownGetsItsTitleAndSizeWhenShown)
{
    PreviewEnvironment u;
    TAusgabeForm* form = u.showSdb("NC-1001", "en-GB");
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(u.mdi.subWindowList().size(), 1);
    QMdiSubWindow* window = u.mdi.subWindowList().front();
    EXPECT_THAT(window->windowTitle().toStdString(), HasSubstr("NC-1001"));
    u.mdi.resize(1200, 900);
    u.mdi.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&u.mdi));
    EXPECT_EQ(window->size(), QSize(1080, 810));
}

TEST(DocumentPreview, OperatingInstructionsAndSafetyInformationOpenInAPreview)
{
    PreviewEnvironment u;
    DocumentPreview preview(u.mdi, u.services);
    for (const char* code : {"BA", "SI"}) {
        const core::Status status = preview.ShowDocument(code, u.laden("NC-1001", "en-GB"));
        ASSERT_TRUE(status) << status.error();
        TAusgabeForm* form = preview.lastPreview();
        ASSERT_NE(form, nullptr);
        EXPECT_THAT(form->windowTitle().toStdString(), HasSubstr("NC-1001"));
        EXPECT_GT(dunklePixel(form->Bild()), 500);
    }
    EXPECT_EQ(u.mdi.subWindowList().size(), 2);
    EXPECT_TRUE(u.dialog->messages.empty());
}

TEST(DocumentPreview, TheOptionsButtonOfOperatingInstructionsOpensTheirOptions)
{
    PreviewEnvironment u;
    DocumentPreview preview(u.mdi, u.services);
    ASSERT_TRUE(preview.ShowDocument("SI", u.laden("NC-1001", "en-GB")));
    auto* knopf = preview.lastPreview()->findChild<QToolButton*>(QStringLiteral("OptionenButton"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_FALSE(knopf->isVisibleTo(preview.lastPreview())) << "no options of its own";

    ASSERT_TRUE(preview.ShowDocument("BA", u.laden("NC-1001", "en-GB")));
    TAusgabeForm* form = preview.lastPreview();
    knopf = form->findChild<QToolButton*>(QStringLiteral("OptionenButton"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_TRUE(knopf->isVisibleTo(form));
    knopf->click();
    auto* optionen = dynamic_cast<TOptionenBaForm*>(form->OptionsWindow());
    ASSERT_NE(optionen, nullptr);
    EXPECT_EQ(optionen->Instructions(), form->Instructions());
    EXPECT_TRUE(optionen->isVisible());
}

// The sheet's options dialog is reached from its preview, bound to the sheet it shows.
TEST(DocumentPreview, TheOptionsButtonOfASafetyDataSheetOpensItsOptionsDialog)
{
    PreviewEnvironment u;
    TAusgabeForm* form = u.showSdb("NC-1001", "de-DE");
    ASSERT_NE(form, nullptr);
    auto* knopf = form->findChild<QToolButton*>(QStringLiteral("OptionenButton"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_TRUE(knopf->isVisibleTo(form));
    knopf->click();
    auto* optionen = dynamic_cast<TOptionenSdbForm*>(form->OptionsWindow());
    ASSERT_NE(optionen, nullptr);
    EXPECT_EQ(optionen->Instructions(), form->Instructions());
    EXPECT_TRUE(optionen->isVisible());
}

TEST(DocumentPreview, RecordWithoutAKnownSheetFormatOpensNoWindow)
{
    PreviewEnvironment u;
    DocumentPreview preview(u.mdi, u.services);
    auto copy = std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", "de-DE"));
    copy->KundenDaten().SdbTyp = '?';
    const core::Status status = preview.ShowDocument("SD", copy);
    ASSERT_FALSE(status);
    EXPECT_THAT(status.error(), HasSubstr("product NC-1001 (de-DE): "));
    const core::Status without = preview.ShowDocument("SD", nullptr);
    ASSERT_FALSE(without);
    EXPECT_EQ(without.error(), "SD: no product is given");
    EXPECT_TRUE(u.mdi.subWindowList().empty());
}

// NC-1001 exists in five locales; a sheet holds up to three print languages.
TEST(DocumentPreview, ChoosingAnotherLanguageMakesTheSheetAnew)
{
    PreviewEnvironment u;
    TAusgabeForm* form = u.showSdb("NC-1001", "de-DE");
    ASSERT_NE(form, nullptr);
    auto* erste = form->findChild<QComboBox*>(QStringLiteral("Locale1Combo"));
    auto* zweite = form->findChild<QComboBox*>(QStringLiteral("Locale2Combo"));
    ASSERT_NE(erste, nullptr);
    EXPECT_TRUE(erste->isVisibleTo(form));
    ASSERT_NE(zweite, nullptr);
    EXPECT_TRUE(zweite->isVisibleTo(form));
    ASSERT_GE(erste->count(), 2);
    EXPECT_EQ(erste->currentText().toStdString(), "de-DE");

    const auto* vorher = form->Instructions();
    const int english = erste->findText(QStringLiteral("en-GB"));
    ASSERT_GE(english, 0);
    erste->setCurrentIndex(english);
    emit erste->activated(english);
    ASSERT_NE(form->Instructions(), vorher);
    auto* blatt = dynamic_cast<layout::TOutputInstructionsBlatt*>(form->Instructions());
    ASSERT_NE(blatt, nullptr);
    EXPECT_EQ(blatt->Daten()->IsoLocale, "en-GB");
    EXPECT_EQ(form->Blatt(), 1);
    EXPECT_TRUE(u.dialog->messages.empty());
}

// A loader that cannot read the product in one locale, as a delivery that lists a language
// without holding its record.
class LaderOhne : public layout::IProduktLader {
public:
    LaderOhne(layout::IProduktLader& loader, std::string fehlt)
        : m_loader(loader), m_fehlt(std::move(fehlt))
    {
    }
    core::Result<std::shared_ptr<const productdata::TKundenDatensatz>>
    KundenDatensatzLaden(const std::string& AKennung, const std::string& ALocale) override
    {
        if (ALocale == m_fehlt)
            return core::Error{"the delivery holds no record in " + ALocale};
        return m_loader.KundenDatensatzLaden(AKennung, ALocale);
    }

private:
    layout::IProduktLader& m_loader;
    std::string m_fehlt;
};

// A further print language that cannot be read is shown as an error, and the sheet keeps the
// languages it had instead of printing without the one asked for.
TEST(DocumentPreview, APrintLanguageTheDeliveryDoesNotHoldShowsAnError)
{
    PreviewEnvironment u;
    LaderOhne loader(u.loader, "en-GB");
    u.services.productLoader = &loader;
    TAusgabeForm* form = u.showSdb("NC-1001", "de-DE");
    ASSERT_NE(form, nullptr);
    auto* zweite = form->findChild<QComboBox*>(QStringLiteral("Locale2Combo"));
    ASSERT_NE(zweite, nullptr);
    const int english = zweite->findText(QStringLiteral("en-GB"));
    ASSERT_GE(english, 0);
    zweite->setCurrentIndex(english);
    emit zweite->activated(english);
    ASSERT_EQ(u.dialog->messages.size(), 1u);
    EXPECT_EQ(u.dialog->messages[0],
              "product NC-1001 (en-GB): the delivery holds no record in en-GB");
    auto* blatt = dynamic_cast<layout::TOutputInstructionsBlatt*>(form->Instructions());
    ASSERT_NE(blatt, nullptr);
    EXPECT_TRUE(blatt->KundenDatensaetze().empty());

    const int french = zweite->findText(QStringLiteral("fr-FR"));
    ASSERT_GE(french, 0);
    zweite->setCurrentIndex(french);
    emit zweite->activated(french);
    EXPECT_EQ(u.dialog->messages.size(), 1u);
    ASSERT_EQ(blatt->KundenDatensaetze().size(), 1u);
    EXPECT_EQ(blatt->KundenDatensaetze()[0]->KundenDaten().IsoLocale, "fr-FR");
}

// A further language the sheet cannot print in its fonts is refused with the reason, as
// taviro-print refuses it, instead of being left out of the preview without a word.
TEST(DocumentPreview, ALanguageInOtherFontsShowsAnError)
{
    PreviewEnvironment u;
    TAusgabeForm* form = u.showSdb("NC-1001", "de-DE");
    ASSERT_NE(form, nullptr);
    auto* zweite = form->findChild<QComboBox*>(QStringLiteral("Locale2Combo"));
    ASSERT_NE(zweite, nullptr);
    const int chinese = zweite->findText(QStringLiteral("zh-CN"));
    ASSERT_GE(chinese, 0);
    zweite->setCurrentIndex(chinese);
    emit zweite->activated(chinese);
    ASSERT_EQ(u.dialog->messages.size(), 1u);
    EXPECT_EQ(u.dialog->messages[0], "product NC-1001 (de-DE): print language zh-CN needs other "
                                     "fonts than de-DE and cannot share its safety data sheet");
}

TEST(DocumentPreview, AListCodeOpensTheListOfTheCurrentDeliveryWithItsOptions)
{
    PreviewEnvironment u;
    const std::string alt = core::programmWerte().AktuellerLieferungspfad;
    core::programmWerte().AktuellerLieferungspfad =
        (testsupport::sampleDeliveryDir() / "").string();
    {
        DocumentPreview preview(u.mdi, u.services);
        ASSERT_TRUE(preview.ShowList("TL"));
        TAusgabeForm* form = preview.lastPreview();
        ASSERT_NE(form, nullptr);
        EXPECT_NE(dynamic_cast<documents::TTransportlisteOutput*>(form->Instructions()), nullptr);
        EXPECT_EQ(form->Instructions()->DruckLand(), "de-DE") << "the screen language";
        EXPECT_GE(form->Ausgabe().MaxSheet(), 2);
        auto* knopf = form->findChild<QToolButton*>(QStringLiteral("OptionenButton"));
        ASSERT_NE(knopf, nullptr);
        knopf->click();
        EXPECT_NE(dynamic_cast<TOptionenTransportlisteForm*>(form->OptionsWindow()), nullptr);
        const auto fehler = preview.ShowList("XL");
        ASSERT_FALSE(fehler);
        EXPECT_THAT(fehler.error(), HasSubstr("XL"));
    }
    core::programmWerte().AktuellerLieferungspfad = alt;
}

} // namespace
} // namespace desktop
