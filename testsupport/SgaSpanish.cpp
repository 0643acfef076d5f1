#include "testsupport/SgaSpanish.h"

#include "productdata/TKundenKennzeichnung.h"
#include "productdata/TKundenStammdaten.h"
#include "testsupport/AssignedPrecautions.h"
#include "testsupport/DataTable.h"
#include "testsupport/PdfText.h"

#include <algorithm>
#include <array>
#include <map>

namespace testsupport {

namespace {

constexpr std::array<std::string_view, 3> kSgaSpanishLocales = {"es-MX", "es-AR", "es-CL"};

// What a class of section 2.1 writes between the class name and its category.
constexpr std::string_view kCategoryWord = ", categoría ";

struct SgaTable {
    std::map<std::string, std::string, std::less<>> wordings; // by code
    std::vector<std::string> classNames;
    std::vector<std::string> notSga;
    std::vector<std::string> faults;
};

SgaTable readSgaTable()
{
    SgaTable table;
    for (const DataTableRow& line : readDataTable("sga-spanish.txt", 2, table.faults)) {
        const std::vector<std::string>& columns = line.columns;
        if (columns[0] == "class")
            table.classNames.push_back(columns[1]);
        else if (columns[0] == "not")
            table.notSga.push_back(columns[1]);
        else if (!table.wordings.emplace(columns[0], columns[1]).second)
            table.faults.push_back("sga-spanish.txt: line " + std::to_string(line.line) + ": " +
                                   columns[0] + " worded twice");
    }
    return table;
}

const SgaTable& sgaTable()
{
    static const SgaTable table = readSgaTable();
    return table;
}

// The record's pictograms and statements that its sheet's section 2 and its label print.
std::vector<const productdata::TKundenKennzeichnung*>
sectionTwoMarkings(const productdata::TKundenStammdaten& record, bool withPictograms)
{
    std::vector<const productdata::TKundenKennzeichnung*> markings;
    for (const auto* list : {&record.GhsSymbole, &record.GhsHSaetze, &record.GhsPSaetze}) {
        if (list == &record.GhsSymbole && !withPictograms)
            continue;
        for (const productdata::TKundenKennzeichnung& marking : *list) {
            if (marking.SdbAbschnitt2 && !marking.AusRohstoff && marking.Name != "-")
                markings.push_back(&marking);
        }
    }
    return markings;
}

// Each wording of the table that is not the SGA's and that the text holds, named with `where`.
void notSgaIn(std::string_view text, const std::string& where, std::vector<std::string>& faults)
{
    const std::string compared = withoutBlanks(text);
    for (const std::string& wording : sgaTable().notSga) {
        if (compared.find(withoutBlanks(wording)) != std::string::npos)
            faults.push_back(where + " holds \"" + wording + "\", which the SGA does not use");
    }
}

// Whether a class of section 2.1 is a class name of the table, ", categoría" and a category.
bool sgaClassLine(std::string_view line)
{
    return std::ranges::any_of(sgaTable().classNames, [&](const std::string& name) {
        if (!line.starts_with(name))
            return false;
        const std::string_view rest = line.substr(name.size());
        return rest.starts_with(kCategoryWord) && rest.size() > kCategoryWord.size();
    });
}

} // namespace

bool takesSgaSpanish(std::string_view locale)
{
    return std::ranges::find(kSgaSpanishLocales, locale) != kSgaSpanishLocales.end();
}

bool isSgaClassName(std::string_view name)
{
    return std::ranges::find(sgaTable().classNames, name) != sgaTable().classNames.end();
}

std::vector<std::string> sgaSpanishRecordFaults(const productdata::TKundenStammdaten& record)
{
    const std::string product = record.Kennung + " " + record.IsoLocale;
    std::vector<std::string> faults = sgaTable().faults;
    for (const productdata::TKundenKennzeichnung* marking : sectionTwoMarkings(record, true)) {
        const auto sga = sgaTable().wordings.find(marking->Name);
        if (sga == sgaTable().wordings.end())
            faults.push_back(product + ": the table has no SGA wording of " + marking->Name);
        else if (marking->Text != sga->second)
            faults.push_back(product + ": " + marking->Name + " reads \"" + marking->Text +
                             "\", the SGA \"" + sga->second + "\"");
        notSgaIn(marking->Text, product + ": " + marking->Name, faults);
    }
    for (const std::string& line : printedClasses(record)) {
        if (!sgaClassLine(line))
            faults.push_back(product + ": the class \"" + line +
                             "\" is no class name of the SGA with its category");
    }
    notSgaIn(record.EinstufungGhs, product + ": section 2.1", faults);
    notSgaIn(record.ZusammensetzungGhs, product + ": the composition", faults);
    return faults;
}

std::vector<std::string> sgaSpanishPrintFaults(const productdata::TKundenStammdaten& record,
                                               std::string_view printed)
{
    const std::string product = record.Kennung + " " + record.IsoLocale;
    std::vector<std::string> faults = sgaTable().faults;
    const std::string text = withoutBlanks(printed);
    for (const productdata::TKundenKennzeichnung* statement : sectionTwoMarkings(record, false)) {
        const auto sga = sgaTable().wordings.find(statement->Name);
        if (sga != sgaTable().wordings.end() &&
            text.find(withoutBlanks(sga->second)) == std::string::npos)
            faults.push_back(product + ": the text lacks the SGA wording of " + statement->Name +
                             ", \"" + sga->second + "\"");
    }
    notSgaIn(printed, product + ": the printed text", faults);
    return faults;
}

} // namespace testsupport
