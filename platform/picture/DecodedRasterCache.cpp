#include "platform/picture/internal/DecodedRaster.h"

#include <algorithm>
#include <list>
#include <string>

namespace platform::internal {

namespace {

// What the kept rasters may hold together: a logo of 5000x5000 pixels (100 MB) fits, beside
// the QR codes and bitmaps of a run.
constexpr std::size_t kKeptBytes = 128u << 20;

struct Kept {
    std::string bytes;
    std::shared_ptr<const DecodedRaster> raster;
    std::size_t size() const { return bytes.size() + raster->bytes(); }
};

// Most recently used first. Never destroyed: pictures may be made while the program's statics
// end.
struct KeptRasters {
    std::mutex mutex;
    std::list<Kept> rasters;
    std::size_t size = 0;
};

KeptRasters& kept()
{
    static KeptRasters* const instance = new KeptRasters;
    return *instance;
}

} // namespace

std::shared_ptr<const DecodedRaster> findDecoded(std::string_view bytes)
{
    KeptRasters& k = kept();
    const std::lock_guard lock(k.mutex);
    for (auto it = k.rasters.begin(); it != k.rasters.end(); ++it) {
        if (it->bytes != bytes)
            continue;
        k.rasters.splice(k.rasters.begin(), k.rasters, it);
        return it->raster;
    }
    return nullptr;
}

void keepDecoded(std::string_view bytes, std::shared_ptr<const DecodedRaster> raster)
{
    Kept entry{std::string(bytes), std::move(raster)};
    if (entry.size() > kKeptBytes)
        return;
    KeptRasters& k = kept();
    const std::lock_guard lock(k.mutex);
    // Two threads may have decoded the same bytes at once: the first kept serves.
    if (std::ranges::find(k.rasters, entry.bytes, &Kept::bytes) != k.rasters.end())
        return;
    k.size += entry.size();
    k.rasters.push_front(std::move(entry));
    while (k.size > kKeptBytes) {
        k.size -= k.rasters.back().size();
        k.rasters.pop_back();
    }
}

} // namespace platform::internal
