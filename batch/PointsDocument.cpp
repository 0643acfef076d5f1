#include "batch/PointsDocument.h"

#include "core/CaseInsensitive.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/StringHelpers.h"
#include "core/TLocaleRes.h"
#include "documents/points/ListNameRows.h"
#include "documents/points/Mengentext.h"
#include "documents/points/PointsRules.h"
#include "documents/points/PointsText.h"
#include "documents/points/TPunkte.h"
#include "documents/points/TPunkteOutput.h"
#include "layout/OutputTypes.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/RegularFile.h"
#include "platform/text/MessageValue.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include <unistd.h>

namespace batch {

namespace {

// The language of the messages of a run from the command line.
constexpr std::string_view kMessageLocale = "en-GB";

struct QuantityRow {
    int zeile = 0; // the line of the file, for messages
    std::string kennung;
    documents::Mengenangabe angabe;
};

// Where a message points: the file and the line.
std::string ort(const std::filesystem::path& file, int zeile)
{
    return file.string() + ": line " + std::to_string(zeile);
}

// Blanks (spaces and tabs) and the carriage return of a Windows line end.
bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Hands each line of the file to `zeile` (with its number, without its line feed), read in blocks
// so that only the line at hand is held; stops when `zeile` answers false. A line longer than
// kLongestPointsLine is refused as soon as it is read that far.
core::Status eachLine(const std::filesystem::path& file,
                      const std::function<bool(int, std::string_view)>& zeile)
{
    const auto zuLang = [&](int number) {
        return core::Error{ort(file, number) + ": longer than " +
                           std::to_string(kLongestPointsLine) +
                           " bytes, more than a product id, a tab and a quantity need"};
    };
    auto opened = platform::RegularFile::open(file, platform::kMaxOtherFileBytes);
    if (!opened)
        return core::Error{opened.error()};
    std::vector<char> block(1 << 16);
    std::string line;
    int number = 0;
    std::uintmax_t total = 0;
    for (;;) {
        const ssize_t n = ::read(opened->descriptor(), block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return core::Error{file.string() + ": cannot read: " + platform::systemError(errno)};
        if (n == 0)
            break;
        // A file that grows while it is read is read up to the limit and refused beyond it.
        total += static_cast<std::uintmax_t>(n);
        if (total > platform::kMaxOtherFileBytes)
            return core::Error{file.string() + ": refused: more than " +
                               std::to_string(platform::kMaxOtherFileBytes) + " bytes"};
        std::string_view rest(block.data(), static_cast<std::size_t>(n));
        for (std::size_t end = rest.find('\n'); end != std::string_view::npos;
             end = rest.find('\n')) {
            if (line.size() + end > kLongestPointsLine)
                return zuLang(number + 1);
            line.append(rest.substr(0, end));
            if (!zeile(++number, line))
                return {};
            line.clear();
            rest.remove_prefix(end + 1);
        }
        if (line.size() + rest.size() > kLongestPointsLine)
            return zuLang(number + 1);
        line.append(rest);
    }
    if (!line.empty())
        zeile(++number, line);
    return {};
}

// The lines of a file of quantities, each quantity read as the calculation's locale writes it.
// Blank lines, empty or of white space only, are skipped; a file without any quantity is
// refused, so that no verdict is printed on a load nobody entered. A file of more quantities
// than a list can hold is refused once its lines are counted that far, before any is kept.
core::Result<std::vector<QuantityRow>> readQuantities(const std::filesystem::path& file,
                                                   const documents::Zahlschreibweise& schreibweise)
{
    std::size_t quantities = 0;
    core::Status counted = eachLine(file, [&](int, std::string_view zeile) {
        if (std::ranges::any_of(zeile, [](char c) { return !blank(c); }))
            ++quantities;
        return quantities <= documents::kMostPointsRows;
    });
    if (!counted)
        return core::Error{counted.error()};
    if (quantities > documents::kMostPointsRows)
        return core::Error{file.string() + ": more than " +
                           std::to_string(documents::kMostPointsRows) +
                           " quantities: their list would need more than " +
                           std::to_string(layout::kMaxSeiten) +
                           " pages, the most one document may have; it is not made"};

    std::vector<QuantityRow> rows;
    std::optional<core::Error> fehler;
    core::Status read = eachLine(file, [&](int number, std::string_view zeile) {
        // Editors on other systems start a UTF-8 file with a byte order mark.
        if (number == 1 && zeile.starts_with(platform::kUtf8Bom))
            zeile.remove_prefix(platform::kUtf8Bom.size());
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        if (documents::trimBlanks(zeile).empty())
            return true;
        // The file may have grown since its lines were counted.
        if (rows.size() == documents::kMostPointsRows) {
            fehler = core::Error{ort(file, number) + ": more than " +
                                 std::to_string(documents::kMostPointsRows) + " quantities"};
            return false;
        }
        const auto tab = zeile.find('\t');
        if (tab == std::string_view::npos || tab == 0) {
            fehler = core::Error{ort(file, number) + ": expected a product id, a tab and a quantity"};
            return false;
        }
        auto angabe = documents::mengeLesen(zeile.substr(tab + 1), schreibweise);
        if (!angabe) {
            fehler = core::Error{ort(file, number) + ": " + angabe.error()};
            return false;
        }
        rows.push_back({number, std::string(zeile.substr(0, tab)), std::move(*angabe)});
        return true;
    });
    if (!read)
        return core::Error{read.error()};
    if (fehler)
        return *fehler;
    if (rows.empty())
        return core::Error{file.string() + ": no quantity in the file (one line per product: its "
                                           "id, a tab and the quantity)"};
    return rows;
}

// The rows of a points list by product id (letters in any case), each product read once under
// the names row the naming rule of the lists gives for the list's locale.
class PointsRows {
public:
    PointsRows(documents::TPunkte& punkte, documents::ListNameRows namen)
        : m_punkte(punkte),
          m_namen(std::move(namen))
    {
    }

    const std::optional<documents::TPunkteRecord>& zeile(const std::string& kennung)
    {
        std::string key = core::foldCase(kennung);
        if (const auto gelesen = m_read.find(key); gelesen != m_read.end())
            return gelesen->second;
        return m_read.emplace(std::move(key), m_punkte.SubstanzFuerListe(m_namen, kennung))
            .first->second;
    }

private:
    documents::TPunkte& m_punkte;
    documents::ListNameRows m_namen;
    std::unordered_map<std::string, std::optional<documents::TPunkteRecord>> m_read;
};

// The list of a calculation, in the print locale's formats.
std::unique_ptr<layout::TOutputInstructions>
pointsList(const DocumentRequest& request, std::shared_ptr<const documents::TPunkte> punkte,
           const std::string& locale)
{
    auto list = std::make_unique<documents::TPunkteOutput>(request.settings);
    list->Punkte = std::move(punkte);
    list->SetDruckLand(locale);
    return list;
}

// A load with rows whose points cannot be determined has no total: the list gives the sum of
// the rows that count, and the run fails naming the rows left out.
void reportUnknownTotal(const documents::TPunkte& punkte, const std::filesystem::path& file)
{
    const documents::LoadCheck load =
        documents::checkLoad(punkte.PunkteListe, punkte.ADR(), punkte.Summe());
    if (load.unknownCategories.empty())
        return;
    core::StringArray kennungen;
    for (const documents::UnknownCategory& unknown : load.unknownCategories)
        kennungen.push_back(platform::cutForMessage(unknown.kennung));
    core::logEntry(core::TMessageId::msgError,
                   file.string() + ": the load has no total: the points of " +
                       core::StringArrayVerbinden(kennungen, ", ", true) +
                       " cannot be determined; the list gives the sum of the other rows only");
}

} // namespace

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makePointsDocument(const DocumentRequest& request)
{
    const std::string locale = request.locales.empty() ? "de-DE" : request.locales.front();
    if (request.points)
        return pointsList(request, request.points, locale);
    if (request.pointsFile.empty())
        return core::Error{"points: no quantities are given (a file of quantities with --points)"};
    if (request.module == nullptr)
        return core::Error{"points: no delivery is open"};
    auto quantities = readQuantities(request.pointsFile, documents::zahlschreibweiseVon(locale));
    if (!quantities)
        return core::Error{quantities.error()};
    auto namen = documents::ListNameRows::read(request.deliveryFolder, locale);
    if (!namen)
        return core::Error{"points: " + namen.error()};
    // What the checks say goes to the command line, which reports in English whatever the
    // list's print locale.
    core::TLocaleRes meldungen;
    meldungen.SetLocale(kMessageLocale);

    auto punkte =
        std::make_shared<documents::TPunkte>(request.module, request.deliveryFolder, locale);
    PointsRows rows(*punkte, std::move(*namen));
    punkte->PunkteListe.reserve(quantities->size());
    for (QuantityRow& m : *quantities) {
        const std::optional<documents::TPunkteRecord>& zeile = rows.zeile(m.kennung);
        const std::string kennung = platform::cutForMessage(m.kennung);
        if (!zeile)
            return core::Error{ort(request.pointsFile, m.zeile) + ": no product " + kennung +
                               " in the delivery"};
        const documents::RowCheck check = documents::checkRow(*zeile, punkte->ADR(), &meldungen);
        if (check.verdict == documents::RowVerdict::Refuse)
            return core::Error{ort(request.pointsFile, m.zeile) + ": " + check.messages.front()};
        for (const std::string& message : check.messages)
            core::logEntry(core::TMessageId::msgWarningGeneral,
                           ort(request.pointsFile, m.zeile) + ": " + message);
        if (m.angabe.menge == 0)
            core::logEntry(core::TMessageId::msgWarningGeneral,
                           ort(request.pointsFile, m.zeile) + ": " + kennung + ": " +
                               documents::noQuantityText(&meldungen));
        if (const core::Status einheit =
                documents::einheitPruefen(m.angabe.einheit, zeile->Einheit, &meldungen);
            !einheit)
            return core::Error{ort(request.pointsFile, m.zeile) + ": " + kennung + ": " +
                               einheit.error()};
        documents::TPunkteRecord neu = *zeile;
        neu.Menge = m.angabe.menge;
        if (const core::Status status = punkte->ZeileAnfuegen(std::move(neu)); !status)
            return core::Error{ort(request.pointsFile, m.zeile) + ": " + status.error()};
    }
    reportUnknownTotal(*punkte, request.pointsFile);
    return pointsList(request, std::move(punkte), locale);
}

} // namespace batch
