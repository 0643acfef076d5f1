#pragma once

#include "layout/OutputEngine.h"
#include "layout/ProduktLaderAusCache.h"
#include "layout/tests/LayoutTestSupport.h"
#include "platform/canvas/TraceCanvas.h"
#include "platform/dataset/Value.h"
#include "platform/picture/PictureLibrary.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TStammdatenKundenModule.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace documents::test {

inline const std::filesystem::path kLieferung = testsupport::sampleDeliveryDir();

// Settings in memory that also answer whole sections, in key order.
class EtikettSettings : public layout::test::MapSettings {
public:
    std::vector<std::string> ReadSection(std::string_view section) override
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : ReadSectionValues(section))
            keys.push_back(key);
        return keys;
    }
    core::IniValues ReadSectionValues(std::string_view section) override
    {
        core::IniValues werte;
        const std::string prefix = std::string(section) + "|";
        for (const auto& [key, value] : values) {
            if (key.starts_with(prefix))
                werte.emplace_back(key.substr(prefix.size()), value);
        }
        return werte;
    }
};

// The sample delivery behind a product loader, the program's pictures, a supplier address and
// an engine drawing into a trace canvas at 10 pixels per millimetre.
struct EtikettUmgebung {
    EtikettUmgebung()
    {
        module.TabellenSetzen(kLieferung);
        auto bilder = platform::PictureLibrary::open((testsupport::sourceDir() / "resources/pictures"));
        EXPECT_TRUE(bilder) << bilder.error();
        if (bilder)
            pictures = std::move(*bilder);
        out.SetEinstellungen(&settings);
        out.SetPictureLibrary(pictures.get());
        out.SetPixelsPerMmX(10.0f);
        out.SetPixelsPerMmY(10.0f);
        out.SetCanvas(&canvas);
        productdata::TAnschriftRecord& a = anschrift.AnschriftDaten();
        a.Kurzname = "NORDHALDE";
        a.Name1 = "Nordhalde Chemie GmbH";
        a.Strasse1 = "Haldenweg 12";
        a.PlzStrasse = "60311";
        a.IsoLand = "DE";
        a.Ort1 = "Frankfurt am Main";
        a.Telefon = "+49 69 90009-0";
        a.Email = "info@nordhalde.example";
    }

    std::shared_ptr<const productdata::TKundenDatensatz> laden(const std::string& kennung,
                                                               const std::string& locale)
    {
        auto datensatz = lader.KundenDatensatzLaden(kennung, locale);
        EXPECT_TRUE(datensatz) << kennung << " " << locale << ": " << datensatz.error();
        return datensatz ? *datensatz : nullptr;
    }

    // A record of the sample delivery that the test may change.
    std::shared_ptr<productdata::TKundenDatensatz> kopie(const std::string& kennung,
                                                         const std::string& locale)
    {
        return std::make_shared<productdata::TKundenDatensatz>(*laden(kennung, locale));
    }

    // Lays the document out and prints its first sheet; the drawing calls without fonts.
    std::vector<std::string> drucke(layout::TOutputInstructions& dokument)
    {
        dokument.SetAusgabe(&out);
        const core::Status layout = out.DoCalcLayoutNow();
        EXPECT_TRUE(layout) << layout.error();
        const std::size_t vorher = canvas.lines().size();
        const core::Status blatt = out.SetActiveSheet(1);
        EXPECT_TRUE(blatt) << blatt.error();
        std::vector<std::string> zeilen;
        for (std::size_t i = vorher; i < canvas.lines().size(); ++i) {
            if (!canvas.lines()[i].starts_with("font "))
                zeilen.push_back(canvas.lines()[i]);
        }
        return zeilen;
    }

    EtikettSettings settings;
    platform::TraceCanvas canvas{layout::test::zehnPixelProMm()};
    std::unique_ptr<layout::OutputEngine> engine = layout::makeOutputEngine();
    layout::OutputEngine& out = *engine;
    productdata::TStammdatenKundenModule module;
    productdata::KundenDatensatzCache cache;
    layout::ProduktLaderAusCache lader{cache, module};
    std::unique_ptr<platform::PictureLibrary> pictures;
    productdata::TAnschriftDatensatz anschrift;
};

// Every product of the sample delivery with the locales the delivery holds for it, by id.
inline std::vector<std::pair<std::string, core::StringArray>>
sampleProdukte(productdata::TStammdatenKundenModule& module)
{
    using productdata::TStammdatenKundenModule;
    std::vector<std::pair<std::string, core::StringArray>> produkte;
    const auto offen = module.ZeilenZumSchluessel(TStammdatenKundenModule::Tabelle::Stamm,
                                                  {platform::dataset::Value{std::string("NC-1001")},
                                                   platform::dataset::Value{std::string("de-DE")}});
    EXPECT_TRUE(offen) << offen.error();
    const auto& stamm = module.table(TStammdatenKundenModule::Tabelle::Stamm);
    const std::optional<std::size_t> feld = stamm.findField("Kennung");
    EXPECT_TRUE(feld);
    if (!offen || !feld)
        return produkte;
    std::vector<std::string> kennungen;
    for (const auto& zeile : stamm.rows())
        kennungen.push_back(platform::dataset::toText(zeile.values.at(*feld)));
    std::sort(kennungen.begin(), kennungen.end());
    kennungen.erase(std::unique(kennungen.begin(), kennungen.end()), kennungen.end());
    for (const std::string& kennung : kennungen) {
        auto locales = module.LocalesAuflisten(kennung);
        EXPECT_TRUE(locales) << kennung << ": " << locales.error();
        if (locales && !locales->empty())
            produkte.emplace_back(kennung, std::move(*locales));
    }
    return produkte;
}

using layout::test::anzahl;
using layout::test::enthaelt;

// Leaves a shoulder label only product, supplier and transport labels, which the band of the
// smallest class holds with legible text.
inline void schulterInhaltKuerzen(productdata::TKundenStammdaten& d)
{
    d.GhsHSaetze.clear();
    d.GhsPSaetze.clear();
    d.EtikettGefahrbestimmend.clear();
    d.EtikettText.clear();
    d.SchulteretikettText.clear();
    d.ReachNummer.clear();
}

} // namespace documents::test
