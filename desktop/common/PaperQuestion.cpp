#include "desktop/common/PaperQuestion.h"

#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "desktop/common/ScreenPhrase.h"
#include "layout/TDruckvorgangPrint.h"
#include "platform/print/PrintPaper.h"

namespace desktop {

namespace {

// "The printer %s prints on %s, but this label sheet is %s. Load that paper ... Print anyway?"
constexpr int kPhraseAnderesPapier = 1001;

} // namespace

bool printOnOtherPaper(const layout::PaperMismatch& mismatch)
{
    if (!core::Logging())
        return true;
    const std::string text =
        core::phraseFill(screenPhraseUtf8(kPhraseAnderesPapier),
                         {mismatch.printer, platform::paperText(mismatch.printerPaper),
                          platform::paperText(mismatch.sheetPaper)});
    // Enter sends nothing: labels on the wrong stock are lost.
    return core::Logging()->ModalerDialog(
               text, core::TMsgDlgType::mtConfirmation,
               core::buttons({core::TMsgDlgBtn::mbYes, core::TMsgDlgBtn::mbNo}), 0,
               core::TMsgDlgBtn::mbNo) == core::modal::mrYes;
}

} // namespace desktop
