#include "core/StreamLogging.h"
#include "core/TNoLogging.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using core::TMsgDlgBtn;
using core::TMsgDlgType;

class RecordingDialog : public core::IDialogForm {
public:
    int answer = core::modal::mrYes;
    std::string lastMessage;
    core::TMsgDlgButtons lastButtons = 0;
    int hidden = 0;

    int SetDialog(const std::string& Msg, TMsgDlgType, core::TMsgDlgButtons AButtons, int,
                  std::optional<TMsgDlgBtn> = std::nullopt) override
    {
        lastMessage = Msg;
        lastButtons = AButtons;
        return answer;
    }
    void Hide() override { ++hidden; }
};

TEST(TNoLogging, KeepsNothingAndWritesNoFile)
{
    core::TNoLogging logging;
    logging.AddEntry(core::TMessageId::msgError, "lost");
    logging.AddProduktEntry("4711", core::TMessageId::msgWarning, "lost too", true);
    EXPECT_EQ(logging.GetHtmlMessages(0xFF, 0), "");

    const auto file = std::filesystem::temp_directory_path() / "tnologging-never-written.txt";
    std::filesystem::remove(file);
    logging.SaveTextMessages(0xFF, file.string());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(TNoLogging, MaxMessageIsSilentUntilReset)
{
    core::TNoLogging logging;
    EXPECT_EQ(logging.GetMaxMessage(), core::TMeldungsart::maSilent);
    logging.AddEntry(core::TMessageId::msgStop, "ignored");
    EXPECT_EQ(logging.GetMaxMessage(), core::TMeldungsart::maSilent);
    logging.ResetMaxMessage();
    EXPECT_EQ(logging.GetMaxMessage(), core::TMeldungsart::maVerbose);
}

TEST(TNoLogging, ModalerDialogAnswersWhatTheWindowAnswers)
{
    core::TNoLogging logging;
    auto dialog = std::make_shared<RecordingDialog>();
    logging.SetModalDialogForm(dialog);
    EXPECT_EQ(dialog->hidden, 1);

    for (int answer : {core::modal::mrYes, core::modal::mrNo, core::modal::mrCancel}) {
        dialog->answer = answer;
        const auto set = core::buttons({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
        EXPECT_EQ(logging.ModalerDialog("write?", TMsgDlgType::mtConfirmation, set, 0), answer);
        EXPECT_EQ(dialog->lastMessage, "write?");
        EXPECT_EQ(dialog->lastButtons, set);
    }
}

TEST(TNoLogging, WithoutWindowAnswersTheButtonThatChangesNothing)
{
    struct Case {
        std::initializer_list<TMsgDlgBtn> offered;
        int answer;
    };
    const Case cases[] = {
        {{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, core::modal::mrNo},
        {{TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, core::modal::mrCancel},
        {{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, core::modal::mrCancel},
        {{TMsgDlgBtn::mbOK}, core::modal::mrOk},
        {{TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbIgnore}, core::modal::mrAbort},
        {{TMsgDlgBtn::mbYes}, core::modal::mrYes},
        {{}, core::modal::mrNone},
    };
    core::TNoLogging logging;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(logging.ModalerDialog("?", TMsgDlgType::mtConfirmation, core::buttons(c.offered), 0),
                  c.answer);
    }
}

TEST(StreamLogging, WritesEntriesAtOrAboveTheThresholdAndTracksTheWorst)
{
    std::ostringstream out;
    core::StreamLogging logging(out, core::TMeldungsart::maInfo);
    logging.AddEntry(core::TMessageId::msgVerbose, "below the threshold");
    logging.AddEntry(core::TMessageId::msgWarning, "column Farbe is missing");
    logging.AddProduktEntry("4711", core::TMessageId::msgError, "no master row", false);
    logging.AddEntry(core::TMessageId::msgInfo, std::vector<std::string>{"a", "b"});

    EXPECT_EQ(out.str(), "warning: column Farbe is missing\n"
                         "error: 4711: no master row\n"
                         "info: a b\n");
    EXPECT_EQ(logging.GetMaxMessage(), core::TMeldungsart::maError);
    logging.ResetMaxMessage();
    EXPECT_EQ(logging.GetMaxMessage(), core::TMeldungsart::maVerbose);
}

TEST(StreamLogging, QuestionWithoutWindowIsWrittenToTheLog)
{
    std::ostringstream out;
    core::StreamLogging logging(out);
    const int answer = logging.ModalerDialog("overwrite the settings?", TMsgDlgType::mtConfirmation,
                                             core::buttons({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}), 0);
    EXPECT_EQ(answer, core::modal::mrNo);
    EXPECT_NE(out.str().find("overwrite the settings?"), std::string::npos);
}

TEST(LoggingSlot, EntriesBeforeInstallationAreDroppedSafely)
{
    core::Logging().reset();
    core::logEntry(core::TMessageId::msgWarning, "nobody listens");

    std::ostringstream out;
    core::Logging().set(std::make_shared<core::StreamLogging>(out));
    core::logEntry(core::TMessageId::msgWarning, "heard");
    core::Logging().reset();
    EXPECT_EQ(out.str(), "warning: heard\n");
}

} // namespace
