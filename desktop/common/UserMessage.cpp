#include "desktop/common/UserMessage.h"

namespace desktop {

void tellUser(const std::string& text, core::TMsgDlgType type, int helpContext)
{
    if (core::ILogging* logging = core::Logging().get())
        logging->ModalerDialog(text, type, core::buttons({core::TMsgDlgBtn::mbOK}), helpContext);
}

void tellUser(const core::Status& status, core::TMsgDlgType type, int helpContext)
{
    if (!status)
        tellUser(status.error(), type, helpContext);
}

} // namespace desktop
