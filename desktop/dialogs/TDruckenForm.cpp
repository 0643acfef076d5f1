#include "desktop/dialogs/TDruckenForm.h"

#include "batch/BatchRun.h"
#include "batch/DocumentCatalogue.h"
#include "batch/LabelNotes.h"
#include "batch/LabelSheetOutput.h"
#include "batch/NameCode.h"
#include "batch/OpenFolder.h"
#include "batch/OutputFolder.h"
#include "batch/PrintDelivery.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/TTaviroIniFile.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/common/NameCodeText.h"
#include "desktop/common/OutputFolderText.h"
#include "desktop/common/PrintServiceText.h"
#include "desktop/common/ProgramPictures.h"
#include "desktop/common/QtText.h"
#include "desktop/common/RefusalText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/common/UserMessage.h"
#include "desktop/dialogs/ui_TDruckenForm.h"
#include "desktop/environment/QtFolderChooser.h"
#include "desktop/common/LabelNoteText.h"
#include "platform/picture/PictureLibrary.h"
#include "platform/print/PrinterList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace desktop {

namespace {

constexpr int kHelpContext = 260;
constexpr int kPhraseTitel = 156;
constexpr int kPhraseDrucke = 53;
constexpr int kPhraseExemplare = 90;
constexpr int kPhraseAufDrucker = 183;
constexpr int kPhraseInPdf = 128;
constexpr int kPhraseListen[] = {322, 107, 30};
constexpr int kPhraseAlle[] = {11, 9, 8};
constexpr int kPhraseNeu = 198;
constexpr int kPhraseAbbruch = 153;
// "Not released for this document, so not listed (%s): %s"
constexpr int kPhraseNichtFreigegeben = 992;
constexpr int kPhraseFortschritt = 1044; // "%s of %s products: %s printed, %s failed, %s skipped"
// "%s of %s products on the printer %s: %s printed, %s held in its queue%s, %s sent and not
// printed yet, %s failed, %s skipped"; the reason of a held job follows its count in brackets.
constexpr int kPhraseFortschrittDrucker = 81;
constexpr int kPhraseVorzeitig = 783;    // "Stopped early: %s products not sent."
constexpr int kPhraseAbgebrochen = 378;  // "Cancelled: %s of %s products printed or ..., %s not."
// "Saved in %s; the folder could not be shown: %s"
constexpr int kPhraseOrdnerNichtGezeigt = 2;

std::size_t index(TDruckenForm::Liste list)
{
    return static_cast<std::size_t>(list);
}

// What a run has done so far: the products done of those selected, and how many of them were
// printed (or written), held by the printer (with the service's reason for the last one), sent
// and not printed yet, failed and skipped.
struct Stand {
    int printed = 0;
    int held = 0;
    int sent = 0;
    int failed = 0;
    int skipped = 0;
    std::string heldReason;

    int done() const { return printed + held + sent + failed + skipped; }
    // Counts a product; one the output took no more is said once, at the end, and not counted.
    void count(const batch::ProductResult& result)
    {
        using State = batch::ProductResult::State;
        switch (result.stand) {
        case State::Printed:
            ++printed;
            return;
        case State::Held:
            ++held;
            if (result.job)
                heldReason = jobReasonText(result.job->state);
            return;
        case State::Sent:
            ++sent;
            return;
        case State::Failed:
        case State::Skipped:
            if (!result.unavailable)
                ++(result.stand == State::Failed ? failed : skipped);
            return;
        case State::Cancelled:
            return;
        }
    }
};

// The counts of a run once it has ended, its jobs read once more.
Stand standOf(const batch::RunResult& run)
{
    Stand stand;
    for (const batch::ProductResult& product : run.products)
        stand.count(product);
    return stand;
}

// The progress of a run; one on a printer names it and the jobs it holds.
QString fortschritt(int done, int total, const Stand& stand, const std::string& printer)
{
    if (printer.empty()) {
        return qs(core::screenMessage(kPhraseFortschritt,
                                      {std::to_string(done), std::to_string(total),
                                       std::to_string(stand.printed), std::to_string(stand.failed),
                                       std::to_string(stand.skipped)}));
    }
    const std::string heldReason =
        stand.held > 0 && !stand.heldReason.empty() ? " (" + stand.heldReason + ")" : "";
    return qs(core::screenMessage(
        kPhraseFortschrittDrucker,
        {std::to_string(done), std::to_string(total), printer, std::to_string(stand.printed),
         std::to_string(stand.held), heldReason, std::to_string(stand.sent),
         std::to_string(stand.failed), std::to_string(stand.skipped)}));
}

// The kind of the message at the end of a run: an error where a product failed or the output
// took nothing; a warning where the run only names jobs the printer holds or has not printed
// yet, or products the document may not be made for.
core::TMsgDlgType endOfRunType(const batch::RunResult& run)
{
    return run.failed() > 0 || run.unavailable ? core::TMsgDlgType::mtError
                                               : core::TMsgDlgType::mtWarning;
}

std::vector<std::string> markiert(const QListWidget& list)
{
    std::vector<std::string> texte;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected())
            texte.push_back(utf8(list.item(i)->text()));
    }
    return texte;
}

} // namespace

bool AblegenErlaubt(TDruckenForm::Liste von, TDruckenForm::Liste nach)
{
    using L = TDruckenForm::Liste;
    return (von == L::Verfuegbar && nach == L::Gewaehlt) ||
           (von == L::Gewaehlt && nach == L::Verfuegbar) ||
           (von == L::Bearbeitet && nach == L::Gewaehlt);
}

DruckerAuswahl::DruckerAuswahl(QWidget* parent) : QComboBox(parent) {}

void DruckerAuswahl::showPopup()
{
    emit oeffnetSich();
    QComboBox::showPopup();
}

DruckListe::DruckListe(QWidget* parent) : QListWidget(parent) {}

void DruckListe::zuordnen(TDruckenForm& form, TDruckenForm::Liste list)
{
    m_form = &form;
    m_list = list;
}

bool DruckListe::nimmtAn(const QDropEvent& event) const
{
    const auto* quelle = dynamic_cast<const DruckListe*>(event.source());
    return quelle != nullptr && m_form != nullptr && quelle->m_form == m_form &&
           AblegenErlaubt(quelle->m_list, m_list);
}

void DruckListe::dragEnterEvent(QDragEnterEvent* event)
{
    if (nimmtAn(*event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DruckListe::dragMoveEvent(QDragMoveEvent* event)
{
    if (nimmtAn(*event))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The lists change through the window only, so the drop itself moves nothing in the widget.
void DruckListe::dropEvent(QDropEvent* event)
{
    if (!nimmtAn(*event)) {
        event->ignore();
        return;
    }
    const auto* quelle = static_cast<const DruckListe*>(event->source());
    m_form->Move(quelle->m_list, m_list);
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

TDruckenForm::TDruckenForm(PrintFormServices services, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_services(std::move(services)),
      m_ui(std::make_unique<Ui::TDruckenForm>())
{
    if (m_services.pictures == nullptr) {
        m_pictures = openProgramPictures();
        m_services.pictures = m_pictures.get();
    }
    m_ui->setupUi(this);
    setProperty("helpContext", kHelpContext);
    setUpLists();
    connectButtons();
    TBasisForm::FormCreate();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto delivery = batch::PrintDelivery::open(m_services.deliveryPath, "");
    std::vector<batch::TProduktDruckInfo> products;
    if (!delivery) {
        m_loadError = delivery.error();
    } else {
        m_delivery = std::move(*delivery);
        auto gelesen = batch::ReadProducts(m_delivery->module());
        if (gelesen)
            products = std::move(*gelesen);
        else
            m_loadError = gelesen.error();
    }
    QApplication::restoreOverrideCursor();
    if (!m_loadError.empty())
        tellUser(m_loadError);
    m_selection = std::make_unique<batch::PrintSelection>(std::move(products));
    FormActivate();
    fillLists();
}

TDruckenForm::~TDruckenForm() = default;

// The three lists, their labels and select-all buttons, by list.
void TDruckenForm::setUpLists()
{
    m_lists = {m_ui->verfuegbarListe, m_ui->gewaehltListe, m_ui->bearbeitetListe};
    m_listsLabel = {m_ui->verfuegbarLabel, m_ui->gewaehltLabel, m_ui->bearbeitetLabel};
    m_allButtons = {m_ui->VerfuegbarButton, m_ui->GewaehltButton, m_ui->BearbeitetButton};
    for (Liste l : {Liste::Verfuegbar, Liste::Gewaehlt, Liste::Bearbeitet}) {
        m_lists[index(l)]->zuordnen(*this, l);
        connect(m_allButtons[index(l)], &QPushButton::clicked, this,
                [this, l] { ListBox(l)->selectAll(); });
        connect(m_lists[index(l)], &QListWidget::itemSelectionChanged, this,
                [this] { updateButtons(); });
    }
}

void TDruckenForm::connectButtons()
{
    connect(m_ui->VerfuegbarWaehlenButton, &QPushButton::clicked, this,
            [this] { Move(Liste::Verfuegbar, Liste::Gewaehlt); });
    connect(m_ui->GewaehltAbwaehlenButton, &QPushButton::clicked, this,
            [this] { Move(Liste::Gewaehlt, Liste::Verfuegbar); });
    connect(m_ui->BearbeitetWaehlenButton, &QPushButton::clicked, this,
            [this] { Move(Liste::Bearbeitet, Liste::Gewaehlt); });
    connect(m_ui->BearbeitetAbwaehlenButton, &QPushButton::clicked, this,
            [this] { Move(Liste::Bearbeitet, Liste::Verfuegbar); });
    connect(m_ui->NeuButton, &QPushButton::clicked, this, [this] { NeuButtonClick(); });
    connect(m_ui->StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(); });
    connect(m_ui->AbbruchButton, &QPushButton::clicked, this, [this] { AbbruchButtonClick(); });
    connect(m_ui->ExemplareEdit, &QSpinBox::valueChanged, this, [this] { updateButtons(); });
    connect(m_ui->ArtBox, &QComboBox::activated, this, [this] { fillLists(); });
    // The last run's line speaks of the printer it ran on: another printer clears it.
    connect(m_ui->DruckerCombo, &QComboBox::activated, this, [this] {
        m_ui->FortschrittLabel->clear();
        fillLists();
    });
    connect(m_ui->DruckerCombo, &DruckerAuswahl::oeffnetSich, this, [this] { DruckerLesen(); });
    connect(m_ui->DruckerCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && static_cast<std::size_t>(i) < m_printerNames.size())
            m_printerChoice = m_printerNames[static_cast<std::size_t>(i)];
    });
}

QSpinBox* TDruckenForm::ExemplareEdit() const
{
    return m_ui->ExemplareEdit;
}

QComboBox* TDruckenForm::ArtBox() const
{
    return m_ui->ArtBox;
}

QComboBox* TDruckenForm::DruckerCombo() const
{
    return m_ui->DruckerCombo;
}

QPushButton* TDruckenForm::NeuButton() const
{
    return m_ui->NeuButton;
}

QPushButton* TDruckenForm::StartButton() const
{
    return m_ui->StartButton;
}

QPushButton* TDruckenForm::AbbruchButton() const
{
    return m_ui->AbbruchButton;
}

QLabel* TDruckenForm::FortschrittLabel() const
{
    return m_ui->FortschrittLabel;
}

QLabel* TDruckenForm::NichtFreigegebenLabel() const
{
    return m_ui->NichtFreigegebenLabel;
}

core::IniSettings* TDruckenForm::settings() const
{
    if (m_services.settings != nullptr)
        return m_services.settings;
    return core::Programmeinstellungen().get();
}

QListWidget* TDruckenForm::ListBox(Liste list) const
{
    return m_lists[index(list)];
}

void TDruckenForm::showEvent(QShowEvent* event)
{
    FormActivate();
    QWidget::showEvent(event);
}

void TDruckenForm::FormActivate()
{
    setWindowTitle(qs(screenPhraseUtf8(kPhraseTitel)));
    m_ui->DruckeLabel->setText(qs(screenPhraseUtf8(kPhraseDrucke)));
    m_ui->ExemplareLabel->setText(qs(screenPhraseUtf8(kPhraseExemplare)));

    const int art = std::max(m_ui->ArtBox->currentIndex(), 0);
    m_ui->ArtBox->clear();
    for (const batch::DocumentKind* entry : batch::batchPrintingKinds())
        m_ui->ArtBox->addItem(qs(screenPhraseUtf8(entry->phrase)));
    m_ui->ArtBox->setCurrentIndex(art);
    m_ui->ArtBox->setMaxVisibleItems(m_ui->ArtBox->count());

    DruckerLesen();

    for (std::size_t i = 0; i < 3; ++i) {
        m_listsLabel[i]->setText(qs(screenPhraseUtf8(kPhraseListen[i]) + ":"));
        m_allButtons[i]->setText(qs(screenPhraseUtf8(kPhraseAlle[i])));
    }
    m_ui->NeuButton->setText(qs(screenPhraseUtf8(kPhraseNeu)));
    m_ui->AbbruchButton->setText(qs(screenPhraseUtf8(kPhraseAbbruch)));
}

void TDruckenForm::DruckerLesen()
{
    // The choice is kept by the printer's name, as queues come and go; a printer chosen that is
    // no longer offered leaves no row chosen, and Start names it.
    const bool first = m_ui->DruckerCombo->count() == 0;
    const bool pdf = !first && pdfChosen();
    std::string standard;
    {
        const QSignalBlocker refilling(m_ui->DruckerCombo);
        m_ui->DruckerCombo->clear();
        m_printerNames.clear();
        if (auto printer = platform::PrinterList::read(m_services.printServer)) {
            for (const platform::Printer& p : printer->printers()) {
                m_printerNames.push_back(p.displayName());
                if (p.isDefault)
                    standard = p.displayName();
                m_ui->DruckerCombo->addItem(
                    qs(screenPhraseUtf8(kPhraseAufDrucker) + " " + p.displayName()));
            }
        }
        m_ui->DruckerCombo->addItem(qs(screenPhraseUtf8(kPhraseInPdf)));
        m_ui->DruckerCombo->setMaxVisibleItems(m_ui->DruckerCombo->count());
    }
    if (first) {
        // Only the printer the settings keep falls back to the default printer.
        m_printerChoice = core::readText(settings(), setting::Printer);
        if (std::find(m_printerNames.begin(), m_printerNames.end(), m_printerChoice) ==
            m_printerNames.end())
            m_printerChoice.clear();
    }
    // With no printer chosen the box shows the default printer, which a run then prints on.
    if (m_printerChoice.empty())
        m_printerChoice = standard;
    const auto it = std::find(m_printerNames.begin(), m_printerNames.end(), m_printerChoice);
    const int row = pdf ? m_ui->DruckerCombo->count() - 1
                    : it == m_printerNames.end() ? -1
                                                 : static_cast<int>(it - m_printerNames.begin());
    const QSignalBlocker choosing(m_ui->DruckerCombo);
    m_ui->DruckerCombo->setCurrentIndex(row);
}

void TDruckenForm::ArtWaehlen(core::TAusgabeArt AAusgabeArt)
{
    const int art = batch::batchPrintingIndex(AAusgabeArt);
    if (art < 0)
        return;
    m_ui->ArtBox->setCurrentIndex(art);
    fillLists();
}

bool TDruckenForm::pdfChosen() const
{
    return m_ui->DruckerCombo->currentIndex() == m_ui->DruckerCombo->count() - 1;
}

void TDruckenForm::fillLists()
{
    const int art = std::max(m_ui->ArtBox->currentIndex(), 0);
    m_selection->FillLists(art);
    // The lists leave out what the delivery does not release for the kind: the window names it.
    std::vector<std::string> nichtFrei;
    for (const batch::TProduktDruckInfo& produkt : m_selection->Produkte()) {
        if (!produkt.Freigegeben(art))
            nichtFrei.push_back(produkt.Anzeige());
    }
    std::sort(nichtFrei.begin(), nichtFrei.end());
    std::string namen;
    for (const std::string& name : nichtFrei)
        namen += (namen.empty() ? "" : ", ") + name;
    m_ui->NichtFreigegebenLabel->setText(
        nichtFrei.empty() ? QString()
                          : qs(core::phraseFill(screenPhraseUtf8(kPhraseNichtFreigegeben),
                                                {std::to_string(nichtFrei.size()), namen})));
    m_ui->NichtFreigegebenLabel->setVisible(!nichtFrei.empty());
    showLists();
}

void TDruckenForm::showLists()
{
    for (Liste l : {Liste::Verfuegbar, Liste::Gewaehlt, Liste::Bearbeitet}) {
        QListWidget* widget = ListBox(l);
        widget->clear();
        for (const std::string& text : m_selection->Entries(l))
            widget->addItem(qs(text));
    }
    updateButtons();
}

void TDruckenForm::updateButtons()
{
    const batch::PrintButtons k =
        batch::ComputeButtons(*m_selection, m_ui->ExemplareEdit->value(), IsRunning());
    m_ui->NeuButton->setEnabled(k.neu && !IsRunning());
    m_allButtons[index(Liste::Verfuegbar)]->setEnabled(k.verfuegbar);
    m_ui->VerfuegbarWaehlenButton->setEnabled(k.verfuegbar);
    m_allButtons[index(Liste::Gewaehlt)]->setEnabled(k.selected);
    m_ui->GewaehltAbwaehlenButton->setEnabled(k.selected);
    m_allButtons[index(Liste::Bearbeitet)]->setEnabled(k.bearbeitet);
    m_ui->BearbeitetWaehlenButton->setEnabled(k.bearbeitet);
    m_ui->BearbeitetAbwaehlenButton->setEnabled(k.bearbeitet);
    m_ui->StartButton->setEnabled(k.start && !IsRunning());
    m_ui->AbbruchButton->setEnabled(k.abbruch);
}

void TDruckenForm::Move(Liste von, Liste nach)
{
    if (IsRunning())
        return;
    m_selection->Move(von, nach, markiert(*ListBox(von)));
    showLists();
}

void TDruckenForm::NeuButtonClick()
{
    if (IsRunning())
        return;
    m_ui->ExemplareEdit->setValue(1);
    m_selection->Neu();
    showLists();
}

void TDruckenForm::AbbruchButtonClick()
{
    if (m_run != nullptr)
        m_run->Abbrechen();
}

void TDruckenForm::closeEvent(QCloseEvent* event)
{
    // The window stays until the run has returned; it closes once the run has stopped.
    if (IsRunning()) {
        m_closeAfterRun = true;
        m_run->Abbrechen();
        event->ignore();
        return;
    }
    FormClose(*event);
}

void TDruckenForm::jobsReported(const batch::RunResult& result)
{
    using State = batch::ProductResult::State;
    for (const batch::ProductResult& product : result.products) {
        if (!product.job || (product.stand == State::Held && product.job->expected))
            continue;
        // A job the service ended unprinted printed nothing: the product is to be sent again.
        if (product.stand == State::Failed) {
            m_selection->Move(Liste::Bearbeitet, Liste::Gewaehlt, {product.produkt.Anzeige()});
            showLists();
        }
        m_messages.push_back(jobReportText(*product.job, product.produkt.Kennung + " (" +
                                                             product.produkt.Locale + ")"));
    }
}

void TDruckenForm::StartButtonClick()
{
    if (IsRunning() || !m_delivery)
        return;
    m_messages.clear();
    m_notes.clear();
    m_ui->FortschrittLabel->clear();
    core::IniSettings* ini = settings();
    std::unique_ptr<batch::IBatchOutput> output;
    std::filesystem::path folder;
    std::string printer; // the printer of the run; empty for the PDF files
    const bool pdf = pdfChosen();
    if (pdf) {
        const std::string start = ini != nullptr ? saveFolder(*ini) : std::string();
        const std::optional<std::filesystem::path> selected =
            m_services.chooseFolder ? m_services.chooseFolder(start)
                                    : chooseFolder(this, windowTitle(), start);
        if (!selected)
            return;
        folder = *selected;
        if (const auto refused = batch::prepareOutputFolder(folder)) {
            m_messages.push_back(outputFolderRefusalText(*refused));
            tellUser(m_messages.back(), core::TMsgDlgType::mtError, kHelpContext);
            return;
        }
        output = std::make_unique<batch::PdfFolderOutput>(folder, ini, m_services.pictures,
                                                            m_services.pdfOptionen);
    } else {
        // The printer is fixed now, by its name: with none chosen, the default printer as it is
        // at Start takes every product of the run, whatever the default becomes meanwhile.
        auto printerOutput = std::make_unique<batch::PrinterOutput>(
            m_printerChoice, ini, m_services.printServer, m_services.pictures);
        printer = printerOutput->printer();
        // A stopped printer holds what it is sent: the user decides before anything goes.
        const auto stopped = batch::printerStopped(printer, m_services.printServer);
        if (stopped && !sendToStoppedPrinter(*stopped, kHelpContext))
            return;
        printerOutput->SetHoldExpected(stopped.has_value());
        printerOutput->SetJobWatch(m_services.jobWatch);
        output = std::move(printerOutput);
    }

    std::vector<batch::TProduktDruckInfo> products;
    for (const std::string& display : m_selection->Entries(Liste::Gewaehlt)) {
        if (const batch::TProduktDruckInfo* produkt = m_selection->Produkt(display))
            products.push_back(*produkt);
    }
    const batch::DocumentKind* art = batch::batchPrintingKinds()[static_cast<std::size_t>(
        std::max(m_ui->ArtBox->currentIndex(), 0))];
    // Labels stand on their sheet as the preview and taviro-print lay them out from the same
    // settings; what their layout notes goes to the log and the status line.
    std::optional<batch::LabelSheetOutput> labelSheets;
    batch::DocumentRequest sheetRequest;
    sheetRequest.settings = ini;
    if (const batch::SheetChoice sheet = batch::sheetChoiceFor(*art, sheetRequest); sheet.format)
        labelSheets.emplace(*output, *sheet.format, ini, m_services.pictures,
                            [this](const std::vector<documents::LabelNote>& notes) {
                                for (const documents::LabelNote& note : notes) {
                                    core::logEntry(core::TMessageId::msgWarning,
                                                   batch::describe(note));
                                    m_notes.push_back(note.kennung + " (" + note.locale +
                                                      "): " + labelNoteText(note));
                                }
                            });
    batch::BatchRun run(*m_delivery, ini,
                        labelSheets ? static_cast<batch::IBatchOutput&>(*labelSheets) : *output,
                        {art, m_ui->ExemplareEdit->value()});
    m_run = &run;
    updateButtons();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A product whose files carry the code of its id is named once, as taviro-print names it.
    batch::ProductNameCodes nameCodes(m_delivery->module(), ini);
    batch::RunObserver beobachter;
    beobachter.betweenProducts = [] { QCoreApplication::processEvents(); };
    // What the run has done so far, as the progress says it.
    Stand stand;
    beobachter.progress = [&](int done, int gesamt) {
        m_ui->FortschrittLabel->setText(fortschritt(done, gesamt, stand, printer));
    };
    beobachter.productDone = [&](const batch::ProductResult& result) {
        using State = batch::ProductResult::State;
        stand.count(result);
        if (const auto coded = nameCodes.noted(result)) {
            core::logEntry(
                core::TMessageId::msgHint,
                batch::describe(batch::NameCodeOf::Product, result.produkt.Kennung, *coded));
            m_notes.push_back(productNameCodeText(result.produkt.Kennung, *coded));
        }
        switch (result.stand) {
        case State::Printed:
        case State::Held:
        case State::Sent:
        case State::Failed:
            // A job the service took is done, so that it is not sent twice: it prints once the
            // printer is resumed or answers. One the service ended unprinted goes back at the end.
            if (result.stand != State::Failed || result.job) {
                m_selection->Move(Liste::Gewaehlt, Liste::Bearbeitet,
                                  {result.produkt.Anzeige()});
                showLists();
            }
            if (result.stand == State::Failed && !result.job && !result.unavailable)
                m_messages.push_back(result.refusal ? refusalText(*result.refusal)
                                                    : result.message);
            return;
        case State::Skipped:
            if (!result.unavailable)
                m_messages.push_back(result.refusal ? refusalText(*result.refusal)
                                                    : result.message);
            return;
        case State::Cancelled:
            return;
        }
    };
    const batch::RunResult result = run.Run(products, beobachter);
    QApplication::restoreOverrideCursor();
    m_run = nullptr;
    jobsReported(result);
    updateButtons();
    // The jobs were read once more at the end: the counts say what the service did by then.
    stand = standOf(result);
    if (result.abgebrochen) {
        m_ui->FortschrittLabel->setText(qs(core::screenMessage(
            kPhraseAbgebrochen,
            {std::to_string(stand.printed), std::to_string(products.size()),
             std::to_string(products.size() - static_cast<std::size_t>(stand.printed))})));
    } else if (result.stoppedEarly()) {
        // A product whose job the printer holds counts as done; one the output took no more and
        // those after it were not sent.
        const std::size_t offen = products.size() - static_cast<std::size_t>(stand.done());
        m_ui->FortschrittLabel->setText(
            fortschritt(stand.done(), static_cast<int>(products.size()), stand, printer) +
            QStringLiteral(" \u2013 ") +
            qs(core::screenMessage(kPhraseVorzeitig, {std::to_string(offen)})));
    } else {
        m_ui->FortschrittLabel->setText(
            fortschritt(stand.done(), static_cast<int>(products.size()), stand, printer));
    }

    if (pdf && !result.abgebrochen) {
        const auto oeffnen = m_services.openFolder ? m_services.openFolder
                                                     : std::function(batch::OpenFolder);
        // The files are written: a folder that cannot be shown (no file manager) is a note.
        if (auto status = oeffnen(folder); !status) {
            core::logEntry(core::TMessageId::msgHint, "Saved in " + folder.string() +
                                                          "; the folder could not be shown: " +
                                                          status.error());
            m_ui->FortschrittLabel->setText(
                m_ui->FortschrittLabel->text() + QStringLiteral(" \u2013 ") +
                qs(core::screenMessage(kPhraseOrdnerNichtGezeigt,
                                       {folder.string(), status.error()})));
        }
    }
    for (const std::string& note : m_notes)
        m_ui->FortschrittLabel->setText(m_ui->FortschrittLabel->text() + QStringLiteral("\n") +
                                        qs(note));
    // Why the output took nothing comes first, then the products that failed on their own.
    std::string text =
        result.unavailable ? outputUnavailableText(*result.unavailable) + "\r\n" : "";
    for (const std::string& zeile : m_messages)
        text += zeile + "\r\n";
    if (!text.empty())
        tellUser(text, endOfRunType(result), kHelpContext);
    if (m_closeAfterRun)
        close();
}

} // namespace desktop
