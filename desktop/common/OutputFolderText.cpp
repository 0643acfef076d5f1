#include "desktop/common/OutputFolderText.h"

#include "batch/OutputFolder.h"
#include "core/PhraseFill.h"
#include "desktop/common/ScreenPhrase.h"

namespace desktop {

namespace {

struct FolderRefusalPhrase {
    batch::OutputFolderRefusal::Reason reason;
    int phrase;
};
constexpr FolderRefusalPhrase kFolderRefusalPhrases[] = {
    // "No documents are written into the folder %s: a link on the way to it belongs to another
    // user or cannot be followed. Please choose another folder."
    {batch::OutputFolderRefusal::Reason::LinkNotFollowed, 1051},
    // "The folder %s cannot be created. Please choose another folder."
    {batch::OutputFolderRefusal::Reason::LinkToNothing, 1052},
    {batch::OutputFolderRefusal::Reason::CannotCreate, 1052},
};

} // namespace

std::string outputFolderRefusalText(const batch::OutputFolderRefusal& why)
{
    for (const FolderRefusalPhrase& entry : kFolderRefusalPhrases) {
        if (entry.reason == why.reason)
            return core::phraseFill(screenPhraseUtf8(entry.phrase), {why.folder.string()}) + "\n(" +
                   why.detail + ")";
    }
    return why.detail;
}

} // namespace desktop
