#pragma once

#include <functional>
#include <optional>
#include <string>

namespace core {

// The two options that choose the label of the product number, as their
// descriptions read them (core::setting::NumberNameString and NumberName in
// core/ProgramSettings.h).
struct NumberNameOptions {
    std::string numberNameString;
    int numberName = 0;
};

// Reads the options from the settings object; answers nothing while no
// settings object exists. The settings object installs it when it is created
// and removes it (an empty function) when it goes.
using NumberNameOptionsReader = std::function<std::optional<NumberNameOptions>()>;
void setNumberNameOptionsReader(NumberNameOptionsReader reader);

// The options as the installed reader answers them; nothing without a reader.
std::optional<NumberNameOptions> readNumberNameOptions();

} // namespace core
