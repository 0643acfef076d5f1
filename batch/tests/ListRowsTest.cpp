// The export lines of every list, collected without drawing, are the lines a layout on real
// pages collects: every list kind of both sample deliveries, in German, English and French.
#include "layout/ListRows.h"
#include "batch/DocumentCatalogue.h"
#include "batch/PrintDelivery.h"
#include "core/Debug.h"
#include "core/TBrennickIniFile.h"
#include "core/TLocaleRes.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/TOutput.h"
#include "layout/TOutputInstructionsListe.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/dataset/TableFile.h"
#include "productdata/TPlaetzeModule.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace batch::test {
namespace {

namespace fs = std::filesystem;

class ListRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::setDebugSink([](std::string_view) {});
        auto screen = std::make_shared<core::TLocaleRes>();
        screen->SetLocale("de-DE");
        core::LocaleRes().set(screen);
    }
    void TearDown() override
    {
        core::LocaleRes().reset();
        core::setDebugSink({});
    }

    // The export lines of the list as a layout at the PDF's resolution collects them, on a
    // canvas that measures through the fonts as every page does.
    static std::vector<std::string> laidOutRows(layout::TOutputInstructionsListe& list,
                                                core::IniSettings* settings)
    {
        layout::TOutput engine;
        engine.SetEinstellungen(settings);
        list.SetAusgabe(&engine);
        engine.SetOrientierung(list.Orientierung());
        platform::DeviceCaps caps;
        caps.dpiX = caps.dpiY = layout::kPdfLayoutDpi;
        platform::RecordingCanvas measuring(caps);
        engine.SetCanvas(&measuring);
        const core::Status laidOut = engine.DoCalcLayoutNow();
        engine.SetCanvas(nullptr);
        list.SetAusgabe(nullptr);
        EXPECT_TRUE(laidOut) << laidOut.error();
        return list.CsvDaten;
    }

    static std::vector<std::string> collectedRows(layout::TOutputInstructionsListe& list,
                                                  core::IniSettings* settings)
    {
        layout::TOutput engine;
        engine.SetEinstellungen(settings);
        list.SetAusgabe(&engine);
        engine.SetOrientierung(list.Orientierung());
        const core::Status collected = layout::collectListRows(list);
        EXPECT_TRUE(collected) << collected.error();
        EXPECT_EQ(engine.Layout(), layout::TLayout::lyNotTested);
        list.SetAusgabe(nullptr);
        return list.CsvDaten;
    }
};

TEST_F(ListRows, CollectedWithoutDrawingAreTheLinesOfALaidOutList)
{
    int lists = 0;
    int withLines = 0;
    for (const char* name : {"Lieferung-2026-11", "Lieferung-2026-05"}) {
        const fs::path folder = testsupport::sampleCustomerDir() / name;
        auto delivery = PrintDelivery::open(folder, "");
        ASSERT_TRUE(delivery) << delivery.error();
        core::TBrennickIniFile settings(folder / "Taviro.ini");
        // Ten of each product: every row of the points sheet is filled.
        const testsupport::TempFolder temp("taviro-list-rows");
        const fs::path points = temp.path() / "points.txt";
        {
            std::ofstream out(points);
            auto master = platform::dataset::readTable(folder / "Stamm.cds");
            ASSERT_TRUE(master) << master.error();
            const auto kennung = master->findField("Kennung");
            for (const auto& row : master->rows())
                out << platform::dataset::toText(row.values[*kennung]) << "\t10\n";
        }
        const bool localTables = fs::exists(folder / productdata::kPlaceFile);
        for (const DocumentKind& kind : documentKinds()) {
            if (kind.subject != DocumentSubject::Delivery || (kind.code == "FL" && !localTables))
                continue;
            for (const char* locale : {"de-DE", "en-GB", "fr-FR"}) {
                SCOPED_TRACE(std::string(name) + " " + std::string(kind.code) + " " + locale);
                DocumentRequest request{
                    &settings, &(*delivery)->loader(), &(*delivery)->address(), {}, {locale}};
                request.deliveryFolder = folder;
                request.module = &(*delivery)->module();
                request.pointsFile = points;
                auto drawn = makeDocument(kind, request);
                auto collected = makeDocument(kind, request);
                ASSERT_TRUE(drawn && collected) << (drawn ? collected.error() : drawn.error());
                auto* drawnList = dynamic_cast<layout::TOutputInstructionsListe*>(drawn->get());
                auto* collectedList =
                    dynamic_cast<layout::TOutputInstructionsListe*>(collected->get());
                if (drawnList == nullptr)
                    continue;
                ASSERT_NE(collectedList, nullptr);
                ++lists;
                const std::vector<std::string> expected = laidOutRows(*drawnList, &settings);
                // A header line and at least one entry.
                if (expected.size() > 1)
                    ++withLines;
                EXPECT_EQ(collectedRows(*collectedList, &settings), expected);
                // Collected once more on the same list: the lines are not doubled.
                EXPECT_EQ(collectedRows(*collectedList, &settings), expected);
            }
        }
    }
    // Six lists and the points sheet of the newer delivery, five lists and the points sheet of
    // the older one (it has no local tables for the register), in three languages.
    EXPECT_EQ(lists, 39);
    // Most lists hold entries; a list with no export (the points sheet) collects nothing either
    // way.
    EXPECT_GT(withLines, lists / 2);
}

} // namespace
} // namespace batch::test
