#include "sds/PageBackground.h"

#include "core/Logging.h"
#include "core/TTaviroIniFile.h"
#include "layout/IOutput.h"
#include "platform/emf/EmfPicture.h"
#include "platform/file/AtomicFile.h"

#include <string>
#include <vector>

namespace sds {
namespace {

// Larger background files are refused rather than read into memory.
constexpr std::size_t kMaxBackgroundBytes = 64 * 1024 * 1024;

std::filesystem::path backgroundFile()
{
    const core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    if (settings == nullptr || settings->LieferungDatenpfad.empty())
        return {};
    return std::filesystem::path(settings->LieferungDatenpfad) / "bg.emf";
}

} // namespace

void PageBackground::draw(layout::IOutput& out)
{
    if (!out.Zeichnen())
        return;
    const platform::DevRect page = out.PagePositionPx();
    const platform::DevSize size{page.width(), page.height()};
    const std::filesystem::path file = backgroundFile();
    if (!m_read || file != m_file || size != m_size) {
        m_read = true;
        m_file = file;
        m_size = size;
        m_picture.reset();
        // Whatever stands at the name is read, and the reader refuses what is no regular file
        // (a FIFO, a device), naming it, as it refuses a broken one.
        std::error_code error;
        if (file.empty() || !std::filesystem::exists(file, error))
            return;
        auto bytes = platform::readWholeFile(file, kMaxBackgroundBytes);
        if (!bytes) {
            core::logEntry(core::TMessageId::msgStop, "page background: " + bytes.error());
            return;
        }
        std::vector<std::string> skipped;
        auto picture = platform::pictureFromEmf(*bytes, file.string(), size, out.Caps(), skipped);
        // A damaged file is the delivery's fault, not the program's: each kind of fault is
        // one error line, with how many records it left out.
        for (const std::string& line : skipped)
            core::logEntry(core::TMessageId::msgError,
                           "page background: " + file.string() + ": left out " + line);
        if (!picture) {
            core::logEntry(core::TMessageId::msgStop, "page background: " + picture.error());
            return;
        }
        m_picture = std::move(*picture);
    }
    if (m_picture)
        out.Grafik(page, *m_picture, platform::RasterOp::Copy, layout::IOutput::TranspPen,
                   layout::IOutput::TranspBrush);
}

} // namespace sds
