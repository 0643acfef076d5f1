#include "desktop/environment/QtFileChooser.h"
#include "desktop/environment/QtFolderChooser.h"

#include "testsupport/TempFolder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace desktop {
namespace {

// The names the dialog's list shows in its folder, once it has read the folder.
QStringList gelisteteNamen(QFileDialog& dialog, const QString& erwartet)
{
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (list == nullptr)
        return {};
    const auto namen = [list] {
        QStringList result;
        const QAbstractItemModel* model = list->model();
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
            result << model->index(row, 0, list->rootIndex()).data().toString();
        return result;
    };
    // A folder that never lists the file runs out of time; the caller sees what was listed.
    (void)QTest::qWaitFor([&] { return namen().contains(erwartet); }, 5000);
    return namen();
}

// The save dialog lists the files of its folder, so the user sees what a save would replace.
TEST(QtFileChooserTest, TheSaveDialogListsTheFilesOfItsFolder)
{
    testsupport::TempFolder folder;
    std::ofstream(folder.path() / "Datenblatt_NC-1001.pdf") << "%PDF-1.7\n";
    QStringList listed;
    QTimer::singleShot(0, [&listed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        listed = gelisteteNamen(*dialog, QStringLiteral("Datenblatt_NC-1001.pdf"));
        dialog->reject();
    });
    QtFileChooser choice(nullptr);
    FileChoiceRequest request;
    request.titel = "Speichern";
    request.filter = {"Portable Document Format (*.pdf)"};
    request.folder = folder.path();
    request.dateiname = "Neu.pdf";
    EXPECT_FALSE(choice.saveAs(request).has_value()) << "cancelled";
    EXPECT_TRUE(listed.contains(QStringLiteral("Datenblatt_NC-1001.pdf")))
        << listed.join(QLatin1Char(',')).toStdString();
}

// Batch printing creates the folder it is given: the folder dialog takes one typed by a name that
// does not exist yet, as it takes one that does.
TEST(QtFileChooserTest, TheFolderDialogTakesAFolderThatDoesNotExistYet)
{
    testsupport::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "da");
    for (const char* typed : {"neu", "da"}) {
        SCOPED_TRACE(typed);
        QTimer::singleShot(0, [typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromUtf8(typed));
            // The user clicks the dialog's button, which must take the name.
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(buttons, nullptr);
            QPushButton* choose = buttons->button(QDialogButtonBox::Open);
            ASSERT_NE(choose, nullptr);
            EXPECT_TRUE(choose->isEnabled());
            choose->click();
            // A dialog that refused the name stays open; the test must not hang on it.
            if (dialog->isVisible())
                dialog->reject();
        });
        const auto chosen = chooseFolder(nullptr, QStringLiteral("PDF"), folder.path());
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->lexically_normal(), (folder.path() / typed).lexically_normal());
    }
}

} // namespace
} // namespace desktop
