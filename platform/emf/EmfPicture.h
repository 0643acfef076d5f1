#pragma once

#include "platform/Result.h"
#include "platform/canvas/Canvas.h"
#include "platform/picture/Picture.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What playing a metafile did: how many records drew or changed the state, and the records
// that were left out (unknown, unsupported or broken), so the caller can log them: one line per
// kind of fault, naming its first record and how many more were alike ("record 1026 (SAVEDC):
// more than 1024 saved states, and 97975 more records like it"), so that a damaged file of a
// hundred thousand records gives a line or two, not a line per record.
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
// the pictures of a page; the lines of left-out records (see EmfPlayback) go to skipped.
Result<Picture> pictureFromEmf(std::string_view bytes, std::string_view name, DevSize size,
                               const DeviceCaps& caps, std::vector<std::string>& skipped);

} // namespace platform
