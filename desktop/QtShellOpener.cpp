#include "desktop/QtShellOpener.h"

#include "desktop/QtText.h"

#include <QDesktopServices>
#include <QUrl>

namespace desktop {

core::Status QtShellOpener::openUrl(const std::string& url)
{
    const QUrl target(qs(url), QUrl::TolerantMode);
    if (!target.isValid())
        return core::Error{"address \"" + url + "\" is not a valid address"};
    if (!QDesktopServices::openUrl(target))
        return core::Error{"address \"" + url + "\": no program could open it"};
    return core::Status::success();
}

core::Status QtShellOpener::openFile(const std::filesystem::path& file)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(qs(file.string()))))
        return core::Error{file.string() + ": no program could open the file"};
    return core::Status::success();
}

} // namespace desktop
