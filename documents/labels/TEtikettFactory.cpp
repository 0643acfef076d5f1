#include "documents/labels/TEtikettFactory.h"

#include "documents/labels/TEtikettEuOutput.h"
#include "documents/labels/TEtikettGhsOutput.h"
#include "core/Logging.h"
#include "productdata/TKundenStammdaten.h"

#include <string_view>

namespace documents {

namespace {

constexpr std::string_view kEuFormate = "0235Ugru";

template <class T> std::unique_ptr<TOutputInstructionsEtikett> erzeuge(core::IniSettings* settings)
{
    return std::make_unique<T>(settings);
}

} // namespace

core::Result<LabelClass>
TEtikettFactory::InstructionClass(const productdata::TKundenStammdaten& daten)
{
    if (daten.IsoLaenderKurz.empty()) {
        core::logEntry(core::TMessageId::msgSoftware, "No Locales found!");
        return LabelClass{LabelClass::Art::Basis, &erzeuge<TOutputInstructionsEtikett>};
    }
    if (daten.SdbTyp != '\0' && kEuFormate.find(daten.SdbTyp) != std::string_view::npos)
        return LabelClass{LabelClass::Art::Eu, &erzeuge<TEtikettEuOutput>};
    return LabelClass{LabelClass::Art::Ghs, &erzeuge<TEtikettGhsOutput>};
}

} // namespace documents
