#include "desktop/environment/QtFileChooser.h"

#include "testsupport/TempFolder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QListView>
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

} // namespace
} // namespace desktop
