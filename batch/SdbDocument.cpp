#include "batch/SdbDocument.h"

#include "batch/PrintRecords.h"
#include "layout/TOutput.h"
#include "sds/MakeSdbSheet.h"
#include "sds/TSdbOutput.h"

#include <utility>

namespace batch {

namespace {

// The face and character set the engine prints a locale in with these settings.
std::pair<std::string, int> printFont(core::IniSettings* settings, const std::string& locale)
{
    layout::TOutput engine;
    engine.SetEinstellungen(settings);
    engine.SetDruckLand(locale, nullptr);
    return {engine.Fonts().FontFaceName(), engine.Fonts().FontCharset()};
}

} // namespace

core::Status
checkSheetFonts(const DocumentRequest& request,
                const std::vector<layout::TOutputInstructionsBlatt::Datensatz>& records)
{
    const std::string& main = records.front()->KundenDaten().IsoLocale;
    const auto mainFont = printFont(request.settings, main);
    for (std::size_t i = 1; i < records.size(); ++i) {
        const std::string& locale = records[i]->KundenDaten().IsoLocale;
        if (printFont(request.settings, locale) != mainFont)
            return core::Error{productText(request) + ": print language " + locale +
                               " needs other fonts than " + main +
                               " and cannot share its safety data sheet"};
    }
    return {};
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSdbDocument(const DocumentRequest& request)
{
    auto records = printRecords(request);
    if (!records)
        return core::Error{records.error()};
    if (auto fonts = checkSheetFonts(request, *records); !fonts)
        return core::Error{fonts.error()};
    auto sheet = sds::makeSdbSheet(request.settings, std::move(*records), request.address);
    if (!sheet)
        return core::Error{sheet.error()};
    return std::unique_ptr<layout::TOutputInstructions>(std::move(*sheet));
}

} // namespace batch
