#pragma once

#include <string_view>

namespace desktop {

// Qt's own texts (the file and print dialogs, standard buttons, context menus of edit fields)
// in the screen language: Qt's catalogue of the language ("qt_de.qm" for "de-DE") from Qt's
// translation folder, which the Debian package qt6-translations-l10n installs. Each call
// replaces the catalogue of the call before; a language Qt has no catalogue of, or a machine
// without the package, leaves Qt's English and says so in the log. Needs the application
// object. True when a catalogue was loaded.
bool loadQtTranslations(std::string_view locale);

} // namespace desktop
