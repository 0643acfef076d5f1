// Feeds text to the XML table text parser: parse, read every cell, reshape and write back.
#include "layout/TXmlTabelle.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    layout::TXmlTabelle table;
    table.SetXML(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int row = 0; row < table.RowCount() && row < 64; ++row) {
        for (int col = 0; col < table.ColCount() && col < 64; ++col) {
            (void)table.GetCells(col, row);
            (void)table.GetIndexForCol(col, row);
        }
    }
    const std::string text = table.XML();
    layout::TXmlTabelle wieder;
    wieder.SetXML(text);
    wieder.SetColCount(wieder.ColCount() + 1);
    wieder.SetRowCount(wieder.RowCount() + 1);
    (void)wieder.SetCells(0, 0, "x");
    (void)wieder.XML();
    return 0;
}
