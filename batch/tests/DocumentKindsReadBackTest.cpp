// Every kind of document taviro-print writes besides the safety data sheet (labels, operating
// instructions generic and for a place, the safety information sheet, the table documents, every
// list and the points sheet), made through the document catalogue for every sample product in
// German, English and French, from both sample deliveries, written once through the PDF job and
// read back from the record of its print passes: no text over another or under the foot, no word
// broken without a hyphen.

#include "batch/tests/SheetReadBack.h"

#include "batch/DocumentCatalogue.h"
#include "batch/PrintDelivery.h"
#include "core/Debug.h"
#include "core/TBrennickIniFile.h"
#include "core/TLocaleRes.h"
#include "documents/instructions/TBaOutput.h"
#include "layout/TDruckvorgangPdf.h"
#include "platform/dataset/TableFile.h"
#include "platform/picture/PictureLibrary.h"
#include "productdata/TPlaetzeModule.h"
#include "testsupport/FixedClock.h"
#include "testsupport/SamplePictures.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace batch::test::documentkinds {
namespace {

namespace fs = std::filesystem;
using batch::test::brokenWords;
using batch::test::overlappingTexts;
using layout::PrintRecord;

const char* const kDeliveries[] = {"Lieferung-2026-11", "Lieferung-2026-05"};
const char* const kLocales[] = {"de-DE", "en-GB", "fr-FR"};

struct WrittenDocument {
    std::string name;
    PrintRecord record;
};

// The products of the delivery's master table held in a locale, in table order.
std::vector<std::string> productsIn(const fs::path& delivery, const std::string& locale)
{
    std::vector<std::string> ids;
    auto master = platform::dataset::readTable(delivery / "Stamm.cds");
    EXPECT_TRUE(master) << master.error();
    if (!master)
        return ids;
    const auto kennung = master->findField("Kennung");
    const auto isoLocale = master->findField("IsoLocale");
    for (const auto& row : master->rows()) {
        if (platform::dataset::toText(row.values[*isoLocale]) == locale)
            ids.push_back(platform::dataset::toText(row.values[*kennung]));
    }
    return ids;
}

class Writer {
public:
    explicit Writer(fs::path delivery)
        : m_folder("taviro-kinds-readback"),
          m_deliveryFolder(std::move(delivery))
    {
        m_pictures = testsupport::samplePictures();
        auto opened = PrintDelivery::open(m_deliveryFolder, "");
        EXPECT_TRUE(opened) << opened.error();
        if (opened)
            m_delivery = std::move(*opened);
        m_settings = std::make_unique<core::TBrennickIniFile>(m_deliveryFolder / "Taviro.ini");
        // Ten of each product: every row of the points sheet is filled.
        m_pointsFile = m_folder.path() / "points.txt";
        std::ofstream points(m_pointsFile);
        for (const std::string& id : productsIn(m_deliveryFolder, "de-DE"))
            points << id << "\t10\n";
    }

    DocumentRequest request(const std::string& kennung, const std::string& locale) const
    {
        DocumentRequest r{
            m_settings.get(), &m_delivery->loader(), &m_delivery->address(), kennung, {locale}};
        r.deliveryFolder = m_deliveryFolder;
        r.module = &m_delivery->module();
        r.pointsFile = m_pointsFile;
        return r;
    }

    // `refusable`: the job may refuse the document with its reason, as a label refuses content
    // that does not fit at the smallest text size its package allows, or a label for the general
    // public without a nominal quantity; such a document is not counted.
    void write(std::vector<WrittenDocument>& written, std::string name,
               layout::TOutputInstructions& document, bool refusable = false)
    {
        layout::PdfJobOptions options;
        options.datum = testsupport::kFixedDate;
        layout::TDruckvorgangPdf job(m_settings.get(), options);
        if (m_pictures)
            job.Ausgabe().SetPictureLibrary(m_pictures.get());
        WrittenDocument& w = written.emplace_back();
        w.name = std::move(name);
        job.Ausgabe().SetPrintRecord(&w.record);
        const auto result =
            job.InstruktionDrucken(document, m_folder.path() / "document.pdf", 1, 1, 0);
        job.Ausgabe().SetPrintRecord(nullptr);
        if (!result && refusable) {
            std::cout << "refused: " << w.name << ": " << result.error() << '\n';
            written.pop_back();
            return;
        }
        EXPECT_TRUE(result) << w.name << ": " << result.error();
    }

private:
    testsupport::TempFolder m_folder;
    fs::path m_deliveryFolder;
    std::unique_ptr<platform::PictureLibrary> m_pictures;
    std::unique_ptr<PrintDelivery> m_delivery;
    std::unique_ptr<core::TBrennickIniFile> m_settings;
    fs::path m_pointsFile;
};

// The documents of one delivery. The register list and the instructions per place need the
// local tables, which only the newer sample delivery carries beside it.
void writeDelivery(const char* delivery, std::vector<WrittenDocument>& written)
{
    const fs::path folder = testsupport::sampleCustomerDir() / delivery;
    const std::string kurz = std::string(delivery).substr(std::string(delivery).find('-') + 1);
    const bool localTables = fs::exists(folder / productdata::kPlaceFile);
    Writer writer(folder);
    for (const char* locale : kLocales) {
        for (const DocumentKind& kind : documentKinds()) {
            if (kind.code == "SD" || kind.code == "layouttest" ||
                (kind.code == "FL" && !localTables))
                continue;
            if (kind.subject == DocumentSubject::Delivery) {
                const std::string name = std::string(kind.code) + " " + kurz + " " + locale;
                auto document = makeDocument(kind, writer.request({}, locale));
                EXPECT_TRUE(document) << name << ": " << document.error();
                if (document)
                    writer.write(written, name, **document);
                continue;
            }
            for (const std::string& id : productsIn(folder, locale)) {
                auto document = makeDocument(kind, writer.request(id, locale));
                // A table document of a product the detergents regulation does not cover is
                // refused with its reason.
                if (!document)
                    continue;
                writer.write(written, std::string(kind.code) + " " + kurz + " " + id + " " + locale,
                             **document, kind.code == "SE" || kind.code == "ET");
            }
        }
        if (!localTables)
            continue;
        // The operating instructions of each place, with the place's texts and signs.
        productdata::TPlaetzeModule places;
        places.TabellenSetzen(folder / "");
        auto orte = places.PlatzlisteFuellen();
        EXPECT_TRUE(orte) << orte.error();
        for (const std::string& id : productsIn(folder, locale)) {
            auto record = makeDocument(*findDocumentKind("BA"), writer.request(id, locale));
            if (!record)
                continue;
            auto* ba = dynamic_cast<documents::TBaOutput*>(record->get());
            EXPECT_NE(ba, nullptr);
            if (ba == nullptr)
                continue;
            auto module = std::make_unique<productdata::TPlaetzeModule>();
            module->TabellenSetzen(folder / "");
            ba->SetPlaetzeModule(std::move(module));
            for (const std::string& ort : orte ? *orte : std::vector<std::string>()) {
                EXPECT_TRUE(ba->SetGeltungsbereich(ort));
                writer.write(written, "BA " + kurz + " " + id + " " + locale + " " + ort, *ba);
            }
        }
    }
}

std::vector<WrittenDocument> writeAll()
{
    core::setDebugSink([](std::string_view) {});
    auto screen = std::make_shared<core::TLocaleRes>();
    screen->SetLocale("de-DE");
    core::LocaleRes().set(screen);
    std::vector<WrittenDocument> written;
    for (const char* delivery : kDeliveries)
        writeDelivery(delivery, written);
    core::LocaleRes().reset();
    core::setDebugSink({});
    return written;
}

const std::vector<WrittenDocument>& documents()
{
    static const std::vector<WrittenDocument> written = writeAll();
    return written;
}

void expectNoFaults(const std::function<std::vector<std::string>(const PrintRecord&)>& check)
{
    ASSERT_FALSE(documents().empty());
    std::set<std::string> kinds;
    for (const WrittenDocument& document : documents()) {
        kinds.insert(document.name.substr(0, document.name.find(' ')));
        EXPECT_FALSE(document.record.texts.empty()) << document.name;
        for (const std::string& fault : check(document.record))
            ADD_FAILURE() << document.name << ", " << fault;
    }
    // Each kind of the catalogue but the sheets checked elsewhere was written at least once.
    for (const DocumentKind& kind : documentKinds()) {
        if (kind.code != "SD" && kind.code != "layouttest") {
            EXPECT_TRUE(kinds.contains(std::string(kind.code))) << kind.code;
        }
    }
}

TEST(DocumentKindsReadBack, NoWordIsBrokenWithoutAHyphen)
{
    expectNoFaults(brokenWords);
}

TEST(DocumentKindsReadBack, NoTextOverlapsTheFootOrAnotherText)
{
    // Half a millimetre at the PDF job's 600 dots per inch.
    const int halfMillimetre = static_cast<int>(std::lround(600 / 25.4 / 2));
    expectNoFaults([&](const PrintRecord& r) { return overlappingTexts(r, halfMillimetre); });
}

// The register lists, in every language they are written in, print under the headings of
// their two hazard columns each stocked product's pictogram and hazard statement codes, and
// nothing else stands in those columns below their headings.
TEST(DocumentKindsReadBack, RegisterListsPrintTheCodesTheirHazardHeadingsAnnounce)
{
    constexpr int kPictogramsHeading = 825; // "GHS pictograms"
    constexpr int kStatementsHeading = 565; // "Hazard statements"
    constexpr int kWgkHeading = 1308;       // "WGK"
    const std::regex pictogramLine("GHS0[1-9]( GHS0[1-9])*");
    const std::regex statementLine("(EU)?H[0-9]{3}[A-Za-z]*(\\+(EU)?H[0-9]{3}[A-Za-z]*)*"
                                   "(, (EU)?H[0-9]{3}[A-Za-z]*(\\+(EU)?H[0-9]{3}[A-Za-z]*)*)*,?");
    int registers = 0;
    for (const WrittenDocument& document : documents()) {
        if (!document.name.starts_with("FL "))
            continue;
        ++registers;
        SCOPED_TRACE(document.name);
        core::TLocaleRes catalogue;
        catalogue.SetLocale(document.name.substr(document.name.rfind(' ') + 1));
        // Each page's headings of the hazard columns and of the column after them.
        std::map<int, std::array<const layout::RecordedText*, 3>> headings;
        const int phrases[] = {kPictogramsHeading, kStatementsHeading, kWgkHeading};
        for (const layout::RecordedText& text : document.record.texts) {
            for (std::size_t i = 0; i < std::size(phrases); ++i) {
                if (text.text == catalogue.LoadString(phrases[i]))
                    headings[text.page][i] = &text;
            }
        }
        ASSERT_FALSE(headings.empty());
        for (const auto& [page, heading] : headings) {
            for (const layout::RecordedText* h : heading)
                ASSERT_NE(h, nullptr) << "page " << page;
        }
        int pictogramLines = 0;
        int statementLines = 0;
        for (const layout::RecordedText& text : document.record.texts) {
            const auto found = headings.find(text.page);
            if (found == headings.end() || text.role == layout::TextRole::footer)
                continue;
            const auto& [pictograms, statements, wgk] = found->second;
            if (text.box.top <= pictograms->box.bottom)
                continue;
            if (text.box.left >= pictograms->box.left && text.box.left < statements->box.left) {
                ++pictogramLines;
                EXPECT_TRUE(std::regex_match(text.text, pictogramLine)) << text.text;
            } else if (text.box.left >= statements->box.left && text.box.left < wgk->box.left) {
                ++statementLines;
                EXPECT_TRUE(std::regex_match(text.text, statementLine)) << text.text;
            }
        }
        EXPECT_GT(pictogramLines, 0);
        EXPECT_GT(statementLines, 0);
        std::set<std::string> blocks;
        for (const layout::RecordedBlock& block : document.record.blocks)
            blocks.insert(block.text);
        // Acetone, sulphuric acid and the alkyd topcoat, as their markings give them.
        for (const char* codes : {"GHS02 GHS07", "H225, H319, H336, EUH066", "GHS05", "H290, H314",
                                  "GHS02 GHS07 GHS08", "H226, H315, H319, H373"})
            EXPECT_TRUE(blocks.contains(codes)) << codes;
    }
    EXPECT_EQ(registers, 3);
}

} // namespace
} // namespace batch::test::documentkinds
