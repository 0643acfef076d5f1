#include "layout/TDruckvorgangPrint.h"
#include "layout/TOutput.h"

#include "core/Debug.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "layout/IPrintProgress.h"
#include "layout/RDruckformat.h"
#include "layout/SheetLoop.h"
#include "layout/TOutputInstructions.h"
#include "platform/print/PrintPaper.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrinterList.h"
#include "platform/print/PrinterQueue.h"

#include <algorithm>
#include <utility>

namespace layout {

namespace {

constexpr int kPhraseExemplar = 89; // "Copy %d of %d"
constexpr int kPhraseBlatt = 274;   // "Sheet %d of %d is printing ..."
// "The printer %s prints on %s, which is too small for this document. Choose another printer,
// or set paper of at least %s for this printer, ..."
constexpr int kPhrasePapierZuKlein = 671;
// The smallest paper a document is laid out on, either way round: A5, half the A4 sheet the
// documents are made for. On less their headings and blocks no longer fit a page.
constexpr double kKleinstesPapierBreiteMm = 148;
constexpr double kKleinstesPapierHoeheMm = 210;
constexpr std::string_view kZeilenende = "\r\n";

// The phrase with its first two "%d" replaced by a and b. Only "%d" is replaced: a
// translated phrase never acts as a format string.
std::string zweiZahlen(std::string_view phrase, int a, int b)
{
    std::string text(phrase);
    for (const int zahl : {a, b}) {
        const auto pos = text.find("%d");
        if (pos == std::string::npos)
            break;
        text.replace(pos, 2, std::to_string(zahl));
    }
    return text;
}

// The pages of the open print document; a cancel request ends it at the next page.
class PrinterPages : public PageSurface {
public:
    explicit PrinterPages(platform::PrintSession& session) : m_session(session) {}
    core::Result<platform::Canvas*> firstPage() override { return &m_session.canvas(); }
    core::Result<platform::Canvas*> nextPage() override
    {
        if (!m_session.newPage())
            return nullptr;
        return &m_session.canvas();
    }

private:
    platform::PrintSession& m_session;
};

// The paper of the engine's sheet format, portrait: the sheet a document is shown on.
platform::PrintPaper formatPaper(const TOutput& ausgabe)
{
    const RDruckformat& format =
        PrintFormatTable()[static_cast<std::size_t>(ausgabe.DruckformatIndex())];
    return platform::paperOfSize(format.breiteMm, format.hoeheMm);
}

// The paper a label sheet is printed on: its format's, portrait. Nothing for a plain sheet,
// which takes the printer's paper.
std::optional<platform::PrintPaper> sheetPaper(const TOutput& ausgabe)
{
    const RDruckformat& format =
        PrintFormatTable()[static_cast<std::size_t>(ausgabe.DruckformatIndex())];
    if (isPlainSheet(format))
        return std::nullopt;
    return formatPaper(ausgabe);
}

// Whether a document can be laid out on `paper`, either way round: at least the smallest paper.
bool holdsADocument(const platform::PrintPageSize& paper)
{
    const platform::PrintPaper kleinstes =
        platform::paperOfSize(kKleinstesPapierBreiteMm, kKleinstesPapierHoeheMm);
    const platform::PrintPageSize hochkant{std::min(paper.width, paper.height),
                                           std::max(paper.width, paper.height)};
    return platform::sameSize(hochkant, kleinstes.size) ||
           (hochkant.width >= kleinstes.size.width && hochkant.height >= kleinstes.size.height);
}

// The print service's page-ranges for the chosen logical pages of the run vonSeite..bisSeite,
// drawn `ex` times: the job's pages (from 1, copy after copy) of the sheets holding a chosen
// page, "2,5-6,8".
std::string seitenbereiche(const std::vector<int>& seiten, int proBlatt, int ex, int vonSeite,
                           int bisSeite)
{
    const auto blatt = [proBlatt](int seite) { return (seite + proBlatt - 1) / proBlatt; };
    const int erstes = blatt(vonSeite);
    const int blaetter = blatt(bisSeite) - erstes + 1;
    std::vector<int> seitenDesAuftrags;
    for (int c = 0; c < ex; ++c) {
        for (const int seite : seiten) {
            const int s = c * blaetter + blatt(seite) - erstes + 1;
            if (seitenDesAuftrags.empty() || seitenDesAuftrags.back() != s)
                seitenDesAuftrags.push_back(s);
        }
    }
    return platform::pageRangesText(seitenDesAuftrags);
}

} // namespace

TDruckvorgangPrint::TDruckvorgangPrint(core::IniSettings* settings, std::string server)
    : TAusgabeDruckvorgang(settings), m_server(std::move(server))
{
    OnDruckfortschritt = [this](const std::string& title, int s, int n, int c, int ex) {
        Druckfortschritt(title, s, n, c, ex);
    };
}

void TDruckvorgangPrint::Druckfortschritt(const std::string& Title, int aktSeite, int maxSeite,
                                          int aktEx, int maxEx)
{
    if (m_dialog == nullptr)
        return;
    const std::string titel = "\"" + Title + "\"";
    if (aktSeite == 0) {
        m_dialog->progressBegin(titel, maxEx * maxSeite);
    } else {
        m_dialog->progressStep(titel + std::string(kZeilenende) +
                               zweiZahlen(core::programmPhrase(kPhraseExemplar), aktEx, maxEx) +
                               std::string(kZeilenende) +
                               zweiZahlen(core::programmPhrase(kPhraseBlatt), aktSeite, maxSeite));
    }
    if (m_dialog->progressCancelled())
        SetAbbruch(true);
}

TDruckvorgangPrint::~TDruckvorgangPrint()
{
    m_ausgabe->SetCanvas(nullptr);
}

void TDruckvorgangPrint::SetAbbruch(bool value)
{
    TAusgabeDruckvorgang::SetAbbruch(value);
    if (value && m_session)
        m_session->requestCancel();
}

int TDruckvorgangPrint::JobId() const
{
    return m_session ? m_session->jobId() : 0;
}

core::Status TDruckvorgangPrint::druckerWaehlen(const std::string& name)
{
    if (m_session)
        m_session->abort();
    auto liste = platform::PrinterList::read(m_server);
    if (!liste)
        return core::Error{liste.error()};
    std::optional<platform::Printer> drucker;
    if (name.empty()) {
        auto standard = liste->select(platform::PrinterList::kDefaultPrinter);
        if (!standard)
            return core::Error{standard.error()};
        drucker = std::move(*standard);
    } else {
        drucker = platform::findPrinter(*liste, name);
        if (!drucker)
            return core::Error{"printer " + name + ": the print service no longer offers it"};
    }
    // The session sends every job with the options the user configured for the printer.
    m_session = platform::PrintSession::create(std::move(*drucker), m_server);
    return {};
}

bool TDruckvorgangPrint::acceptSheetPaper(const platform::PrintPaper& sheet) const
{
    const platform::PrintPaper& paper = m_session->paper();
    if (platform::sameSize(paper.size, sheet.size))
        return true;
    const PaperMismatch mismatch{m_session->printer().displayName(), paper, sheet};
    if (OnPaperMismatch)
        return OnPaperMismatch(mismatch);
    core::logEntry(core::TMessageId::msgHint,
                   "printer " + mismatch.printer + " prints on " + platform::paperText(paper) +
                       "; the label sheet goes to it on its own paper, " +
                       platform::paperText(sheet) + ", which its job names");
    return true;
}

core::Result<PrintOutcome> TDruckvorgangPrint::InstruktionDrucken(
    TOutputInstructions& inst, const std::string& Drucker, const std::filesystem::path& filename,
    int ex, int vonSeite, int bisSeite)
{
    core::DebugAusgabe("Layout in InstruktionDrucken, Drucker = " + Drucker);
    if (IstTextAusgabe())
        return textDrucken(inst, vonSeite, bisSeite);
    if (auto status = druckerWaehlen(Drucker); !status)
        return core::Error{status.error()};
    // The generator is lent to the job's engine only where the job draws the sheets itself:
    // the engine it comes back to lays the document out anew.
    if (const auto* vorher = dynamic_cast<const TGenericOutput*>(inst.Ausgabe()))
        vorher->AssignTo(*m_ausgabe);
    m_ausgabe->SetOrientierung(inst.Orientierung());

    platform::PrintDocumentOptions optionen;
    optionen.title = inst.Titel();
    optionen.orientation = m_ausgabe->BlattOrientierung() == TPrinterOrientation::poLandscape
                               ? platform::PrintOrientation::Landscape
                               : platform::PrintOrientation::Portrait;
    optionen.outputFile = filename;
    optionen.date = m_datum;
    optionen.paper = sheetPaper(*m_ausgabe);
    optionen.jobOptions = std::exchange(m_auftragsoptionen, {});
    const std::vector<int> seiten = std::exchange(m_seitenauswahl, {});
    if (!seiten.empty()) {
        optionen.jobOptions.push_back(
            {"page-ranges",
             seitenbereiche(seiten, std::max(m_ausgabe->DruckseitenProBlatt(), 1), ex,
                            std::max(vonSeite, 1), bisSeite > 0 ? bisSeite : seiten.back())});
    }
    if (!optionen.paper) {
        const platform::PrintPaper& papier = m_session->paper();
        if (filename.empty() && !holdsADocument(papier.size)) {
            return core::Error{core::screenMessage(
                kPhrasePapierZuKlein,
                {m_session->printer().displayName(), platform::paperText(papier),
                 platform::paperText(platform::paperOfSize(kKleinstesPapierBreiteMm,
                                                           kKleinstesPapierHoeheMm))})};
        }
        // Pages picked from the document print as it was shown: on other paper it keeps the
        // layout of its own sheet, which each page scales whole onto the paper.
        const bool seitenGewaehlt = vonSeite > 1 || bisSeite > 0 || !seiten.empty();
        const platform::PrintPaper eigenes = formatPaper(*m_ausgabe);
        if (seitenGewaehlt && !platform::sameSize(papier.size, eigenes.size))
            optionen.sheet = eigenes.size;
    }
    if (optionen.paper && filename.empty() && !acceptSheetPaper(*optionen.paper))
        return PrintOutcome::Cancelled;
    if (auto status = m_session->beginDocument(optionen); !status)
        return core::Error{m_session->printer().displayName() + ": " + status.error()};
    auto ergebnis = drucken(inst, ex, vonSeite, bisSeite);
    m_ausgabe->SetCanvas(nullptr);
    if (!ergebnis || *ergebnis == PrintOutcome::Cancelled) {
        m_session->abort();
        return ergebnis;
    }
    auto ende = m_session->endDocument();
    if (!ende)
        return core::Error{m_session->printer().displayName() + ": " + ende.error()};
    return *ende;
}

core::Result<PrintOutcome> TDruckvorgangPrint::drucken(TOutputInstructions& inst, int ex,
                                                        int vonSeite, int bisSeite)
{
    TOutput& ausgabe = *m_ausgabe;
    ausgabe.SetZoomProzent(100);
    PrinterPages seiten(*m_session);
    const auto fortschrittMelden = [&](int s, int n, int c, int maxEx) {
        fortschritt(inst.Titel(), s, n, c, maxEx);
    };
    m_replayed = false;
    if (m_recorded.layout != nullptr) {
        // The engine takes the printer page's geometry from its canvas without laying out.
        ausgabe.SetCanvas(&m_session->canvas());
        const SheetRange bereich = Blattbereich(*m_recorded.layout, vonSeite, bisSeite);
        const auto aufnahmen = recordingsFor(m_recorded, ausgabe, inst, bereich);
        ausgabe.SetCanvas(nullptr);
        m_recorded = {};
        if (aufnahmen) {
            m_replayed = true;
            return replaySheets(
                seiten, bereich, ex,
                [&](int blatt) -> const platform::CanvasRecording& {
                    return (*aufnahmen)[static_cast<std::size_t>(blatt - bereich.erstesBlatt)]
                        ->drawing;
                },
                [this] { return m_ausgabe->abgebrochen; }, fortschrittMelden);
        }
    }
    const GeneratorLeihe leihe(inst, ausgabe);
    ausgabe.SetOrientierung(inst.Orientierung());
    return drawSheets(ausgabe, seiten, {ex, vonSeite, bisSeite}, fortschrittMelden);
}

} // namespace layout
