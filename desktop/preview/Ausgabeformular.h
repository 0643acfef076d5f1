#pragma once

#include "core/Result.h"

#include <functional>
#include <memory>

namespace core {
class IniSettings;
}
namespace layout {
class TOutputInstructions;
}

namespace desktop {

class TOptionenForm;

// What a preview is opened with: the document "class", which makes a new, empty document with
// the preview's settings (null: the program's), and the class of the document's options window.
using TInstructionsClass =
    std::function<core::Result<std::unique_ptr<layout::TOutputInstructions>>(core::IniSettings*)>;
using TOptionenFormClass = std::function<std::unique_ptr<TOptionenForm>(core::IniSettings*)>;

// The class of a document made from its settings alone.
template <class Dokument> TInstructionsClass instructionsKlasse()
{
    return [](core::IniSettings* settings)
               -> core::Result<std::unique_ptr<layout::TOutputInstructions>> {
        return std::unique_ptr<layout::TOutputInstructions>(std::make_unique<Dokument>(settings));
    };
}

template <class Form> TOptionenFormClass optionsClass()
{
    return [](core::IniSettings* settings) -> std::unique_ptr<TOptionenForm> {
        return std::make_unique<Form>(settings);
    };
}

} // namespace desktop
