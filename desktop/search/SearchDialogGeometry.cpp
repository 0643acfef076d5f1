#include "desktop/search/SearchDialogGeometry.h"

#include "core/IniSettings.h"
#include "core/SettingsSections.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr std::string_view kLeft = "SelectLeft";
constexpr std::string_view kTop = "SelectTop";
constexpr std::string_view kWidth = "SelectWidth";
constexpr std::string_view kHeight = "SelectHeight";
constexpr std::string_view kAlteGroesse = "SelectSize";
constexpr std::string_view kAlteLage = "SelectPos";

// The older form: the integer part and the first three decimals as a second number.
struct Zahlenpaar {
    int ganz;
    int tausendstel;
};
std::optional<Zahlenpaar> altesPaar(core::IniSettings& settings, std::string_view key)
{
    const double value = settings.ReadFloat(core::kTaviroOptions, key, -1.0);
    if (!(value >= 0.0) || value > 1.0e6)
        return std::nullopt;
    const double ganz = std::floor(value);
    return Zahlenpaar{static_cast<int>(ganz), static_cast<int>(std::lround((value - ganz) * 1000))};
}

std::optional<QRect> alteGeometrie(core::IniSettings& settings)
{
    const auto size = altesPaar(settings, kAlteGroesse);
    const auto lage = altesPaar(settings, kAlteLage);
    if (!size || !lage)
        return std::nullopt;
    return QRect(lage->ganz, lage->tausendstel, size->ganz, size->tausendstel);
}

} // namespace

std::optional<QRect> readSearchDialogGeometry(core::IniSettings& settings)
{
    constexpr int kFehlt = -1;
    const int width = settings.ReadInteger(core::kTaviroOptions, kWidth, kFehlt);
    const int height = settings.ReadInteger(core::kTaviroOptions, kHeight, kFehlt);
    if (width <= 0 || height <= 0)
        return alteGeometrie(settings);
    const int left = settings.ReadInteger(core::kTaviroOptions, kLeft, 0);
    const int top = settings.ReadInteger(core::kTaviroOptions, kTop, 0);
    return QRect(left, top, width, height);
}

core::Status writeSearchDialogGeometry(core::IniSettings& settings, const QRect& window)
{
    const std::pair<std::string_view, int> values[] = {
        {kLeft, window.left()},
        {kTop, window.top()},
        {kWidth, window.width()},
        {kHeight, window.height()},
    };
    for (const auto& [key, value] : values) {
        if (auto status = settings.WriteInteger(core::kTaviroOptions, key, value); !status)
            return status;
    }
    return core::Status::success();
}

QRect insideWorkArea(QRect window, const QRect& arbeitsbereich)
{
    window.setWidth(std::min(window.width(), arbeitsbereich.width()));
    window.setHeight(std::min(window.height(), arbeitsbereich.height()));
    const int rechts = arbeitsbereich.x() + arbeitsbereich.width();
    const int unten = arbeitsbereich.y() + arbeitsbereich.height();
    if (window.x() + window.width() > rechts)
        window.moveLeft(rechts - window.width());
    if (window.x() < arbeitsbereich.x())
        window.moveLeft(arbeitsbereich.x());
    if (window.y() + window.height() > unten)
        window.moveTop(unten - window.height());
    if (window.y() < arbeitsbereich.y())
        window.moveTop(arbeitsbereich.y());
    return window;
}

} // namespace desktop
