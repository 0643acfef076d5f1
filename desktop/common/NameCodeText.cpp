#include "desktop/common/NameCodeText.h"

#include "batch/NameCode.h"
#include "core/PhraseFill.h"

namespace desktop {

namespace {

// "The product %s gives the same file name as %s: its documents carry the code %s at the end of
// their names, ..."
constexpr int kPhraseProductNameCode = 6;

} // namespace

std::string productNameCodeText(const std::string& kennung, const batch::NameCode& coded)
{
    return core::screenMessage(kPhraseProductNameCode, {batch::quotedEntry(kennung),
                                                        batch::quotedMeeting(coded), coded.code});
}

} // namespace desktop
