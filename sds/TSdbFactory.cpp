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

#include <cstddef>

namespace sds {
namespace {

template <class Klasse> std::unique_ptr<TSdbOutput> erzeugen(core::IniSettings* settings)
{
    return std::make_unique<Klasse>(settings);
}

// Indexed by SdbClass.
constexpr std::unique_ptr<TSdbOutput> (*kErzeuger[])(core::IniSettings*) = {
    &erzeugen<TSdbOutput>,       &erzeugen<TSdbEu2010Output>,   &erzeugen<TSdbEu2015Output>,
    &erzeugen<TSdbEu2020Output>, &erzeugen<TSdbEu2020v2Output>, &erzeugen<TSdbGbOutput>,
    &erzeugen<TSdbTrOutput>,     &erzeugen<TSdbUaOutput>,       &erzeugen<TSdbRuOutput>,
    &erzeugen<TSdbRu2025Output>, &erzeugen<TSdbUsOutput>,       &erzeugen<TSdbUs2024Output>,
    &erzeugen<TSdbCaOutput>,     &erzeugen<TSdbBrOutput>,       &erzeugen<TSdbMxOutput>,
    &erzeugen<TSdbArOutput>,     &erzeugen<TSdbClOutput>,       &erzeugen<TSdbKoOutput>,
    &erzeugen<TSdbCnOutput>,     &erzeugen<TSdbTwOutput>,       &erzeugen<TSdbSgOutput>,
    &erzeugen<TSdbVnOutput>,
};

} // namespace

core::Result<TSdbBlattKlasse> TSdbFactory::InstructionClass(char sdbTyp)
{
    static_assert(std::size(kErzeuger) == static_cast<std::size_t>(SdbClass::TSdbVnOutput) + 1,
                  "one creator per sheet class");
    for (const SdbClassInfo& info : sdbClasses()) {
        if (info.sdbTyp == sdbTyp)
            return TSdbBlattKlasse{info.sheetClass,
                                   kErzeuger[static_cast<std::size_t>(info.sheetClass)]};
    }
    return core::Error{unknownSdbTypText(sdbTyp)};
}

} // namespace sds
