#pragma once

#include "core/IniSettings.h"
#include "layout/OutputEngine.h"
#include "platform/canvas/TraceCanvas.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace layout::test {

// Settings held in memory: fixed values, no files, no user layer.
class MapSettings : public core::IniSettings {
public:
    std::map<std::string, std::string, std::less<>> values; // "section|key" -> value

    void set(std::string_view section, std::string_view key, std::string value)
    {
        values[std::string(section) + "|" + std::string(key)] = std::move(value);
    }
    std::string ReadString(std::string_view section, std::string_view ident,
                           std::string_view defaultValue) override
    {
        const auto it = values.find(std::string(section) + "|" + std::string(ident));
        return it == values.end() ? std::string(defaultValue) : it->second;
    }
    core::Status WriteString(std::string_view section, std::string_view ident,
                             std::string_view value) override
    {
        set(section, ident, std::string(value));
        return {};
    }
    std::vector<std::string> ReadSection(std::string_view) override { return {}; }
    core::IniValues ReadSectionValues(std::string_view) override { return {}; }
    core::Status EraseSection(std::string_view) override { return {}; }
    core::Status UpdateFile() override { return {}; }
    core::Status WriteSectionValues(std::string_view, const core::IniValues&) override
    {
        return {};
    }
};

// A screen-like device at 254 dpi: exactly 10 pixels per millimetre, A4 portrait.
inline platform::DeviceCaps zehnPixelProMm()
{
    platform::DeviceCaps caps;
    caps.physicalSize = {2100, 2970};
    caps.dpiX = 254.0;
    caps.dpiY = 254.0;
    caps.printableSize = caps.physicalSize;
    return caps;
}

// An engine drawing into a trace canvas, with fixed settings. Tests of documents hold the engine
// through its owner's face (TraceEngine); the layout's own tests name the engine class.
template <class Engine> struct BasicTraceEngine {
    explicit BasicTraceEngine(const platform::DeviceCaps& caps = zehnPixelProMm()) : canvas(caps)
    {
        out.SetEinstellungen(&settings);
        out.SetCanvas(&canvas);
    }
    BasicTraceEngine(const BasicTraceEngine&) = delete;
    BasicTraceEngine& operator=(const BasicTraceEngine&) = delete;
    MapSettings settings;
    platform::TraceCanvas canvas;
    std::unique_ptr<Engine> engine = newEngine();
    Engine& out = *engine;

private:
    static std::unique_ptr<Engine> newEngine()
    {
        if constexpr (std::is_abstract_v<Engine>)
            return makeOutputEngine();
        else
            return std::make_unique<Engine>();
    }
};

using TraceEngine = BasicTraceEngine<OutputEngine>;

// The drawing calls of a trace, without the font selections.
inline std::vector<std::string> zeichenZeilen(const platform::TraceCanvas& canvas)
{
    std::vector<std::string> zeilen;
    for (const std::string& zeile : canvas.lines()) {
        if (!zeile.starts_with("font "))
            zeilen.push_back(zeile);
    }
    return zeilen;
}

// How many of the drawing lines hold the text.
inline int anzahl(const std::vector<std::string>& zeilen, std::string_view text)
{
    return static_cast<int>(std::count_if(zeilen.begin(), zeilen.end(), [&](const std::string& z) {
        return z.find(text) != std::string::npos;
    }));
}

// Whether any of the drawing lines holds the text.
inline bool enthaelt(const std::vector<std::string>& zeilen, std::string_view text)
{
    return std::any_of(zeilen.begin(), zeilen.end(),
                       [&](const std::string& z) { return z.find(text) != std::string::npos; });
}

} // namespace layout::test
