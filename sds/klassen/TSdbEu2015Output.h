#pragma once

#include "sds/klassen/TSdbEu2010Output.h"

namespace sds {

// The safety data sheet of EU 2015 (format '5'); it prints exactly what EU 2010 prints.
class TSdbEu2015Output : public TSdbEu2010Output {
public:
    explicit TSdbEu2015Output(core::IniSettings* settings)
        : TSdbEu2015Output(settings, SdbClass::TSdbEu2015Output)
    {
    }

protected:
    TSdbEu2015Output(core::IniSettings* settings, SdbClass sheetClass)
        : TSdbEu2010Output(settings, sheetClass)
    {
    }
};

} // namespace sds
