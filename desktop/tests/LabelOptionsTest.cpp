#include "desktop/preview/DocumentPreview.h"
#include "desktop/options/TOptionenEtikettForm.h"
#include "desktop/options/TOptionenSchulteretikettForm.h"

#include "core/SettingsSections.h"
#include "desktop/tests/ChildWidget.h"
#include "desktop/tests/PreviewEnvironment.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/TEtikettEuOutput.h"
#include "documents/labels/TEtikettGhsOutput.h"
#include "documents/labels/TOutputSchulteretikett.h"
#include "layout/TOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using ::testing::HasSubstr;
using testing::PreviewEnvironment;

// A label shown in a preview with its options window open.
struct LabelWindow {
    LabelWindow(PreviewEnvironment& u, const std::string& kennung, const std::string& locale)
    {
        if (!u.preview)
            u.preview = std::make_unique<DocumentPreview>(u.mdi, u.services);
        const core::Status status =
            u.preview->ShowDocument("ET", u.laden(kennung, locale));
        EXPECT_TRUE(status) << status.error();
        form = u.preview->lastPreview();
        if (form == nullptr)
            return;
        etikett = dynamic_cast<documents::TOutputInstructionsEtikett*>(form->Instructions());
        EXPECT_TRUE(form->OptionsfensterAnzeigen());
        dialog = dynamic_cast<TOptionenEtikettForm*>(form->OptionsWindow());
    }
    TAusgabeForm* form = nullptr;
    documents::TOutputInstructionsEtikett* etikett = nullptr;
    TOptionenEtikettForm* dialog = nullptr;
};

TEST(TOptionenEtikettForm, ChoosingAVolumeClassGoesToTheLabelAndLimitsTheSheetsAtOnce)
{
    PreviewEnvironment u;
    LabelWindow f(u, "NC-1002", "de-DE");
    ASSERT_NE(f.dialog, nullptr);
    ASSERT_NE(f.etikett, nullptr);
    EXPECT_TRUE(kind<QToolButton>(*f.form, "OptionenButton")->isVisibleTo(f.form));
    auto* volumen = kind<QComboBox>(*f.dialog, "EtikettGebindevolumenCombo");
    EXPECT_EQ(volumen->currentIndex(), -1);

    emit volumen->activated(3); // "<= 50 L"
    EXPECT_DOUBLE_EQ(f.etikett->GebindevolumenMax(), 50.0);
    EXPECT_EQ(f.etikett->MaxSeitenProBlatt, 8);
    // The preview laid the label out again and offers no sheet of more than 8 labels.
    EXPECT_NE(f.form->Ausgabe().Layout(), layout::TLayout::lyNotTested);
    auto* modell =
        qobject_cast<QStandardItemModel*>(kind<QComboBox>(*f.form, "SeitenProBlattCombo")->model());
    ASSERT_NE(modell, nullptr);
    EXPECT_TRUE(modell->item(6)->isEnabled());   // 8 labels
    EXPECT_FALSE(modell->item(7)->isEnabled());  // 9 labels
    EXPECT_FALSE(modell->item(12)->isEnabled()); // 16 labels

    emit volumen->activated(6); // "n. a."
    EXPECT_DOUBLE_EQ(f.etikett->GebindevolumenMax(), 0.0);
    EXPECT_EQ(f.etikett->MaxSeitenProBlatt, 999);
}

TEST(TOptionenEtikettForm, SettingsAreWrittenAtOnce)
{
    PreviewEnvironment u;
    u.settings.set(core::kTaviroOptions, "LabelNumbers", "\u2022");
    LabelWindow f(u, "NC-1001", "de-DE");
    ASSERT_NE(f.dialog, nullptr);
    auto* satz = kind<QComboBox>(*f.dialog, "EtikettSatznummernCombo");
    EXPECT_EQ(satz->currentIndex(), 3);
    emit satz->activated(1);
    EXPECT_EQ(u.settings.ReadString(core::kTaviroOptions, "LabelNumbers", ""), "1");

    kind<QRadioButton>(*f.dialog, "EtikettHochformatRadio")->click();
    EXPECT_EQ(u.settings.ReadString(core::kTaviroOptions, "LabelPortrait", ""), "1");
    kind<QCheckBox>(*f.dialog, "EtikettTransportCheckbox")->click();
    EXPECT_EQ(u.settings.ReadString(core::kTaviroOptions, "PrintTransportLabel", ""), "0");
    kind<QSpinBox>(*f.dialog, "EtikettUeberschriftGroesseEdit")->setValue(150);
    EXPECT_EQ(u.settings.ReadString(core::kTaviroOptions, "LabelHeaderSize", ""), "1.5");
    kind<QSpinBox>(*f.dialog, "EtikettMuelltonneEdit")->setValue(50);
    EXPECT_DOUBLE_EQ(f.etikett->MuelltonneFaktor, 0.5);
}

// The size is kept once it is whole, when the user leaves the field, never a keystroke on the
// way to it; either decimal mark names the same class, which the label takes with the size, as
// a label made afresh from the kept size does.
TEST(TOptionenEtikettForm, PackageSizeIsKeptAndGivesTheLabelItsVolumeClass)
{
    struct Case {
        const char* size;
        int index;
    };
    // A mass is classed through the product's density (NC-1003: 3 kg are less than 2.9 L); a
    // number without a unit names no class.
    const Case kCases[] = {{"5 L", 3},    {"250 ml", 1}, {"120 mL", 0},  {"1000 L", 5},
                           {"3 kg", 1},   {"500", -1},   {"2,95 l", 2},  {"2.95 l", 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.size);
        PreviewEnvironment u;
        u.settings.set(core::kTaviroLabelPackageSize, "NC-1003", "1 l");
        LabelWindow f(u, "NC-1003", "de-DE");
        ASSERT_NE(f.dialog, nullptr);
        const double vorher = f.etikett->GebindevolumenMax();
        auto* edit = kind<QLineEdit>(*f.dialog, "EtikettGebindegroesseEdit");
        auto* volumen = kind<QComboBox>(*f.dialog, "EtikettGebindevolumenCombo");
        volumen->setCurrentIndex(-1);
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(c.size));
        EXPECT_EQ(u.settings.ReadString(core::kTaviroLabelPackageSize, "NC-1003", ""), "1 l");
        emit edit->editingFinished();
        EXPECT_EQ(volumen->currentIndex(), c.index);
        EXPECT_EQ(f.etikett->Gebindegroesse(), c.size);
        EXPECT_EQ(u.settings.ReadString(core::kTaviroLabelPackageSize, "NC-1003", ""), c.size);
        EXPECT_DOUBLE_EQ(f.etikett->GebindevolumenMax(),
                         c.index < 0 ? vorher
                                     : documents::gebindevolumenListe()[static_cast<std::size_t>(
                                                                            c.index)]
                                           .liter);
    }
}

// A size that is no one amount is refused when the user leaves the field: the label and the
// kept size stay as they were. Closing the window keeps a size still being typed.
TEST(TOptionenEtikettForm, ARefusedPackageSizeChangesNothingAndClosingKeepsAWholeOne)
{
    PreviewEnvironment u;
    u.settings.set(core::kTaviroLabelPackageSize, "NC-1003", "1 l");
    LabelWindow f(u, "NC-1003", "de-DE");
    ASSERT_NE(f.dialog, nullptr);
    auto* edit = kind<QLineEdit>(*f.dialog, "EtikettGebindegroesseEdit");
    for (const char* refused : {"1.000 l", "0 l", "1,000.5 l"}) {
        SCOPED_TRACE(refused);
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(refused));
        emit edit->editingFinished();
        EXPECT_EQ(f.etikett->Gebindegroesse(), "1 l");
        EXPECT_EQ(u.settings.ReadString(core::kTaviroLabelPackageSize, "NC-1003", ""), "1 l");
    }
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("25 kg"));
    f.dialog->close();
    EXPECT_EQ(f.etikett->Gebindegroesse(), "25 kg");
    EXPECT_EQ(u.settings.ReadString(core::kTaviroLabelPackageSize, "NC-1003", ""), "25 kg");
}

// A refused size is said in the screen language, with the size the label keeps; the field shows
// that size again.
TEST(TOptionenEtikettForm, ARefusedPackageSizeSaysWhyAndWhichSizeStays)
{
    struct Case {
        const char* screen;
        const char* words; // of the message, besides the sizes
    };
    for (const Case c : {Case{"de-DE", "wird nicht \u00fcbernommen"}, Case{"en-GB", "is not taken"}}) {
        SCOPED_TRACE(c.screen);
        PreviewEnvironment u;
        core::LocaleRes()->SetLocale(c.screen);
        u.settings.set(core::kTaviroLabelPackageSize, "NC-1003", "1 l");
        LabelWindow f(u, "NC-1003", "de-DE");
        ASSERT_NE(f.dialog, nullptr);
        auto* edit = kind<QLineEdit>(*f.dialog, "EtikettGebindegroesseEdit");
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("1.250 l"));
        emit edit->editingFinished();
        ASSERT_EQ(u.dialog->messages.size(), 1u);
        const std::string& message = u.dialog->messages.front();
        EXPECT_THAT(message, ::testing::HasSubstr(c.words));
        EXPECT_THAT(message, ::testing::HasSubstr("\"1.250 l\""));
        EXPECT_THAT(message, ::testing::HasSubstr("\"1 l\""));
        EXPECT_EQ(edit->text(), QStringLiteral("1 l"));
        EXPECT_EQ(f.etikett->Gebindegroesse(), "1 l");
    }
}

TEST(TOptionenEtikettForm, GhsLabelHidesTheEuOnlyOptionsAndTheNoticeIsForAustriaOnly)
{
    PreviewEnvironment u;
    // The GHS base format's label: it fits the default sheet without a package size, where the
    // US label with its whole set of precautionary statements needs a larger one.
    LabelWindow ghs(u, "NC-1001", "en-UN");
    ASSERT_NE(ghs.dialog, nullptr);
    EXPECT_NE(dynamic_cast<documents::TEtikettGhsOutput*>(ghs.etikett), nullptr);
    for (const char* name :
         {"EtikettSatznummernCombo", "EtikettMuelltonneEdit", "EtikettSdbHinweisCheckbox"})
        EXPECT_FALSE(kind<QWidget>(*ghs.dialog, name)->isVisibleTo(ghs.dialog)) << name;

    LabelWindow eu(u, "NC-1001", "de-DE");
    ASSERT_NE(eu.dialog, nullptr);
    for (const char* name :
         {"EtikettSatznummernCombo", "EtikettMuelltonneEdit", "EtikettSdbHinweisCheckbox"})
        EXPECT_TRUE(kind<QWidget>(*eu.dialog, name)->isVisibleTo(eu.dialog)) << name;
    EXPECT_FALSE(kind<QCheckBox>(*eu.dialog, "EtikettSdbHinweisCheckbox")->isEnabled());
}

// A kept sheet format that cannot hold the label, for its volume class or its content, gives
// way to the nearest format that can; the preview opens there, says so in the screen language
// and leaves the kept setting as it was.
TEST(TAusgabeFormEtikett, AKeptSheetThatCannotHoldTheLabelGivesWayToTheNearestAndSaysWhy)
{
    struct Case {
        const char* kennung;
        const char* locale;
        const char* groesse;
        const char* kept;
        int format;
    };
    // A package of more than 500 L allows two labels per sheet at most; the US label of a 200 l
    // drum does not fit the 33 labels of format 15.
    const Case kCases[] = {{"NC-1002", "de-DE", "1000 L", "12", 1},
                           {"NC-1001", "en-US", "200 l", "15", 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kennung);
        PreviewEnvironment u;
        u.settings.set(core::kTaviroOptions, "LabelPerPage", c.kept);
        u.settings.set(core::kTaviroLabelPackageSize, c.kennung, c.groesse);
        LabelWindow f(u, c.kennung, c.locale);
        ASSERT_NE(f.form, nullptr);
        EXPECT_EQ(f.form->Ausgabe().DruckformatIndex(), c.format);
        EXPECT_THAT(kind<QLabel>(*f.form, "WarnungLabel")->text().toStdString(),
                    HasSubstr(std::string("passt nicht auf das Blattformat ") + c.kept + " ("));
        EXPECT_EQ(u.settings.ReadString(core::kTaviroOptions, "LabelPerPage", ""), c.kept);
        EXPECT_TRUE(u.dialog->messages.empty());
    }
}

// A sheet format chosen in the preview that cannot hold the label is refused naming the formats
// that can; the sheet shown and the kept setting stay.
TEST(TAusgabeFormEtikett, AChosenSheetThatCannotHoldTheLabelIsRefusedAndNotKept)
{
    PreviewEnvironment u;
    u.settings.set(core::kTaviroOptions, "LabelPerPage", "1");
    u.settings.set(core::kTaviroLabelPackageSize, "NC-1001", "200 l");
    LabelWindow f(u, "NC-1001", "en-US");
    ASSERT_NE(f.form, nullptr);
    auto* combo = kind<QComboBox>(*f.form, "SeitenProBlattCombo");
    combo->setCurrentIndex(15);
    emit combo->activated(15);
    EXPECT_EQ(f.form->Ausgabe().DruckformatIndex(), 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(u.settings.ReadString(core::kTaviroOptions, "LabelPerPage", ""), "1");
    EXPECT_THAT(f.form->FormatHinweis(), HasSubstr("Blattformat 15 ("));
    EXPECT_THAT(f.form->FormatHinweis(), HasSubstr("Formate, die es aufnehmen: 0 ("));
    EXPECT_TRUE(u.dialog->messages.empty());
}

// A label for the general public without a package size opens with its options and the
// reason shown there, in the screen language, not as an error; once the size is given it is
// laid out.
TEST(TAusgabeFormEtikett, ALabelLackingItsPackageSizeOpensWithItsOptionsSayingWhy)
{
    PreviewEnvironment u;
    u.preview = std::make_unique<DocumentPreview>(u.mdi, u.services);
    const core::Status status = u.preview->ShowDocument("ET", u.laden("NC-4001", "de-DE"));
    ASSERT_TRUE(status) << status.error();
    TAusgabeForm* form = u.preview->lastPreview();
    ASSERT_NE(form, nullptr);
    auto* dialog = dynamic_cast<TOptionenEtikettForm*>(form->OptionsWindow());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto* grund = dialog->findChild<QLabel*>("reasonLabel");
    ASSERT_NE(grund, nullptr);
    EXPECT_THAT(grund->text().toStdString(), HasSubstr("keine Gebindegröße angegeben"));
    EXPECT_TRUE(u.dialog->messages.empty());
    EXPECT_NE(form->Ausgabe().Layout(), layout::TLayout::lyTested);

    auto* edit = kind<QLineEdit>(*dialog, "EtikettGebindegroesseEdit");
    QTest::keyClicks(edit, QStringLiteral("500 ml"));
    dialog->close();
    EXPECT_EQ(form->Ausgabe().Layout(), layout::TLayout::lyTested);
    EXPECT_TRUE(u.dialog->messages.empty());
}

TEST(TOptionenSchulteretikettForm, DiameterClassGoesIntoTheLabel)
{
    PreviewEnvironment u;
    DocumentPreview preview(u.mdi, u.services);
    ASSERT_TRUE(preview.ShowDocument("SE", u.laden("NC-1005", "de-DE")));
    TAusgabeForm* form = preview.lastPreview();
    ASSERT_NE(form, nullptr);
    auto* etikett = dynamic_cast<documents::TOutputSchulteretikett*>(form->Instructions());
    ASSERT_NE(etikett, nullptr);
    EXPECT_FALSE(kind<QComboBox>(*form, "SeitenProBlattCombo")->isVisibleTo(form));
    ASSERT_TRUE(form->OptionsfensterAnzeigen());
    auto* dialog = dynamic_cast<TOptionenSchulteretikettForm*>(form->OptionsWindow());
    ASSERT_NE(dialog, nullptr);
    auto* combo = kind<QComboBox>(*dialog, "DurchmesserCombo");
    EXPECT_EQ(combo->currentIndex(), 2);
    emit combo->activated(0);
    EXPECT_EQ(etikett->SchulteretikettGroesse,
              documents::TSchulteretikettGroesse::schMinDurchmesser0);
    EXPECT_EQ(form->Ausgabe().BorderLeftMm(), 118u);
    EXPECT_TRUE(u.settings.values.find("Taviro Options|Durchmesser") == u.settings.values.end());
}

} // namespace
} // namespace desktop
