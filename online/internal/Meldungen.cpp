#include "online/internal/Meldungen.h"

#include "core/PhraseFill.h"

namespace online::internal {

std::string meldung(Phrase phrase, std::initializer_list<std::string_view> werte)
{
    return core::screenMessage(phrase, werte);
}

} // namespace online::internal
