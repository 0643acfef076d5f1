#pragma once

#include "core/Result.h"
#include "core/SettingsSections.h"

#include <string>
#include <string_view>

namespace core {

class IniSettings;

// How a setting's value is written in the settings file.
enum class SettingType { boolean, integer, number, text };

// One setting that a document or a window reads: its key, its type, its default as the
// settings file would hold it ("1"/"0", decimal integers, "." as the decimal separator), the
// phrase the options form captions it with (0 when the form captions it some other way) and
// its section of "Taviro.ini" ("Taviro Options" unless named). The library that owns the
// reader holds the table of its settings; every reader reads through it and the options forms
// bind their controls to it, so key and default stand in one place.
struct SettingDescription {
    std::string_view key;
    SettingType type;
    std::string_view standard;
    int captionPhrase = 0;
    std::string_view section = kTaviroOptions;
};

// The default of a described setting as a value of its type.
bool standardBool(const SettingDescription& setting);
int standardInteger(const SettingDescription& setting);
double standardNumber(const SettingDescription& setting);

// The stored value; a missing or unreadable one, and every value without settings, is the
// default.
bool readBool(IniSettings* settings, const SettingDescription& setting);
int readInteger(IniSettings* settings, const SettingDescription& setting);
double readNumber(IniSettings* settings, const SettingDescription& setting);
std::string readText(IniSettings* settings, const SettingDescription& setting);

// Writes the value as the settings file holds it.
Status writeText(IniSettings& settings, const SettingDescription& setting, std::string_view value);

} // namespace core
