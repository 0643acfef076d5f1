// What the label preview says about the label it lays out: every note the document catalogue
// gives with the label's layout, in the warning band in the screen language and in the log, once
// per layout; and the layout after a package size is typed is the one the same settings give.

#include "desktop/preview/DocumentPreview.h"
#include "desktop/options/TOptionenEtikettForm.h"

#include "batch/LabelNotes.h"
#include "core/SettingsSections.h"
#include "desktop/common/DesktopLogging.h"
#include "desktop/common/LabelNoteText.h"
#include "desktop/tests/ChildWidget.h"
#include "desktop/tests/PreviewEnvironment.h"
#include "documents/labels/TOutputInstructionsEtikett.h"
#include "layout/TOutput.h"
#include "platform/text/MarkupEscape.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

using documents::LabelNote;
using ::testing::HasSubstr;
using testing::PreviewEnvironment;

using Kind = LabelNote::Kind;

// How often `part` stands in `text`.
int count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A label opened in a preview of the environment's settings, the desktop's log recording.
struct NotedLabel {
    NotedLabel(PreviewEnvironment& u, const std::string& kennung, const std::string& locale)
    {
        logging->SetModalDialogForm(u.dialog);
        core::Logging().set(logging);
        if (!u.preview)
            u.preview = std::make_unique<DocumentPreview>(u.mdi, u.services);
        const core::Status status = u.preview->ShowDocument("ET", u.laden(kennung, locale));
        EXPECT_TRUE(status) << status.error();
        form = status ? u.preview->lastPreview() : nullptr;
    }
    std::string band() const { return kind<QLabel>(*form, "WarnungLabel")->text().toStdString(); }
    std::string log() const { return logging->GetHtmlMessages(0, 0); }

    std::shared_ptr<DesktopLogging> logging = std::make_shared<DesktopLogging>();
    TAusgabeForm* form = nullptr;
};

// Labels whose layout the run notes: without a package size (which class it assumed, and under
// the CLP family that its pictograms are of that class too), with the text below the size aimed
// at for its class (and the nearest format that holds it at that size, or where none does the
// format of the largest text), on another format than the one kept. Each note stands once in
// the band, in the screen language, and once in the log, in the words of taviro-print; a second
// layout adds none.
TEST(LabelPreviewNotes, EveryNoteOfTheLabelsLayoutStandsInTheBandAndTheLogOncePerLayout)
{
    struct Case {
        const char* kennung;
        const char* locale;
        const char* screen;
        const char* size;   // kept for the product; empty: none
        const char* format; // kept label-sheet format; empty: the default
        std::vector<Kind> kinds;
        std::vector<std::string> words; // of the band
    };
    const Case kCases[] = {
        {"NC-3001", "de-DE", "de-DE", "", "", {Kind::SizeNotGiven},
         {"Keine Gebindegröße angegeben", "Gebinde bis 50 l",
          "(x-Höhe der Schrift 1,8 mm, Piktogramme dieser Klasse)"}},
        {"NC-1006", "en-US", "de-DE", "", "", {Kind::SizeNotGiven, Kind::TextBelowClass},
         {"Gebinde bis 50 l", "x-Höhe von 1,3 mm, weniger als die 1,8 mm",
          "in dieser Größe aufnimmt: 0 (A4"}},
        {"NC-1006", "en-US", "en-GB", "", "", {Kind::SizeNotGiven, Kind::TextBelowClass},
         // Outside the CLP family the class sizes the text only.
         {"No package size is given", "packages up to 50 l", "(text x-height 1.8 mm)",
          "x-height of 1.3 mm, below the 1.8 mm",
          "holds it at that size: 0 (A4"}},
        {"NC-1001", "en-CA", "de-DE", "1 l", "", {Kind::TextBelowClass},
         {"weniger als die 1,4 mm"}},
        {"NC-3001", "en-US", "de-DE", "", "1",
         {Kind::SheetFormatGaveWay, Kind::SizeNotGiven, Kind::TextBelowClass},
         {"passt nicht auf das Blattformat 1 (",
          "in dieser Größe aufnimmt: keines; die größte Schrift ergibt 0 (A4"}},
        {"NC-1001", "es-MX", "en-GB", "20 l", "",
         {Kind::TextBelowClass},
         {"below the 1.8 mm the program aims at for this package size (after the package "
          "classes of the EU's CLP)",
          "holds it at that size: none; 0 (A4 = Avery 3478, EC9186, Herma 4631, 1 "
          "(210x297 mm)) gives the largest text, 1.7 mm"}},
        {"NC-1002", "de-DE", "de-DE", "5 l", "", {}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.kennung) + " " + c.locale + " on " + c.screen);
        PreviewEnvironment u;
        core::LocaleRes()->SetLocale(c.screen);
        if (*c.size != '\0')
            u.settings.set(core::kTaviroLabelPackageSize, c.kennung, c.size);
        if (*c.format != '\0')
            u.settings.set(core::kTaviroOptions, "LabelPerPage", c.format);
        NotedLabel f(u, c.kennung, c.locale);
        ASSERT_NE(f.form, nullptr);
        std::vector<Kind> kinds;
        for (const LabelNote& note : f.form->LabelNotes())
            kinds.push_back(note.kind);
        EXPECT_EQ(kinds, c.kinds);
        for (int layout = 1; layout <= 2; ++layout) {
            SCOPED_TRACE(layout);
            const std::string band = f.band();
            for (const LabelNote& note : f.form->LabelNotes()) {
                EXPECT_EQ(count(band, labelNoteText(note)), 1) << band;
                EXPECT_EQ(count(f.log(), platform::escapeMarkup(batch::describe(note))), 1)
                    << f.log();
            }
            for (const std::string& words : c.words)
                EXPECT_THAT(band, HasSubstr(words));
            EXPECT_EQ(kind<QLabel>(*f.form, "WarnungLabel")->isVisibleTo(f.form), !band.empty());
            f.form->NachOptionenZeichnen();
        }
        EXPECT_TRUE(u.dialog->messages.empty());
    }
}

// What the preview shows of a label: its sheet format, volume class, fonts and pictograms, and
// the sheet drawn.
struct Layout {
    int format = 0;
    double volumeClass = 0.0;
    int labelsAtMost = 0;
    int bodyPoints = 0;
    int pictogramPixels = 0;
    QImage sheet;
    bool operator==(const Layout&) const = default;
};

Layout layoutOf(const TAusgabeForm& form)
{
    layout::TOutput& out = form.Ausgabe();
    const auto* label = dynamic_cast<documents::TOutputInstructionsEtikett*>(form.Instructions());
    return {out.DruckformatIndex(),
            label != nullptr ? label->GebindevolumenMax() : -1.0,
            form.Instructions()->MaxSeitenProBlatt,
            out.Fonts().GetFont(out.FontInhalt()).Size,
            out.GrafikgroessePixelX(),
            form.Bild()};
}

std::ostream& operator<<(std::ostream& os, const Layout& l)
{
    return os << "format " << l.format << ", class " << l.volumeClass << " l, at most "
              << l.labelsAtMost << " labels, body " << l.bodyPoints << " pt, pictograms "
              << l.pictogramPixels << " px";
}

// The general public's product on fresh settings: the preview opens with its options asking for
// the package size; once it is typed and the field left, the preview shows the label these
// settings give from then on, as a preview opened afresh on them (and taviro-print) lays it
// out: the class of the size with its pictograms and fonts, not those assumed before.
TEST(LabelPreviewNotes, TheLabelLaidOutAfterThePackageSizeIsTypedIsTheOneTheSettingsGive)
{
    struct Case {
        const char* kennung;
        const char* locale;
        const char* size;
    };
    const Case kCases[] = {{"NC-4001", "de-DE", "500 ml"}, {"NC-3001", "de-DE", "200 l"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.kennung) + " " + c.size);
        PreviewEnvironment u;
        NotedLabel typed(u, c.kennung, c.locale);
        ASSERT_NE(typed.form, nullptr);
        ASSERT_TRUE(typed.form->OptionsfensterAnzeigen());
        auto* dialog = dynamic_cast<TOptionenEtikettForm*>(typed.form->OptionsWindow());
        ASSERT_NE(dialog, nullptr);
        auto* edit = kind<QLineEdit>(*dialog, "EtikettGebindegroesseEdit");
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(c.size));
        emit edit->editingFinished();
        ASSERT_EQ(typed.form->Ausgabe().Layout(), layout::TLayout::lyTested);
        // The options no longer say that a size is missing.
        const auto* grund = dialog->findChild<QLabel*>("reasonLabel");
        EXPECT_TRUE(grund == nullptr || !grund->isVisibleTo(dialog));
        EXPECT_EQ(u.settings.ReadString(core::kTaviroLabelPackageSize, c.kennung, ""), c.size);

        NotedLabel fresh(u, c.kennung, c.locale);
        ASSERT_NE(fresh.form, nullptr);
        ASSERT_NE(fresh.form, typed.form);
        const Layout after = layoutOf(*typed.form);
        const Layout afresh = layoutOf(*fresh.form);
        EXPECT_EQ(after, afresh) << "typed: " << after << "\nafresh: " << afresh;
        EXPECT_EQ(typed.form->LabelNotes(), fresh.form->LabelNotes());
        EXPECT_EQ(typed.band(), fresh.band());
        EXPECT_TRUE(u.dialog->messages.empty());
    }
}

} // namespace
} // namespace desktop
