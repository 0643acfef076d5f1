// Value lines ("name = value") under a pending label, on the trace engine.

#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include "layout/IOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace sds {
namespace {

using test::Text;

// A sheet whose body runs the test's lines once.
class WertBlatt : public TSdbOutput {
public:
    using TSdbOutput::TSdbOutput;
    // Returns a default Status without loading any paragraph sequence.
    core::Status ParagraphFolgeLaden() override { return {}; }
    void DatenblattBody(layout::IOutput&, core::TParagraph& Paragraph) override
    {
        // Only paragraph 0 runs the body, and only when one is set; an empty body draws nothing.
        if (Paragraph == 0 && body)
            body(*this);
        // Paragraph is handed back as kKeinParagraph in every case.
        Paragraph = core::kKeinParagraph;
    }
    std::function<void(WertBlatt&)> body;
};

class WertZeile : public test::SdbBlatt {
protected:
    // The drawn texts of the body, with the tab positions of the engine.
    std::vector<Text> drucke(std::function<void(WertBlatt&)> body)
    {
        // The sheet uses the engine's settings, so its texts and tab positions come from the same
        // engine.
        WertBlatt blatt(&u.e.settings);
        blatt.body = std::move(body);
        const auto zeilen = SdbBlatt::drucke(blatt, u.laden("NC-1001", "en-GB"));
        // Tab positions and field height are read after the print, from the output the texts were
        // drawn on.
        tabs = u.e.out.Tabs();
        feldHoehe = u.e.out.FeldHeight();
        return test::gezeichneteTexte(zeilen);
    }
    // The first text equal to the given one. A missing text adds a non-fatal failure and gives
    // null, so a test can check all its lookups with one ASSERT.
    static const Text* finde(const std::vector<Text>& texte, const std::string& text)
    {
        for (const Text& t : texte) {
            if (t.text == text)
                return &t;
        }
        ADD_FAILURE() << "\"" << text << "\" not drawn";
        return nullptr;
    }

    // Zero until drucke has run.
    layout::TabPositionen tabs;
    int feldHoehe = 0;
};

TEST_F(WertZeile, LabelNameAndValueStandInTheirColumnsAndTheLabelIsPrintedOnce)
{
    const auto texte = drucke([](WertBlatt& b) {
        b.Label("Density:");
        b.WertZeileDrucken("rho", "0,79 g/cm3");
        b.WertZeileDrucken("rho(15)", "0,80 g/cm3");
    });
    const Text* label = finde(texte, "Density:");
    // The name is drawn with " =" after it.
    const Text* name = finde(texte, "rho =");
    const Text* wert = finde(texte, "0,79 g/cm3");
    const Text* zweiterName = finde(texte, "rho(15) =");
    const Text* zweiterWert = finde(texte, "0,80 g/cm3");
    ASSERT_TRUE(label && name && wert && zweiterName && zweiterWert);
    EXPECT_EQ(label->x, tabs.tabLinks);
    EXPECT_EQ(name->x, tabs.tab50);
    EXPECT_EQ(wert->x, tabs.tab70);
    EXPECT_EQ(zweiterName->x, tabs.tab50);
    EXPECT_EQ(zweiterWert->x, tabs.tab70);
    // The first value line stands beside the label, the second one below it.
    EXPECT_LT(std::abs(wert->y - label->y), feldHoehe);
    EXPECT_GE(zweiterWert->y, wert->y + feldHoehe);
    int labels = 0;
    for (const Text& t : texte)
        labels += t.text == "Density:" ? 1 : 0;
    // The second value line must not draw the label again.
    EXPECT_EQ(labels, 1);
}

TEST_F(WertZeile, ALabelWiderThanItsColumnPutsTheValueOnTheNextLine)
{
    const std::string lang =
        "Kinematic viscosity of the undiluted product at the reference temperature:";
    const auto texte = drucke([&](WertBlatt& b) {
        b.Label(lang);
        b.WertZeileDrucken("nu", "12 mm2/s");
    });
    const Text* label = finde(texte, lang);
    const Text* wert = finde(texte, "12 mm2/s");
    ASSERT_TRUE(label && wert);
    // Precondition: the label is wider than the room from the left tab to the name column.
    EXPECT_GT(u.e.out.Breite(lang, u.e.out.FontFeld()), tabs.tab50 - tabs.tabLinks);
    // The value stands one line below the label: at least one field height lower, but less than
    // two.
    EXPECT_GE(wert->y, label->y + feldHoehe);
    EXPECT_LT(wert->y, label->y + 2 * feldHoehe);
}

TEST_F(WertZeile, AnEmptyNamePrintsNothingAndKeepsTheLabelPending)
{
    const auto texte = drucke([](WertBlatt& b) {
        b.Label("Density:");
        b.WertZeileDrucken("", "0,79 g/cm3");
        // After a value line with an empty name, the label is still the output's pending title.
        EXPECT_EQ(b.Ausgabe()->Title(), "Density:");
        // The pending label is replaced by an empty one before the body ends; the loop below then
        // checks that neither text was drawn.
        b.Label("");
    });
    for (const Text& t : texte) {
        EXPECT_NE(t.text, "Density:");
        EXPECT_NE(t.text, "0,79 g/cm3");
    }
}

} // namespace
} // namespace sds
