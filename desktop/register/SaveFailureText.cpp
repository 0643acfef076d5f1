#include "desktop/register/SaveFailureText.h"

#include "core/Logging.h"
#include "core/PhraseFill.h"

namespace desktop {

namespace {

using Kind = platform::FileFailure::Kind;

struct KindPhrase {
    Kind kind;
    int phrase;
};
// "%s cannot be written; the system reports "%s"", "%s cannot be read; ...", "%s holds no table
// this program can read".
constexpr KindPhrase kKindPhrases[] = {{Kind::Write, 14}, {Kind::Read, 19}, {Kind::NoData, 22}};
// "the local tables in %s could not be written"
constexpr int kPhraseTablesNotWritten = 24;

} // namespace

std::string saveFailureText(const core::Status& status, const std::filesystem::path& folder)
{
    if (const auto& file = status.fileFailure()) {
        for (const KindPhrase& k : kKindPhrases) {
            if (k.kind == file->kind)
                return core::screenMessage(k.phrase, {file->path, file->system});
        }
    }
    core::logEntry(core::TMessageId::msgError, status.error());
    return core::screenMessage(kPhraseTablesNotWritten, {folder.string()});
}

} // namespace desktop
