#include "platform/print/PrintTypes.h"

namespace platform {

std::string Printer::displayName() const
{
    return instance.empty() ? name : name + "/" + instance;
}

std::optional<std::string> Printer::option(std::string_view optionName) const
{
    for (const PrintOption& o : options) {
        if (o.name == optionName)
            return o.value;
    }
    return std::nullopt;
}

} // namespace platform
