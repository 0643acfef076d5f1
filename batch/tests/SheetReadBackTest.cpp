// Every safety data sheet of the sample deliveries, in every language and format their records
// hold and as sheets of several languages, and every product's safety information sheet, written
// once as the program writes them and read back from the record of their print passes: what a
// signer would reject on any of them fails here, naming the sheet, the page and the text.

#include "batch/tests/SheetReadBack.h"

#include "batch/InstructionDocuments.h"
#include "batch/PrintDelivery.h"
#include "batch/SdbDocument.h"
#include "core/Debug.h"
#include "core/TBrennickIniFile.h"
#include "layout/TDruckvorgangPdf.h"
#include "platform/dataset/TableFile.h"
#include "platform/picture/PictureLibrary.h"
#include "testsupport/FixedClock.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace batch::test {
namespace {

namespace fs = std::filesystem;
using layout::PrintRecord;
using layout::RecordedBlock;
using layout::RecordedPage;
using layout::RecordedText;
using layout::TextRole;

enum class SheetKind { safetyData, safetyInformation };

struct SheetRequest {
    std::string delivery; // folder below the customer
    std::string kennung;
    core::StringArray locales;
    SheetKind kind = SheetKind::safetyData;
};

// Sheets of more than one language, as suppliers send them to countries of several languages.
const SheetRequest kLanguageSets[] = {
    {"Lieferung-2026-11", "NC-1001", {"de-DE", "en-GB", "fr-FR"}},
    {"Lieferung-2026-11", "NC-1006", {"fr-FR", "en-GB", "de-DE"}},
    {"Lieferung-2026-11", "NC-3001", {"en-GB", "de-DE", "fr-FR"}},
    {"Lieferung-2026-11", "NC-1001", {"en-CA", "fr-CA"}},
    {"Lieferung-2026-05", "NC-2001", {"de-DE", "en-GB"}},
};

struct WrittenSheet {
    std::string name;
    PrintRecord record;
};

std::string nameOf(const SheetRequest& r)
{
    std::string name = r.delivery.substr(r.delivery.find('-') + 1) + " " + r.kennung;
    for (const std::string& locale : r.locales)
        name += " " + locale;
    if (r.kind == SheetKind::safetyInformation)
        name += " safety information";
    return name;
}

// Every product and locale of the delivery's master table, in its order, as documents of `kind`.
std::vector<SheetRequest> sheetsOf(const std::string& delivery,
                                   SheetKind kind = SheetKind::safetyData)
{
    std::vector<SheetRequest> sheets;
    auto master =
        platform::dataset::readTable(testsupport::sampleCustomerDir() / delivery / "Stamm.cds");
    EXPECT_TRUE(master) << master.error();
    if (!master)
        return sheets;
    const auto kennung = master->findField("Kennung");
    const auto locale = master->findField("IsoLocale");
    EXPECT_TRUE(kennung && locale);
    if (!kennung || !locale)
        return sheets;
    for (const auto& row : master->rows()) {
        sheets.push_back({delivery,
                          platform::dataset::toText(row.values[*kennung]),
                          {platform::dataset::toText(row.values[*locale])},
                          kind});
    }
    return sheets;
}

// Writes each sheet through the PDF job, as taviro-print does, with the engine's print record
// on.
std::vector<WrittenSheet> writeAll()
{
    std::vector<SheetRequest> requests = sheetsOf("Lieferung-2026-11");
    for (SheetRequest& r : sheetsOf("Lieferung-2026-05"))
        requests.push_back(std::move(r));
    requests.insert(requests.end(), std::begin(kLanguageSets), std::end(kLanguageSets));
    for (const char* delivery : {"Lieferung-2026-11", "Lieferung-2026-05"}) {
        for (SheetRequest& r : sheetsOf(delivery, SheetKind::safetyInformation))
            requests.push_back(std::move(r));
    }

    auto pictures = platform::PictureLibrary::open((testsupport::sourceDir() / "resources/pictures"));
    EXPECT_TRUE(pictures) << pictures.error();
    core::setDebugSink([](std::string_view) {});
    testsupport::TempFolder folder("taviro-readback");
    std::vector<WrittenSheet> written;
    std::string openDelivery;
    std::unique_ptr<PrintDelivery> delivery;
    std::unique_ptr<core::TBrennickIniFile> settings;
    for (const SheetRequest& r : requests) {
        SCOPED_TRACE(nameOf(r));
        if (r.delivery != openDelivery) {
            auto opened = PrintDelivery::open(testsupport::sampleCustomerDir() / r.delivery, "");
            EXPECT_TRUE(opened) << opened.error();
            if (!opened)
                continue;
            delivery = std::move(*opened);
            settings = std::make_unique<core::TBrennickIniFile>(testsupport::sampleCustomerDir() /
                                                                r.delivery / "Taviro.ini");
            openDelivery = r.delivery;
        }
        const DocumentRequest request{settings.get(), &delivery->loader(), &delivery->address(),
                                      r.kennung, r.locales};
        auto sheet =
            r.kind == SheetKind::safetyData ? makeSdbDocument(request) : makeSiDocument(request);
        EXPECT_TRUE(sheet) << sheet.error();
        if (!sheet)
            continue;
        layout::PdfJobOptions options;
        options.datum = testsupport::kFixedDate;
        layout::TDruckvorgangPdf job(settings.get(), options);
        if (pictures)
            job.Ausgabe().SetPictureLibrary(pictures->get());
        WrittenSheet& w = written.emplace_back();
        w.name = nameOf(r);
        job.Ausgabe().SetPrintRecord(&w.record);
        const auto result = job.InstruktionDrucken(**sheet, folder.path() / "sheet.pdf", 1, 1, 0);
        job.Ausgabe().SetPrintRecord(nullptr);
        EXPECT_TRUE(result) << result.error();
    }
    core::setDebugSink({});
    return written;
}

// The sheets, written once for all the checks.
const std::vector<WrittenSheet>& sheets()
{
    static const std::vector<WrittenSheet> written = writeAll();
    return written;
}

using Check = std::function<std::vector<std::string>(const PrintRecord&)>;

void expectNoFaults(const Check& check)
{
    ASSERT_FALSE(sheets().empty());
    for (const WrittenSheet& sheet : sheets()) {
        ASSERT_FALSE(sheet.record.texts.empty()) << sheet.name;
        for (const std::string& fault : check(sheet.record))
            ADD_FAILURE() << sheet.name << ", " << fault;
    }
}

// Half a millimetre at the PDF job's 600 dots per inch: side by side on one line, texts closer
// than this run into each other.
int halfMillimetre()
{
    return static_cast<int>(std::lround(600 / 25.4 / 2));
}

TEST(SheetReadBack, NoWordIsBrokenWithoutAHyphen)
{
    expectNoFaults(brokenWords);
}

TEST(SheetReadBack, NoTextOverlapsTheFootOrAnotherText)
{
    expectNoFaults([](const PrintRecord& r) { return overlappingTexts(r, halfMillimetre()); });
}

TEST(SheetReadBack, NoHeadingStandsWithoutText)
{
    expectNoFaults(emptySubsections);
}

TEST(SheetReadBack, NoStatementIsPrintedTwiceUnderOneHeading)
{
    expectNoFaults(repeatedStatements);
}

TEST(SheetReadBack, EveryChapterHeadingOfALanguageHasOneStyle)
{
    expectNoFaults(mixedHeadingStyles);
}

TEST(SheetReadBack, PrintPassPlacesEveryParagraphWhereTheLayoutPassDid)
{
    expectNoFaults(layoutPrintDrift);
}

// The topcoat's English sheet lays out section 5 at the foot of page 3: its last line, under a
// sub-section heading the table before it left pending across the page break, stands above the
// foot, where the layout pass put it.
TEST(SheetReadBack, TopcoatSheetEndsItsFirefightingAdviceAboveTheFoot)
{
    const auto sheet = std::find_if(sheets().begin(), sheets().end(), [](const WrittenSheet& w) {
        return w.name == "2026-11 NC-3001 en-GB";
    });
    ASSERT_NE(sheet, sheets().end());
    EXPECT_TRUE(sheet->record.mismatches.empty());
    const std::string advice =
        "Wear self-contained breathing apparatus and chemical protective clothing.";
    const auto line = std::find_if(sheet->record.texts.begin(), sheet->record.texts.end(),
                                   [&](const RecordedText& t) { return t.text == advice; });
    ASSERT_NE(line, sheet->record.texts.end());
    const auto page = std::find_if(sheet->record.pages.begin(), sheet->record.pages.end(),
                                   [&](const RecordedPage& p) { return p.page == line->page; });
    ASSERT_NE(page, sheet->record.pages.end());
    EXPECT_LE(line->box.bottom, page->footerTop) << "page " << line->page;
}

// The checks themselves, each on a small record that holds the fault it must find and a near
// variant it must accept.
RecordedText line(int block, std::string text, int top, int left = 0, int right = 100,
                  TextRole role = TextRole::body)
{
    // Each heading line here is a heading of its own.
    const int heading = role == TextRole::body ? -1 : top;
    return {1, role, 0, {left, top, right, top + 10}, std::move(text), block, heading};
}

TEST(SheetReadBackChecks, FindTheFaultsTheyNameAndPassTheirCorrectForms)
{
    PrintRecord broken;
    broken.blocks = {{TextRole::body, "Wasserstoffperoxid", true},
                     {TextRole::body, "Wasser- stoff", true},
                     {TextRole::body, "丙酮溶液", true},
                     {TextRole::body, "Wasserstoffperoxid", true}};
    broken.texts = {line(0, "Wass", 0),      line(0, "erstoff", 10), line(0, "peroxid", 20),
                    line(1, "Wasser- ", 40), line(1, "stoff", 50),   line(2, "丙酮", 60),
                    line(2, "溶液", 70),     line(3, "Wasser-", 80), line(3, "stoffperoxid", 90)};
    EXPECT_EQ(brokenWords(broken).size(), 2u);

    PrintRecord crowded;
    crowded.pages = {{1, 200}};
    crowded.texts = {line(-1, "P305+P351+P338", 0, 0, 100),
                     line(-1, "IF IN EYES", 0, 114, 200),
                     line(-1, "Signal word:", 10, 0, 100),
                     line(-1, "Danger", 10, 114, 200),
                     line(-1, "Keep cool.", 20, 0, 100),
                     line(-1, "Store dry.", 30, 130, 200),
                     line(-1, "Wear breathing apparatus.", 195, 0, 100)};
    EXPECT_EQ(overlappingTexts(crowded, 12).size(), 2u) << "a code close to its text, the foot";

    PrintRecord sections;
    sections.blocks = {{TextRole::section, "8.1 Control parameters", false},
                       {TextRole::section, "8.2 Exposure controls", false},
                       {TextRole::body, "Wear gloves.", false},
                       {TextRole::section, "14.5 Environmental hazards", false}};
    sections.texts = {line(0, "8.1 Control parameters", 0, 0, 100, TextRole::section),
                      line(1, "8.2 Exposure controls", 10, 0, 100, TextRole::section),
                      line(2, "Wear gloves.", 20),
                      line(3, "14.5 Environmental hazards", 30, 0, 100, TextRole::section)};
    EXPECT_EQ(emptySubsections(sections).size(), 2u) << "8.1 and the last one";

    PrintRecord twice;
    const std::string euh066 = "Repeated exposure may cause skin dryness or cracking.";
    twice.blocks = {{TextRole::section, "2.2 Label elements", false},
                    {TextRole::body, "Causes serious eye irritation.\n" + euh066, false},
                    {TextRole::body, euh066, true},
                    {TextRole::body, "liquid / liquid", false},
                    {TextRole::section, "2.3 Other hazards", false},
                    {TextRole::body, euh066, false}};
    twice.texts = {line(0, "2.2 Label elements", 0, 0, 100, TextRole::section),
                   line(1, "Causes serious eye irritation.", 10),
                   line(1, euh066, 20),
                   line(2, euh066, 30),
                   line(3, "liquid / liquid", 40),
                   line(4, "2.3 Other hazards", 50, 0, 100, TextRole::section),
                   line(5, euh066, 60)};
    EXPECT_EQ(repeatedStatements(twice).size(), 2u);

    PrintRecord styles;
    const char* const chapters[] = {"ABSCHNITT 13: Entsorgung", "Abschnitt 14. Transport",
                                    "ABSCHNITT 15: Rechtsvorschriften", "SECTION 1: Identification",
                                    "SECTION 2: Hazards"};
    for (int i = 0; i < 5; ++i) {
        styles.blocks.push_back({TextRole::chapter, chapters[i], false});
        styles.texts.push_back(line(i, chapters[i], 20 * i, 0, 100, TextRole::chapter));
    }
    const std::vector<std::string> mixed = mixedHeadingStyles(styles);
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_NE(mixed.front().find("Abschnitt 14."), std::string::npos) << mixed.front();

    PrintRecord drift;
    drift.mismatches = {{31, 3, 2900, 3, 3054}};
    EXPECT_EQ(layoutPrintDrift(drift).size(), 1u);
}

} // namespace
} // namespace batch::test
