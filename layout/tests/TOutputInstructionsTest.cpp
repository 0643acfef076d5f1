/*
 * Tests the shared base of printable documents through a minimal subclass: footer options and the
 * default font read from settings, print locales shared per language through a counted cache, the
 * setup an attached output engine receives, and the brightness test for colours. Each test builds
 * documents with and without a settings source, and the locale test ends a scope so that
 * destroying the documents must release what they hold.
 */
#include "layout/TOutputInstructions.h"

#include "layout/tests/LayoutTestSupport.h"

#include "core/AusgabeLocales.h"
#include "core/SettingsSections.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using layout::test::MapSettings;
using layout::test::TraceEngine;

// Supplies only an empty DoFooter so the base can be constructed; every other member used below
// comes from TOutputInstructions.
class Dokument : public layout::TOutputInstructions {
public:
    using TOutputInstructions::TOutputInstructions;
    void DoFooter(layout::IOutput&) override {}
};

TEST(TOutputInstructions, FooterOptionsFollowTheSettings)
{
    MapSettings settings;
    settings.set(core::kTaviroOptions, "FooterL", "ISO");
    settings.set(core::kTaviroOptions, "FooterR", "Stand $tt$.$mm$.$jjjj$ ($jj$)");
    Dokument dokument(&settings);
    // Fixes today to 5 March 2026 so the placeholders of FooterR expand to fixed text: $tt$ gives
    // 05, $mm$ 03, $jjjj$ 2026 and $jj$ 26.
    dokument.SetToday([] { return 2026y / 3 / 5d; });

    // The value ISO yields an empty footer text, not the passed default "links".
    EXPECT_EQ(dokument.LeseFussOption("links", "FooterL"), "");
    EXPECT_EQ(dokument.LeseFussOption("rechts", "FooterR"), "Stand 05.03.2026 (26)");
    EXPECT_EQ(dokument.LeseFussOption("Mitte", "FooterM"), "Mitte") << "an absent key";

    // Without a settings source every option falls back to the default given as first argument.
    Dokument ohneEinstellungen(nullptr);
    EXPECT_EQ(ohneEinstellungen.LeseFussOption("Vorgabe", "FooterL"), "Vorgabe");
}

TEST(TOutputInstructions, DefaultFontComesFromTheSettings)
{
    MapSettings settings;
    // The Font value is split at the comma into the face name and the charset number.
    settings.set(core::kTaviroOptions, "Font", "Times New Roman,238");
    Dokument dokument(&settings);
    EXPECT_EQ(dokument.DefaultFont, "Times New Roman");
    EXPECT_EQ(dokument.DefaultCharset, 238);

    Dokument vorgabe(nullptr);
    EXPECT_EQ(vorgabe.DefaultFont, "Arial");
    EXPECT_EQ(vorgabe.DefaultCharset, 0);
}

TEST(TOutputInstructions, DocumentsInOneLanguageShareOneCatalogue)
{
    // The cache counts per locale how many documents hold its catalogue, so these counts show
    // sharing and release.
    auto& cache = core::AusgabeLocales();
    {
        Dokument erstes(nullptr);
        Dokument zweites(nullptr);
        erstes.SetDruckLand("fr-FR");
        erstes.SetDruckLand("fr-FR");
        EXPECT_EQ(cache.useCount({}, "fr-FR"), 1u) << "the same locale again changes nothing";
        zweites.SetDruckLand("fr-FR");
        EXPECT_EQ(erstes.DruckLocale(), zweites.DruckLocale());
        EXPECT_EQ(cache.useCount({}, "fr-FR"), 2u);

        // Switching one document to another locale drops its hold on the old catalogue, while the
        // other document keeps its own.
        zweites.SetDruckLand("de-DE");
        EXPECT_EQ(cache.useCount({}, "fr-FR"), 1u);
        EXPECT_EQ(erstes.DruckLocale()->GetLocale(), "fr-FR");
    }
    EXPECT_EQ(cache.useCount({}, "fr-FR"), 0u) << "the last document frees the catalogue";
    EXPECT_EQ(cache.useCount({}, "de-DE"), 0u);
}

TEST(TOutputInstructions, AttachingAndInitialisingSetUpTheEngine)
{
    TraceEngine engine;
    Dokument dokument(nullptr);
    // Set before attaching so the check below shows that SetAusgabe resets the fit-on-pages count
    // to 0.
    engine.out.SetFitOnNPages(2);
    dokument.SetOrientierung(layout::TPrinterOrientation::poLandscape);
    dokument.SetDruckLand("en-GB");
    dokument.SetAusgabe(&engine.out);
    EXPECT_EQ(engine.out.FitOnNPages(), 0);

    engine.out.SetTitle("alt");
    // DoInit clears the title left on the engine, applies the document's orientation and copies
    // the engine's font handles into the document.
    dokument.DoInit(engine.out);
    EXPECT_EQ(engine.out.Title(), "");
    EXPECT_EQ(engine.out.Orientierung(), layout::TPrinterOrientation::poLandscape);
    EXPECT_EQ(dokument.LocalInhaltFont, engine.out.FontInhalt());
    EXPECT_EQ(dokument.LocalFeldFont, engine.out.FontFeld());
}

TEST(TOutputInstructions, LightColoursAddUpToMoreThanHalf)
{
    // The channel sums are 384 for 0x808080, 383 for 0x80807F and 255 for 0x0000FF, so the
    // light/dark boundary lies between 383 and 384.
    EXPECT_TRUE(layout::TOutputInstructions::IstHelleFarbe(0x808080));
    EXPECT_FALSE(layout::TOutputInstructions::IstHelleFarbe(0x80807F));
    EXPECT_TRUE(layout::TOutputInstructions::IstHelleFarbe(0xFFFFFF));
    EXPECT_FALSE(layout::TOutputInstructions::IstHelleFarbe(0x0000FF));
}

} // namespace
