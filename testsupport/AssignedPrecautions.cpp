#include "testsupport/AssignedPrecautions.h"

#include "core/StringHelpers.h"
#include "productdata/TKundenKennzeichnung.h"
#include "productdata/TKundenStammdaten.h"
#include "testsupport/DataTable.h"
#include "testsupport/PdfText.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace testsupport {

namespace {

using productdata::TKundenKennzeichnung;

// A class and category, the hazard statement it carries and the precautionary statements the
// table assigns to it.
struct HazardRow {
    std::string classCategory;
    std::string hazard;
    std::vector<std::string> statements;
};

// A class and category as section 2.1 prints it, and the short name of its rows.
struct ClassName {
    std::string printed;
    std::string classCategory;
};

struct AssignedTable {
    std::vector<ClassName> names;
    std::vector<HazardRow> rows;
    std::set<std::pair<std::string, std::string>> leftOut; // product id, statement
    std::vector<std::string> faults;
};

std::string trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

AssignedTable readAssignedTable()
{
    AssignedTable table;
    for (const DataTableRow& line : readDataTable("assigned-precautions.txt", 3, table.faults)) {
        const std::vector<std::string>& columns = line.columns;
        if (columns[0] == "leave") {
            table.leftOut.insert({columns[1], columns[2]});
            continue;
        }
        if (columns[0] == "name") {
            table.names.push_back({columns[1], columns[2]});
            continue;
        }
        HazardRow row{columns[0], columns[1], {}};
        std::istringstream words(columns[2] == "-" ? std::string() : columns[2]);
        for (std::string word; words >> word;) {
            if (word.ends_with('?'))
                word.pop_back(); // assigned under a condition the comment names
            row.statements.push_back(word);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

const AssignedTable& assignedTable()
{
    static const AssignedTable table = readAssignedTable();
    return table;
}

// The statements of a list the sheet's section 2 and the label print.
std::vector<const TKundenKennzeichnung*>
ownStatements(const std::vector<TKundenKennzeichnung>& list)
{
    std::vector<const TKundenKennzeichnung*> own;
    for (const TKundenKennzeichnung& statement : list) {
        if (statement.SdbAbschnitt2 && !statement.AusRohstoff && statement.Name != "-")
            own.push_back(&statement);
    }
    return own;
}

bool codeCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+';
}

// Whether the code stands in the text whole, not as part of a combined code or a longer one.
bool hasCode(const std::string& text, const std::string& code)
{
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + 1)) {
        const std::size_t end = at + code.size();
        if ((at == 0 || !codeCharacter(text[at - 1])) &&
            (end == text.size() || !codeCharacter(text[end])))
            return true;
    }
    return false;
}

// The short name of a class as printed; a bracket that follows the class and category (the
// organ or effect) and its hazard statement after a comma do not count. Empty when the table
// names no such class.
std::string classCategoryOf(const std::string& printed)
{
    for (const ClassName& name : assignedTable().names) {
        if (!printed.starts_with(name.printed))
            continue;
        const std::string_view rest = std::string_view(printed).substr(name.printed.size());
        if (rest.empty() || rest.starts_with(" (") || rest.starts_with(", H"))
            return name.classCategory;
    }
    return {};
}

// The table's rows for the classes the sheet prints: each with one of the record's hazard
// statements. A class or hazard statement without a row is a fault.
std::vector<const HazardRow*> rowsOf(const productdata::TKundenStammdaten& record,
                                     const std::string& product, std::vector<std::string>& faults)
{
    const std::vector<const TKundenKennzeichnung*> hazards = ownStatements(record.GhsHSaetze);
    const auto carries = [&](const std::string& code) {
        return std::ranges::any_of(hazards, [&](const auto* h) { return h->Name == code; });
    };
    std::vector<const HazardRow*> rows;
    std::set<std::string> covered;
    for (const std::string& printed : printedClasses(record)) {
        const std::string classCategory = classCategoryOf(printed);
        if (classCategory.empty()) {
            faults.push_back(product + ": the table names no class printed as \"" + printed + "\"");
            continue;
        }
        bool found = false;
        for (const HazardRow& row : assignedTable().rows) {
            if (row.classCategory != classCategory || !carries(row.hazard))
                continue;
            if (std::ranges::find(rows, &row) == rows.end())
                rows.push_back(&row);
            covered.insert(row.hazard);
            found = true;
        }
        if (!found)
            faults.push_back(product + ": the table has no row for \"" + printed +
                             "\" with one of the record's hazard statements");
    }
    for (const TKundenKennzeichnung* hazard : hazards) {
        if (!covered.contains(hazard->Name))
            faults.push_back(product + ": " + hazard->Name +
                             " belongs to no class its sheet prints that the table has");
    }
    return rows;
}

// The record's statement that gives an assigned one: the statement of that code, or for a
// storage statement an assigned combination holding it; null when there is none.
const TKundenKennzeichnung* givingStatement(const std::string& code,
                                            const std::vector<const TKundenKennzeichnung*>& own,
                                            const std::vector<std::string>& assigned)
{
    for (const TKundenKennzeichnung* statement : own) {
        if (statement->Name == code)
            return statement;
    }
    if (!code.starts_with("P4") || code.find('+') != std::string::npos)
        return nullptr;
    for (const TKundenKennzeichnung* statement : own) {
        const std::vector<std::string> parts = core::StringZerlegen(statement->Name, "+");
        if (std::ranges::find(assigned, statement->Name) != assigned.end() &&
            std::ranges::find(parts, code) != parts.end())
            return statement;
    }
    return nullptr;
}

// How often the text gives each of the record's statements whose wording it holds. Longer
// wordings are found first and each occurrence counts once, so a statement whose wording is part
// of another's ("Keep container tightly closed." of "Store in a well-ventilated place. Keep
// container tightly closed.") is found only where it stands itself.
std::map<const TKundenKennzeichnung*, int> wordedIn(std::string_view text,
                                                    std::vector<const TKundenKennzeichnung*> own)
{
    std::ranges::stable_sort(
        own, [](const auto* a, const auto* b) { return a->Text.size() > b->Text.size(); });
    std::string rest = withoutBlanks(text);
    std::map<const TKundenKennzeichnung*, int> worded;
    for (const TKundenKennzeichnung* statement : own) {
        if (!productdata::hasWording(*statement))
            continue;
        const std::string wording = withoutBlanks(statement->Text);
        for (std::size_t at = rest.find(wording); at != std::string::npos;
             at = rest.find(wording, at)) {
            rest.replace(at, wording.size(), "\n");
            ++worded[statement];
        }
    }
    return worded;
}

// Whether a code is assigned, or is a part of a combination the rows assign (P403 where the
// combination P403+P233 is left out).
bool assignedOrPart(const std::string& code, const std::vector<const HazardRow*>& rows,
                    const std::vector<std::string>& assigned)
{
    if (std::ranges::find(assigned, code) != assigned.end())
        return true;
    for (const HazardRow* row : rows) {
        for (const std::string& combined : row->statements) {
            const std::vector<std::string> parts = core::StringZerlegen(combined, "+");
            if (std::ranges::find(parts, code) != parts.end())
                return true;
        }
    }
    return false;
}

// The statements the record holds twice, or the text gives twice, and those no class assigns.
void extraOrRepeated(const std::string& product,
                     const std::vector<const TKundenKennzeichnung*>& own,
                     const std::map<const TKundenKennzeichnung*, int>& worded,
                     const std::vector<const HazardRow*>& rows,
                     const std::vector<std::string>& assigned, std::vector<std::string>& faults)
{
    std::set<std::string> seen;
    for (const TKundenKennzeichnung* statement : own) {
        if (!seen.insert(statement->Name).second)
            faults.push_back(product + ": " + statement->Name +
                             " stands twice among its statements for section 2");
        else if (const auto at = worded.find(statement); at != worded.end() && at->second > 1)
            faults.push_back(product + ": the wording of " + statement->Name + " is printed " +
                             std::to_string(at->second) + " times");
        if (!assignedOrPart(statement->Name, rows, assigned))
            faults.push_back(product + ": " + statement->Name +
                             " is assigned by none of the classes its sheet prints");
    }
}

} // namespace

std::vector<std::string> printedClasses(const productdata::TKundenStammdaten& record)
{
    std::vector<std::string> classes;
    for (std::string line : core::StringZerlegen(record.EinstufungGhs, "\n")) {
        std::erase(line, '\r');
        line = trimmed(line);
        if (!line.empty())
            classes.push_back(std::move(line));
    }
    return classes;
}

std::vector<std::string> precautionFaults(const productdata::TKundenStammdaten& record,
                                          const PrintedStatements& printed)
{
    const std::string product = record.Kennung + " " + record.IsoLocale;
    std::vector<std::string> faults = assignedTable().faults;
    if (printed.classesPrinted) {
        const std::string text = withoutBlanks(printed.text);
        for (const std::string& line : printedClasses(record)) {
            if (text.find(withoutBlanks(line)) == std::string::npos)
                faults.push_back(product + ": the class \"" + line + "\" is not printed");
        }
    }
    std::vector<std::string> assigned;
    const std::vector<const HazardRow*> rows = rowsOf(record, product, faults);
    for (const HazardRow* row : rows) {
        for (const std::string& code : row->statements) {
            if (std::ranges::find(assigned, code) == assigned.end())
                assigned.push_back(code);
        }
    }
    for (const auto& [kennung, code] : assignedTable().leftOut) {
        if (kennung != record.Kennung)
            continue;
        const auto at = std::ranges::find(assigned, code);
        if (at == assigned.end())
            faults.push_back(product + ": the table leaves out " + code +
                             ", which it does not assign");
        else
            assigned.erase(at);
    }
    const std::vector<const TKundenKennzeichnung*> own = ownStatements(record.GhsPSaetze);
    const std::map<const TKundenKennzeichnung*, int> worded = wordedIn(printed.text, own);
    for (const std::string& code : assigned) {
        const TKundenKennzeichnung* giving = givingStatement(code, own, assigned);
        if (giving == nullptr) {
            faults.push_back(product + ": " + code + " is not among its statements for section 2");
            continue;
        }
        if (!worded.contains(giving))
            faults.push_back(product + ": the wording of " + giving->Name + " is not printed");
        if (printed.codesPrinted && !hasCode(std::string(printed.text), giving->Name))
            faults.push_back(product + ": the code " + giving->Name + " is not printed");
    }
    extraOrRepeated(product, own, worded, rows, assigned, faults);
    return faults;
}

} // namespace testsupport
