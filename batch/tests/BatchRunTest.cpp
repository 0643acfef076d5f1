// The batch run over the sample deliveries: file names, failures, Cancel and printing.

#include "batch/BatchRun.h"
#include "batch/DocumentCatalogue.h"
#include "batch/tests/BatchFixture.h"
#include "core/SettingsSections.h"
#include "platform/print/PrinterList.h"
#include "platform/print/tests/PrintTestSupport.h"
#include "platform/print/tests/QueueControl.h"
#include "testsupport/PdfText.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace batch::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using State = ProductResult::State;

using BatchPdfRun = BatchFixture;

TEST_F(BatchPdfRun, WritesOneFilePerProductNamedByPatternOrTitleAndMadeUnique)
{
    struct Fall {
        std::string muster;
        std::set<std::string> files;
    };
    const Fall kRunCases[] = {
        {"",
         {"Sicherheitsdatenblatt_NC-1001_(de-DE).pdf", "Safety_Data_Sheet_NC-1002_(en-GB).pdf",
          "Sicherheitsdatenblatt_NC-1001-K_(de-DE).pdf"}},
        {"$m$_$jjjj$", {"NC-1001_2026.pdf", "NC-1002_2026.pdf", "NC-1001-K_2026.pdf"}},
        // The same name for every product: the second and third get ".1" and ".2".
        {"SDB: Nordhalde", {"SDB_Nordhalde.pdf", "SDB_Nordhalde.1.pdf", "SDB_Nordhalde.2.pdf"}},
    };
    PrintDelivery& delivery = open(kNovember);
    const auto selection = products({"de-DE: NC-1001", "en-GB: NC-1002", "de-DE: NC-1001-K"});
    for (const Fall& fall : kRunCases) {
        SCOPED_TRACE(fall.muster);
        settings.set(core::kTaviroOptions, "PDFNamePattern", fall.muster);
        const std::filesystem::path folder = temp / ("lauf" + std::to_string(&fall - kRunCases));
        std::filesystem::create_directories(folder);
        PdfFolderOutput output(folder, &settings, pictures.first(), festeOptionen());
        BatchRun run(delivery, &settings, output, {findDocumentKind("SD")});
        const RunResult result = run.Run(selection);
        EXPECT_EQ(result.failed(), 0);
        EXPECT_FALSE(result.abgebrochen);
        EXPECT_EQ(fileNames(folder), fall.files);
        EXPECT_EQ(result.files.size(), 3u);
    }
    // The synonym is printed from the record its link points at, under its own name.
    const std::string synonym =
        testsupport::pdfText(temp / "lauf0" / "Sicherheitsdatenblatt_NC-1001-K_(de-DE).pdf");
    EXPECT_THAT(synonym, HasSubstr("Aceton technisch"));
    EXPECT_THAT(synonym, HasSubstr("67-64-1"));
}

// A document without a title of its own.
class Untitled : public layout::TOutputInstructions {
public:
    Untitled() : layout::TOutputInstructions(nullptr) {}
    void DoFooter(layout::IOutput&) override {}
};

TEST_F(BatchPdfRun, AnUntitledDocumentIsNamedByIdAndLocale)
{
    Untitled dokument;
    EXPECT_EQ(BatchRun::Dateiname(dokument, "NC-1001", "de-DE", &settings), "NC-1001_de-DE");
    settings.set(core::kTaviroOptions, "PDFNamePattern", "Blatt/für: $m$?");
    EXPECT_EQ(BatchRun::Dateiname(dokument, "NC-1001", "de-DE", &settings), "Blatt_fuer_m_");
}

TEST_F(BatchPdfRun, AProductThatCannotBeReadIsReportedAndTheOthersAreWritten)
{
    PrintDelivery& delivery = open(kOhneStammsatz);
    PdfFolderOutput output(temp.path(), &settings, pictures.first(), festeOptionen());
    BatchRun run(delivery, &settings, output, {findDocumentKind("SD")});
    std::vector<std::pair<int, int>> progress;
    const RunResult result =
        run.Run(products({"de-DE: NC-9001", "de-DE: NC-1001"}),
                        {{}, [&](int erledigt, int gesamt) {
                             progress.emplace_back(erledigt, gesamt);
                         }, {}});
    ASSERT_EQ(result.products.size(), 2u);
    EXPECT_EQ(result.products[0].stand, State::Failed);
    EXPECT_THAT(result.products[0].message, HasSubstr("product NC-9001 (de-DE): "));
    EXPECT_TRUE(result.products[0].files.empty());
    EXPECT_EQ(result.products[1].stand, State::Printed);
    EXPECT_EQ(fileNames(temp.path()),
              std::set<std::string>{"Sicherheitsdatenblatt_NC-1001_(de-DE).pdf"});
    EXPECT_THAT(progress, ElementsAre(std::pair{0, 2}, std::pair{1, 2}, std::pair{2, 2}));
}

// The exposure scenario tables are read by the first product that has scenarios: a damaged
// one stops only such products, and the delivery opens without reading it.
TEST_F(BatchPdfRun, ADamagedScenarioTableStopsOnlyProductsWithScenarios)
{
    const std::filesystem::path kopie = temp / "Lieferung";
    std::filesystem::copy(kNovember, kopie, std::filesystem::copy_options::recursive);
    temp.write("Lieferung/Contrib.cds", "damaged");
    PrintDelivery& delivery = open(kopie);
    const std::filesystem::path folder = temp / "aus";
    std::filesystem::create_directories(folder);
    PdfFolderOutput output(folder, &settings, pictures.first(), festeOptionen());
    BatchRun run(delivery, &settings, output, {findDocumentKind("SD")});
    // The cleaner has no exposure scenarios; the ethyl acetate has.
    const RunResult result = run.Run(products({"de-DE: NC-2001", "de-DE: NC-3002"}));
    ASSERT_EQ(result.products.size(), 2u);
    EXPECT_EQ(result.products[0].stand, State::Printed);
    EXPECT_EQ(result.products[1].stand, State::Failed);
    EXPECT_THAT(result.products[1].message,
                HasSubstr("Contrib.cds: neither a binary nor an XML data packet"));
    EXPECT_EQ(fileNames(folder),
              std::set<std::string>{"Sicherheitsdatenblatt_NC-2001_(de-DE).pdf"});
}

TEST_F(BatchPdfRun, AKindThatCannotBeMadeIsReportedPerProduct)
{
    PrintDelivery& delivery = open(kNovember);
    PdfFolderOutput output(temp.path(), &settings);
    BatchRun run(delivery, &settings, output, {nullptr});
    const RunResult result = run.Run(products({"de-DE: NC-1001"}));
    ASSERT_EQ(result.products.size(), 1u);
    EXPECT_EQ(result.products[0].stand, State::Failed);
    EXPECT_THAT(result.products[0].message, HasSubstr("cannot be printed"));
}

// The worker protection category and the two detergent sheets: released only where the names
// table releases them, and each written with its heading, its table and (for the detergent
// sheets) the manufacturer's address.
TEST_F(BatchPdfRun, TheTableKindsAreReleasedByTheirColumnsAndWriteTheirDocuments)
{
    struct Fall {
        core::TAusgabeArt art;
        bool freiOhneDetVO; // released for a product whose FreiDetVO is "N"
        std::vector<std::string> text;
    };
    const Fall kRunCases[] = {
        {core::TAusgabeArt::aaEinst, true,
         {"Arbeitsschutzkategorie Klasse 3", "Akute Gesundheitsgefahren", "Augenspülflasche"}},
        {core::TAusgabeArt::aaDetVoMed, false,
         {"Datenblatt über Inhaltsstoffe", "Anhang VII Abschnitt C", "Natriumhydroxid",
          "1310-73-2", "Hersteller", "Am Salzhafen 14", "E-Mail: sdb@nordhalde-chemie.example"}},
        {core::TAusgabeArt::aaDetVoVerz, false,
         {"Verzeichnis der Inhaltsstoffe", "Tetrasodium EDTA", "Hersteller", "Am Salzhafen 14"}},
    };
    PrintDelivery& delivery = open(kNovember);
    const auto selection = products({"de-DE: NC-2001", "de-DE: NC-1001"});
    ASSERT_EQ(selection.size(), 2u);
    for (const Fall& fall : kRunCases) {
        const int index = batchPrintingIndex(fall.art);
        SCOPED_TRACE(index);
        ASSERT_GE(index, 0);
        const auto i = static_cast<std::size_t>(index);
        EXPECT_EQ(selection[0].Freigabe[i], 'J');
        EXPECT_EQ(selection[1].Freigabe[i], fall.freiOhneDetVO ? 'J' : 'N');

        const std::filesystem::path folder = temp / ("art" + std::to_string(index));
        std::filesystem::create_directories(folder);
        PdfFolderOutput output(folder, &settings, pictures.first(), festeOptionen());
        BatchRun run(delivery, &settings, output, {batchPrintingKinds()[i]});
        const RunResult result = run.Run({selection[0]});
        ASSERT_EQ(result.failed(), 0) << result.products[0].message;
        ASSERT_EQ(result.files.size(), 1u);
        // The file names the product and its locale, so a run over a delivery keeps them apart.
        EXPECT_THAT(result.files.front().filename().string(), HasSubstr("_NC-2001_(de-DE)"));
        const std::string text = testsupport::pdfText(result.files.front());
        EXPECT_THAT(text, HasSubstr("Nordhalde AK-20 Industriereiniger alkalisch"));
        EXPECT_THAT(text, HasSubstr("NC-2001"));
        for (const std::string& teil : fall.text)
            EXPECT_THAT(text, HasSubstr(teil));
    }
}

// An output that records what it is given and answers each document with the next outcome.
class RecordingOutput : public IBatchOutput {
public:
    std::vector<platform::PrintOutcome> antworten;
    std::vector<std::string> namen;
    int cancellations = 0;
    std::filesystem::path Folder() const override { return "/ziel"; }
    std::string Extension() const override { return ".pdf"; }
    core::Result<OutputResult> Ausgeben(layout::TOutputInstructions&, const std::string& name,
                                           int) override
    {
        namen.push_back(name);
        const auto outcome = antworten.empty() ? platform::PrintOutcome::Printed
                                               : antworten[namen.size() - 1];
        return OutputResult{outcome, {Folder() / (name + ".pdf")}};
    }
    void Abbrechen() override { ++cancellations; }
};

// An output that writes documents until its print service goes away: from the document
// `goneFrom` on (counted from 0) every document fails and the output takes none any more;
// the document `failsAlone` fails on its own.
class VanishingPrinter : public IBatchOutput {
public:
    std::size_t goneFrom = 99;
    std::size_t failsAlone = 99;
    std::vector<std::string> namen;
    std::optional<OutputUnavailable> unavailable() const override
    {
        if (namen.size() < goneFrom)
            return std::nullopt;
        return OutputUnavailable{OutputUnavailable::Reason::NoPrintService, "not reachable", {}};
    }
    core::Result<OutputResult> Ausgeben(layout::TOutputInstructions&, const std::string& name,
                                        int) override
    {
        namen.push_back(name);
        if (namen.size() > goneFrom || namen.size() == failsAlone + 1)
            return core::Error{"the print service refused the job"};
        return OutputResult{};
    }
    void Abbrechen() override {}
};

// A print service that cannot be reached fails every document alike: the run does not start,
// or ends at the first document that met it, and says why once; a document that fails on its
// own is one failure among the printed ones.
TEST_F(BatchPdfRun, AnOutputThatTakesNoDocumentEndsTheRun)
{
    struct Fall {
        const char* name;
        std::size_t goneFrom;
        std::size_t failsAlone;
        std::vector<State> states;
        bool unavailable;
    };
    const Fall kRunCases[] = {
        {"gone before the run", 0, 99, {}, true},
        {"gone at the second document", 1, 99, {State::Printed, State::Failed}, true},
        {"the second document fails alone",
         99,
         1,
         {State::Printed, State::Failed, State::Printed},
         false},
    };
    PrintDelivery& delivery = open(kNovember);
    const auto selection = products({"de-DE: NC-1001", "de-DE: NC-1002", "de-DE: NC-1003"});
    for (const Fall& fall : kRunCases) {
        SCOPED_TRACE(fall.name);
        VanishingPrinter output;
        output.goneFrom = fall.goneFrom;
        output.failsAlone = fall.failsAlone;
        BatchRun run(delivery, &settings, output, {findDocumentKind("SD")});
        const RunResult result = run.Run(selection);
        ASSERT_EQ(result.products.size(), fall.states.size());
        for (std::size_t i = 0; i < fall.states.size(); ++i)
            EXPECT_EQ(result.products[i].stand, fall.states[i]) << result.products[i].message;
        EXPECT_EQ(result.unavailable.has_value(), fall.unavailable);
        EXPECT_EQ(output.namen.size(), fall.states.size());
        EXPECT_FALSE(result.abgebrochen);
    }
}

// A product the document may not be made for, in its main or a further print locale, is
// skipped with the reason; the others are made, and a skip is no failure.
TEST_F(BatchPdfRun, AProductTheDocumentMayNotBeMadeForIsSkippedWithTheReason)
{
    struct Fall {
        const char* code;
        std::vector<std::string> products;
        core::StringArray weitereLocales;
        std::vector<State> states;
        const char* grund; // of the skipped product
    };
    const Fall kRunCases[] = {
        {"SD",
         {"de-DE: NC-1006", "de-DE: NC-1001"},
         {"en-US"},
         {State::Skipped, State::Printed},
         "product NC-1006 (en-US): SD may not be made: not released for it (FreiSDB is \"N\""},
        {"MD",
         {"de-DE: NC-1001", "de-DE: NC-2001"},
         {},
         {State::Skipped, State::Printed},
         "product NC-1001 (de-DE): MD may not be made: the product is not a detergent"},
        {"SE",
         {"de-DE: NC-1005", "de-DE: NC-1002"},
         {},
         {State::Printed, State::Skipped},
         "product NC-1002 (de-DE): SE may not be made: the product is not a gas"},
    };
    PrintDelivery& delivery = open(kNovember);
    for (const Fall& fall : kRunCases) {
        SCOPED_TRACE(fall.code);
        RecordingOutput output;
        BatchRun::Optionen optionen{findDocumentKind(fall.code)};
        optionen.weitereLocales = fall.weitereLocales;
        BatchRun run(delivery, &settings, output, std::move(optionen));
        const RunResult result = run.Run(products(fall.products));
        ASSERT_EQ(result.products.size(), fall.states.size());
        for (std::size_t i = 0; i < fall.states.size(); ++i) {
            EXPECT_EQ(result.products[i].stand, fall.states[i]) << result.products[i].message;
            if (fall.states[i] == State::Skipped) {
                EXPECT_THAT(result.products[i].message, HasSubstr(fall.grund));
            }
        }
        EXPECT_EQ(result.skipped(), 1);
        EXPECT_EQ(result.failed(), 0);
        EXPECT_EQ(output.namen.size(), 1u) << "only the product that may have it is written";
    }
}

TEST_F(BatchPdfRun, CancelStopsBeforeTheNextProductAndACancelledPrintIsNotPrinted)
{
    PrintDelivery& delivery = open(kNovember);
    const auto selection = products({"de-DE: NC-1001", "de-DE: NC-1002", "de-DE: NC-1003"});

    // Cancel clicked while the first product prints: the second is not started.
    RecordingOutput afterFirst;
    BatchRun erster(delivery, &settings, afterFirst, {findDocumentKind("SD")});
    const RunResult e1 = erster.Run(
        selection, {{}, {}, [&](const ProductResult&) { erster.Abbrechen(); }});
    EXPECT_TRUE(e1.abgebrochen);
    ASSERT_EQ(e1.products.size(), 1u);
    EXPECT_EQ(e1.products[0].stand, State::Printed);
    EXPECT_EQ(afterFirst.namen.size(), 1u);
    EXPECT_EQ(afterFirst.cancellations, 1);

    // The print job reports the second product cancelled: it is not printed and the run ends.
    RecordingOutput jobAbgebrochen;
    jobAbgebrochen.antworten = {platform::PrintOutcome::Printed,
                                platform::PrintOutcome::Cancelled,
                                platform::PrintOutcome::Printed};
    BatchRun zweiter(delivery, &settings, jobAbgebrochen, {findDocumentKind("SD")});
    const RunResult e2 = zweiter.Run(selection);
    EXPECT_TRUE(e2.abgebrochen);
    ASSERT_EQ(e2.products.size(), 2u);
    EXPECT_EQ(e2.products[1].stand, State::Cancelled);
    EXPECT_TRUE(e2.products[1].files.empty());
    EXPECT_EQ(e2.files.size(), 1u);

    // Cancel noticed before the first product: nothing is started.
    RecordingOutput vorher;
    BatchRun dritter(delivery, &settings, vorher, {findDocumentKind("SD")});
    const RunResult e3 = dritter.Run(selection, {[&] { dritter.Abbrechen(); }, {}, {}});
    EXPECT_TRUE(e3.abgebrochen);
    EXPECT_TRUE(e3.products.empty());
    EXPECT_TRUE(vorher.namen.empty());
}

using BatchPrinter = printtest::PrintServiceTest;

TEST_F(BatchPrinter, AnOutputWithoutItsServiceOrPrinterSaysWhich)
{
    layout::test::MapSettings settings;
    using Reason = OutputUnavailable::Reason;
    struct Fall {
        const char* name;
        std::string printer;
        std::string server;
        std::optional<Reason> reason;
    };
    const Fall kFaelle[] = {
        {"the default printer", "", cupsd().server(), {}},
        {"a printer chosen by name", "other", cupsd().server(), {}},
        {"a printer the service lacks", "Fax im Keller", cupsd().server(), Reason::PrinterGone},
        {"no print service", "", (printtest::privateRoot() / "kein-dienst.sock").string(),
         Reason::NoPrintService},
    };
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        const auto why = PrinterOutput(fall.printer, &settings, fall.server).unavailable();
        ASSERT_EQ(why.has_value(), fall.reason.has_value());
        if (why) {
            EXPECT_EQ(why->reason, *fall.reason);
            EXPECT_FALSE(why->detail.empty());
        }
    }
}

TEST_F(BatchPrinter, PrintsEachDocumentTheChosenNumberOfTimesAsOneJob)
{
    auto screen = std::make_shared<core::TLocaleRes>();
    screen->SetLocale("de-DE");
    core::LocaleRes().set(screen);
    layout::test::MapSettings settings;
    auto delivery = PrintDelivery::open(kNovember, "");
    ASSERT_TRUE(delivery) << delivery.error();
    auto alle = ReadProducts((*delivery)->module());
    ASSERT_TRUE(alle) << alle.error();
    std::vector<TProduktDruckInfo> selection;
    for (const auto& p : *alle) {
        if (p.Locale == "en-GB" && (p.Kennung == "NC-1002" || p.Kennung == "NC-1003" ||
                                    p.Kennung == "NC-1004"))
            selection.push_back(p);
    }
    ASSERT_EQ(selection.size(), 3u);

    const int vorher = cupsd().jobCount("test");
    WorkerPictures pictures(testsupport::resourceDir() / "pictures");
    PrinterOutput printer("", &settings, cupsd().server(),
                           pictures.first());
    BatchRun run(**delivery, &settings, printer, {findDocumentKind("SD"), 2});
    const RunResult result = run.Run(selection);
    core::LocaleRes().reset();
    EXPECT_EQ(result.failed(), 0);
    EXPECT_TRUE(result.files.empty());
    ASSERT_EQ(printer.JobIds().size(), 3u);
    for (int job : printer.JobIds())
        EXPECT_EQ(cupsd().finishedJob(job).at("job-state"), "completed");
    EXPECT_EQ(cupsd().jobCount("test"), vorher + 3);
    // The last job holds its sheet twice, the second copy after the first.
    const printtest::PdfSummary pdf = printtest::readPdf(cupsd().deviceFile("test"));
    ASSERT_FALSE(pdf.pageTexts.empty());
    ASSERT_EQ(pdf.pageTexts.size() % 2, 0u);
    const std::size_t pages = pdf.pageTexts.size() / 2;
    EXPECT_THAT(pdf.pageTexts[0], HasSubstr("NC-1004"));
    EXPECT_EQ(pdf.pageTexts[0], pdf.pageTexts[pages]);
}

// Three products of the November delivery in English, in the order of the run.
std::vector<TProduktDruckInfo> threeProducts(PrintDelivery& delivery)
{
    auto alle = ReadProducts(delivery.module());
    EXPECT_TRUE(alle) << alle.error();
    std::vector<TProduktDruckInfo> selection;
    for (const auto& p : alle ? *alle : std::vector<TProduktDruckInfo>{}) {
        if (p.Locale == "en-GB" && (p.Kennung == "NC-1002" || p.Kennung == "NC-1003" ||
                                    p.Kennung == "NC-1004"))
            selection.push_back(p);
    }
    EXPECT_EQ(selection.size(), 3u);
    return selection;
}

// Queues come and go and refuse jobs while the batch window is open: the run prints on the
// printer chosen, by its name, and stops where that printer takes no job, saying why once.
TEST_F(BatchPrinter, TheRunPrintsOnThePrinterChosenByNameOrStopsWhereItTakesNoJob)
{
    using printtest::QueueChange;
    using Reason = OutputUnavailable::Reason;
    enum class Change { None, AddOther, Remove, Reject };
    struct Fall {
        const char* name;
        std::string printer;
        Change beforeRun, afterFirst;
        std::size_t printed;
        std::optional<Reason> reason;
        std::string detail;
    };
    const Fall kFaelle[] = {
        {"a queue added before the chosen one's row", "test", Change::AddOther, Change::None, 3,
         {}, ""},
        {"the chosen queue removed before the run", "zzz", Change::Remove, Change::None, 0,
         Reason::PrinterGone, ""},
        {"the chosen queue removed part way", "zzz", Change::None, Change::Remove, 1,
         Reason::PrinterGone, ""},
        // The service may have replaced the reason by the state of the job printing meanwhile.
        {"the chosen queue refuses jobs part way", "test", Change::None, Change::Reject, 1,
         Reason::NotAccepting, ""},
        {"the chosen queue refuses jobs from the start", "test", Change::Reject, Change::None,
         0, Reason::NotAccepting, "Toner wird gewechselt"},
    };
    layout::test::MapSettings settings;
    auto delivery = PrintDelivery::open(kNovember, "");
    ASSERT_TRUE(delivery) << delivery.error();
    const auto selection = threeProducts(**delivery);
    WorkerPictures pictures(testsupport::resourceDir() / "pictures");
    const auto change = [&](Change what, const std::string& printer) {
        switch (what) {
        case Change::None:
            return;
        case Change::AddOther:
            ASSERT_TRUE(printtest::addQueue(cupsd(), "aaa").ok());
            return;
        case Change::Remove:
            ASSERT_TRUE(printtest::removeQueue(cupsd(), printer).ok());
            return;
        case Change::Reject:
            ASSERT_TRUE(printtest::changeQueue(cupsd(), printer, QueueChange::Reject,
                                               "Toner wird gewechselt")
                            .ok());
            return;
        }
    };
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        if (fall.printer == "zzz") {
            ASSERT_TRUE(printtest::addQueue(cupsd(), "zzz").ok());
        }
        const int testJobs = cupsd().jobCount("test");
        PrinterOutput printer(fall.printer, &settings, cupsd().server(), pictures.first());
        change(fall.beforeRun, fall.printer);
        BatchRun run(**delivery, &settings, printer, {findDocumentKind("SD"), 1});
        RunObserver observer;
        observer.productDone = [&](const ProductResult& result) {
            if (result.produkt.Kennung == selection.front().Kennung)
                change(fall.afterFirst, fall.printer);
        };
        const RunResult result = run.Run(selection, observer);

        EXPECT_EQ(printer.JobIds().size(), fall.printed);
        EXPECT_EQ(result.printed(), static_cast<int>(fall.printed));
        ASSERT_EQ(result.unavailable.has_value(), fall.reason.has_value());
        if (fall.reason) {
            EXPECT_EQ(result.unavailable->reason, *fall.reason);
            EXPECT_EQ(result.unavailable->printer, fall.printer);
            if (!fall.detail.empty()) {
                EXPECT_EQ(result.unavailable->detail, fall.detail);
            }
            // The run ends at the product refused; the products after it are not taken up.
            EXPECT_EQ(result.products.size(), fall.printed == 0 ? 0u : fall.printed + 1);
            if (fall.printed > 0) {
                EXPECT_TRUE(result.products.back().unavailable);
            }
        }
        if (fall.printer != "test") {
            EXPECT_EQ(cupsd().jobCount("test"), testJobs) << "nothing goes to the default";
        }
        if (fall.beforeRun == Change::AddOther) {
            EXPECT_EQ(cupsd().jobCount("aaa"), 0);
            ASSERT_TRUE(printtest::removeQueue(cupsd(), "aaa").ok());
        }
        if (fall.printer == "zzz" && fall.beforeRun != Change::Remove &&
            fall.afterFirst != Change::Remove) {
            ASSERT_TRUE(printtest::removeQueue(cupsd(), "zzz").ok());
        }
        ASSERT_TRUE(printtest::changeQueue(cupsd(), "test", QueueChange::Accept).ok());
    }
}

// The printer of a run is fixed when its output is made: a default printer changed part way
// takes none of the run's jobs, and each job names the printer it went to.
TEST_F(BatchPrinter, TheDefaultPrinterAtTheStartTakesEveryJobOfTheRun)
{
    layout::test::MapSettings settings;
    auto delivery = PrintDelivery::open(kNovember, "");
    ASSERT_TRUE(delivery) << delivery.error();
    const auto selection = threeProducts(**delivery);
    WorkerPictures pictures(testsupport::resourceDir() / "pictures");
    const int testJobs = cupsd().jobCount("test");
    const int otherJobs = cupsd().jobCount("other");
    PrinterOutput printer("", &settings, cupsd().server(), pictures.first());
    EXPECT_EQ(printer.printer(), "test");
    BatchRun run(**delivery, &settings, printer, {findDocumentKind("SD"), 1});
    RunObserver observer;
    observer.productDone = [&](const ProductResult&) {
        ASSERT_TRUE(printtest::makeDefault(cupsd(), "other").ok());
    };
    const RunResult result = run.Run(selection, observer);
    ASSERT_TRUE(printtest::makeDefault(cupsd(), "test").ok());
    EXPECT_EQ(result.printed(), 3);
    EXPECT_EQ(cupsd().jobCount("test"), testJobs + 3);
    EXPECT_EQ(cupsd().jobCount("other"), otherJobs);
}

// A job the printer holds is no printed job: a queue stopped part way or a device that fails
// holds it, the product says so with the printer and the service's reason, and the run ends
// there, as the queue would hold the rest; a queue the user sent to knowing it stopped holds
// every job and the run goes on.
TEST_F(BatchPrinter, AJobThePrinterHoldsIsReportedAsHeldNotPrinted)
{
    using printtest::QueueChange;
    struct Fall {
        const char* name;
        std::string printer;
        bool stopBefore, stopAfterFirst;
        std::vector<State> states;
        const char* reason;
        bool stoppedEarly;
    };
    const Fall kFaelle[] = {
        {"a queue stopped after the first product", "test", false, true,
         {State::Printed, State::Held}, "Etiketten nachlegen", true},
        {"a queue whose device fails", "defekt", false, false, {State::Held}, "", true},
        {"a stopped queue sent to knowingly", "test", true, false,
         {State::Held, State::Held, State::Held}, "Etiketten nachlegen", false},
    };
    layout::test::MapSettings settings;
    auto delivery = PrintDelivery::open(kNovember, "");
    ASSERT_TRUE(delivery) << delivery.error();
    const auto selection = threeProducts(**delivery);
    WorkerPictures pictures(testsupport::resourceDir() / "pictures");
    const auto stop = [&] {
        ASSERT_TRUE(
            printtest::changeQueue(cupsd(), "test", QueueChange::Stop, "Etiketten nachlegen")
                .ok());
    };
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        if (fall.printer == "defekt") {
            ASSERT_TRUE(printtest::addFailingQueue(cupsd(), "defekt").ok());
        }
        if (fall.stopBefore)
            stop();
        PrinterOutput printer(fall.printer, &settings, cupsd().server(), pictures.first());
        printer.SetHoldExpected(fall.stopBefore);
        BatchRun run(**delivery, &settings, printer, {findDocumentKind("SD"), 1});
        RunObserver observer;
        observer.productDone = [&](const ProductResult& result) {
            if (fall.stopAfterFirst && result.produkt.Kennung == selection.front().Kennung)
                stop();
        };
        const RunResult result = run.Run(selection, observer);
        ASSERT_TRUE(printtest::changeQueue(cupsd(), "test", QueueChange::Resume).ok());
        if (fall.printer == "defekt") {
            ASSERT_TRUE(printtest::removeQueue(cupsd(), "defekt").ok());
        }

        std::vector<State> states;
        for (const ProductResult& product : result.products)
            states.push_back(product.stand);
        EXPECT_EQ(states, fall.states);
        EXPECT_EQ(printer.JobIds().size(), fall.states.size());
        const ProductResult& last = result.products.back();
        ASSERT_TRUE(last.job);
        EXPECT_EQ(last.job->outcome, JobReport::Outcome::Held);
        EXPECT_EQ(last.job->printer, fall.printer);
        EXPECT_EQ(last.job->state.message, fall.reason);
        EXPECT_EQ(last.job->job, printer.JobIds().back());
        EXPECT_THAT(last.message, HasSubstr("printer " + fall.printer + " holds job"));
        EXPECT_EQ(result.stoppedEarly(), fall.stoppedEarly);
        EXPECT_EQ(result.held.has_value(), fall.stoppedEarly);
        EXPECT_EQ(result.heldCount() + result.printed(), static_cast<int>(fall.states.size()));
        EXPECT_FALSE(result.abgebrochen);
    }
}

// Only a job the print service completed is printed. Under the error policy abort-job a failing
// device has each job aborted: every product failed with the service's reason, and the run goes
// on. The queue removed while the first job prints cancels it: read again at the end of the run,
// that product failed, and the run stops at the next, which the printer no longer takes. A device
// that fails some seconds later and a network printer that does not answer (over IPP or a raw
// socket) leave the job waiting or printing when the watch ends: sent, not yet printed, with the
// printer's state message once the service gives one.
TEST_F(BatchPrinter, OnlyAJobTheServiceCompletedCountsAsPrinted)
{
    using printtest::NetworkProtocol;
    using Outcome = JobReport::Outcome;
    struct Fall {
        const char* name;
        const char* printer;
        std::function<platform::Status()> prepare;
        bool removeAfterFirst;
        std::vector<State> states;
        std::optional<Outcome> outcome; // of the first product's job
        const char* reason;             // the service's, once it gives one; empty: none asked
        std::optional<OutputUnavailable::Reason> unavailable;
    };
    const Fall kFaelle[] = {
        {"abort-job, a failing device", "abbruch",
         [] { return printtest::addTestDeviceQueue(cupsd(), "abbruch", 0, 1, "abort-job"); },
         false, {State::Failed, State::Failed, State::Failed}, Outcome::Failed,
         "Device not answering", {}},
        {"the queue removed while the first job prints", "weg",
         [] { return printtest::addTestDeviceQueue(cupsd(), "weg", 30, 0); }, true,
         {State::Failed, State::Failed}, Outcome::Failed, "",
         OutputUnavailable::Reason::PrinterGone},
        {"a device that fails some seconds later", "spaet",
         [] { return printtest::addTestDeviceQueue(cupsd(), "spaet", 2, 6); }, false,
         {State::Sent}, Outcome::NotYetPrinted, "Device not answering", {}},
        {"a network printer that does not answer", "aus",
         [] { return printtest::addUnansweredQueue(cupsd(), "aus", NetworkProtocol::Ipp); },
         false, {State::Sent}, Outcome::NotYetPrinted, "may not exist or is unavailable", {}},
        {"a raw socket printer that does not answer", "aus-socket",
         [] {
             return printtest::addUnansweredQueue(cupsd(), "aus-socket", NetworkProtocol::Socket);
         },
         false, {State::Sent}, Outcome::NotYetPrinted, "may not exist or is unavailable", {}},
    };
    layout::test::MapSettings settings;
    auto delivery = PrintDelivery::open(kNovember, "");
    ASSERT_TRUE(delivery) << delivery.error();
    const auto drei = threeProducts(**delivery);
    WorkerPictures pictures(testsupport::resourceDir() / "pictures");
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        const platform::Status prepared = fall.prepare();
        ASSERT_TRUE(prepared.ok()) << prepared.error();
        // As many products as the case reports: the run on a removed queue stops at its second.
        const std::vector<TProduktDruckInfo> selection(
            drei.begin(), drei.begin() + static_cast<std::ptrdiff_t>(fall.states.size()));
        PrinterOutput printer(fall.printer, &settings, cupsd().server(), pictures.first());
        // A job that settles at once is watched until it does; one that is to outlast the
        // watch is watched briefly.
        printer.SetJobWatch(fall.outcome == Outcome::Failed && !fall.removeAfterFirst
                                ? std::chrono::milliseconds(30000)
                                : std::chrono::milliseconds(200));
        BatchRun run(**delivery, &settings, printer, {findDocumentKind("SD"), 1});
        RunObserver observer;
        observer.productDone = [&](const ProductResult& result) {
            if (fall.removeAfterFirst && result.produkt.Kennung == selection.front().Kennung) {
                ASSERT_TRUE(printtest::removeQueue(cupsd(), fall.printer).ok());
            }
        };
        const RunResult result = run.Run(selection, observer);
        // The service gives its reason for a late failure or an unanswered printer some
        // seconds on; the first job is read again once it does.
        std::optional<JobReport> later;
        if (!result.products.empty() && result.products.front().job && *fall.reason != '\0') {
            const JobReport& first = *result.products.front().job;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            later = first;
            while (later && later->state.message.find(fall.reason) == std::string::npos &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                later = printer.readAgain(first);
            }
        }
        [[maybe_unused]] const platform::Status removed =
            printtest::removeQueue(cupsd(), fall.printer);

        std::vector<State> states;
        for (const ProductResult& product : result.products)
            states.push_back(product.stand);
        EXPECT_EQ(states, fall.states);
        EXPECT_EQ(result.printed(), 0);
        EXPECT_EQ(result.notYetPrinted(),
                  static_cast<int>(std::count(states.begin(), states.end(), State::Sent)));
        ASSERT_FALSE(result.products.empty());
        const ProductResult& first = result.products.front();
        ASSERT_TRUE(first.job);
        EXPECT_EQ(first.job->outcome, *fall.outcome);
        EXPECT_EQ(first.job->printer, fall.printer);
        EXPECT_EQ(first.job->job, printer.JobIds().front());
        EXPECT_THAT(first.message, HasSubstr("product " + first.produkt.Kennung));
        if (*fall.reason != '\0') {
            ASSERT_TRUE(later);
            EXPECT_THAT(later->state.message, HasSubstr(fall.reason));
        }
        ASSERT_EQ(result.unavailable.has_value(), fall.unavailable.has_value());
        if (fall.unavailable) {
            EXPECT_EQ(result.unavailable->reason, *fall.unavailable);
            EXPECT_EQ(first.job->state.stage, platform::PrintJobState::Stage::Cancelled);
        }
    }
}

TEST_F(BatchPrinter, AStoppedQueueIsNamedWithTheServicesReason)
{
    using printtest::QueueChange;
    EXPECT_FALSE(printerStopped("", cupsd().server()));
    ASSERT_TRUE(
        printtest::changeQueue(cupsd(), "test", QueueChange::Stop, "Etiketten nachlegen").ok());
    const auto stopped = printerStopped("", cupsd().server());
    const auto named = printerStopped("test", cupsd().server());
    // A stopped queue still takes jobs: it is no reason to stop a run.
    const auto unavailable = printerUnavailable("test", cupsd().server());
    ASSERT_TRUE(printtest::changeQueue(cupsd(), "test", QueueChange::Resume).ok());
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->printer, "test");
    EXPECT_EQ(stopped->reason, "Etiketten nachlegen");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->printer, "test");
    EXPECT_FALSE(unavailable);
    EXPECT_FALSE(printerStopped("Fax im Keller", cupsd().server()));
}

} // namespace
} // namespace batch::test
