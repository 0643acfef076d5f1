#pragma once

#include "core/Result.h"
#include "sds/SdbClass.h"

#include <memory>

namespace core {
class IniSettings;
}

namespace sds {

class TSdbOutput;

// A sheet class as a value: makes sheet objects of one format class. The settings are
// borrowed and must outlive the sheet.
struct SdbSheetClass {
    SdbClass sheetClass;
    std::unique_ptr<TSdbOutput> (*erzeugen)(core::IniSettings* settings);

    std::unique_ptr<TSdbOutput> operator()(core::IniSettings* settings) const
    {
        return erzeugen(settings);
    }
};

// Chooses the sheet class of a product record by its format code SdbTyp.
class TSdbFactory {
public:
    TSdbFactory() = delete;

    // The class of the format code, ready to make the sheet object; codes are
    // case-sensitive. An empty code ('\0') or one that names no format is an error, and no
    // sheet can be made for it.
    static core::Result<SdbSheetClass> InstructionClass(char sdbTyp);
};

} // namespace sds
