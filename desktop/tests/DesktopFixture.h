#pragma once

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/TLocaleRes.h"
#include "core/TTaviroIniFile.h"
#include "desktop/mainwindow/DesktopOptions.h"
#include "desktop/environment/IShellOpener.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace desktop::testing {

// Records what would have been handed to the browser or viewer.
class RecordingShell : public IShellOpener {
public:
    core::Status openUrl(const std::string& url) override
    {
        urls.push_back(url);
        return core::Status::success();
    }
    core::Status openFile(const std::filesystem::path& file) override
    {
        files.push_back(file);
        return fileAnswer;
    }
    std::vector<std::string> urls;
    core::Status fileAnswer = core::Status::success(); // what showing a file answers
    std::vector<std::filesystem::path> files;
};

// Answers every message box with a fixed result and keeps the messages.
class RecordingDialog : public core::IDialogForm {
public:
    int SetDialog(const std::string& Msg, core::TMsgDlgType type, core::TMsgDlgButtons, int,
                  std::optional<core::TMsgDlgBtn> standard = std::nullopt) override
    {
        messages.push_back(Msg);
        types.push_back(type);
        defaults.push_back(standard);
        return answer;
    }
    std::vector<std::string> messages;
    // The kind of each message: error, warning, notice, question.
    std::vector<core::TMsgDlgType> types;
    // The button Enter presses in each message, as asked for.
    std::vector<std::optional<core::TMsgDlgBtn>> defaults;
    int answer = core::modal::mrOk;
};

// A program folder whose settings point the data root at the sample
// deliveries, and an empty user configuration folder, both in a fresh
// temporary folder; the program-wide services are released afterwards.
class DesktopFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Named after the test and the process: the plain and the sanitizer tree may run the
        // same test at the same time.
        m_root = std::filesystem::temp_directory_path() /
                 (std::string("taviro-desktop-") + info->test_suite_name() + "-" + info->name() +
                  "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(programFolder());
        std::filesystem::create_directories(configHome());
        writeProgramIni(testsupport::sourceDir().string() + "/resources/sample-data/");
        options.settings.programFolder = programFolder();
        options.settings.configHome = configHome();
        options.shell = shell;
        options.dialog = dialog;
        options.helpRoot = testsupport::sourceDir() / "resources" / "help";
        options.parameter = {"taviro"};
    }

    void TearDown() override
    {
        // The next test of this process starts without the data area this one opened.
        core::programmWerte() = {};
        core::Programmeinstellungen().reset();
        core::Logging().reset();
        core::LocaleRes().reset();
        std::filesystem::remove_all(m_root);
    }

    // The settings object and a German screen catalogue, as start-up makes them.
    void createServices()
    {
        ASSERT_TRUE(core::TTaviroIniFile::AssertInstance(options.settings).ok());
        auto locale = std::make_shared<core::TLocaleRes>();
        locale->SetLocale("de-DE");
        core::LocaleRes().set(locale);
    }

    void writeProgramIni(const std::string& dataRoot, const std::string& extra = {})
    {
        std::ofstream(programFolder() / "Taviro.ini")
            << "[Taviro System]\nHomeDir=" << dataRoot << "\n"
            << extra;
    }
    void writeUserIni(const std::string& text)
    {
        std::filesystem::create_directories(configHome() / "Taviro");
        std::ofstream(configHome() / "Taviro" / "Taviro.ini") << text;
    }

    std::filesystem::path programFolder() const { return m_root / "prog"; }
    std::filesystem::path configHome() const { return m_root / "config"; }
    const std::filesystem::path& root() const { return m_root; }

    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    std::shared_ptr<RecordingDialog> dialog = std::make_shared<RecordingDialog>();
    DesktopOptions options;

private:
    std::filesystem::path m_root;
};

} // namespace desktop::testing
