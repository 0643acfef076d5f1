/*
 * Plays an EMF byte stream onto a canvas record by record, and wraps that playback to record a
 * picture. playEmf walks the records by their length fields and hands the first to the player's
 * header check and each later one to its record handler, which can stop playback. After the walk
 * the player finishes, and a refusal it set turns the result into an error even though drawing
 * done before it stays on the canvas. pictureFromEmf plays into a recorder's canvas, then passes
 * out the skipped lines and the finished picture, each error prefixed with the name.
 */
#include "platform/emf/EmfPicture.h"

#include "platform/canvas/PictureRecorder.h"
#include "platform/emf/internal/EmfPlayer.h"
#include "platform/emf/internal/EmfRecordReader.h"
#include "platform/emf/internal/EmfRecords.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Copies four bytes in host byte order, which avoids an unaligned read at any offset. The caller
// must ensure offset plus 4 is within bytes.
std::uint32_t u32At(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

} // namespace

Result<EmfPlayback> playEmf(std::string_view bytes, Canvas& canvas, const DevRect& target)
{
    if (bytes.size() < 8)
        return Error{"no metafile: fewer than 8 bytes"};
    // Records are read at 4-byte steps, so the first word must be the header record's type.
    if (u32At(bytes, 0) != emf::kEmrHeader)
        return Error{"no metafile: the first record is no EMF header"};
    emf::EmfPlayer player(canvas, target);
    // The byte offset of the current record; number counts records from one for messages.
    std::size_t offset = 0;
    int number = 0;
    // At least type and size must fit; fewer than 8 trailing bytes are ignored.
    while (offset + 8 <= bytes.size()) {
        const std::uint32_t type = u32At(bytes, offset);
        const std::uint32_t size = u32At(bytes, offset + 4);
        ++number;
        // A length must cover its own 8 bytes, keep 4-byte steps, and stay inside the data. The
        // loop guarantees offset is at most the size, so the subtraction cannot wrap: with 100
        // bytes at offset 92, a size of 12 exceeds the 8 left and ends playback.
        if (size < 8 || size % 4 != 0 || size > bytes.size() - offset) {
            // A broken first record means there is no metafile at all; later ones only end
            // playback.
            if (number == 1)
                return Error{"no metafile: the header's length does not fit the data"};
            player.endAt(number, "its length " + std::to_string(size) +
                                     " does not fit the data; playback ends here");
            break;
        }
        // The reader sees only this record's bytes.
        emf::EmfRecordReader record(bytes.substr(offset, size));
        if (number == 1) {
            std::string reason;
            // The first record sets up the player from the header, whatever its other checks
            // decide.
            if (!player.header(record, reason))
                return Error{"no metafile: " + reason};
        } else if (!player.record(type, record, number)) {
            break;
        }
        offset += size;
    }
    // Runs even after an early break, and before the refusal check, so that check also sees what
    // finishing sets.
    player.finish();
    if (!player.refusal().empty())
        return Error{"refused: " + player.refusal()};
    return std::move(player.playback());
}

Result<Picture> pictureFromEmf(std::string_view bytes, std::string_view name, DevSize size,
                               const DeviceCaps& caps, std::vector<std::string>& skipped)
{
    auto recorder = PictureRecorder::create(size, caps, name);
    if (!recorder)
        return Error{std::string(name) + ": " + recorder.error()};
    // The target covers the whole picture, so the header frame is stretched over every pixel.
    auto played = playEmf(bytes, (*recorder)->canvas(), DevRect{0, 0, size.width, size.height});
    if (!played)
        return Error{std::string(name) + ": " + played.error()};
    // Skipped lines are passed out only when playback succeeds; on an error the caller's vector is
    // left as it was.
    skipped = std::move(played->skipped);
    auto picture = (*recorder)->finish();
    if (!picture)
        return Error{std::string(name) + ": " + picture.error()};
    return std::move(*picture);
}

} // namespace platform
