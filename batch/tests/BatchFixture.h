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

    PrintDelivery& open(const std::filesystem::path& folder)
    {
        auto opened = PrintDelivery::open(folder, "");
        EXPECT_TRUE(opened) << opened.error();
        m_delivery = std::move(*opened);
        return *m_delivery;
    }

    // The products of the open delivery with these display texts, in the order given.
    std::vector<TProduktDruckInfo> products(const std::vector<std::string>& anzeigen)
    {
        auto alle = ReadProducts(m_delivery->module());
        EXPECT_TRUE(alle) << alle.error();
        std::vector<TProduktDruckInfo> selected;
        for (const std::string& display : anzeigen) {
            const auto it = std::find_if(alle->begin(), alle->end(),
                                         [&](const auto& p) { return p.Anzeige() == display; });
            EXPECT_NE(it, alle->end()) << display;
            if (it != alle->end())
                selected.push_back(*it);
        }
        return selected;
    }

    static layout::PdfJobOptions festeOptionen()
    {
        layout::PdfJobOptions optionen;
        optionen.datum = testsupport::kFixedDate;
        optionen.autor = "Test";
        return optionen;
    }

    static std::set<std::string> fileNames(const std::filesystem::path& folder)
    {
        std::set<std::string> namen;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            namen.insert(entry.path().filename().string());
        return namen;
    }

    layout::test::MapSettings settings;
    testsupport::TempFolder temp{"batch"};
    // The program's pictures, a library for each worker of a run: first() for the run's own
    // output, another() for each further one.
    WorkerPictures pictures{testsupport::resourceDir() / "pictures"};
    std::unique_ptr<PrintDelivery> m_delivery;
};

} // namespace batch::test
