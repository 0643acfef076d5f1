#include "core/Logging.h"

namespace core {

ServiceSlot<ILogging>& Logging()
{
    static ServiceSlot<ILogging> slot;
    return slot;
}

void logEntry(TMessageId id, const std::string& text)
{
    if (ILogging* logging = Logging().get())
        logging->AddEntry(id, text);
}

} // namespace core
