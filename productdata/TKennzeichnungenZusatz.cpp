#include "productdata/TKennzeichnungenZusatz.h"

#include "core/StringHelpers.h"
#include "platform/text/Utf8.h"
#include "platform/text/Windows1252.h"
#include "platform/file/AtomicFile.h"

#include <system_error>

namespace productdata {

namespace {

constexpr std::uintmax_t kMaxZusatzBytes = 64u << 20;
constexpr std::size_t kExtraFields = 5;

} // namespace

core::Result<TKennzeichnungenZusatz>
TKennzeichnungenZusatz::Einlesen(const std::filesystem::path& deliveryPath)
{
    TKennzeichnungenZusatz index;
    const std::filesystem::path file = deliveryPath / kDatei;
    std::error_code fehler;
    if (!std::filesystem::exists(file, fehler))
        return index;
    core::Result<std::string> content = platform::readWholeFile(file, kMaxZusatzBytes);
    if (!content)
        return core::Error{content.error()};
    const std::string text =
        platform::isValidUtf8(*content) ? std::move(*content) : platform::windows1252ToUtf8(*content);

    std::size_t start = 0;
    for (int rowNumber = 1; start < text.size(); ++rowNumber) {
        std::size_t ende = text.find('\n', start);
        if (ende == std::string::npos)
            ende = text.size();
        std::string_view zeile(text.data() + start, ende - start);
        start = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        if (zeile.empty())
            continue;
        core::StringArray felder = core::TabZeileZerlegen(zeile);
        if (felder.size() < kExtraFields)
            felder.resize(kExtraFields);
        TKurzdatenProdukt produkt;
        produkt.Kennung = felder[0];
        produkt.KennungDaten = felder[1];
        TKurzdatenLand land;
        land.LandSprache = std::string(kAllCountries);
        land.HSaetze = felder[4];
        produkt.LandDict.emplace(std::string(kAllCountries), std::move(land));
        if (!index.ProduktDict.emplace(produkt.Kennung, std::move(produkt)).second)
            return core::Error{file.string() + ": line " + std::to_string(rowNumber) +
                               ": product " + felder[0] + " is listed twice"};
    }
    return index;
}

} // namespace productdata
