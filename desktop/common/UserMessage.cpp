#include "desktop/common/UserMessage.h"

#include "desktop/common/DesktopLogging.h"
#include "desktop/common/ScreenPhrase.h"

namespace desktop {

namespace {

// "Taviro cannot save its settings: the screen language and window settings chosen now are not
// kept for the next start. ..."
constexpr int kPhraseEinstellungenNichtGespeichert = 382;

} // namespace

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

void tellUserOnce(std::string_view topic, const std::string& text)
{
    auto* logging = dynamic_cast<DesktopLogging*>(core::Logging().get());
    if (logging == nullptr || logging->firstNotice(topic))
        tellUser(text);
}

void tellSettingNotSaved(const core::Status& status)
{
    if (status)
        return;
    core::logEntry(core::TMessageId::msgWarning, status.error());
    tellUserOnce("settings not saved", screenPhraseUtf8(kPhraseEinstellungenNichtGespeichert) +
                                           "\n(" + status.error() + ")");
}

} // namespace desktop
