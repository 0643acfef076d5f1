#include "layout/TDruckvorgangPdf.h"

#include "core/IniSettings.h"
#include "core/SettingsSections.h"
#include "layout/TOutputInstructions.h"
#include "platform/canvas/internal/CairoCanvasFactory.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/internal/PdfPageAccess.h"

#include <cairo.h>

#include <cmath>
#include <pwd.h>
#include <unistd.h>

namespace layout {

namespace {

constexpr double kDpi = 600.0;
constexpr double kPunkteProPixel = 72.0 / kDpi;
constexpr double kMmProZoll = 25.4;
// A4 at 600 dpi in device pixels.
constexpr platform::DevSize kA4Pixel{4961, 7016};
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

} // namespace

// One PDF page in drawing: the page's cairo context scaled to device pixels and the canvas
// on it. Ends the page on destruction.
struct TDruckvorgangPdf::Lauf {
    Lauf(platform::PdfDocument& dokument, bool quer) : pdf(dokument)
    {
        pdf.beginPage(quer ? platform::kA4Landscape : platform::kA4Portrait);
        cr = platform::PdfPageAccess::context(pdf);
        cairo_save(cr);
        cairo_scale(cr, kPunkteProPixel, kPunkteProPixel);
        platform::DeviceCaps caps;
        caps.dpiX = caps.dpiY = kDpi;
        caps.physicalSize = quer ? platform::DevSize{kA4Pixel.height, kA4Pixel.width} : kA4Pixel;
        caps.printableSize = caps.physicalSize;
        canvas = platform::createCairoCanvas(cr, caps);
    }
    ~Lauf()
    {
        canvas.reset();
        cairo_restore(cr);
        pdf.endPage();
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    platform::PdfDocument& pdf;
    cairo_t* cr = nullptr;
    std::unique_ptr<platform::Canvas> canvas;
};

TDruckvorgangPdf::TDruckvorgangPdf(core::IniSettings* settings, TPdfJobOptionen optionen)
    : TAusgabeDruckvorgang(settings), m_optionen(std::move(optionen))
{
}

TDruckvorgangPdf::~TDruckvorgangPdf() = default;

core::Result<TDruckErgebnis> TDruckvorgangPdf::InstruktionDrucken(
    TOutputInstructions& inst, const std::filesystem::path& AFilename, int ex, int vonSeite,
    int bisSeite)
{
    if (IstTextAusgabe())
        return textDrucken(inst, vonSeite, bisSeite);
    TOutput& ausgabe = *m_ausgabe;
    GeneratorLeihe leihe(inst, ausgabe);
    ausgabe.SetZoomProzent(100);
    ausgabe.SetOrientierung(inst.Orientierung());

    platform::PdfOptions pdfOptionen;
    pdfOptionen.version = platform::pdfVersionFromReferenz(
        settings() ? settings()->ReadString(core::kTaviroOptions, "PDFReferenz", "") : "");
    pdfOptionen.info.title = inst.Titel();
    pdfOptionen.info.author = m_optionen.autor ? *m_optionen.autor : angemeldeterBenutzer();
    pdfOptionen.info.creator = std::string(kErzeuger);
    pdfOptionen.info.keywords = inst.DruckLand();
    pdfOptionen.date = m_optionen.datum;
    pdfOptionen.outputIntentProfile = m_optionen.outputIntentProfile;
    auto pdf = platform::PdfDocument::create(AFilename, pdfOptionen);
    if (!pdf)
        return core::Error{pdf.error()};
    platform::PdfDocument& dokument = **pdf;

    ausgabe.SetDruckLand(inst.DruckLand(), inst.DruckLocale());
    const bool quer = ausgabe.BlattOrientierung() == TPrinterOrientation::poLandscape;
    ausgabe.SetPixelsPerMmX(static_cast<float>(kDpi / kMmProZoll));
    ausgabe.SetPixelsPerMmY(static_cast<float>(kDpi / kMmProZoll));

    // Content entries and hyperlinks arrive during the print pass of the open page.
    ausgabe.OnSetContentEntry = [&dokument](TGenericOutput& sender) {
        dokument.addOutline(sender.ContentText(), sender.ContentLevel(), dokument.pageCount(),
                            sender.Vertical() * kPunkteProPixel);
    };
    std::string linkFehler;
    ausgabe.OnAddHyperlink = [&](TGenericOutput&, const platform::DevRect& r,
                                 const std::string& ziel, const std::string&) {
        if (!istWebziel(ziel))
            return;
        const platform::PdfRect flaeche{r.left * kPunkteProPixel, r.top * kPunkteProPixel,
                                        (r.right - r.left) * kPunkteProPixel,
                                        (r.bottom - r.top) * kPunkteProPixel};
        if (auto status = dokument.addUriLink(flaeche, ziel); !status && linkFehler.empty())
            linkFehler = "link " + ziel + ": " + status.error();
    };
    struct Abmelden {
        TOutput& a;
        ~Abmelden()
        {
            a.OnSetContentEntry = nullptr;
            a.OnAddHyperlink = nullptr;
            a.SetCanvas(nullptr);
        }
    } abmelden{ausgabe};

    auto lauf = std::make_unique<Lauf>(dokument, quer);
    ausgabe.SetCanvas(lauf->canvas.get());
    if (auto status = ausgabe.DoCalcLayoutNow(); !status)
        return core::Error{AFilename.string() + ": " + status.error()};
    const TBlattbereich bereich = Blattbereich(ausgabe, vonSeite, bisSeite);
    const platform::PdfSize seite = quer ? platform::kA4Landscape : platform::kA4Portrait;
    const platform::PdfRect herstellerLink{seite.width - kLinkKante, 0, kLinkKante, kLinkKante};

    bool erstesBlatt = true;
    for (int c = 1; c <= ex && !Abbruch(); ++c) {
        for (int s = bereich.erstesBlatt; s <= bereich.letztesBlatt && !Abbruch(); ++s) {
            if (!erstesBlatt) {
                lauf.reset();
                lauf = std::make_unique<Lauf>(dokument, quer);
                ausgabe.SetCanvas(lauf->canvas.get());
            }
            erstesBlatt = false;
            fortschritt(inst.Titel(), s - bereich.erstesBlatt + 1,
                        bereich.letztesBlatt - bereich.erstesBlatt + 1, c, ex);
            if (auto status = ausgabe.SetActiveSheet(s); !status)
                return core::Error{AFilename.string() + ": sheet " + std::to_string(s) + ": " +
                                   status.error()};
            if (auto status = dokument.addUriLink(herstellerLink, kHerstellerAdresse); !status)
                return core::Error{AFilename.string() + ": " + status.error()};
        }
    }
    ausgabe.SetCanvas(nullptr);
    lauf.reset();
    if (Abbruch())
        return TDruckErgebnis::Abgebrochen;
    if (!linkFehler.empty())
        return core::Error{AFilename.string() + ": " + linkFehler};
    const auto abschlussBeginn = std::chrono::steady_clock::now();
    const core::Status fertig = dokument.finish();
    m_abschlussDauer = std::chrono::steady_clock::now() - abschlussBeginn;
    if (!fertig)
        return core::Error{AFilename.string() + ": " + fertig.error()};
    return TDruckErgebnis::Gedruckt;
}

} // namespace layout
