#include "sds/MakeSdbSheet.h"

#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"

namespace sds {

namespace {

std::string productText(const productdata::TKundenStammdaten& daten)
{
    return "product " + daten.Kennung + " (" + daten.IsoLocale + ")";
}

} // namespace

core::Result<std::unique_ptr<TSdbOutput>>
makeSdbSheet(core::IniSettings* settings,
             std::vector<layout::TOutputInstructionsBlatt::Datensatz> records,
             const productdata::TAnschriftDatensatz* anschrift)
{
    if (records.empty() || records.front() == nullptr)
        return core::Error{"safety data sheet: no product record is loaded"};
    const productdata::TKundenStammdaten& daten = records.front()->KundenDaten();
    const auto sheetClass = TSdbFactory::InstructionClass(daten.SdbTyp);
    if (!sheetClass)
        return core::Error{productText(daten) + ": " + sheetClass.error()};
    auto sheet = (*sheetClass)(settings);
    if (records.size() > sheet->MaxLocaleAnzahl()) {
        return core::Error{productText(daten) + ": the safety data sheet holds " +
                           std::to_string(sheet->MaxLocaleAnzahl()) + " print locale(s), not " +
                           std::to_string(records.size())};
    }
    sheet->SetDatenAnschrift(records.front(), anschrift);
    if (records.size() > 1)
        sheet->setPrintRecords(std::move(records));
    // The passes load the order again; loading it here refuses a sheet that would print no
    // paragraph before anything is laid out or written.
    if (auto order = sheet->ParagraphFolgeLaden(); !order)
        return core::Error{productText(daten) + ": " + order.error()};
    return sheet;
}

} // namespace sds
