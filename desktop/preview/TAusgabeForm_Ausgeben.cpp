// Printing and saving from the preview.
#include "desktop/preview/TAusgabeForm.h"

#include "batch/BatchOutput.h"
#include "batch/OutputKind.h"
#include "core/FileNames.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "core/WaitCursor.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/common/PaperQuestion.h"
#include "desktop/common/PrintServiceText.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/common/UserMessage.h"
#include "desktop/dialogs/TMitteilungsdialog.h"
#include "desktop/environment/IFileChooser.h"
#include "desktop/environment/IPrinterChooser.h"
#include "desktop/environment/IShellOpener.h"
#include "layout/DocumentSettings.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/TDruckvorgangPrint.h"
#include "layout/TOutput.h"
#include "layout/TOutputInstructionsListe.h"
#include "platform/file/AtomicFile.h"

#include <QBuffer>

#include <algorithm>

namespace desktop {

namespace {

constexpr int kPhraseSpeichern = 282;
constexpr int kPhraseGespeichert = 1205;        // "Saved: %s"
constexpr int kPhraseBetrachterFehlt = 1213;    // "No program on this computer shows this file ..."

// The file types the save dialog offers, in its order (the setting BitmapType keeps the index),
// by the phrase that names them; a picture holds the one sheet shown.
struct Speicherart {
    batch::OutputKind kind;
    int namePhrase;
    bool oneSheet;
};
constexpr Speicherart kSpeicherarten[] = {
    {batch::OutputKind::Bmp, 1288, true},  // "Bitmap image"
    {batch::OutputKind::Pdf, 1166, false}, // "PDF document"
    {batch::OutputKind::Png, 1169, true},  // "PNG image"
    {batch::OutputKind::Tsv, 1294, false}, // "Tab-separated sheet (UTF-8)"
};
constexpr int kPhraseNurBlatt = 1301; // "only sheet %s of %s"
constexpr int kPhraseNurAls = 1305;   // "%s: this document can only be saved as %s."

// The colour depths a saved bitmap may have; another setting keeps the drawn image's.
struct Farbtiefe {
    int bits;
    QImage::Format format;
};
constexpr Farbtiefe kFarbtiefen[] = {
    {8, QImage::Format_Indexed8},
    {16, QImage::Format_RGB16},
    {24, QImage::Format_RGB888},
    {32, QImage::Format_ARGB32},
};

core::Status jobResult(const core::Result<layout::PrintOutcome>& result)
{
    if (!result)
        return core::Error{result.error()};
    return {};
}

// The document is out: what it keeps for the next one of its product is kept now. A choice the
// settings cannot keep is reported as an error and answered for the status line (empty when all
// was kept); the document stays printed or saved.
std::string behaltenNachDemSchreiben(layout::TOutputInstructions& dokument)
{
    const core::Status status = dokument.keepAfterWriting();
    if (status)
        return {};
    core::logEntry(core::TMessageId::msgError, status.error());
    return status.error();
}

// "a, b, c" of the types' extensions.
std::string endungen(const std::vector<Speicherart>& kinds)
{
    std::string text;
    for (const Speicherart& art : kinds)
        text += (text.empty() ? "" : ", ") + std::string(batch::outputKindInfo(art.kind).extension);
    return text;
}

int pdfIndex(const std::vector<Speicherart>& kinds)
{
    const auto pdf = std::find_if(kinds.begin(), kinds.end(), [](const Speicherart& art) {
        return art.kind == batch::OutputKind::Pdf;
    });
    return static_cast<int>(pdf - kinds.begin());
}

} // namespace

core::Status TAusgabeForm::DruckButtonClick(bool fax)
{
    if (!m_instructions)
        return {};
    // The document counts as printed once the user asked for it, whatever the outcome.
    m_printed = true;
    if (m_output->Layout() == layout::TLayout::lyNotTested) {
        if (auto status = BildschirmZeichnen(); !status)
            return status;
    }
    PrinterChoiceRequest request;
    if (settings() != nullptr)
        request.printer = core::readText(settings(), fax ? setting::Fax : setting::Printer);
    request.maxPage = std::max(1, m_output->MaxPage());
    request.sheetFrom = m_output->SheetToPage(m_sheet);
    request.blattBis = request.sheetFrom;
    const std::optional<PrintChoice> selection = m_services.printerChooser->choose(request);
    if (!selection)
        return {};

    // The printer chosen is printed on by its name or not at all: one the print service no
    // longer offers, or whose queue refuses jobs, is named in the screen language.
    if (auto why = batch::printerUnavailable(selection->printer, m_services.printServer))
        return core::Error{outputUnavailableText(*why)};
    // A stopped printer holds what it is sent: the user decides before anything goes, and a job
    // it then holds is no news.
    const auto stopped = batch::printerStopped(selection->printer, m_services.printServer);
    if (stopped && !sendToStoppedPrinter(*stopped, helpContext()))
        return {};
    const auto cursor = core::WarteCursor();
    layout::TDruckvorgangPrint job(settings(), m_services.printServer);
    job.OnPaperMismatch = printOnOtherPaper;
    job.Ausgabe().SetPictureLibrary(m_services.pictures);
    m_output->AssignTo(dynamic_cast<layout::TGenericOutput&>(job.Ausgabe()));
    auto aufgenommen = recordedSheets(selection->vonSeite, selection->bisSeite);
    if (!aufgenommen)
        return core::Error{aufgenommen.error()};
    job.SetRecordedSheets(std::move(*aufgenommen));
    job.SetSeitenauswahl(selection->seiten);
    job.SetAuftragsoptionen(selection->jobOptions);
    // The message dialog shows the progress, sheet by sheet, with Cancel; it is freed after
    // the print.
    TMitteilungsdialog fortschritt(this);
    job.SetFortschrittsdialog(&fortschritt);
    const auto result =
        job.InstruktionDrucken(*m_instructions, selection->printer, {}, selection->exemplare,
                               selection->vonSeite, selection->bisSeite);
    fortschritt.FortschrittBeenden();
    dokumentNachLeihe();
    if (result && *result == layout::PrintOutcome::Printed) {
        if (const std::string notKept = behaltenNachDemSchreiben(*m_instructions);
            !notKept.empty() && m_services.statusMessage)
            m_services.statusMessage(notKept);
        // The job is watched as a batch's is: one the service has not printed is named; one it
        // printed brings no window.
        const auto report = batch::watchJob(m_services.printServer, selection->printer,
                                            job.JobId(), m_services.jobWatch);
        if (report && !(report->outcome == batch::JobReport::Outcome::Held && stopped))
            return jobNotPrinted(*report);
    }
    // A queue that began to refuse jobs, or a printer that went, meanwhile is said as above.
    if (!result) {
        if (auto why = batch::printerUnavailable(selection->printer, m_services.printServer))
            return core::Error{outputUnavailableText(*why)};
    }
    return jobResult(result);
}

core::Status TAusgabeForm::jobNotPrinted(const batch::JobReport& report)
{
    const std::string text = jobReportText(report, m_instructions->Titel());
    core::logEntry(core::TMessageId::msgWarning, m_instructions->Titel() + ": printer " +
                                                     report.printer + ", job " +
                                                     std::to_string(report.job) + ": " +
                                                     report.account());
    // A job ended unprinted is an error; one held or waiting prints once the printer is mended.
    if (report.outcome == batch::JobReport::Outcome::Failed)
        return core::Error{text};
    tellUser(text, core::TMsgDlgType::mtWarning, helpContext());
    return {};
}

core::Result<layout::RecordedSheets> TAusgabeForm::recordedSheets(int vonSeite,
                                                                        int bisSeite)
{
    layout::RecordedSheets blaetter{m_output.get(), {}};
    // The memory-saving mode keeps one sheet at a time: the print job draws its sheets itself.
    if (m_saveMemory || m_output->Layout() == layout::TLayout::lyNotTested)
        return blaetter;
    const layout::SheetRange bereich = layout::Blattbereich(*m_output, vonSeite, bisSeite);
    for (int blatt = std::max(bereich.erstesBlatt, 1); blatt <= bereich.letztesBlatt; ++blatt) {
        auto page = m_recordedSheets.sheet(*m_output, blatt, layout::kPdfLayoutDpi);
        if (!page)
            return core::Error{m_instructions->Titel() + ": " + page.error()};
        blaetter.sheets.resize(static_cast<std::size_t>(blatt));
        blaetter.sheets.back() = *page;
    }
    return blaetter;
}

std::string TAusgabeForm::onlySheetShown() const
{
    const int sheets =
        m_output->Layout() == layout::TLayout::lyNotTested ? 1 : m_output->MaxSheet();
    if (sheets <= 1)
        return {};
    return core::phraseFill(screenPhraseUtf8(kPhraseNurBlatt),
                            {std::to_string(m_sheet), std::to_string(sheets)});
}

core::Status TAusgabeForm::SpeichernButtonClick()
{
    if (!m_instructions)
        return {};
    const auto* list = dynamic_cast<const layout::TOutputInstructionsListe*>(m_instructions.get());
    // A picture of a document of several sheets says in its name that it holds the one shown.
    const std::string onlyShown = onlySheetShown();
    std::vector<Speicherart> kinds;
    FileChoiceRequest request;
    request.titel = core::programmPhrase(kPhraseSpeichern);
    for (const Speicherart& art : kSpeicherarten) {
        if (art.kind == batch::OutputKind::Tsv && (list == nullptr || list->CsvDaten.empty()))
            continue;
        kinds.push_back(art);
        std::string name = screenPhraseUtf8(art.namePhrase);
        if (art.oneSheet && !onlyShown.empty())
            name += ", " + onlyShown;
        request.filter.push_back(name + " (*" +
                                 std::string(batch::outputKindInfo(art.kind).extension) + ")");
    }
    core::IniSettings* ini = settings();
    if (ini != nullptr) {
        request.filterIndex = core::readInteger(ini, setting::BitmapType);
        // A document of several sheets is offered as PDF, which holds them all, where the type
        // saved last would hold one.
        const bool oneSheetLast = request.filterIndex >= 0 &&
                                  request.filterIndex < static_cast<int>(kinds.size()) &&
                                  kinds[static_cast<std::size_t>(request.filterIndex)].oneSheet;
        if (oneSheetLast && !onlyShown.empty())
            request.filterIndex = pdfIndex(kinds);
        request.folder = saveFolder(*ini);
        request.dateiname = core::DateinameNachModus(
            core::readText(ini, layout::setting::PDFNameSimplify), m_instructions->Titel());
    }
    const std::optional<FileChoice> selection = m_services.fileChooser->saveAs(request);
    if (!selection)
        return {};

    std::filesystem::path file = selection->file;
    const bool filterGueltig =
        selection->filterIndex >= 0 && selection->filterIndex < static_cast<int>(kinds.size());
    // A name typed without an extension gets the one of the chosen file type.
    if (file.extension().empty() && filterGueltig)
        file += batch::outputKindInfo(kinds[static_cast<std::size_t>(selection->filterIndex)].kind)
                     .extension;
    const std::optional<batch::OutputKind> art = batch::outputKindOfFile(file);
    const auto chosen = std::find_if(kinds.begin(), kinds.end(),
                                     [&](const Speicherart& k) { return art && k.kind == *art; });
    if (chosen == kinds.end())
        return core::Error{core::phraseFill(screenPhraseUtf8(kPhraseNurAls),
                                            {file.string(), endungen(kinds)})};

    const auto cursor = core::WarteCursor();
    core::Status gespeichert;
    switch (*art) {
    case batch::OutputKind::Bmp:
        gespeichert = saveBitmap(file, "BMP");
        break;
    case batch::OutputKind::Png:
        gespeichert = saveBitmap(file, "PNG");
        break;
    case batch::OutputKind::Pdf:
        gespeichert = savePdf(file);
        break;
    case batch::OutputKind::Tsv:
        gespeichert = list->CsvSpeichern(file);
        break;
    case batch::OutputKind::Text:
        break;
    }
    if (!gespeichert)
        return gespeichert;
    const std::string notKept = behaltenNachDemSchreiben(*m_instructions);

    if (ini != nullptr) {
        // The file is saved; a folder that cannot be remembered only costs the next dialog.
        for (const core::Status& status :
             {core::writeText(*ini, setting::BitmapDir, file.parent_path().string() + "/"),
              core::writeText(*ini, setting::BitmapType, std::to_string(selection->filterIndex))}) {
            if (!status)
                core::logEntry(core::TMessageId::msgWarning, status.error());
        }
    }
    m_printed = true;
    if (OnFileSaved)
        OnFileSaved(file);
    // The status bar names the file saved. A machine without a viewer for it is worth a note
    // that says what to install, not an error: the file is there.
    std::string message =
        core::phraseFill(screenPhraseUtf8(kPhraseGespeichert), {file.string()});
    if (chosen->oneSheet && !onlyShown.empty())
        message += " (" + onlyShown + ")";
    if (const core::Status gezeigt = m_services.shell->openFile(file); !gezeigt) {
        core::logEntry(core::TMessageId::msgHint,
                       "saved " + file.string() + "; it could not be shown: " + gezeigt.error());
        message += " " + screenPhraseUtf8(kPhraseBetrachterFehlt);
    }
    // The status line shows one note at a time: a choice not kept stands beside the file's name.
    if (!notKept.empty())
        message += " " + notKept;
    if (m_services.statusMessage)
        m_services.statusMessage(message);
    return {};
}

core::Status TAusgabeForm::saveBitmap(const std::filesystem::path& file,
                                           const char* format) const
{
    // The memory-saving mode keeps no image: the sheet is drawn once more for the file.
    QImage gezeichnet = m_sheetImage;
    if (m_saveMemory && m_output->Layout() != layout::TLayout::lyNotTested) {
        auto image = drawSavingMemory();
        if (!image)
            return core::Error{file.string() + ": " + image.error()};
        gezeichnet = std::move(*image);
    }
    if (gezeichnet.isNull())
        return core::Error{file.string() + ": no sheet is drawn"};
    const int bits =
        settings() ? settings()->ReadInteger(core::kTaviroOptions, "BitmapResolution", 16) : 16;
    QImage image = gezeichnet;
    for (const Farbtiefe& tiefe : kFarbtiefen) {
        if (tiefe.bits == bits)
            image = gezeichnet.convertToFormat(tiefe.format);
    }
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!image.save(&puffer, format))
        return core::Error{file.string() + ": the sheet could not be encoded as " + format};
    return platform::writeFileAtomically(
        file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

core::Status TAusgabeForm::savePdf(const std::filesystem::path& file)
{
    layout::TDruckvorgangPdf job(settings(), m_services.pdfOptionen);
    job.Ausgabe().SetPictureLibrary(m_services.pictures);
    m_output->AssignTo(dynamic_cast<layout::TGenericOutput&>(job.Ausgabe()));
    // The sheets the preview drew are replayed, outline and links included.
    auto aufgenommen = recordedSheets(1, 0);
    if (!aufgenommen)
        return core::Error{file.string() + ": " + aufgenommen.error()};
    job.SetRecordedSheets(std::move(*aufgenommen));
    const auto result = job.InstruktionDrucken(*m_instructions, file, 1, 1, 0);
    dokumentNachLeihe();
    if (result && *result == layout::PrintOutcome::Cancelled)
        return core::Error{file.string() + ": the PDF job was cancelled"};
    return jobResult(result);
}

} // namespace desktop
