// Feeds text with bracket expressions ({dec ...}, {temp2 ..._...}, {date ...}) to the data
// text converter, under German and English conventions.
#include "core/TDatenKonverter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    core::DruckKonventionen deutsch;
    deutsch.temperaturart = 2;
    deutsch.dateFormat = "T.M.J";
    core::TDatenKonverter konverter;
    konverter.TrennerSetzen(deutsch);
    (void)konverter.FormatParameters(text);

    core::DruckKonventionen englisch;
    englisch.dezimaltrenner = '.';
    englisch.temperaturart = 3;
    englisch.dateFormat = "M/T/J";
    core::TDatenKonverter english(core::HostNumberFormat{'.', ',', '/', "M/T/J"});
    english.TrennerSetzen(englisch);
    (void)english.FormatParameters(text);
    return 0;
}
