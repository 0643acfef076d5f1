// How the desktop words what the print service says of a job.

#include "desktop/common/PrintServiceText.h"

#include "batch/BatchOutput.h"
#include "core/TLocaleRes.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using Stage = platform::PrintJobState::Stage;

// The service's own reason is kept as it gives it; where it gives none, the job's state is said in
// the screen language, never as the service's raw keyword ("stopped", "processing-stopped").
TEST(JobReasonText, TheServicesReasonElseTheStateInTheScreenLanguage)
{
    struct Case {
        const char* name;
        Stage stage;
        bool queueStopped;
        const char* message;
        const char* de;
        const char* en;
    };
    const Case kCases[] = {
        {"the service's reason", Stage::Pending, true, "Etiketten nachlegen",
         "Etiketten nachlegen", "Etiketten nachlegen"},
        {"a stopped queue without one", Stage::Pending, true, "", "der Drucker ist angehalten",
         "the printer is stopped"},
        {"a job the service stopped", Stage::ProcessingStopped, false, "",
         "der Druckdienst hält den Auftrag an", "the print service holds the job"},
        {"a held job", Stage::Held, false, "", "der Druckdienst hält den Auftrag an",
         "the print service holds the job"},
        {"an aborted job", Stage::Aborted, false, "", "der Druckdienst hat den Auftrag abgebrochen",
         "the print service aborted the job"},
        {"a cancelled job", Stage::Cancelled, false, "", "der Auftrag wurde storniert",
         "the job was cancelled"},
        {"a job waiting", Stage::Pending, false, "", "der Auftrag wartet, bis er an der Reihe ist",
         "the job waits for its turn"},
        {"a job printing", Stage::Processing, false, "", "der Auftrag wird an den Drucker gesendet",
         "the job is being sent to the printer"},
        {"a printed job", Stage::Completed, false, "", "", ""},
    };
    auto locale = std::make_shared<core::TLocaleRes>();
    core::LocaleRes().set(locale);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        platform::PrintJobState state;
        state.stage = c.stage;
        state.queueStopped = c.queueStopped;
        state.message = c.message;
        locale->SetLocale("de-DE");
        EXPECT_EQ(jobReasonText(state), c.de);
        locale->SetLocale("en-GB");
        EXPECT_EQ(jobReasonText(state), c.en);
    }
    // The message of a held job ends in the reason in the screen language.
    batch::JobReport report{batch::JobReport::Outcome::Held, "etiketten", 7, {}, false};
    report.state.queueStopped = true;
    EXPECT_EQ(jobReportText(report, "NC-1001 (en-GB)"),
              "The printer etiketten holds the job for NC-1001 (en-GB) in its queue; nothing of "
              "it has been printed. It prints once the printer is resumed or what stops it is put "
              "right. Please ask the administrator.\n(the printer is stopped)");
    core::LocaleRes().reset();
}

} // namespace
} // namespace desktop
