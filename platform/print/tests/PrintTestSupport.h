#pragma once

#include "platform/Result.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class PrintSession;
}

namespace printtest {

// The folder of this test program's print setup. libcups reads the user's and the system's
// printer settings (HOME/.cups, CUPS_SERVERROOT) from the paths it sees at its first call,
// so the test program points both here before any test runs: no test reads the settings of
// the machine or the person running it.
const std::filesystem::path& privateRoot();

// Replaces the user's lpoptions file of the test program.
void writeUserOptions(std::string_view lines);

// A CUPS scheduler of its own (private-cupsd.sh) with the queues "other" and "test" (the
// default), whose devices are files.
class PrivateCupsd {
public:
    static platform::Result<std::unique_ptr<PrivateCupsd>> start();
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // The socket to give PrinterList and PrintSession as the print service.
    std::string server() const;
    // The file the queue's device writes to.
    std::filesystem::path deviceFile(std::string_view queue) const;
    // Waits until the job has ended and gives its attributes as text ("job-state" =
    // "completed", "copies" = "2", ...); empty when the job cannot be read.
    std::map<std::string, std::string> finishedJob(int job) const;
    // Adds a queue `name` with the scheduler's file device and PDF driver, its paper set by the
    // administrator to the driver's `pageSize` ("Letter"), as lpadmin -o PageSize=... does;
    // removeQueue() takes it away with its jobs, so other tests meet the two queues alone.
    platform::Status addQueue(std::string_view name, std::string_view pageSize) const;
    void removeQueue(std::string_view name) const;
    // Jobs the queue has taken, ended ones included.
    int jobCount(std::string_view queue) const;
    // The id of the last job the queue took; 0 for none.
    int lastJob(std::string_view queue) const;
    // Purges every job of both queues, ended ones included, and removes the device files, so
    // that each test meets an empty scheduler although the suite shares one.
    void clear() const;

private:
    explicit PrivateCupsd(std::filesystem::path dir);
    std::filesystem::path m_dir;
};

// A queue the test adds to the private scheduler for its own run, its paper set by the
// administrator ("Letter"); removed again with its jobs when the object goes.
class TemporaryQueue {
public:
    TemporaryQueue(const PrivateCupsd& cupsd, std::string name, std::string_view pageSize);
    ~TemporaryQueue();
    TemporaryQueue(const TemporaryQueue&) = delete;
    TemporaryQueue& operator=(const TemporaryQueue&) = delete;

    const std::string& name() const { return m_name; }
    // Whether lpadmin added it, with its account when not.
    const platform::Status& added() const { return m_added; }

private:
    const PrivateCupsd& m_cupsd;
    std::string m_name;
    platform::Status m_added;
};

// Starts the private scheduler once per test suite; each test is skipped with the reason
// when it could not start.
class PrintServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static PrivateCupsd& cupsd() { return *s_cupsd; }

private:
    static std::unique_ptr<PrivateCupsd> s_cupsd;
    static std::string s_startError;
};

// Draws one line of text at (x, y) points from the open page's top left corner.
void drawText(platform::PrintSession& session, double x, double y, std::string_view text);

struct PdfSummary {
    std::vector<std::string> pageTexts;
    // Width and height of the first page in points.
    double width = 0;
    double height = 0;
};
// What a reader sees of the PDF file; no pages when it cannot be read.
PdfSummary readPdf(const std::filesystem::path& file);

} // namespace printtest
