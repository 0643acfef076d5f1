#include "apps/taviro-print/TestPage.h"

#include "layout/TOutput.h"
#include "layout/TOutputLayouttest.h"
#include "platform/canvas/ImageSurface.h"

namespace taviroprint {

namespace {

constexpr double kDpi = 150.0;
constexpr double kMmProZoll = 25.4;

} // namespace

core::Status writeTestPage(const std::filesystem::path& target)
{
    const auto pixel = [](int mm) { return static_cast<int>(mm * kDpi / kMmProZoll + 0.5); };
    auto surface = platform::ImageSurface::create({{pixel(210), pixel(297)}, kDpi, kDpi, 0xFFFFFF});
    if (!surface)
        return core::Error{surface.error()};
    layout::TOutput engine;
    engine.SetCanvas(&(*surface)->canvas());
    layout::TOutputLayouttest page(nullptr);
    page.SetAusgabe(&engine);
    if (auto status = engine.SetActiveSheet(1); !status)
        return status;
    return (*surface)->writePng(target);
}

} // namespace taviroprint
