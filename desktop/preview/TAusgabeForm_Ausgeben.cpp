// Printing and saving from the preview.
#include "desktop/preview/TAusgabeForm.h"

#include "batch/OutputKind.h"
#include "core/FileNames.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "core/WaitCursor.h"
#include "desktop/environment/IDateiWahl.h"
#include "desktop/environment/IDruckerWahl.h"
#include "desktop/environment/IShellOpener.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "layout/DocumentSettings.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/TDruckvorgangPrint.h"
#include "layout/TOutput.h"
#include "layout/TOutputInstructionsListe.h"
#include "platform/file/AtomicFile.h"
#include "platform/print/PrinterList.h"

#include <QBuffer>

#include <algorithm>

namespace desktop {

namespace {

constexpr int kPhraseSpeichern = 282;
constexpr int kPhraseDruckdienstStarten = 1202; // "The print service CUPS cannot be reached ..."
constexpr int kPhraseGespeichert = 1205;        // "Saved: %s"
constexpr int kPhraseBetrachterFehlt = 1213;    // "No program on this computer shows this file ..."

// The file types the save dialog offers, in its order: the setting BitmapType keeps the index.
constexpr batch::OutputKind kSpeicherarten[] = {batch::OutputKind::Bmp, batch::OutputKind::Pdf,
                                                batch::OutputKind::Png, batch::OutputKind::Tsv};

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

core::Status jobErgebnis(const core::Result<layout::PrintOutcome>& ergebnis)
{
    if (!ergebnis)
        return core::Error{ergebnis.error()};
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

// "a, b or c" of the types' extensions.
std::string endungen(const std::vector<batch::OutputKind>& arten)
{
    std::string text;
    for (std::size_t i = 0; i < arten.size(); ++i) {
        if (i > 0)
            text += i + 1 == arten.size() ? " or " : ", ";
        text += batch::outputKindInfo(arten[i]).extension;
    }
    return text;
}

} // namespace

core::Status TAusgabeForm::DruckButtonClick(bool fax)
{
    if (!m_instructions)
        return {};
    // The document counts as printed once the user asked for it, whatever the outcome.
    m_gedruckt = true;
    if (m_ausgabe->Layout() == layout::TLayout::lyNotTested) {
        if (auto status = BildschirmZeichnen(); !status)
            return status;
    }
    DruckerWahlAnfrage anfrage;
    if (settings() != nullptr)
        anfrage.drucker = core::readText(settings(), fax ? setting::Fax : setting::Printer);
    anfrage.maxPage = std::max(1, m_ausgabe->MaxPage());
    anfrage.blattVon = m_ausgabe->SheetToPage(m_blatt);
    anfrage.blattBis = anfrage.blattVon;
    const std::optional<Druckauswahl> auswahl = m_dienste.druckerWahl->waehlen(anfrage);
    if (!auswahl)
        return {};

    const auto cursor = core::WarteCursor();
    auto drucker = platform::PrinterList::read(m_dienste.druckServer);
    if (!drucker)
        return core::Error{bildschirmPhraseUtf8(kPhraseDruckdienstStarten) + "\n(" +
                           drucker.error() + ")"};
    const int index = auswahl->drucker.empty() ? platform::PrinterList::kDefaultPrinter
                                               : drucker->indexOf(auswahl->drucker);
    layout::TDruckvorgangPrint job(settings(), m_dienste.druckServer);
    job.Ausgabe().SetPictureLibrary(m_dienste.bilder);
    m_ausgabe->AssignTo(dynamic_cast<layout::TGenericOutput&>(job.Ausgabe()));
    auto aufgenommen = aufgenommeneBlaetter(auswahl->vonSeite, auswahl->bisSeite);
    if (!aufgenommen)
        return core::Error{aufgenommen.error()};
    job.SetRecordedSheets(std::move(*aufgenommen));
    const auto ergebnis = job.InstruktionDrucken(*m_instructions, index, {}, auswahl->exemplare,
                                                 auswahl->vonSeite, auswahl->bisSeite);
    dokumentNachLeihe();
    if (ergebnis && *ergebnis == layout::PrintOutcome::Printed) {
        if (const std::string nichtBehalten = behaltenNachDemSchreiben(*m_instructions);
            !nichtBehalten.empty() && m_dienste.statusMeldung)
            m_dienste.statusMeldung(nichtBehalten);
    }
    return jobErgebnis(ergebnis);
}

core::Result<layout::RecordedSheets> TAusgabeForm::aufgenommeneBlaetter(int vonSeite,
                                                                        int bisSeite)
{
    layout::RecordedSheets blaetter{m_ausgabe.get(), {}};
    // The memory-saving mode keeps one sheet at a time: the print job draws its sheets itself.
    if (m_speicherSparen || m_ausgabe->Layout() == layout::TLayout::lyNotTested)
        return blaetter;
    const layout::SheetRange bereich = layout::Blattbereich(*m_ausgabe, vonSeite, bisSeite);
    for (int blatt = std::max(bereich.erstesBlatt, 1); blatt <= bereich.letztesBlatt; ++blatt) {
        auto seite = m_recordedSheets.sheet(*m_ausgabe, blatt, layout::kPdfLayoutDpi);
        if (!seite)
            return core::Error{m_instructions->Titel() + ": " + seite.error()};
        blaetter.sheets.resize(static_cast<std::size_t>(blatt));
        blaetter.sheets.back() = *seite;
    }
    return blaetter;
}

core::Status TAusgabeForm::SpeichernButtonClick()
{
    if (!m_instructions)
        return {};
    const auto* liste = dynamic_cast<const layout::TOutputInstructionsListe*>(m_instructions.get());
    std::vector<batch::OutputKind> arten;
    DateiWahlAnfrage anfrage;
    anfrage.titel = core::programmPhrase(kPhraseSpeichern);
    for (batch::OutputKind art : kSpeicherarten) {
        if (art == batch::OutputKind::Tsv && (liste == nullptr || liste->CsvDaten.empty()))
            continue;
        arten.push_back(art);
        anfrage.filter.emplace_back(batch::outputKindInfo(art).filter);
    }
    core::IniSettings* ini = settings();
    if (ini != nullptr) {
        anfrage.filterIndex = core::readInteger(ini, setting::BitmapType);
        anfrage.ordner = saveFolder(*ini);
        anfrage.dateiname = core::DateinameNachModus(
            core::readText(ini, layout::setting::PDFNameSimplify), m_instructions->Titel());
    }
    const std::optional<Dateiauswahl> auswahl = m_dienste.dateiWahl->speichernUnter(anfrage);
    if (!auswahl)
        return {};

    std::filesystem::path datei = auswahl->datei;
    const bool filterGueltig =
        auswahl->filterIndex >= 0 && auswahl->filterIndex < static_cast<int>(arten.size());
    // A name typed without an extension gets the one of the chosen file type.
    if (datei.extension().empty() && filterGueltig)
        datei += batch::outputKindInfo(arten[static_cast<std::size_t>(auswahl->filterIndex)])
                     .extension;
    const std::optional<batch::OutputKind> art = batch::outputKindOfFile(datei);
    if (!art || std::find(arten.begin(), arten.end(), *art) == arten.end())
        return core::Error{datei.string() + ": the preview saves this document only as " +
                           endungen(arten) + " file"};

    const auto cursor = core::WarteCursor();
    core::Status gespeichert;
    switch (*art) {
    case batch::OutputKind::Bmp:
        gespeichert = bitmapSpeichern(datei, "BMP");
        break;
    case batch::OutputKind::Png:
        gespeichert = bitmapSpeichern(datei, "PNG");
        break;
    case batch::OutputKind::Pdf:
        gespeichert = pdfSpeichern(datei);
        break;
    case batch::OutputKind::Tsv:
        gespeichert = liste->CsvSpeichern(datei);
        break;
    case batch::OutputKind::Text:
        break;
    }
    if (!gespeichert)
        return gespeichert;
    const std::string nichtBehalten = behaltenNachDemSchreiben(*m_instructions);

    if (ini != nullptr) {
        // The file is saved; a folder that cannot be remembered only costs the next dialog.
        for (const core::Status& status :
             {core::writeText(*ini, setting::BitmapDir, datei.parent_path().string() + "/"),
              core::writeText(*ini, setting::BitmapType, std::to_string(auswahl->filterIndex))}) {
            if (!status)
                core::logEntry(core::TMessageId::msgWarning, status.error());
        }
    }
    m_gedruckt = true;
    if (OnFileSaved)
        OnFileSaved(datei);
    // The status bar names the file saved. A machine without a viewer for it is worth a note
    // that says what to install, not an error: the file is there.
    std::string meldung =
        core::phraseFill(bildschirmPhraseUtf8(kPhraseGespeichert), {datei.string()});
    if (const core::Status gezeigt = m_dienste.shell->openFile(datei); !gezeigt) {
        core::logEntry(core::TMessageId::msgHint,
                       "saved " + datei.string() + "; it could not be shown: " + gezeigt.error());
        meldung += " " + bildschirmPhraseUtf8(kPhraseBetrachterFehlt);
    }
    // The status line shows one note at a time: a choice not kept stands beside the file's name.
    if (!nichtBehalten.empty())
        meldung += " " + nichtBehalten;
    if (m_dienste.statusMeldung)
        m_dienste.statusMeldung(meldung);
    return {};
}

core::Status TAusgabeForm::bitmapSpeichern(const std::filesystem::path& datei,
                                           const char* format) const
{
    // The memory-saving mode keeps no image: the sheet is drawn once more for the file.
    QImage gezeichnet = m_bild;
    if (m_speicherSparen && m_ausgabe->Layout() != layout::TLayout::lyNotTested) {
        auto bild = speicherSparendZeichnen();
        if (!bild)
            return core::Error{datei.string() + ": " + bild.error()};
        gezeichnet = std::move(*bild);
    }
    if (gezeichnet.isNull())
        return core::Error{datei.string() + ": no sheet is drawn"};
    const int bits =
        settings() ? settings()->ReadInteger(core::kTaviroOptions, "BitmapResolution", 16) : 16;
    QImage bild = gezeichnet;
    for (const Farbtiefe& tiefe : kFarbtiefen) {
        if (tiefe.bits == bits)
            bild = gezeichnet.convertToFormat(tiefe.format);
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, format))
        return core::Error{datei.string() + ": the sheet could not be encoded as " + format};
    return platform::writeFileAtomically(
        datei, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
}

core::Status TAusgabeForm::pdfSpeichern(const std::filesystem::path& datei)
{
    layout::TDruckvorgangPdf job(settings(), m_dienste.pdfOptionen);
    job.Ausgabe().SetPictureLibrary(m_dienste.bilder);
    m_ausgabe->AssignTo(dynamic_cast<layout::TGenericOutput&>(job.Ausgabe()));
    // The sheets the preview drew are replayed, outline and links included.
    auto aufgenommen = aufgenommeneBlaetter(1, 0);
    if (!aufgenommen)
        return core::Error{datei.string() + ": " + aufgenommen.error()};
    job.SetRecordedSheets(std::move(*aufgenommen));
    const auto ergebnis = job.InstruktionDrucken(*m_instructions, datei, 1, 1, 0);
    dokumentNachLeihe();
    if (ergebnis && *ergebnis == layout::PrintOutcome::Cancelled)
        return core::Error{datei.string() + ": the PDF job was cancelled"};
    return jobErgebnis(ergebnis);
}

} // namespace desktop
