/*
 * Maps a one-character sheet format code to a sheet class value that can make the sheet object.
 * InstructionClass first looks the code up in the format list sdbClasses(), which decides whether
 * the code names a format and which SdbClass it is, and then takes the matching creator from
 * kErzeuger. A code that the format list does not carry gets the unknown-code error text.
 */
#include "sds/TSdbFactory.h"

#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"
#include "sds/klassen/TSdbArOutput.h"
#include "sds/klassen/TSdbBrOutput.h"
#include "sds/klassen/TSdbCaOutput.h"
#include "sds/klassen/TSdbClOutput.h"
#include "sds/klassen/TSdbCnOutput.h"
#include "sds/klassen/TSdbEu2010Output.h"
#include "sds/klassen/TSdbEu2015Output.h"
#include "sds/klassen/TSdbEu2020Output.h"
#include "sds/klassen/TSdbEu2020v2Output.h"
#include "sds/klassen/TSdbGbOutput.h"
#include "sds/klassen/TSdbKoOutput.h"
#include "sds/klassen/TSdbMxOutput.h"
#include "sds/klassen/TSdbRu2025Output.h"
#include "sds/klassen/TSdbRuOutput.h"
#include "sds/klassen/TSdbSgOutput.h"
#include "sds/klassen/TSdbTrOutput.h"
#include "sds/klassen/TSdbTwOutput.h"
#include "sds/klassen/TSdbUaOutput.h"
#include "sds/klassen/TSdbUs2024Output.h"
#include "sds/klassen/TSdbUsOutput.h"
#include "sds/klassen/TSdbVnOutput.h"

#include <cassert>

namespace sds {
namespace {

// Each instantiation is a plain function with one signature, so one constexpr table can hold a
// creator for every output class.
template <class Klasse> std::unique_ptr<TSdbOutput> erzeugen(core::IniSettings* settings)
{
    return std::make_unique<Klasse>(settings);
}

struct Erzeuger {
    // Compared exactly, so 'A' and 'a' are separate entries.
    char sdbTyp;
    std::unique_ptr<TSdbOutput> (*erzeugen)(core::IniSettings*);
};

// The creator of each format code; the code's class comes from the format list.
constexpr Erzeuger kErzeuger[] = {
    {'G', &erzeugen<TSdbOutput>},       {'0', &erzeugen<TSdbEu2010Output>},
    {'5', &erzeugen<TSdbEu2015Output>}, {'2', &erzeugen<TSdbEu2020Output>},
    {'3', &erzeugen<TSdbEu2020v2Output>}, {'g', &erzeugen<TSdbGbOutput>},
    {'t', &erzeugen<TSdbTrOutput>},     {'U', &erzeugen<TSdbUaOutput>},
    {'r', &erzeugen<TSdbRuOutput>},     {'u', &erzeugen<TSdbRu2025Output>},
    {'A', &erzeugen<TSdbUsOutput>},     {'a', &erzeugen<TSdbUs2024Output>},
    {'C', &erzeugen<TSdbCaOutput>},     {'B', &erzeugen<TSdbBrOutput>},
    {'M', &erzeugen<TSdbMxOutput>},     {'e', &erzeugen<TSdbArOutput>},
    {'l', &erzeugen<TSdbClOutput>},     {'K', &erzeugen<TSdbKoOutput>},
    {'Z', &erzeugen<TSdbCnOutput>},     {'T', &erzeugen<TSdbTwOutput>},
    {'S', &erzeugen<TSdbSgOutput>},     {'V', &erzeugen<TSdbVnOutput>},
};

} // namespace

core::Result<SdbSheetClass> TSdbFactory::InstructionClass(char sdbTyp)
{
    // The format list decides whether a code is valid; kErzeuger only supplies the constructor for
    // it.
    for (const SdbClassInfo& info : sdbClasses()) {
        if (info.sdbTyp != sdbTyp)
            continue;
        for (const Erzeuger& erzeuger : kErzeuger) {
            if (erzeuger.sdbTyp == sdbTyp)
                return SdbSheetClass{info.sheetClass, erzeuger.erzeugen};
        }
        // A code that is in the format list but missing from kErzeuger means the two tables
        // disagree.
        assert(false && "every format code of the format list has a creator");
    }
    // Reached when no entry of the format list carries the code.
    return core::Error{unknownSdbTypText(sdbTyp)};
}

} // namespace sds
