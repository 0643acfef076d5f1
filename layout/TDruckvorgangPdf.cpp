#include "layout/TDruckvorgangPdf.h"
#include "layout/TOutput.h"

#include "core/IniSettings.h"
#include "core/SettingsSections.h"
#include "layout/SheetLoop.h"
#include "layout/SheetRecording.h"
#include "layout/TOutputInstructions.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/Points.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/pdf/PdfDocument.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace layout {

namespace {

constexpr double kDpi = kPdfLayoutDpi;
constexpr double kPunkteProPixel = platform::kPointsPerInch / kDpi;
constexpr double kLinkKante = 10.0;
constexpr std::string_view kErzeuger = "Brennick\u00AE Taviro\u00AE";

std::string angemeldeterBenutzer()
{
    struct passwd eintrag {};
    struct passwd* ergebnis = nullptr;
    char puffer[1024];
    if (getpwuid_r(getuid(), &eintrag, puffer, sizeof puffer, &ergebnis) != 0 || !ergebnis)
        return {};
    return ergebnis->pw_name;
}

bool istWebziel(std::string_view ziel)
{
    return ziel.starts_with("http://") || ziel.starts_with("https://") ||
           ziel.starts_with("mailto:");
}

// The pages of the file, each with the small link to the manufacturer in its top right corner.
class PdfPages : public PageSurface {
public:
    PdfPages(platform::PdfDocument& pdf, platform::PdfSize size) : m_pdf(pdf), m_size(size) {}
    ~PdfPages() override { close(); }
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    core::Result<platform::Canvas*> firstPage() override { return open(); }
    core::Result<platform::Canvas*> nextPage() override
    {
        close();
        return open();
    }
    core::Status sheetDrawn(int sheet) override
    {
        if (m_nachBlatt) {
            if (auto status = m_nachBlatt(sheet); !status)
                return status;
        }
        const platform::PdfRect ecke{m_size.width - kLinkKante, 0, kLinkKante, kLinkKante};
        return m_pdf.addUriLink(ecke, kHerstellerAdresse);
    }
    // What is added to each page once its sheet is drawn, before the corner link: the links
    // and outline entries of a replayed sheet.
    void setNachBlatt(std::function<core::Status(int sheet)> nachBlatt)
    {
        m_nachBlatt = std::move(nachBlatt);
    }
    // Ends the open page, if any.
    void close()
    {
        if (m_open)
            m_pdf.endPage();
        m_open = false;
    }

private:
    core::Result<platform::Canvas*> open()
    {
        m_open = true;
        return &m_pdf.beginPage(m_size);
    }

    platform::PdfDocument& m_pdf;
    platform::PdfSize m_size;
    bool m_open = false;
    std::function<core::Status(int sheet)> m_nachBlatt;
};

// The layout geometry of a PDF page: zoom 100 per cent, the document's orientation, 600 dpi.
void pdfGeometrieSetzen(TOutput& ausgabe, TOutputInstructions& inst)
{
    ausgabe.SetZoomProzent(100);
    ausgabe.SetOrientierung(inst.Orientierung());
    ausgabe.SetPixelsPerMmX(static_cast<float>(kDpi / platform::kMmPerInch));
    ausgabe.SetPixelsPerMmY(static_cast<float>(kDpi / platform::kMmPerInch));
}

// The recordings that stand in for the generator on the job's engine, if any: the engine
// takes a PDF page's geometry from a canvas that only measures.
std::optional<std::vector<const RecordedSheet*>> aufnahmenFuer(const RecordedSheets& recorded,
                                                               TOutput& ausgabe,
                                                               TOutputInstructions& inst,
                                                               const SheetRange& bereich)
{
    if (recorded.layout == nullptr)
        return std::nullopt;
    pdfGeometrieSetzen(ausgabe, inst);
    platform::DeviceCaps caps;
    caps.dpiX = caps.dpiY = kDpi;
    platform::RecordingCanvas messen(caps);
    ausgabe.SetCanvas(&messen);
    auto aufnahmen = recordingsFor(recorded, ausgabe, inst, bereich);
    ausgabe.SetCanvas(nullptr);
    return aufnahmen;
}

// An outline entry announced at `vertical` engine pixels on the open page.
void gliederungEintragen(platform::PdfDocument& dokument, const std::string& text, int level,
                         int vertical)
{
    dokument.addOutline(text, level, dokument.pageCount(), vertical * kPunkteProPixel);
}

// A hyperlink of the document as a link annotation on the open page; only web and mail
// targets become one. The first failure is kept in `fehler`.
void verknuepfen(platform::PdfDocument& dokument, const platform::DevRect& r,
                 const std::string& ziel, std::string& fehler)
{
    if (!istWebziel(ziel))
        return;
    const platform::PdfRect flaeche{r.left * kPunkteProPixel, r.top * kPunkteProPixel,
                                    (r.right - r.left) * kPunkteProPixel,
                                    (r.bottom - r.top) * kPunkteProPixel};
    if (auto status = dokument.addUriLink(flaeche, ziel); !status && fehler.empty())
        fehler = "link " + ziel + ": " + status.error();
}

} // namespace

TDruckvorgangPdf::TDruckvorgangPdf(core::IniSettings* settings, PdfJobOptions optionen)
    : TAusgabeDruckvorgang(settings),
      m_optionen(std::move(optionen))
{
}

TDruckvorgangPdf::~TDruckvorgangPdf() = default;

core::Result<PrintOutcome>
TDruckvorgangPdf::InstruktionDrucken(TOutputInstructions& inst,
                                     const std::filesystem::path& AFilename, int ex, int vonSeite,
                                     int bisSeite)
{
    // Sheets the preview recorded stand in for the generator when they were laid out for the
    // same page; the generator then stays with the preview's engine.
    const RecordedSheets recorded = std::exchange(m_recorded, {});
    m_replayed = false;
    if (IstTextAusgabe())
        return textDrucken(inst, vonSeite, bisSeite);
    TOutput& ausgabe = *m_ausgabe;
    const SheetRange bereich = recorded.layout != nullptr
                                   ? Blattbereich(*recorded.layout, vonSeite, bisSeite)
                                   : SheetRange{};
    const auto aufnahmen = aufnahmenFuer(recorded, ausgabe, inst, bereich);
    m_replayed = aufnahmen.has_value();
    std::optional<GeneratorLeihe> leihe;
    if (!aufnahmen)
        leihe.emplace(inst, ausgabe);
    pdfGeometrieSetzen(ausgabe, inst);

    platform::PdfOptions pdfOptionen;
    pdfOptionen.version = platform::pdfVersionFromReferenz(
        settings() ? settings()->ReadString(core::kTaviroOptions, "PDFReferenz", "") : "");
    pdfOptionen.info.title = inst.Titel();
    // The company that issues the document signs for it; the signed-in user (on a server
    // often "root") only when the document names none.
    if (m_optionen.autor)
        pdfOptionen.info.author = *m_optionen.autor;
    else if (!inst.GedrucktVon().empty())
        pdfOptionen.info.author = inst.GedrucktVon();
    else
        pdfOptionen.info.author = angemeldeterBenutzer();
    pdfOptionen.info.creator = std::string(kErzeuger);
    pdfOptionen.info.keywords = inst.DruckLand();
    pdfOptionen.date = m_optionen.datum;
    pdfOptionen.outputIntentProfile = m_optionen.outputIntentProfile;
    pdfOptionen.canvasDpi = kDpi;
    auto pdf = platform::PdfDocument::create(AFilename, pdfOptionen);
    if (!pdf)
        return core::Error{pdf.error()};
    platform::PdfDocument& dokument = **pdf;

    const bool quer = ausgabe.BlattOrientierung() == TPrinterOrientation::poLandscape;
    PdfPages seiten(dokument, quer ? platform::kA4Landscape : platform::kA4Portrait);
    const auto fortschrittMelden = [&](int s, int n, int c, int maxEx) {
        fortschritt(inst.Titel(), s, n, c, maxEx);
    };
    std::string linkFehler;
    core::Result<PrintOutcome> gezeichnet = PrintOutcome::Printed;
    if (aufnahmen) {
        const auto blatt = [&](int nummer) -> const RecordedSheet& {
            return *(*aufnahmen)[static_cast<std::size_t>(nummer - bereich.erstesBlatt)];
        };
        seiten.setNachBlatt([&](int nummer) -> core::Status {
            for (const RecordedLink& link : blatt(nummer).links)
                verknuepfen(dokument, link.rect, link.action, linkFehler);
            for (const RecordedOutlineEntry& eintrag : blatt(nummer).outline)
                gliederungEintragen(dokument, eintrag.text, eintrag.level, eintrag.vertical);
            return {};
        });
        gezeichnet = replaySheets(
            seiten, bereich, ex,
            [&](int nummer) -> const platform::CanvasRecording& { return blatt(nummer).drawing; },
            [this] { return m_ausgabe->abgebrochen; }, fortschrittMelden);
    } else {
        // Content entries and hyperlinks arrive during the print pass of the open page.
        ausgabe.OnSetContentEntry = [&dokument](IOutput& sender) {
            gliederungEintragen(dokument, sender.ContentText(), sender.ContentLevel(),
                                sender.Vertical());
        };
        ausgabe.OnAddHyperlink = [&](IOutput&, const platform::DevRect& r, const std::string& ziel,
                                     const std::string&) {
            verknuepfen(dokument, r, ziel, linkFehler);
        };
        struct Abmelden {
            TOutput& a;
            ~Abmelden()
            {
                a.OnSetContentEntry = nullptr;
                a.OnAddHyperlink = nullptr;
            }
        } abmelden{ausgabe};
        gezeichnet = drawSheets(ausgabe, seiten, {ex, vonSeite, bisSeite}, fortschrittMelden);
    }
    seiten.close();
    if (!gezeichnet)
        return core::Error{AFilename.string() + ": " + gezeichnet.error()};
    if (*gezeichnet == PrintOutcome::Cancelled)
        return PrintOutcome::Cancelled;
    if (!linkFehler.empty())
        return core::Error{AFilename.string() + ": " + linkFehler};
    const auto abschlussBeginn = std::chrono::steady_clock::now();
    const core::Status fertig = dokument.finish();
    m_abschlussDauer = std::chrono::steady_clock::now() - abschlussBeginn;
    // The PDF document's errors name the file already.
    if (!fertig)
        return core::Error{fertig.error()};
    return PrintOutcome::Printed;
}

} // namespace layout
