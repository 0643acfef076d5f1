#include "desktop/environment/QtFolderChooser.h"

#include "desktop/common/QtText.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace desktop {

namespace {

// Qt's dialog takes only a folder that exists: it disables its button for any other name and
// refuses it on Enter. A typed name of a folder yet to be made is taken as it stands.
class NewFolderDialog : public QFileDialog {
public:
    NewFolderDialog(QWidget* parent, const QString& title, const QString& start)
        : QFileDialog(parent, title, start)
    {
        // The dialog of the desktop environment would refuse such a name too.
        setOption(QFileDialog::DontUseNativeDialog);
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly);
        // Runs after the dialog's own check of the name, which disabled the button.
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            connect(name, &QLineEdit::textChanged, this, [this] { allowNewFolder(); });
    }

    void accept() override
    {
        if (namesNewFolder()) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }

private:
    bool namesNewFolder() const
    {
        const QStringList chosen = selectedFiles();
        return chosen.size() == 1 && !QFileInfo::exists(chosen.front());
    }

    void allowNewFolder()
    {
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* choose =
            buttons != nullptr ? buttons->button(QDialogButtonBox::Open) : nullptr;
        if (choose != nullptr && namesNewFolder())
            choose->setEnabled(true);
    }
};

} // namespace

std::optional<std::filesystem::path> chooseFolder(QWidget* parent, const QString& title,
                                                  const std::filesystem::path& start)
{
    NewFolderDialog dialog(parent, title, qs(start.string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(utf8(dialog.selectedFiles().front()));
}

} // namespace desktop
