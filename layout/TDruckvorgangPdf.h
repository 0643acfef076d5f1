#pragma once

#include "layout/TAusgabeDruckvorgang.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace layout {

// What a PDF job needs from outside besides the settings; tests fix all of it.
struct PdfJobOptions {
    // Creation date of the file; unset: the system clock when the file is finished.
    std::optional<std::chrono::sys_seconds> datum;
    // The author; unset: the company the document is printed by (GedrucktVon), else the name
    // of the signed-in user (empty when it cannot be read).
    std::optional<std::string> autor;
    // The sRGB profile of the PDF/A output intent.
    std::filesystem::path outputIntentProfile = "/usr/share/color/icc/sRGB.icc";
};

// The address every PDF page links to from a small square in its top right corner.
inline constexpr std::string_view kHerstellerAdresse = "https://www.brennick-taviro.de/";

// The resolution documents are laid out at for a PDF file, in device pixels per inch. The
// preview lays its documents out at it too, so that it breaks their pages where the file does.
inline constexpr double kPdfLayoutDpi = 600.0;

// Saves a document as a PDF/A-3b file: the job's engine lays the document out again on A4
// PDF pages at 600 dpi and draws one sheet per page. The outline follows the document's
// content entries, the document's hyperlinks become link annotations, and the document
// information carries the title, the author, the print locale as keywords and the date.
// The file appears only when the job completes: a cancel or an error leaves nothing at the
// target and an older file there untouched.
class TDruckvorgangPdf : public TAusgabeDruckvorgang {
public:
    explicit TDruckvorgangPdf(core::IniSettings* settings, PdfJobOptions optionen = {});
    ~TDruckvorgangPdf() override;

    // Renders `inst` into AFilename: ex copies (0 or less: one empty page) of the logical
    // pages vonSeite to bisSeite (bisSeite 0 or less: to the last page). Abgebrochen when
    // the job was cancelled; an error names the page or the file.
    core::Result<PrintOutcome> InstruktionDrucken(TOutputInstructions& inst,
                                                    const std::filesystem::path& AFilename,
                                                    int ex, int vonSeite, int bisSeite);

    // How long the last file's finishing pass (PDF/A conversion and writing) took.
    std::chrono::nanoseconds AbschlussDauer() const { return m_abschlussDauer; }

private:
    struct Lauf;
    std::chrono::nanoseconds m_abschlussDauer{0};
    PdfJobOptions m_optionen;
};

} // namespace layout
