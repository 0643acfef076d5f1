/*
 * Gives desktop preview tests everything a DocumentPreview needs without a user. The constructor
 * installs a German locale and a logging that sends modal messages to the recording dialog, loads
 * the delivery tables and the company address, and creates a temporary folder for this process. It
 * then points OutputFormServices at its own members. showSdb creates the preview on first use and
 * shows a record loaded through the product loader. The destructor drops the preview before
 * resetting the global locale and logging, then deletes the folder. The two chooser classes return
 * whatever answer the test set and record each request, so a test can check what a dialog was
 * offered.
 */
#pragma once

#include "core/Logging.h"
#include "core/TLocaleRes.h"
#include "core/TNoLogging.h"
#include "desktop/preview/DocumentPreview.h"
#include "desktop/environment/IFileChooser.h"
#include "desktop/environment/IPrinterChooser.h"
#include "desktop/tests/DesktopFixture.h"
#include "layout/ProduktLaderAusCache.h"
#include "layout/tests/LayoutTestSupport.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TAnschriftenKundenModule.h"
#include "productdata/TStammdatenKundenModule.h"
#include "testsupport/FixedClock.h"
#include "testsupport/TestPaths.h"

#include <QMdiArea>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace desktop::testing {

// Declared inline, so every translation unit that includes the header shares one path object.
inline const std::filesystem::path kDelivery = testsupport::sampleDeliveryDir();

// The print dialog answered in the user's place; keeps what it was offered.
class FixedPrinterChooser : public IPrinterChooser {
public:
    std::optional<PrintChoice> choose(const PrinterChoiceRequest& a) override
    {
        requests.push_back(a);
        return answer;
    }
    // Empty until the test sets it, so choose returns no choice by default.
    std::optional<PrintChoice> answer;
    std::vector<PrinterChoiceRequest> requests;
};

// The save dialog answered in the user's place; keeps what it was offered.
class FixedFileChooser : public IFileChooser {
public:
    std::optional<FileChoice> saveAs(const FileChoiceRequest& a) override
    {
        requests.push_back(a);
        return answer;
    }
    std::optional<FileChoice> answer;
    std::vector<FileChoiceRequest> requests;
};

// The sample delivery behind a product loader with its company address, fixed settings, a
// German screen catalogue, a recording message dialog, dialogs answered by the test and an MDI
// area holding previews that a 1024-pixel screen at 96 dpi shows.
class PreviewEnvironment {
public:
    PreviewEnvironment()
    {
        auto locale = std::make_shared<core::TLocaleRes>();
        locale->SetLocale("de-DE");
        core::LocaleRes().set(locale);
        auto logging = std::make_shared<core::TNoLogging>();
        // dialog has a default member initializer, so it already exists when the constructor body
        // runs.
        logging->SetModalDialogForm(dialog);
        core::Logging().set(logging);
        // The tables must be set before the address is read from them.
        module.TabellenSetzen(kDelivery);
        anschriften.TabelleSetzen(kDelivery);
        // LiesAnschrift returns an error text that is empty on success. A failure is reported, but
        // construction goes on.
        const std::string anschriftFehler = address.LiesAnschrift(anschriften, {});
        EXPECT_TRUE(anschriftFehler.empty()) << anschriftFehler;
        // The process id in the name keeps parallel test processes out of each other's folders. A
        // leftover folder with the same id is removed first.
        folder = std::filesystem::temp_directory_path() /
                 ("taviro-vorschau-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // settings, loader and address are passed as raw pointers to members, so any preview built
        // on these services must not outlive the environment.
        services.settings = &settings;
        services.printerChooser = printer;
        services.fileChooser = files;
        services.shell = shell;
        services.productLoader = &loader;
        services.address = &address;
        services.screenWidth = 1024;
        services.bildschirmDpi = 96.0;
        // A fixed date and author keep saved PDFs independent of the day the test runs.
        services.pdfOptionen.datum = testsupport::kFixedDate;
        services.pdfOptionen.autor = "Test";
        // Captures this, so the callback is only valid while the environment exists.
        services.statusMessage = [this](const std::string& message) {
            statusMessages.push_back(message);
        };
        mdi.resize(1000, 800);
    }
    ~PreviewEnvironment()
    {
        // The preview is destroyed first, while the logging, locale and services it may use are
        // still in place. The globals are reset only after that.
        preview.reset();
        core::Logging().reset();
        core::LocaleRes().reset();
        std::filesystem::remove_all(folder);
    }

    layout::TOutputInstructionsBlatt::Datensatz laden(const std::string& kennung,
                                                      const std::string& locale)
    {
        // When loading fails, the failure is recorded and nullptr is returned instead of a record.
        auto record = loader.KundenDatensatzLaden(kennung, locale);
        EXPECT_TRUE(record) << record.error();
        return record ? *record : nullptr;
    }

    // Opens the safety data sheet of the product in a preview; nullptr when that failed.
    TAusgabeForm* showSdb(const std::string& kennung, const std::string& locale)
    {
        // Created once and reused, so later calls open their documents in the same
        // DocumentPreview.
        if (!preview)
            preview = std::make_unique<DocumentPreview>(mdi, services);
        const core::Status status =
            preview->ShowDocument("SD", laden(kennung, locale));
        EXPECT_TRUE(status) << status.error();
        return status ? preview->lastPreview() : nullptr;
    }

    layout::test::MapSettings settings;
    std::shared_ptr<RecordingDialog> dialog = std::make_shared<RecordingDialog>();
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    std::shared_ptr<FixedPrinterChooser> printer = std::make_shared<FixedPrinterChooser>();
    std::shared_ptr<FixedFileChooser> files = std::make_shared<FixedFileChooser>();
    productdata::TStammdatenKundenModule module;
    productdata::KundenDatensatzCache cache;
    // Declared after cache and module, so both are constructed before the loader that takes them.
    layout::ProduktLaderAusCache loader{cache, module};
    productdata::TAnschriftenKundenModule anschriften;
    productdata::TAnschriftDatensatz address;
    OutputFormServices services;
    QMdiArea mdi;
    std::unique_ptr<DocumentPreview> preview;
    std::filesystem::path folder;
    std::vector<std::string> statusMessages; // the notes shown in the status bar
};

} // namespace desktop::testing
