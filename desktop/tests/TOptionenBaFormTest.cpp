/*
 * Tests for the operating-instructions options form. Each test builds an output for one product
 * from the preview settings and lays it out on a trace engine. It then binds the form to that
 * output, together with a places module over a private copy of the sample tables. Widgets are
 * found by object name and driven as a user would. The tests then check the value written under
 * kTaviroOptions and whether the layout was marked due again.
 */
#include "desktop/options/TOptionenBaForm.h"

#include "core/SettingsSections.h"
#include "desktop/common/ProgramPictures.h"
#include "desktop/tests/PreviewEnvironment.h"
#include "documents/instructions/TBaOutput.h"
#include "platform/picture/PictureLibrary.h"
#include "productdata/TPlaetzeModule.h"
#include "testsupport/TestPaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace desktop {
namespace {

using testing::PreviewEnvironment;

// The options of operating instructions bound to a document laid out on a trace engine, over a
// copy of the sample delivery's local tables.
class OptionenBa : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps concurrent test processes apart, and remove_all first clears
        // anything left by an earlier run with the same id.
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-optionen-ba-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        const auto sample = testsupport::sampleDeliveryDir();
        // Only these three tables are copied, so the places module reads from m_dir and never
        // touches the sample delivery.
        for (const char* name : {"Platz.cds", "Bestand.cds", "Anweisung.cds"})
            std::filesystem::copy_file(sample / name, m_dir / name);
    }
    void TearDown() override
    {
        // The form holds a raw pointer to ba from SetInstructions, so it goes first, and both go
        // before their tables are deleted.
        form.reset();
        ba.reset();
        std::filesystem::remove_all(m_dir);
    }

    void open(const std::string& kennung)
    {
        // The order matters: data is loaded, the engine gets its pictures before the output is
        // attached, and the first layout must succeed so that layoutDue starts false before the
        // form exists.
        ba = std::make_unique<documents::TBaOutput>(&u.settings);
        ba->SetDatenAnschrift(u.laden(kennung, "de-DE"), nullptr);
        ASSERT_NE(pictures, nullptr);
        engine.out.SetPictureLibrary(pictures.get());
        ba->SetAusgabe(&engine.out);
        ASSERT_TRUE(engine.out.DoCalcLayoutNow());
        auto places = std::make_unique<productdata::TPlaetzeModule>();
        places->TabellenSetzen(m_dir);
        form = std::make_unique<TOptionenBaForm>(&u.settings, std::move(places));
        form->SetInstructions(ba.get());
        form->FormActivate();
    }

    // lyNotTested is the state an option change leaves behind; layoutNeu recomputes it so that the
    // next step can show a fresh invalidation.
    bool layoutDue() const { return engine.out.Layout() == layout::TLayout::lyNotTested; }
    void layoutNeu() { ASSERT_TRUE(engine.out.DoCalcLayoutNow()); }
    // The default "-" tells a key that was never written apart from a written "0".
    std::string option(const char* key) { return u.settings.ReadString(core::kTaviroOptions, key, "-"); }

    template <class T>
    T* kind(const char* name) const
    {
        // EXPECT rather than ASSERT because ASSERT_* only works in void functions; the streamed
        // name shows which widget is absent.
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    PreviewEnvironment u;
    std::unique_ptr<platform::PictureLibrary> pictures = openProgramPictures();
    layout::test::TraceEngine engine;
    std::unique_ptr<documents::TBaOutput> ba;
    std::unique_ptr<TOptionenBaForm> form;
    std::filesystem::path m_dir;
};

TEST_F(OptionenBa, ThePageLimitFollowsTheEditAndItsCheckBox)
{
    open("NC-1001");
    auto* edit = kind<QLineEdit>("MaxSeitenEdit");
    auto* box = kind<QCheckBox>("MaxSeitenCheckbox");
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(layoutDue());

    // Of "a3x" only the digit is kept; typing also checks the box, writes OnePageOD and
    // invalidates the layout.
    QTest::keyClicks(edit, QStringLiteral("a3x"));
    EXPECT_EQ(edit->text().toStdString(), "3") << "only digits are taken";
    EXPECT_EQ(option("OnePageOD"), "3");
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(layoutDue());
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text().toStdString(), "3") << "Backspace is discarded too";

    // Laid out again so that the invalidation caused by unchecking is seen on its own.
    layoutNeu();
    box->click();
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(option("OnePageOD"), "0");
    EXPECT_TRUE(layoutDue());

    // Clicking the empty edit puts "1" in it and selects it, which checks the box again and writes
    // "1".
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(edit->text().toStdString(), "1");
    EXPECT_EQ(edit->selectedText().toStdString(), "1");
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(option("OnePageOD"), "1");
}

TEST_F(OptionenBa, TheScopeListHoldsThePlacesWithAnInstruction)
{
    open("NC-1001");
    auto* combo = kind<QComboBox>("GeltungsbereichCombo");
    auto* box = kind<QCheckBox>("GeltungsbereichCheckbox");
    // NC-1001 has one place with an instruction, followed by an empty entry that stands for a
    // blank instruction.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0).toStdString(), "Labor 2.14");
    EXPECT_TRUE(combo->itemText(1).isEmpty());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(box->isChecked());

    layoutNeu();
    combo->setCurrentIndex(0);
    // setCurrentIndex does not emit activated in Qt, so the signal is emitted by hand to act like
    // a user's choice.
    emit combo->activated(0);
    EXPECT_EQ(ba->Geltungsbereich(), "Labor 2.14");
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(layoutDue());

    // The empty entry makes the instruction blank and unchecks the scope box.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_TRUE(ba->Blanko());
    EXPECT_FALSE(box->isChecked());
}

TEST_F(OptionenBa, WithoutAnInstructionTheScopeListIsDisabled)
{
    open("NC-1003");
    auto* combo = kind<QComboBox>("GeltungsbereichCombo");
    // NC-1003 has no place with an instruction, so only the empty entry is left and both controls
    // are disabled.
    ASSERT_EQ(combo->count(), 1);
    EXPECT_TRUE(combo->itemText(0).isEmpty());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(kind<QCheckBox>("GeltungsbereichCheckbox")->isEnabled());
}

TEST_F(OptionenBa, TheLogoPositionIsKeptApartFromTheGeneralOne)
{
    // A general position of "3" is stored while LogoPosOD is absent; the form shows the general
    // one, and a click writes only LogoPosOD.
    u.settings.set(core::kTaviroOptions, "LogoOnRight", "3");
    open("NC-1001");
    EXPECT_TRUE(kind<QToolButton>("LogoMitteButton")->isChecked())
        << "without a position of its own the general one shows";
    kind<QToolButton>("LogoRechtsButton")->click();
    EXPECT_EQ(option("LogoPosOD"), "1");
    EXPECT_EQ(option("LogoOnRight"), "3");
    // Activating the form again reads LogoPosOD back, so the right button stays checked.
    form->FormActivate();
    EXPECT_TRUE(kind<QToolButton>("LogoRechtsButton")->isChecked());
}

TEST_F(OptionenBa, CheckBoxesWriteTheirOptions)
{
    open("NC-1001");
    struct Case {
        const char* box;
        const char* key;
        bool neuLayout;
    };
    // Signature is the only box whose change does not invalidate the layout.
    constexpr Case cases[] = {{"EigenschaftenCheckbox", "PropertiesOD", true},
                              {"ProduktlisteCheckbox", "ProductListOD", true},
                              {"AsnCheckbox", "WasteKeyNumOD", true},
                              {"UnterschriftCheckbox", "Signature", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Laid out before each case so that layoutDue reflects only this click.
        layoutNeu();
        auto* box = kind<QCheckBox>(c.box);
        const bool vorher = box->isChecked();
        box->click();
        // The written value is the inverse of the state before the click, so the check holds
        // whatever the box starts with.
        EXPECT_EQ(option(c.key), vorher ? "0" : "1");
        EXPECT_EQ(layoutDue(), c.neuLayout);
    }
}

} // namespace
} // namespace desktop
