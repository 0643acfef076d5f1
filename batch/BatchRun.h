#pragma once

#include "batch/BatchOutput.h"
#include "batch/DocumentCatalogue.h"
#include "batch/TProduktDruckInfo.h"
#include "productdata/TKundenDatensatz.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace batch {

class PrintDelivery;

// What became of one product of a run. A product is skipped when the document may not be made
// for it (findRefusal): it is not released for the document, the document does not apply, or
// the product has no data of its own for it. It failed when its document could not be made or
// written, or was written though an error was reported meanwhile (a picture that could not be
// drawn): such a document is incomplete, and its files are listed all the same; it also failed
// when the print service ended its job unprinted (aborted, cancelled). It is held when its job was
// sent but the print service holds it (a stopped queue, a failing device), and Sent when the
// service still has the job waiting or printing: sent, not yet printed. Printed on a printer
// means the service completed the job.
struct ProductResult {
    enum class State { Printed, Failed, Cancelled, Skipped, Held, Sent };
    TProduktDruckInfo produkt;
    State stand = State::Printed;
    std::string message; // why it failed or was skipped, naming the product
    // Why, as the document catalogue knows it, for each front end to word: every skipped
    // product has one, a failed one when the request lacked what the document needs.
    std::optional<Refusal> refusal;
    std::vector<std::filesystem::path> files;
    // What the document shows other than the delivery meant, though it was made: each a line
    // naming the product, the document and what is wrong (a statement without wording).
    std::vector<std::string> warnings;
    // Set on a failed product when the output takes no document at all any more (the print
    // service stopped): no later product would get through, so the run ends with it.
    std::optional<OutputUnavailable> unavailable;
    // Set on a product whose job the print service has not printed: held, ended unprinted, or
    // sent and not yet printed, with the printer, the job and the service's reason.
    std::optional<JobReport> job;
};

// What a run did: the products it took up in order (those after a cancel are not listed), the
// files written, and whether it was cancelled or stopped because its output takes no document
// at all (before the first product, or at the first it failed) or because the print service
// held a job the user did not expect to be held (at that product: the queue would hold the rest).
// At its end the jobs sent and not yet printed are read once more, so that each product says what
// the service did with its job by then.
struct RunResult {
    std::vector<ProductResult> products;
    std::vector<std::filesystem::path> files;
    bool abgebrochen = false;
    std::optional<OutputUnavailable> unavailable;
    std::optional<JobReport> held;
    // Set where the system granted fewer worker threads than the run asked for: the run made
    // its documents on the calling thread alone.
    struct WorkerShortfall {
        int asked = 0;
        int granted = 0;
        std::string reason; // the system's word on the thread it refused
    };
    std::optional<WorkerShortfall> workers;
    int printed() const;
    int failed() const;
    int skipped() const;
    int heldCount() const;
    int notYetPrinted() const;
    // Whether the run ended before its last product for want of a printer: its output took no
    // document, or a job was held.
    bool stoppedEarly() const { return unavailable.has_value() || held.has_value(); }
};

// How a run reports while it works. Every member may be empty.
struct RunObserver {
    // Before each product: lets the window handle pending events, so Cancel can be clicked.
    std::function<void()> betweenProducts;
    // At the start (0 done) and after each product: products done of the total.
    std::function<void(int erledigt, int gesamt)> progress;
    // After each product, with what became of it.
    std::function<void(const ProductResult&)> productDone;
};

// One kind of document for many products, printed or written one product after the other. A
// product whose record cannot be read or whose document cannot be made or printed is reported
// with the reason and the run goes on with the next, unless the output takes no document at all
// (no print service, no printer), which ends the run before its first product or at the
// product that met it; so is a product the document may not be
// made for in one of its print locales (findRefusal), which is skipped. Cancel is noticed before
// each product and while a document prints: that product is not counted as printed and the run
// ends.
//
// With more than one job, worker threads make and write the documents side by side, each
// through an output of its own; the products are still reported in their order, on the
// calling thread, and get the same file names as in a run with one job. Cancel then lets the
// documents being made finish and takes up no further product. Where the system refuses a
// worker thread, it is at its limit of threads, and the libraries a worker draws with start
// threads of their own, which end the program where refused (pango's font matching): the run
// then ends the workers granted before they take up a product, leaving their threads free, and
// makes every document on the calling thread (RunResult::workers says so).
class BatchRun {
public:
    using OutputFactory = std::function<std::unique_ptr<IBatchOutput>()>;
    struct Optionen {
        const DocumentKind* kind = nullptr; // the kind of document; null: none can be made
        int exemplare = 1;                  // copies of each document
        core::StringArray weitereLocales = {}; // further print languages of each document
        std::string scope = {};             // place of operating instructions; empty: generic
        std::string packageSize = {};       // the labels' package size; empty: each one's own
        // Worker threads; with fewer than two, or without furtherOutput, the calling thread
        // makes every document. furtherOutput makes the output of each further worker: it
        // writes into the same folder with the same ending as the run's own output.
        int jobs = 1;
        OutputFactory furtherOutput = {};
        // Starts each worker thread; empty: a std::jthread, which hands the work its stop token.
        // A start that throws std::system_error (the system grants no further thread) makes
        // the run end the workers started and go on on the calling thread alone.
        std::function<std::jthread(std::function<void(std::stop_token)>)> startWorker = {};
    };

    // The delivery, settings and output are borrowed for the run's life.
    BatchRun(PrintDelivery& delivery, core::IniSettings* settings, IBatchOutput& output,
              Optionen optionen);

    RunResult Run(const std::vector<TProduktDruckInfo>& products,
                            const RunObserver& beobachter = {});
    // Sets the run's cancel flag and stops the document being printed; safe to call from the
    // observer's callbacks.
    void Abbrechen();
    bool Cancelled() const { return m_abbruch.load(); }
    // Whether the run makes its documents on worker threads.
    bool mehrereJobs() const;

    // The file name of a document before it is made unique: the setting PDFNamePattern with
    // the document's placeholders filled in; else the document's title; else the product id,
    // "_" and the record's locale; made file-safe by the mode PDFNameSimplify. The pattern and
    // the title carry the code of a product id the delivery's file names would not tell apart.
    // A name too long for a file name is cut and ends in the code of the whole name
    // (core::nameWithin): the document is written, under a name of its own on every run.
    static std::string Dateiname(layout::TOutputInstructions& dokument,
                                 const std::string& kennung, const std::string& isoLocale,
                                 core::IniSettings* settings);

private:
    class Namensfolge;
    // What a worker does with its output until the run has no product left for it.
    using WorkerTask = std::function<void(std::stop_token, IBatchOutput&)>;

    ProductResult drucken(const TProduktDruckInfo& produkt, IBatchOutput& output,
                            Namensfolge& folge, std::size_t index);
    // Why the document may not be made for the product in one of its print locales (the main
    // record given, the further ones read here); nothing when it may.
    std::optional<Refusal> refusal(const TProduktDruckInfo& produkt,
                                   const productdata::TKundenDatensatz& record);
    // The warnings of a product's document: the statements its records in the print
    // locales hold without wording, and a UN number the names table gives otherwise than the
    // master row.
    std::vector<std::string> warnings(const TProduktDruckInfo& produkt,
                                       const productdata::TKundenDatensatz& record);
    std::string eindeutigerName(layout::TOutputInstructions& dokument,
                                const productdata::TKundenDatensatz& record);
    RunResult nacheinander(const std::vector<TProduktDruckInfo>& products,
                              const RunObserver& beobachter);
    RunResult parallel(const std::vector<TProduktDruckInfo>& products,
                          const RunObserver& beobachter);
    // Starts a worker per output in turn, until the system grants no further thread; says so
    // in `run` where it did not grant one for each.
    std::vector<std::jthread> startWorkers(const std::vector<IBatchOutput*>& outputs,
                                           const WorkerTask& work, RunResult& run) const;
    // Reads once more the jobs of the run still sent and not yet printed.
    void readOpenJobsAgain(RunResult& run) const;
    // Adds a product's result to the run and reports it; false when the run ends with it.
    bool melden(RunResult& run, ProductResult result, const RunObserver& beobachter,
                int gesamt);

    PrintDelivery& m_delivery;
    core::IniSettings* m_settings;
    IBatchOutput& m_output;
    Optionen m_optionen;
    std::atomic<bool> m_abbruch = false;
    // The files named in this run, with folder and ending, by core::fileNameKey.
    std::unordered_set<std::string> m_namen;
};

} // namespace batch
