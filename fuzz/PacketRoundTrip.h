#pragma once

#include "platform/dataset/TableFile.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// What one form reads must survive a save in either form: the writer may refuse the table
// with a reason, but it must end, and what it writes must read back.
inline void checkRoundTrip(platform::dataset::Table table)
{
    using platform::dataset::PacketForm;
    for (const PacketForm form : {PacketForm::Binary, PacketForm::Xml}) {
        table.setFormat(platform::dataset::PacketFormat{form, true});
        const platform::Result<std::string> bytes = platform::dataset::serializeTable(table);
        if (!bytes)
            continue;
        const platform::Result<platform::dataset::Table> again =
            platform::dataset::parseTable(*bytes, "written.cds");
        if (!again) {
            std::fprintf(stderr, "written packet does not read back: %s\n",
                         again.error().c_str());
            std::abort();
        }
    }
}

} // namespace fuzz
