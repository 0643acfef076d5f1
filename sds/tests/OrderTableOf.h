#pragma once

#include "sds/SdbOrderTable.h"

#include <gtest/gtest.h>

namespace sds::test {

// The order table of a format code; a code without one fails the test.
inline const SdbOrderTable& tableOf(char sdbTyp)
{
    auto table = orderTableFor(sdbTyp);
    EXPECT_TRUE(table.ok()) << sdbTyp;
    return *table.value();
}

} // namespace sds::test
