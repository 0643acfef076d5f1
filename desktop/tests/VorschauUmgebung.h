#pragma once

#include "core/Logging.h"
#include "core/TLocaleRes.h"
#include "core/TNoLogging.h"
#include "desktop/preview/DokumentVorschau.h"
#include "desktop/environment/IDateiWahl.h"
#include "desktop/environment/IDruckerWahl.h"
#include "desktop/tests/DesktopFixture.h"
#include "layout/ProduktLaderAusCache.h"
#include "layout/tests/LayoutTestSupport.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TAnschriftenKundenModule.h"
#include "productdata/TStammdatenKundenModule.h"
#include "testsupport/FixedClock.h"
#include "testsupport/TestPaths.h"

#include <QMdiArea>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace desktop::testing {

inline const std::filesystem::path kLieferung = testsupport::sampleDeliveryDir();

// The print dialog answered in the user's place; keeps what it was offered.
class FesteDruckerWahl : public IDruckerWahl {
public:
    std::optional<Druckauswahl> waehlen(const DruckerWahlAnfrage& a) override
    {
        anfragen.push_back(a);
        return antwort;
    }
    std::optional<Druckauswahl> antwort;
    std::vector<DruckerWahlAnfrage> anfragen;
};

// The save dialog answered in the user's place; keeps what it was offered.
class FesteDateiWahl : public IDateiWahl {
public:
    std::optional<Dateiauswahl> speichernUnter(const DateiWahlAnfrage& a) override
    {
        anfragen.push_back(a);
        return antwort;
    }
    std::optional<Dateiauswahl> antwort;
    std::vector<DateiWahlAnfrage> anfragen;
};

// The sample delivery behind a product loader with its company address, fixed settings, a
// German screen catalogue, a recording message dialog, dialogs answered by the test and an MDI
// area holding previews that a 1024-pixel screen at 96 dpi shows.
class VorschauUmgebung {
public:
    VorschauUmgebung()
    {
        auto locale = std::make_shared<core::TLocaleRes>();
        locale->SetLocale("de-DE");
        core::LocaleRes().set(locale);
        auto logging = std::make_shared<core::TNoLogging>();
        logging->SetModalDialogForm(dialog);
        core::Logging().set(logging);
        module.TabellenSetzen(kLieferung);
        anschriften.TabelleSetzen(kLieferung);
        const std::string anschriftFehler = anschrift.LiesAnschrift(anschriften, {});
        EXPECT_TRUE(anschriftFehler.empty()) << anschriftFehler;
        ordner = std::filesystem::temp_directory_path() /
                 ("taviro-vorschau-" + std::to_string(::getpid()));
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
        dienste.settings = &settings;
        dienste.druckerWahl = drucker;
        dienste.dateiWahl = dateien;
        dienste.shell = shell;
        dienste.produktLader = &lader;
        dienste.anschrift = &anschrift;
        dienste.bildschirmBreite = 1024;
        dienste.bildschirmDpi = 96.0;
        dienste.pdfOptionen.datum = testsupport::kFixedDate;
        dienste.pdfOptionen.autor = "Test";
        dienste.statusMeldung = [this](const std::string& meldung) {
            statusMeldungen.push_back(meldung);
        };
        mdi.resize(1000, 800);
    }
    ~VorschauUmgebung()
    {
        vorschau.reset();
        core::Logging().reset();
        core::LocaleRes().reset();
        std::filesystem::remove_all(ordner);
    }

    layout::TOutputInstructionsBlatt::Datensatz laden(const std::string& kennung,
                                                      const std::string& locale)
    {
        auto datensatz = lader.KundenDatensatzLaden(kennung, locale);
        EXPECT_TRUE(datensatz) << datensatz.error();
        return datensatz ? *datensatz : nullptr;
    }

    // Opens the safety data sheet of the product in a preview; nullptr when that failed.
    TAusgabeForm* sdbZeigen(const std::string& kennung, const std::string& locale)
    {
        if (!vorschau)
            vorschau = std::make_unique<DokumentVorschau>(mdi, dienste);
        const core::Status status =
            vorschau->DokumentZeigen("SD", laden(kennung, locale));
        EXPECT_TRUE(status) << status.error();
        return status ? vorschau->letzteVorschau() : nullptr;
    }

    layout::test::MapSettings settings;
    std::shared_ptr<RecordingDialog> dialog = std::make_shared<RecordingDialog>();
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    std::shared_ptr<FesteDruckerWahl> drucker = std::make_shared<FesteDruckerWahl>();
    std::shared_ptr<FesteDateiWahl> dateien = std::make_shared<FesteDateiWahl>();
    productdata::TStammdatenKundenModule module;
    productdata::KundenDatensatzCache cache;
    layout::ProduktLaderAusCache lader{cache, module};
    productdata::TAnschriftenKundenModule anschriften;
    productdata::TAnschriftDatensatz anschrift;
    AusgabeFormDienste dienste;
    QMdiArea mdi;
    std::unique_ptr<DokumentVorschau> vorschau;
    std::filesystem::path ordner;
    std::vector<std::string> statusMeldungen; // the notes shown in the status bar
};

} // namespace desktop::testing
