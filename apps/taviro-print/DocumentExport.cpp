#include "apps/taviro-print/DocumentExport.h"

#include "core/Logging.h"
#include "core/UserLockFolder.h"
#include "layout/ListRows.h"
#include "layout/SheetLoop.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/TOutput.h"
#include "layout/TOutputInstructionsListe.h"
#include "layout/TOutputText.h"
#include "platform/canvas/ImageSurface.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/FileLock.h"
#include "platform/file/RemovedOnSignal.h"

#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

namespace taviroprint {

namespace {

constexpr double kPngDpi = 150.0;

using Files = std::vector<std::filesystem::path>;

// The file `stem` with the extension of its kind.
std::filesystem::path fileOf(const std::filesystem::path& outDir, std::string_view stem,
                             batch::OutputKind kind)
{
    return outDir / (std::string(stem) + std::string(batch::outputKindInfo(kind).extension));
}

core::Result<Files> fromJob(core::Result<layout::PrintOutcome> result,
                            std::filesystem::path file)
{
    if (!result)
        return core::Error{result.error()};
    if (*result == layout::PrintOutcome::Cancelled)
        return core::Error{file.string() + ": cancelled"};
    return Files{std::move(file)};
}

core::Result<std::unique_ptr<platform::ImageSurface>> a4Surface(const layout::TOutput& engine)
{
    const auto pixel = [](int mm) {
        return static_cast<int>(mm * kPngDpi / platform::kMmPerInch + 0.5);
    };
    const bool landscape = engine.BlattOrientierung() == layout::TPrinterOrientation::poLandscape;
    const platform::DevSize size = landscape ? platform::DevSize{pixel(297), pixel(210)}
                                        : platform::DevSize{pixel(210), pixel(297)};
    return platform::ImageSurface::create({size, kPngDpi, kPngDpi, 0xFFFFFF});
}

// A layout engine of the export's own with the document lent to it while it lives. The
// engine has its settings before the document is attached, as the document's print locale
// picks its fonts from them.
struct EigeneEngine {
    EigeneEngine(layout::TOutputInstructions& document, core::IniSettings* settings,
                 platform::PictureLibrary* pictures)
        : engine(eingerichtet(settings, pictures)), loan(document, *engine)
    {
        engine->SetOrientierung(document.Orientierung());
    }
    static std::unique_ptr<layout::TOutput> eingerichtet(core::IniSettings* settings,
                                                         platform::PictureLibrary* pictures)
    {
        auto engine = std::make_unique<layout::TOutput>();
        engine->SetEinstellungen(settings);
        engine->SetPictureLibrary(pictures);
        return engine;
    }
    std::unique_ptr<layout::TOutput> engine;
    layout::GeneratorLeihe loan;
};

// One A4 image per sheet, "<stem>-<sheet>.png". Each is written under a hidden temporary name
// once drawn and all are renamed into place when the document is complete, so that a run that
// fails part-way (a full disk, a kill) leaves no first pages that look like a whole document;
// one ended by a signal removes its temporary pages before it ends. The set of pages
// is one edition: while a run writes it, it holds the set's lock, in the folders of the user's
// own that no other user can make or hold a lock in, so that two runs of the user writing the
// same document into one folder take turns, and the folder never holds pages of both. (Another
// user's run cannot replace this user's pages in a shared folder with the sticky bit.) The
// temporary pages carry the user's id: those a killed run of this user left behind are removed
// by the next holder, and another user's, which a shared folder keeps from being removed or
// replaced, are never in the way. A run that can have no folder of the user's own for the lock
// (neither a home nor a temporary folder it may write) writes the pages without it, and says
// once why.
class PngPages : public layout::PageSurface {
public:
    PngPages(const layout::TOutput& engine, const std::filesystem::path& outDir,
             std::string_view stem, std::vector<platform::FileLock> lock)
        : m_engine(engine),
          m_outDir(outDir),
          m_stem(stem),
          m_lock(std::move(lock))
    {
        removeLeftovers();
    }
    ~PngPages() override
    {
        for (const Page& page : m_pending) {
            std::error_code ignored;
            std::filesystem::remove(page.temporary, ignored);
        }
    }
    // The lock of the pages of `stem` in `outDir`, held in the user's own folders of lock files;
    // none, told once a run with the reason, where the user has no such folder.
    static core::Result<std::vector<platform::FileLock>> lock(const std::filesystem::path& outDir,
                                                              std::string_view stem)
    {
        auto folders = core::userLockFolders();
        if (!folders) {
            static std::once_flag told;
            std::call_once(told, [&folders] {
                core::logEntry(core::TMessageId::msgWarning,
                               folders.error() + "; pictures of pages are written without the "
                                                 "lock that keeps two runs from writing the same "
                                                 "pages at once");
            });
            return std::vector<platform::FileLock>();
        }
        const std::string name =
            std::string(stem) +
            std::string(batch::outputKindInfo(batch::OutputKind::Png).extension);
        return core::acquireUserLock(
            std::move(*folders), outDir, name, [stem](std::string_view waiting) {
                core::logEntry(core::TMessageId::msgWarning,
                               std::string(waiting) + " (the pages of " + std::string(stem) + ")");
            });
    }
    core::Result<platform::Canvas*> firstPage() override { return open(); }
    core::Result<platform::Canvas*> nextPage() override { return open(); }
    core::Status sheetDrawn(int sheet) override
    {
        const std::filesystem::path target = pageFile(sheet);
        auto png = m_surface->encodePng();
        if (!png)
            return core::Error{target.string() + ": " + png.error()};
        Page page{target, temporaryFile(target), platform::RemovedOnSignal(temporaryFile(target))};
        const platform::Status written = platform::writeFileAtomically(page.temporary, *png);
        page.removal.made();
        if (!written)
            return core::Error{written.error()};
        m_pending.push_back(std::move(page));
        return {};
    }
    // Renames the pages into place; answers their files.
    core::Result<Files> complete()
    {
        Files files;
        for (const Page& page : m_pending) {
            if (auto moved = platform::moveOnto(page.temporary, page.target); !moved)
                return core::Error{moved.error()};
            files.push_back(page.target);
        }
        m_pending.clear();
        if (auto removed = removeStalePages(static_cast<int>(files.size())); !removed)
            return core::Error{removed.error()};
        return files;
    }

private:
    struct Page {
        std::filesystem::path target;
        std::filesystem::path temporary;
        platform::RemovedOnSignal removal; // of the temporary page until it is renamed
    };

    std::filesystem::path pageFile(int sheet) const
    {
        return fileOf(m_outDir, m_stem + "-" + std::to_string(sheet), batch::OutputKind::Png);
    }

    // ".<page>.<user id>.part".
    static std::filesystem::path temporaryFile(const std::filesystem::path& page)
    {
        return page.parent_path() / ("." + page.filename().string() + partSuffix());
    }
    static std::string partSuffix() { return "." + std::to_string(::geteuid()) + ".part"; }

    // The temporary pages of this document that a killed run of this user left:
    // ".<stem>-<n>.png.<user id>.part" and what an atomic write of one left (".<that>.tmp-...").
    // No other run of this user writes them while this one holds the lock.
    void removeLeftovers() const
    {
        const std::string prefix = "." + m_stem + "-";
        const std::string suffix =
            std::string(batch::outputKindInfo(batch::OutputKind::Png).extension) + partSuffix();
        std::error_code error;
        for (std::filesystem::directory_iterator it(m_outDir, error), end; !error && it != end;
             it.increment(error)) {
            std::string name = it->path().filename().string();
            if (!name.starts_with(prefix))
                continue;
            if (const auto atomic = name.find(suffix + ".tmp-"); atomic != std::string::npos)
                name.erase(atomic + suffix.size());
            if (!name.ends_with(suffix))
                continue;
            const std::string_view number = std::string_view(name).substr(
                prefix.size(), name.size() - prefix.size() - suffix.size());
            const bool digits =
                !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
            std::error_code ignored;
            if (digits && it->symlink_status(ignored).type() == std::filesystem::file_type::regular)
                std::filesystem::remove(it->path(), ignored);
        }
    }

    // The pages an earlier, longer edition of the document left beyond the new last page: the
    // set of "<stem>-<n>.png" is one edition, so they go (up to the first number not there).
    core::Status removeStalePages(int pages) const
    {
        for (int sheet = pages + 1;; ++sheet) {
            const std::filesystem::path stale = pageFile(sheet);
            std::error_code error;
            const bool removed = std::filesystem::remove(stale, error);
            if (error)
                return core::Error{stale.string() + ": cannot remove the page of an earlier "
                                                    "edition: " + error.message()};
            if (!removed)
                return {};
        }
    }

    core::Result<platform::Canvas*> open()
    {
        auto surface = a4Surface(m_engine);
        if (!surface)
            return core::Error{surface.error()};
        m_surface = std::move(*surface);
        return &m_surface->canvas();
    }

    const layout::TOutput& m_engine;
    std::filesystem::path m_outDir;
    std::string m_stem;
    std::unique_ptr<platform::ImageSurface> m_surface;
    std::vector<Page> m_pending;
    std::vector<platform::FileLock> m_lock; // empty where the user has no folder for it
};

// Lays the document out on an engine of its own and writes one picture per sheet.
core::Result<Files> png(layout::TOutputInstructions& document, const std::filesystem::path& outDir,
                        std::string_view stem, core::IniSettings* settings,
                        platform::PictureLibrary* pictures)
{
    auto lock = PngPages::lock(outDir, stem);
    if (!lock)
        return core::Error{lock.error()};
    EigeneEngine eigene(document, settings, pictures);
    PngPages pages(*eigene.engine, outDir, stem, std::move(*lock));
    auto drawn = layout::drawSheets(*eigene.engine, pages, {}, {});
    if (!drawn)
        return core::Error{drawn.error()};
    return pages.complete();
}

core::Result<Files> tsv(layout::TOutputInstructions& document, const std::filesystem::path& outDir,
                        std::string_view stem, core::IniSettings* settings,
                        platform::PictureLibrary* pictures)
{
    auto* list = dynamic_cast<layout::TOutputInstructionsListe*>(&document);
    if (list == nullptr)
        return core::Error{std::string(stem) + ": the document has no list export"};
    // The rows come from the entries the list prints, not from drawing them.
    EigeneEngine eigene(document, settings, pictures);
    if (auto collected = layout::collectListRows(*list); !collected)
        return core::Error{collected.error()};
    const std::filesystem::path file = fileOf(outDir, stem, batch::OutputKind::Tsv);
    if (auto saved = list->CsvSpeichern(file); !saved)
        return core::Error{saved.error()};
    return Files{file};
}

} // namespace

core::Result<Files> exportDocument(layout::TOutputInstructions& document,
                                   batch::OutputKind format, const std::filesystem::path& outDir,
                                   std::string_view stem, core::IniSettings* settings,
                                   platform::PictureLibrary* pictures)
{
    switch (format) {
    case batch::OutputKind::Pdf: {
        layout::TDruckvorgangPdf job(settings);
        job.Ausgabe().SetPictureLibrary(pictures);
        const std::filesystem::path file = fileOf(outDir, stem, batch::OutputKind::Pdf);
        return fromJob(job.InstruktionDrucken(document, file, 1, 1, 0), file);
    }
    case batch::OutputKind::Text: {
        const std::filesystem::path file = fileOf(outDir, stem, batch::OutputKind::Text);
        layout::TDruckvorgangPdf job(settings);
        job.SetTextAusgabe({}, document.DruckLand(), std::string(stem), outDir);
        // The stem carries the locale already: the text takes the stem's name, as the other
        // formats do, and is written to it directly.
        static_cast<layout::TOutputText&>(job.Ausgabe()).SetZieldatei(file);
        job.Ausgabe().SetPictureLibrary(pictures);
        return fromJob(job.InstruktionDrucken(document, {}, 1, 1, 0), file);
    }
    case batch::OutputKind::Png:
        return png(document, outDir, stem, settings, pictures);
    case batch::OutputKind::Tsv:
        return tsv(document, outDir, stem, settings, pictures);
    case batch::OutputKind::Bmp:
        break;
    }
    return core::Error{std::string(stem) + ": taviro-print writes no " +
                       std::string(batch::outputKindInfo(format).name) + " files"};
}

} // namespace taviroprint
