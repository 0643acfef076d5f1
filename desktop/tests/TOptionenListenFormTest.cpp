/*
 * Tests for the options forms of the list documents. Each test builds a list output from the
 * preview settings and the sample delivery, and binds a form to it with SetInstructions. Most
 * tests read the list's state into the form with InstruktionLesen and, where shown, FormActivate.
 * They then click controls and check both the list's own fields and the value written under
 * kTaviroOptions.
 */
#include "desktop/options/TOptionenGefahrstoffkatasterForm.h"
#include "desktop/options/TOptionenLaborlisteForm.h"
#include "desktop/options/TOptionenListeForm.h"
#include "desktop/options/TOptionenSubstanzlisteForm.h"
#include "desktop/options/TOptionenTransportlisteForm.h"

#include "core/SettingsSections.h"
#include "desktop/register/TPlaetzeFrame.h"
#include "desktop/tests/ChildWidget.h"
#include "desktop/tests/PreviewEnvironment.h"
#include "documents/lists/TGefahrstoffkatasterOutput.h"
#include "documents/lists/TLaborlisteOutput.h"
#include "documents/lists/TSubstanzlisteOutput.h"
#include "documents/lists/TTransportlisteOutput.h"
#include "documents/lists/TZolllisteOutput.h"
#include "testsupport/TestPaths.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace desktop {
namespace {

using testing::PreviewEnvironment;

TEST(OptionenListe, ALanguageDisablesSeparatePagesAndTheFontSizeIsWritten)
{
    PreviewEnvironment u;
    layout::test::TraceEngine engine;
    // Only this test lays the list out on a trace engine, so it can check that a language change
    // invalidates the layout.
    documents::TZolllisteOutput list(&u.settings, testing::kDelivery);
    list.SetAusgabe(&engine.out);
    ASSERT_TRUE(engine.out.DoCalcLayoutNow());
    TOptionenListeForm form(&u.settings);
    form.SetInstructions(&list);
    form.FormActivate();

    auto* edit = kind<QLineEdit>(form, "ListeSpracheEdit");
    auto* language = kind<QCheckBox>(form, "ListeSpracheCheckbox");
    auto* pages = kind<QCheckBox>(form, "ListeSeitenwechselCheckbox");
    ASSERT_TRUE(edit && language && pages);
    EXPECT_TRUE(pages->isEnabled());
    // setText alone is enough here. A language checks its box, disables the page-break box, and
    // leaves separate pages on while it is set.
    edit->setText(QStringLiteral("en-GB"));
    EXPECT_TRUE(language->isChecked());
    EXPECT_FALSE(pages->isEnabled());
    EXPECT_EQ(list.Sprachen, "en-GB");
    EXPECT_TRUE(list.Seitenwechsel());
    EXPECT_EQ(engine.out.Layout(), layout::TLayout::lyNotTested);
    // Unchecking the language clears the edit and the list's languages and enables the page-break
    // box again, whose click leaves separate pages on.
    language->click();
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(list.Sprachen.empty());
    EXPECT_TRUE(pages->isEnabled());
    pages->click();
    EXPECT_TRUE(list.Seitenwechsel());

    auto* groesse = kind<QSlider>(form, "SchriftgroesseTrackbar");
    ASSERT_NE(groesse, nullptr);
    // The slider is in percent, with 100 as the start; 75 is written as "75" and shown as "75%".
    EXPECT_EQ(groesse->value(), 100);
    groesse->setValue(75);
    EXPECT_EQ(u.settings.ReadString(core::kTaviroOptions, "FontSizeLists", ""), "75");
    EXPECT_EQ(kind<QLineEdit>(form, "SchriftgroesseEdit")->text(), QStringLiteral("75%"));
}

TEST(OptionenSubstanzliste, AvailabilityTurnsTheListToLandscapeAndIsRemembered)
{
    PreviewEnvironment u;
    documents::TSubstanzlisteOutput list(&u.settings, testing::kDelivery);
    TOptionenSubstanzlisteForm form(&u.settings);
    form.SetInstructions(&list);
    form.InstruktionLesen();
    form.FormActivate();
    auto* availability = kind<QCheckBox>(form, "ListeVerfuegbarkeitCheckbox");
    ASSERT_NE(availability, nullptr);
    EXPECT_FALSE(availability->isChecked());
    // Availability also switches the list to landscape and is written as "1".
    availability->click();
    EXPECT_TRUE(list.VerfuegbarkeitAusgeben());
    EXPECT_EQ(list.Orientierung(), layout::TPrinterOrientation::poLandscape);
    EXPECT_EQ(u.settings.ReadString(core::kTaviroOptions, "AvailabilitySL", ""), "1");
    kind<QRadioButton>(form, "SortierungBearbeitungsdatumRadio")->click();
    EXPECT_EQ(list.Sortierung(), documents::TSubstanzlisteOutput::TSortierung::sortLandBearbeitet);
}

TEST(OptionenLaborUndTransport, RadiosSetTheVariantAndTheOrder)
{
    PreviewEnvironment u;
    documents::TLaborlisteOutput labor(&u.settings, testing::kDelivery);
    TOptionenLaborlisteForm laborForm(&u.settings);
    laborForm.SetInstructions(&labor);
    laborForm.InstruktionLesen();
    EXPECT_TRUE(kind<QRadioButton>(laborForm, "ArbeitsplatzGhsRadio")->isChecked());
    // The environmental GHS variant sets three extra fields and stores "3".
    kind<QRadioButton>(laborForm, "UmweltGhsRadio")->click();
    EXPECT_EQ(labor.Zusatzfelder, 3);
    EXPECT_EQ(u.settings.ReadString(core::kTaviroOptions, "InfoCL", ""), "3");

    documents::TTransportlisteOutput transport(&u.settings, testing::kDelivery);
    TOptionenTransportlisteForm transportForm(&u.settings);
    transportForm.SetInstructions(&transport);
    transportForm.InstruktionLesen();
    // Sorting by UN number is stored as "1" under its own key.
    kind<QRadioButton>(transportForm, "SortierungUnnummerRadio")->click();
    EXPECT_EQ(transport.Sortierung(),
              documents::TTransportlisteOutput::TSortierung::sortLandUnnummer);
    EXPECT_EQ(u.settings.ReadString(core::kTaviroOptions, "UnOrderTL", ""), "1");
}

TEST(OptionenGefahrstoffkataster, ChosenPlacesReachTheListQuotedAndTheOrderFollows)
{
    PreviewEnvironment u;
    // The process id keeps runs apart. The tables are copied so that the places module and the
    // list read a private folder while the list's delivery stays the sample one.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("taviro-optionen-kataster-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* name : {"Platz.cds", "Bestand.cds", "Anweisung.cds"})
        std::filesystem::copy_file(testing::kDelivery / name, folder / name);
    {
        documents::TGefahrstoffkatasterOutput list(&u.settings, testing::kDelivery, folder);
        auto places = std::make_unique<productdata::TPlaetzeModule>();
        places->TabellenSetzen(folder);
        TOptionenGefahrstoffkatasterForm form(&u.settings, std::move(places));
        form.SetInstructions(&list);
        form.InstruktionLesen();
        form.FormActivate();

        QTreeWidget* baum = form.PlaetzeFrame()->PlaetzeTree();
        // Searches the whole tree for an exact name, expects exactly one hit, and returns null
        // when none is found.
        const auto item = [&](const char* name) {
            const auto gefunden = baum->findItems(QString::fromUtf8(name),
                                                  Qt::MatchExactly | Qt::MatchRecursive);
            EXPECT_EQ(gefunden.size(), 1) << name;
            return gefunden.isEmpty() ? nullptr : gefunden.front();
        };
        // The selection is cleared first so that the list starts with no places.
        baum->clearSelection();
        EXPECT_EQ(list.Plaetze(), "");
        item("Labor 2.14")->setSelected(true);
        item("Lager Halle 3")->setSelected(true);
        EXPECT_TRUE(kind<QCheckBox>(form, "GKPlaetzeCheckbox")->isChecked());
        // The two places themselves, not the cabinets below the hall.
        EXPECT_EQ(list.Plaetze(), "\"Labor 2.14\",\"Lager Halle 3\"");
        // Unchecking the places box clears the list's places as well.
        kind<QCheckBox>(form, "GKPlaetzeCheckbox")->click();
        EXPECT_EQ(list.Plaetze(), "");

        // Sorting starts by number, and the place button switches it to sorting by place.
        EXPECT_TRUE(list.SortierungNummer());
        kind<QRadioButton>(form, "GKSortierungPlatzButton")->click();
        EXPECT_FALSE(list.SortierungNummer());
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace desktop
