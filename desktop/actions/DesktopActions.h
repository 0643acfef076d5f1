#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace desktop {

// What follows an action's caption phrase.
enum class CaptionSuffix : std::uint8_t { Keiner, Punkte, UnPunkte };

// Where an action shows: always, never, or only while a debugger is attached.
enum class Visible : std::uint8_t { Ja, Nein, NurImDebugger };

// One action of the desktop controller as designed: its name, the caption it
// has before the first language switch, the phrase that replaces the caption
// at each switch (-1: none) with its suffix, the hint phrase (-1: none), the
// key sequence, the help context and its visibility.
struct DesktopAction {
    std::string_view name;
    std::string_view designCaption;
    int captionPhrase;
    CaptionSuffix suffix;
    int hintPhrase;
    std::string_view shortcut;
    int helpContext;
    Visible sichtbar;
};

std::span<const DesktopAction> desktopActions();
const DesktopAction* findDesktopAction(std::string_view name);

// The caption in the screen language of that locale of an action whose English design caption
// no phrase replaces: the language's own caption, else the design's; none for the other actions,
// whose caption stays as it is.
std::optional<std::string_view> sprachCaption(const DesktopAction& action,
                                              std::string_view locale);

} // namespace desktop
