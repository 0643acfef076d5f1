#include "batch/BatchRun.h"

#include "batch/PrintDelivery.h"
#include "core/FileNameParts.h"
#include "core/FileNames.h"
#include "core/IniReadScope.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "layout/DocumentSettings.h"
#include "layout/TOutputInstructionsBlatt.h"
#include "productdata/ProductRecordCache.h"
#include "productdata/TKundenKennzeichnung.h"
#include "productdata/UnNumber.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>

namespace batch {

namespace {

// The most bytes of a document's file name before its ".1" and ending. File systems allow 255
// (ext4, and NTFS in UTF-16, where no character the file-name modes keep takes more than in
// UTF-8); the rest leaves room for the run's ".1", the ending and the hidden names written
// beside the file (".<name>-<page>.png.<user>.part", ".<name>.tmp-<number>").
constexpr std::size_t kMaxNameBytes = 200;

std::string productText(const TProduktDruckInfo& produkt)
{
    return "product " + produkt.Kennung + " (" + produkt.Locale + ")";
}

std::string option(core::IniSettings* settings, const char* key, const char* standard)
{
    return settings != nullptr ? settings->ReadString(core::kTaviroOptions, key, standard)
                               : std::string(standard);
}

using State = ProductResult::State;

// The state of a product whose job the print service has not printed, by what it says of the job.
struct StateOfOutcome {
    JobReport::Outcome outcome;
    State state;
    const char* words; // for the log, after "printer <name> "
};
constexpr StateOfOutcome kStatesOfOutcome[] = {
    {JobReport::Outcome::Held, State::Held, "holds job"},
    {JobReport::Outcome::Failed, State::Failed, "did not print job"},
    {JobReport::Outcome::NotYetPrinted, State::Sent, "has not printed yet job"},
};

// Sets the product's state and message from the report on its job, or to printed without one.
void nachJobBericht(ProductResult& result, std::optional<JobReport> report)
{
    if (!report) {
        result.stand = State::Printed;
        result.message.clear();
        result.job.reset();
        return;
    }
    for (const StateOfOutcome& entry : kStatesOfOutcome) {
        if (entry.outcome != report->outcome)
            continue;
        result.stand = entry.state;
        result.message = productText(result.produkt) + ": printer " + report->printer + " " +
                         entry.words + " " + std::to_string(report->job) + " (" +
                         report->account() + ")";
    }
    result.job = std::move(report);
}

// Gives the run's use of a record back to the cache on every way out.
class RecordUse {
public:
    RecordUse(PrintDelivery& delivery, std::string kennung, std::string locale)
        : m_delivery(delivery), m_id(std::move(kennung)), m_locale(std::move(locale))
    {
    }
    ~RecordUse() { m_delivery.ReleaseRecord(m_id, m_locale); }
    RecordUse(const RecordUse&) = delete;
    RecordUse& operator=(const RecordUse&) = delete;

private:
    PrintDelivery& m_delivery;
    std::string m_id;
    std::string m_locale;
};

} // namespace

// Hands out the turns of naming the files in product order, so that workers finishing out of
// order give the names a run with one job gives. Each product's turn is taken once: to name
// its file, or passed on unused when it names none.
class BatchRun::Namensfolge {
public:
    template <class Schritt>
    auto imZug(std::size_t index, Schritt step)
    {
        std::unique_lock lock(m_mutex);
        m_zugWechsel.wait(lock, [&] { return m_next == index; });
        auto result = step();
        ++m_next;
        m_zugWechsel.notify_all();
        return result;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_zugWechsel;
    std::size_t m_next = 0;
};

namespace {

// A product's turn in the naming order, passed on unused on a way out that named no file.
class Zug {
public:
    template <class Folge>
    Zug(Folge& folge, std::size_t index)
        : m_weitergeben([&folge, index] { folge.imZug(index, [] { return 0; }); })
    {
    }
    ~Zug()
    {
        if (m_weitergeben)
            m_weitergeben();
    }
    Zug(const Zug&) = delete;
    Zug& operator=(const Zug&) = delete;
    void genommen() { m_weitergeben = nullptr; }

private:
    std::function<void()> m_weitergeben;
};

} // namespace

namespace {

int count(const std::vector<ProductResult>& products, ProductResult::State stand)
{
    return static_cast<int>(std::count_if(products.begin(), products.end(),
                                          [stand](const auto& p) { return p.stand == stand; }));
}

} // namespace

int RunResult::printed() const
{
    return count(products, ProductResult::State::Printed);
}

int RunResult::failed() const
{
    return count(products, ProductResult::State::Failed);
}

int RunResult::skipped() const
{
    return count(products, ProductResult::State::Skipped);
}

int RunResult::heldCount() const
{
    return count(products, ProductResult::State::Held);
}

int RunResult::notYetPrinted() const
{
    return count(products, ProductResult::State::Sent);
}

BatchRun::BatchRun(PrintDelivery& delivery, core::IniSettings* settings,
                     IBatchOutput& output, Optionen optionen)
    : m_delivery(delivery),
      m_settings(settings),
      m_output(output),
      m_optionen(std::move(optionen))
{
}

void BatchRun::Abbrechen()
{
    m_abbruch = true;
    // The workers of a parallel run finish their documents; stopping one from this thread
    // would race with the worker drawing it.
    if (!mehrereJobs())
        m_output.Abbrechen();
}

bool BatchRun::mehrereJobs() const
{
    return m_optionen.jobs > 1 && m_optionen.furtherOutput;
}

std::string BatchRun::Dateiname(layout::TOutputInstructions& dokument, const std::string& kennung,
                                 const std::string& isoLocale, core::IniSettings* settings)
{
    const std::string modus = core::readText(settings, layout::setting::PDFNameSimplify);
    std::string name;
    if (const std::string muster = option(settings, "PDFNamePattern", ""); !muster.empty()) {
        // The title carries the code of an id the delivery's file names would not tell apart;
        // a pattern filled in carries it as well.
        const auto* blatt = dynamic_cast<const layout::TOutputInstructionsBlatt*>(&dokument);
        name = blatt != nullptr ? blatt->withIdCode(blatt->NamensparameterEinsetzen(muster), modus)
                                : muster;
    } else if (!dokument.Titel().empty()) {
        name = dokument.Titel();
    } else {
        name = kennung + "_" + isoLocale;
    }
    return core::nameWithin(core::DateinameNachModus(modus, name), kMaxNameBytes,
                            core::separatorOfMode(modus));
}

std::string BatchRun::eindeutigerName(layout::TOutputInstructions& dokument,
                                       const productdata::TKundenDatensatz& record)
{
    const std::string extension = m_output.Extension();
    if (extension.empty())
        return {};
    const productdata::TKundenStammdaten& data = record.KundenDaten();
    std::string name = Dateiname(dokument, data.Kennung, data.IsoLocale, m_settings);
    // A name the mode empties entirely still needs a file of its own.
    if (name.empty())
        name = core::DateinameNachModus("1", data.Kennung + "_" + data.IsoLocale);
    const std::string folder = (m_output.Folder() / "").string();
    name = core::EindeutigerName(folder, name, extension, m_namen);
    m_namen.insert(core::fileNameKey(folder + name + extension));
    return name;
}

ProductResult BatchRun::drucken(const TProduktDruckInfo& produkt, IBatchOutput& output,
                                   Namensfolge& folge, std::size_t index)
{
    Zug zug(folge, index);
    // The document is made from one reading of the settings files.
    const core::IniReadScope einstellungen;
    // An error reported while the document is made and written (a picture that cannot be
    // drawn) leaves it incomplete: the product counts as failed, as the run's end says.
    const core::ReportedErrors fehler;
    ProductResult result{produkt, ProductResult::State::Failed, {}, {}, {}, {}, {}, {}};
    if (m_optionen.kind == nullptr) {
        result.message = productText(produkt) + ": this kind of document cannot be printed";
        return result;
    }
    // Read with the product's link first, so that a synonym shows the data it points at; the
    // document then finds the record in the cache.
    auto record = m_delivery.DatensatzHolen(produkt.Kennung, produkt.Locale, produkt.Link);
    if (!record) {
        result.message = productText(produkt) + ": " + record.error();
        return result;
    }
    const RecordUse use(m_delivery, produkt.Kennung, produkt.Locale);
    const auto refused = [&result](Refusal grund) {
        result.stand = grund.skips() ? ProductResult::State::Skipped
                                     : ProductResult::State::Failed;
        result.message = describe(grund);
        result.refusal = std::move(grund);
        return result;
    };
    if (auto grund = refusal(produkt, **record))
        return refused(std::move(*grund));

    DocumentRequest request{m_settings, &m_delivery.loader(), &m_delivery.address(),
                            produkt.Kennung, {produkt.Locale}};
    request.locales.insert(request.locales.end(), m_optionen.weitereLocales.begin(),
                           m_optionen.weitereLocales.end());
    request.scope = m_optionen.scope;
    request.packageSize = m_optionen.packageSize;
    if (auto lack = findMissingInput(*m_optionen.kind, request, (*record)->KundenDaten()))
        return refused(std::move(*lack));
    auto dokument = makeDocument(*m_optionen.kind, request);
    if (!dokument) {
        result.message = dokument.error();
        return result;
    }
    zug.genommen();
    const std::string name =
        folge.imZug(index, [&] { return eindeutigerName(**dokument, **record); });
    auto ausgegeben = output.Ausgeben(**dokument, name, m_optionen.exemplare);
    if (!ausgegeben) {
        result.message = productText(produkt) + ": " + ausgegeben.error();
        result.unavailable = output.unavailable();
        return result;
    }
    if (ausgegeben->outcome == platform::PrintOutcome::Cancelled) {
        m_abbruch = true;
        result.stand = ProductResult::State::Cancelled;
        return result;
    }
    result.stand = ProductResult::State::Printed;
    if (ausgegeben->job)
        nachJobBericht(result, std::move(*ausgegeben->job));
    result.files = std::move(ausgegeben->files);
    result.warnings = warnings(produkt, **record);
    // Only a document that is out keeps its choices (a label's package size) for the next one.
    // A choice the settings cannot keep is an error of the run; the document stays written. A
    // job the service ended unprinted is not out.
    if (result.stand == ProductResult::State::Failed)
        return result;
    if (const core::Status behalten = (*dokument)->keepAfterWriting(); !behalten)
        core::logEntry(core::TMessageId::msgError, behalten.error());
    if (!fehler.errors().empty() && result.stand == ProductResult::State::Printed) {
        result.stand = ProductResult::State::Failed;
        result.message = productText(produkt) + ": written with an error: " +
                         fehler.errors().front();
        if (const std::size_t more = fehler.errors().size() - 1; more > 0)
            result.message += " (and " + std::to_string(more) + " more above)";
    }
    return result;
}

std::optional<Refusal> BatchRun::refusal(const TProduktDruckInfo& produkt,
                                         const productdata::TKundenDatensatz& record)
{
    if (auto grund = findRefusal(*m_optionen.kind, record.KundenDaten()))
        return grund;
    for (const std::string& locale : m_optionen.weitereLocales) {
        // A further locale that cannot be read is left to the maker, which names it.
        auto weiterer = m_delivery.DatensatzHolen(produkt.Kennung, locale, produkt.Link);
        if (!weiterer)
            continue;
        const RecordUse use(m_delivery, produkt.Kennung, locale);
        if (auto grund = findRefusal(*m_optionen.kind, (*weiterer)->KundenDaten()))
            return grund;
    }
    return std::nullopt;
}

std::vector<std::string> BatchRun::warnings(const TProduktDruckInfo& produkt,
                                              const productdata::TKundenDatensatz& record)
{
    std::vector<std::string> result;
    const auto verify = [&](const productdata::TKundenStammdaten& data,
                             const std::string& locale) {
        for (const std::string& code : productdata::statementsWithoutWording(data))
            result.push_back("product " + produkt.Kennung + " (" + locale + "), document " +
                               std::string(m_optionen.kind->code) + ": statement " + code +
                               " has no text in the delivery; the document shows its code alone");
        if (std::string un = productdata::unNumberDisagreement(data); !un.empty())
            result.push_back(std::move(un));
    };
    verify(record.KundenDaten(), produkt.Locale);
    // The further print languages were read for the document; a record that cannot be read
    // now has nothing to add.
    for (const std::string& locale : m_optionen.weitereLocales) {
        auto weiterer = m_delivery.DatensatzHolen(produkt.Kennung, locale, produkt.Link);
        if (!weiterer)
            continue;
        const RecordUse use(m_delivery, produkt.Kennung, locale);
        verify((*weiterer)->KundenDaten(), locale);
    }
    return result;
}

bool BatchRun::melden(RunResult& run, ProductResult result,
                       const RunObserver& beobachter, int gesamt)
{
    run.files.insert(run.files.end(), result.files.begin(), result.files.end());
    run.products.push_back(std::move(result));
    if (beobachter.productDone)
        beobachter.productDone(run.products.back());
    if (run.products.back().stand == ProductResult::State::Cancelled)
        return false;
    if (run.products.back().unavailable) {
        run.unavailable = run.products.back().unavailable;
        return false;
    }
    if (const ProductResult& last = run.products.back();
        last.stand == State::Held && last.job && !last.job->expected) {
        run.held = last.job;
        return false;
    }
    if (beobachter.progress)
        beobachter.progress(static_cast<int>(run.products.size()), gesamt);
    return true;
}

RunResult BatchRun::Run(const std::vector<TProduktDruckInfo>& products,
                                   const RunObserver& beobachter)
{
    if (beobachter.progress)
        beobachter.progress(0, static_cast<int>(products.size()));
    if (auto why = m_output.unavailable()) {
        RunResult none;
        none.unavailable = std::move(why);
        return none;
    }
    RunResult run = mehrereJobs() && products.size() > 1 ? parallel(products, beobachter)
                                                             : nacheinander(products, beobachter);
    run.abgebrochen = m_abbruch;
    readOpenJobsAgain(run);
    return run;
}

void BatchRun::readOpenJobsAgain(RunResult& run) const
{
    for (ProductResult& product : run.products) {
        if (product.stand == State::Sent && product.job)
            nachJobBericht(product, m_output.readAgain(*product.job));
    }
}

RunResult BatchRun::nacheinander(const std::vector<TProduktDruckInfo>& products,
                                     const RunObserver& beobachter)
{
    RunResult run;
    Namensfolge folge;
    for (std::size_t index = 0; index < products.size(); ++index) {
        if (beobachter.betweenProducts)
            beobachter.betweenProducts();
        if (m_abbruch)
            break;
        if (!melden(run, drucken(products[index], m_output, folge, index), beobachter,
                    static_cast<int>(products.size())))
            break;
    }
    return run;
}

RunResult BatchRun::parallel(const std::vector<TProduktDruckInfo>& products,
                                 const RunObserver& beobachter)
{
    std::vector<std::unique_ptr<IBatchOutput>> weitere;
    std::vector<IBatchOutput*> outputs{&m_output};
    const std::size_t jobs = std::min(static_cast<std::size_t>(m_optionen.jobs), products.size());
    for (std::size_t job = 1; job < jobs; ++job) {
        if (auto output = m_optionen.furtherOutput()) {
            outputs.push_back(output.get());
            weitere.push_back(std::move(output));
        }
    }
    std::mutex mutex;
    std::condition_variable doneMessage;
    // The workers wait until every one is started: a run that was refused one ends them all.
    std::condition_variable_any allStarted;
    bool go = false;
    std::vector<std::optional<ProductResult>> fertig(products.size());
    std::size_t vergeben = 0; // products taken up by a worker
    bool closed = false; // no worker takes up a further product
    Namensfolge folge;
    // A named function object: each worker refers to it for the whole run.
    const WorkerTask arbeiten = [&](std::stop_token stop, IBatchOutput& output) {
        {
            std::unique_lock lock(mutex);
            if (!allStarted.wait(lock, stop, [&] { return go; }))
                return;
        }
        for (;;) {
            std::size_t index = 0;
            {
                const std::lock_guard lock(mutex);
                if (closed || m_abbruch || vergeben == products.size())
                    return;
                index = vergeben++;
            }
            ProductResult result = drucken(products[index], output, folge, index);
            {
                const std::lock_guard lock(mutex);
                fertig[index] = std::move(result);
            }
            doneMessage.notify_all();
        }
    };
    RunResult run;
    {
        std::vector<std::jthread> worker = startWorkers(outputs, arbeiten, run);
        if (run.workers) {
            worker.clear(); // each is stopped before it took up a product, and ends
            RunResult alone = nacheinander(products, beobachter);
            alone.workers = std::move(run.workers);
            return alone;
        }
        {
            const std::lock_guard lock(mutex);
            go = true;
        }
        allStarted.notify_all();
        // Reports the products in their order as they are done; a cancel closes the run to
        // products not yet taken up.
        for (std::size_t index = 0; index < products.size(); ++index) {
            std::unique_lock lock(mutex);
            for (;;) {
                closed = closed || m_abbruch;
                if (fertig[index] || (closed && index >= vergeben))
                    break;
                if (!beobachter.betweenProducts) {
                    doneMessage.wait(lock);
                    continue;
                }
                doneMessage.wait_for(lock, std::chrono::milliseconds(50));
                lock.unlock();
                beobachter.betweenProducts();
                lock.lock();
            }
            if (!fertig[index])
                break;
            ProductResult result = std::move(*fertig[index]);
            lock.unlock();
            if (!melden(run, std::move(result), beobachter,
                        static_cast<int>(products.size()))) {
                const std::lock_guard closing(mutex);
                closed = true;
                break;
            }
        }
        if (m_abbruch) {
            const std::lock_guard closing(mutex);
            closed = true;
        }
    }
    return run;
}

std::vector<std::jthread> BatchRun::startWorkers(const std::vector<IBatchOutput*>& outputs,
                                                 const WorkerTask& work, RunResult& run) const
{
    std::vector<std::jthread> started;
    started.reserve(outputs.size());
    for (IBatchOutput* output : outputs) {
        std::function<void(std::stop_token)> job = [&work, output](std::stop_token stop) {
            work(std::move(stop), *output);
        };
        try {
            started.push_back(m_optionen.startWorker ? m_optionen.startWorker(std::move(job))
                                                     : std::jthread(std::move(job)));
        } catch (const std::system_error& refused) {
            run.workers = RunResult::WorkerShortfall{static_cast<int>(outputs.size()),
                                                     static_cast<int>(started.size()),
                                                     refused.code().message()};
            break;
        }
    }
    return started;
}

} // namespace batch
