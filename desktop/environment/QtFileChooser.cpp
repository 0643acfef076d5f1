#include "desktop/environment/QtFileChooser.h"

#include "desktop/common/QtText.h"

#include <QFileDialog>

namespace desktop {

std::optional<FileChoice> QtFileChooser::saveAs(const FileChoiceRequest& request)
{
    QFileDialog dialog(m_parent, qs(request.titel));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // No permission filter: the dialog's model would take QDir::Writable without
    // QDir::Readable as "hide every readable file" and list none of the files a save replaces.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    QStringList filter;
    for (const std::string& text : request.filter)
        filter << qs(text);
    dialog.setNameFilters(filter);
    if (request.filterIndex >= 0 && request.filterIndex < filter.size())
        dialog.selectNameFilter(filter[request.filterIndex]);
    dialog.setDirectory(qs(request.folder.string()));
    dialog.selectFile(qs(request.dateiname));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileChoice selection;
    selection.file = std::filesystem::path(utf8(dialog.selectedFiles().front()));
    selection.filterIndex = static_cast<int>(filter.indexOf(dialog.selectedNameFilter()));
    return selection;
}

} // namespace desktop
