#pragma once

#include "platform/Result.h"
#include "platform/canvas/Canvas.h"
#include "platform/picture/Picture.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// An offscreen drawing area of a fixed size whose drawing becomes a picture (the arrangement
// of hazard pictograms, the row of transport labels). The picture replays the recorded calls,
// so whatever was vector stays vector when it is drawn into a PDF.
class PictureRecorder {
public:
    // size in device pixels of the canvas the picture is meant for, whose caps it takes;
    // fails for a size outside 1 to 32767 pixels.
    static Result<std::unique_ptr<PictureRecorder>>
    create(DevSize size, const DeviceCaps& caps, std::string_view name);
    ~PictureRecorder();
    PictureRecorder(const PictureRecorder&) = delete;
    PictureRecorder& operator=(const PictureRecorder&) = delete;

    // Valid until finish().
    Canvas& canvas();
    // Ends the recording and hands over the picture; call once.
    Result<Picture> finish();

    // A second picture over the same decoded content, which both keep alive: a recorded page
    // holds the pictures it drew after the caller's copy is gone.
    static Picture sharedCopy(const Picture& picture);

private:
    struct Impl;
    explicit PictureRecorder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
