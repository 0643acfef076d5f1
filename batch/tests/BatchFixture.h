#pragma once

#include "batch/PrintDelivery.h"
#include "batch/TProduktDruckInfo.h"
#include "batch/WorkerPictures.h"
#include "core/Logging.h"
#include "core/TLocaleRes.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/tests/LayoutTestSupport.h"
#include "testsupport/FixedClock.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace batch::test {

inline const std::filesystem::path kNovember = testsupport::sampleDeliveryDir();
inline const std::filesystem::path kOhneStammsatz =
    testsupport::brokenCustomerDir() / "ohne-stammsatz";

// A delivery opened as a run opens it, the screen language German, settings in memory.
class BatchFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto screen = std::make_shared<core::TLocaleRes>();
        screen->SetLocale("de-DE");
        core::LocaleRes().set(screen);
    }
    void TearDown() override { core::LocaleRes().reset(); }

    PrintDelivery& oeffnen(const std::filesystem::path& ordner)
    {
        auto geoeffnet = PrintDelivery::open(ordner, "");
        EXPECT_TRUE(geoeffnet) << geoeffnet.error();
        m_lieferung = std::move(*geoeffnet);
        return *m_lieferung;
    }

    // The products of the open delivery with these display texts, in the order given.
    std::vector<TProduktDruckInfo> produkte(const std::vector<std::string>& anzeigen)
    {
        auto alle = ProdukteLesen(m_lieferung->module());
        EXPECT_TRUE(alle) << alle.error();
        std::vector<TProduktDruckInfo> gewaehlt;
        for (const std::string& anzeige : anzeigen) {
            const auto it = std::find_if(alle->begin(), alle->end(),
                                         [&](const auto& p) { return p.Anzeige() == anzeige; });
            EXPECT_NE(it, alle->end()) << anzeige;
            if (it != alle->end())
                gewaehlt.push_back(*it);
        }
        return gewaehlt;
    }

    static layout::PdfJobOptions festeOptionen()
    {
        layout::PdfJobOptions optionen;
        optionen.datum = testsupport::kFixedDate;
        optionen.autor = "Test";
        return optionen;
    }

    static std::set<std::string> dateinamen(const std::filesystem::path& ordner)
    {
        std::set<std::string> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
            namen.insert(eintrag.path().filename().string());
        return namen;
    }

    layout::test::MapSettings settings;
    testsupport::TempFolder temp{"batch"};
    // The program's pictures, a library for each worker of a run: first() for the run's own
    // output, another() for each further one.
    WorkerPictures bilder{testsupport::resourceDir() / "pictures"};
    std::unique_ptr<PrintDelivery> m_lieferung;
};

} // namespace batch::test
