#include "core/NumberNameOptions.h"

#include <utility>

namespace core {

namespace {

NumberNameOptionsReader& installedReader()
{
    static NumberNameOptionsReader reader;
    return reader;
}

} // namespace

void setNumberNameOptionsReader(NumberNameOptionsReader reader)
{
    installedReader() = std::move(reader);
}

std::optional<NumberNameOptions> readNumberNameOptions()
{
    const NumberNameOptionsReader& reader = installedReader();
    if (!reader)
        return std::nullopt;
    return reader();
}

} // namespace core
