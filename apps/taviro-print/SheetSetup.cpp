#include "apps/taviro-print/SheetSetup.h"

#include "batch/LabelNotes.h"
#include "batch/SheetFormat.h"
#include "core/Logging.h"
#include "layout/RDruckformat.h"
#include "layout/TOutputInstructions.h"

#include <algorithm>
#include <charconv>

namespace taviroprint {

namespace {

std::optional<int> zahl(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

core::Result<SheetChoice> parseSheetChoice(std::string_view format, std::string_view cells)
{
    SheetChoice choice;
    const int formats = static_cast<int>(layout::PrintFormatTable().size());
    if (!format.empty()) {
        choice.format = zahl(format);
        if (!choice.format || *choice.format < 0 || *choice.format >= formats)
            return core::Error{"--sheet-format " + std::string(format) +
                               ": not a format from 0 to " + std::to_string(formats - 1)};
    }
    for (std::size_t start = 0; !cells.empty();) {
        const std::size_t comma = cells.find(',', start);
        const std::string_view part = cells.substr(start, comma - start);
        const auto cell = zahl(part);
        if (!cell || *cell < 1)
            return core::Error{"--cells " + std::string(cells) + ": " + std::string(part) +
                               " is no cell number"};
        choice.cells.push_back(*cell);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return choice;
}

core::Result<std::unique_ptr<SheetSetup>>
SheetSetup::apply(layout::TOutputInstructions& document, SheetChoice choice,
                  core::IniSettings* settings, platform::PictureLibrary* pictures, bool kept)
{
    if (kept && choice.format && !document.Mehrseitig())
        choice.format.reset();
    if (choice.empty())
        return std::unique_ptr<SheetSetup>();
    const std::string title = document.Titel();
    if (choice.format && *choice.format != 0 && !document.Mehrseitig())
        return core::Error{title + ": the document prints one label per sheet; --sheet-format " +
                           std::to_string(*choice.format) + " does not apply"};
    std::unique_ptr<SheetSetup> setup(new SheetSetup(document));
    layout::TOutput& engine = setup->m_engine;
    engine.SetEinstellungen(settings);
    engine.SetPictureLibrary(pictures);
    document.SetAusgabe(&engine);
    engine.SetOrientierung(document.Orientierung());
    if (choice.format && document.Mehrseitig()) {
        auto fit = batch::fitLabelSheet(document, engine, *choice.format, kept);
        if (!fit)
            return core::Error{title + ": " + fit.error()};
        // The refusal of a sheet of one label says already that no format holds the label.
        if (!fit->format)
            return core::Error{title + ": --sheet-format " + std::to_string(fit->asked) +
                               " cannot hold the label: " + fit->reason +
                               (!fit->holding.empty() ? "; the formats that hold it: " +
                                                            batch::formatNames(fit->holding)
                                : batch::labelsPerSheet(fit->asked) > 1
                                    ? std::string("; no label sheet format holds it")
                                    : std::string())};
        for (const documents::LabelNote& note : fit->notes)
            core::logEntry(core::TMessageId::msgWarning, batch::describe(note));
        choice.format = fit->format;
    } else if (choice.format) {
        engine.SetDruckformatIndex(*choice.format);
    }
    const int n = engine.SeitenProBlatt();
    if (choice.cells.empty())
        return setup;
    for (int cell : choice.cells) {
        if (cell > n)
            return core::Error{title + ": --cells: the sheet has " + std::to_string(n) +
                               " labels, no cell " + std::to_string(cell)};
    }
    for (int k = 1; k <= n; ++k) {
        if (std::find(choice.cells.begin(), choice.cells.end(), k) != choice.cells.end())
            continue;
        const int row = (k - 1) / engine.AnzSpalten();
        const int column = (k - 1) % engine.AnzSpalten();
        engine.SetSeiteDrucken(row * 11 + column + 1, layout::TDruckStatus::dsNichtDrucken);
    }
    return setup;
}

SheetSetup::~SheetSetup()
{
    m_document.SetAusgabe(nullptr);
}

} // namespace taviroprint
