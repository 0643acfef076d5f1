#include "sds/DeviceMillimetre.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

#include <cmath>

namespace sds {

int einMm(TSdbOutput& ASdb)
{
    return static_cast<int>(std::lround(ASdb.Ausgabe()->RealPixelsPerMmY()));
}

} // namespace sds
