#pragma once

#include "core/Result.h"

#include <memory>

namespace core {
class IniSettings;
}
namespace productdata {
class TKundenStammdaten;
}

namespace documents {

class TOutputInstructionsEtikett;

// A label class as a value: makes label objects of one class. The settings are borrowed and
// must outlive the label.
struct LabelClass {
    enum class Art { Basis, Eu, Ghs };
    Art art;
    std::unique_ptr<TOutputInstructionsEtikett> (*erzeugen)(core::IniSettings* settings);

    std::unique_ptr<TOutputInstructionsEtikett> operator()(core::IniSettings* settings) const
    {
        return erzeugen(settings);
    }
};

// Chooses the label class of a product record.
class TEtikettFactory {
public:
    TEtikettFactory() = delete;

    // The EU label for the EU sheet formats ('0', '2', '3', '5', 'U', 'g', 'r', 'u'), the GHS
    // label for every other code. A record without countries gets the base label, which lays
    // out only the supplier footer, and the log entry "No Locales found!".
    static core::Result<LabelClass>
    InstructionClass(const productdata::TKundenStammdaten& daten);
};

} // namespace documents
