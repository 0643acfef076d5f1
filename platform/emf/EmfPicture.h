#pragma once

#include "platform/Result.h"
#include "platform/canvas/Canvas.h"
#include "platform/picture/Picture.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What playing a metafile did: how many records drew or changed the state, and one line per
// record that was left out (unknown, unsupported or broken), so the caller can log them.
struct EmfPlayback {
    int played = 0;
    std::vector<std::string> skipped;
};

// Plays an enhanced metafile (EMF) onto the canvas with the picture frame of its header
// stretched over target. Fails naming the reason when the bytes are no metafile (no header,
// wrong signature) and when it costs more work than one picture may (too many records or
// points: refused, though what was drawn before stays drawn); a record that is unknown or
// broken inside is skipped and listed, and a record whose length runs past the data ends the
// playback there.
Result<EmfPlayback> playEmf(std::string_view bytes, Canvas& canvas, const DevRect& target);

// The metafile recorded as a picture of size pixels on a device with caps, to be drawn with
// the pictures of a page; the lines of left-out records go to skipped.
Result<Picture> pictureFromEmf(std::string_view bytes, std::string_view name, DevSize size,
                               const DeviceCaps& caps, std::vector<std::string>& skipped);

} // namespace platform
