#pragma once

#include "core/Globals.h"
#include "desktop/mainwindow/DesktopStart.h"
#include "desktop/preview/IDocumentPreview.h"
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/search/TSuchenKundenDialog.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/tests/DesktopFixture.h"
#include "testsupport/TestPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop::testing {

// The built sample deliveries and the broken ones beside them.
inline std::filesystem::path sampleDelivery()
{
    return testsupport::sampleDeliveryDir();
}
inline std::filesystem::path brokenDelivery(std::string_view name)
{
    return testsupport::brokenCustomerDir() / name;
}

// Keeps what it was asked to show and answers with `answer`.
class FakePreview : public IDocumentPreview {
public:
    core::Status Show(std::string_view ACode, batch::DocumentRequest ARequest) override
    {
        gezeigt.emplace_back(std::string(ACode), std::move(ARequest));
        return answer;
    }
    core::Status ShowOutput(std::unique_ptr<layout::TOutputInstructions> ADokument) override
    {
        dokumente.push_back(std::move(ADokument));
        return answer;
    }
    // The documents asked for: the catalogue code and the request as the desktop gave it.
    std::vector<std::pair<std::string, batch::DocumentRequest>> gezeigt;
    std::vector<std::unique_ptr<layout::TOutputInstructions>> dokumente;
    core::Status answer = core::Status::success();
};

// The desktop over the built sample data root, with the user's settings file in place.
class ProductFixture : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        writeProgramIni(testsupport::sampleDataDir().string() + "/");
        writeUserIni("");
    }
};

// The main window started over the sample delivery "Nordhalde 2026-11", closed after the test.
class SampleDesktopFixture : public ProductFixture {
protected:
    void TearDown() override
    {
        form.reset();
        ProductFixture::TearDown();
    }

    // Starts the window into `form`; the test fails when it does not start.
    void startSampleDesktop()
    {
        options.parameter = {"taviro", "set:Prod§Nordhalde 2026-11"};
        auto started = startDesktop(options);
        ASSERT_TRUE(started.ok()) << (started.ok() ? "" : started.error());
        form = std::move(*started);
    }
    TActionDesktopController& controller() const { return *form->controller(); }

    std::unique_ptr<TTaviroForm> form;
};

// Runs `step` on the product search as soon as it is shown modally; gives up after about
// ten seconds, so a dialog that never opens fails the test instead of blocking it.
inline void imSuchdialog(std::function<void(TSuchenKundenDialog&)> step)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto attempts = std::make_shared<int>(1000);
    QObject::connect(timer, &QTimer::timeout, [timer, attempts, step = std::move(step)] {
        auto* dialog = qobject_cast<TSuchenKundenDialog*>(QApplication::activeModalWidget());
        if ((dialog == nullptr || !dialog->isVisible()) && --*attempts > 0)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog != nullptr)
            step(*dialog);
    });
    timer->start();
}

// While it lives, closes every modal dialog as soon as it shows and keeps its class name, so that
// a test can run one command after another whatever dialogs they open.
class CloseModalDialogs {
public:
    CloseModalDialogs()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible())
                return;
            closed.emplace_back(modal->metaObject()->className());
            modal->close();
        });
        m_timer.start();
    }
    std::vector<std::string> closed;

private:
    QTimer m_timer;
};

// Searches the dialog by one kind of the search box and term, at once.
inline void search(TSuchenKundenDialog& dialog, int art, const QString& begriff)
{
    dialog.SuchCombobox()->setCurrentIndex(art);
    dialog.SuchFeld()->setText(begriff);
    dialog.OkButtonClick();
}

// Makes the row of that product and locale the current one; false when it is not listed.
inline bool selectRow(TSuchenKundenDialog& dialog, std::string_view kennung,
                         std::string_view land)
{
    const SearchResultModel& result = dialog.resultModel();
    for (int row = 0; row < result.rowCount(); ++row) {
        const SearchResultModel::Treffer* treffer = result.treffer(row);
        if (treffer->Kennung == kennung && treffer->Land == land) {
            dialog.NameGrid()->setCurrentIndex(result.index(row, 0));
            return true;
        }
    }
    return false;
}

} // namespace desktop::testing
