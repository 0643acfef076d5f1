#include "desktop/dialogs/TDruckenForm.h"

#include "batch/BatchLauf.h"
#include "batch/DocumentCatalogue.h"
#include "batch/OrdnerOeffnen.h"
#include "batch/PrintDelivery.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/TTaviroIniFile.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/common/ProgramPictures.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/dialogs/ui_TDruckenForm.h"
#include "platform/picture/PictureLibrary.h"
#include "platform/print/PrinterList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace desktop {

namespace {

constexpr int kHilfeKontext = 260;
constexpr int kPhraseTitel = 156;
constexpr int kPhraseDrucke = 53;
constexpr int kPhraseExemplare = 90;
constexpr int kPhraseAufDrucker = 183;
constexpr int kPhraseInPdf = 128;
constexpr int kPhraseListen[] = {322, 107, 30};
constexpr int kPhraseAlle[] = {11, 9, 8};
constexpr int kPhraseNeu = 198;
constexpr int kPhraseAbbruch = 153;

std::size_t index(TDruckenForm::Liste liste)
{
    return static_cast<std::size_t>(liste);
}

std::vector<std::string> markiert(const QListWidget& liste)
{
    std::vector<std::string> texte;
    for (int i = 0; i < liste.count(); ++i) {
        if (liste.item(i)->isSelected())
            texte.push_back(utf8(liste.item(i)->text()));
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

DruckListe::DruckListe(QWidget* parent) : QListWidget(parent) {}

void DruckListe::zuordnen(TDruckenForm& form, TDruckenForm::Liste liste)
{
    m_form = &form;
    m_liste = liste;
}

bool DruckListe::nimmtAn(const QDropEvent& event) const
{
    const auto* quelle = dynamic_cast<const DruckListe*>(event.source());
    return quelle != nullptr && m_form != nullptr && quelle->m_form == m_form &&
           AblegenErlaubt(quelle->m_liste, m_liste);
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
    m_form->Verschieben(quelle->m_liste, m_liste);
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

TDruckenForm::TDruckenForm(DruckenFormDienste dienste, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_dienste(std::move(dienste)),
      m_ui(std::make_unique<Ui::TDruckenForm>())
{
    if (m_dienste.bilder == nullptr) {
        m_bilder = openProgramPictures();
        m_dienste.bilder = m_bilder.get();
    }
    m_ui->setupUi(this);
    setProperty("helpContext", kHilfeKontext);
    listenEinrichten();
    knoepfeVerbinden();
    TBasisForm::FormCreate();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto lieferung = batch::PrintDelivery::open(m_dienste.lieferungspfad, "");
    std::vector<batch::TProduktDruckInfo> produkte;
    if (!lieferung) {
        m_ladefehler = lieferung.error();
    } else {
        m_lieferung = std::move(*lieferung);
        auto gelesen = batch::ProdukteLesen(m_lieferung->module());
        if (gelesen)
            produkte = std::move(*gelesen);
        else
            m_ladefehler = gelesen.error();
    }
    QApplication::restoreOverrideCursor();
    if (!m_ladefehler.empty())
        core::logEntry(core::TMessageId::msgWarning, m_ladefehler);
    m_auswahl = std::make_unique<batch::DruckAuswahl>(std::move(produkte));
    FormActivate();
    listenFuellen();
}

TDruckenForm::~TDruckenForm() = default;

// The three lists, their labels and select-all buttons, by list.
void TDruckenForm::listenEinrichten()
{
    m_listen = {m_ui->verfuegbarListe, m_ui->gewaehltListe, m_ui->bearbeitetListe};
    m_listenLabel = {m_ui->verfuegbarLabel, m_ui->gewaehltLabel, m_ui->bearbeitetLabel};
    m_alleButtons = {m_ui->VerfuegbarButton, m_ui->GewaehltButton, m_ui->BearbeitetButton};
    for (Liste l : {Liste::Verfuegbar, Liste::Gewaehlt, Liste::Bearbeitet}) {
        m_listen[index(l)]->zuordnen(*this, l);
        connect(m_alleButtons[index(l)], &QPushButton::clicked, this,
                [this, l] { ListBox(l)->selectAll(); });
        connect(m_listen[index(l)], &QListWidget::itemSelectionChanged, this,
                [this] { knoepfeAktualisieren(); });
    }
}

void TDruckenForm::knoepfeVerbinden()
{
    connect(m_ui->VerfuegbarWaehlenButton, &QPushButton::clicked, this,
            [this] { Verschieben(Liste::Verfuegbar, Liste::Gewaehlt); });
    connect(m_ui->GewaehltAbwaehlenButton, &QPushButton::clicked, this,
            [this] { Verschieben(Liste::Gewaehlt, Liste::Verfuegbar); });
    connect(m_ui->BearbeitetWaehlenButton, &QPushButton::clicked, this,
            [this] { Verschieben(Liste::Bearbeitet, Liste::Gewaehlt); });
    connect(m_ui->BearbeitetAbwaehlenButton, &QPushButton::clicked, this,
            [this] { Verschieben(Liste::Bearbeitet, Liste::Verfuegbar); });
    connect(m_ui->NeuButton, &QPushButton::clicked, this, [this] { NeuButtonClick(); });
    connect(m_ui->StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(); });
    connect(m_ui->AbbruchButton, &QPushButton::clicked, this, [this] { AbbruchButtonClick(); });
    connect(m_ui->ExemplareEdit, &QSpinBox::valueChanged, this, [this] { knoepfeAktualisieren(); });
    connect(m_ui->ArtBox, &QComboBox::activated, this, [this] { listenFuellen(); });
    connect(m_ui->DruckerCombo, &QComboBox::activated, this, [this] { listenFuellen(); });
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

core::IniSettings* TDruckenForm::settings() const
{
    if (m_dienste.settings != nullptr)
        return m_dienste.settings;
    return core::Programmeinstellungen().get();
}

QListWidget* TDruckenForm::ListBox(Liste liste) const
{
    return m_listen[index(liste)];
}

void TDruckenForm::showEvent(QShowEvent* event)
{
    FormActivate();
    QWidget::showEvent(event);
}

void TDruckenForm::FormActivate()
{
    setWindowTitle(qs(bildschirmPhraseUtf8(kPhraseTitel)));
    m_ui->DruckeLabel->setText(qs(bildschirmPhraseUtf8(kPhraseDrucke)));
    m_ui->ExemplareLabel->setText(qs(bildschirmPhraseUtf8(kPhraseExemplare)));

    const int art = std::max(m_ui->ArtBox->currentIndex(), 0);
    m_ui->ArtBox->clear();
    for (const batch::DocumentKind* eintrag : batch::batchPrintingKinds())
        m_ui->ArtBox->addItem(qs(bildschirmPhraseUtf8(eintrag->phrase)));
    m_ui->ArtBox->setCurrentIndex(art);
    m_ui->ArtBox->setMaxVisibleItems(m_ui->ArtBox->count());

    // The outputs: each printer of the print service, then the PDF files.
    const bool pdf = m_ui->DruckerCombo->count() > 0 && pdfGewaehlt();
    const int vorher = m_ui->DruckerCombo->currentIndex();
    m_ui->DruckerCombo->clear();
    m_druckerNamen.clear();
    if (auto drucker = platform::PrinterList::read(m_dienste.druckServer)) {
        for (const platform::Printer& p : drucker->printers()) {
            m_druckerNamen.push_back(p.displayName());
            m_ui->DruckerCombo->addItem(
                qs(bildschirmPhraseUtf8(kPhraseAufDrucker) + " " + p.displayName()));
        }
    }
    m_ui->DruckerCombo->addItem(qs(bildschirmPhraseUtf8(kPhraseInPdf)));
    m_ui->DruckerCombo->setMaxVisibleItems(m_ui->DruckerCombo->count());
    if (pdf || vorher >= 0) {
        m_ui->DruckerCombo->setCurrentIndex(
            pdf ? m_ui->DruckerCombo->count() - 1
                : std::min(vorher, m_ui->DruckerCombo->count() - 1));
    } else {
        core::IniSettings* ini = settings();
        const std::string gewuenscht = core::readText(ini, setting::Printer);
        const auto it = std::find(m_druckerNamen.begin(), m_druckerNamen.end(), gewuenscht);
        m_ui->DruckerCombo->setCurrentIndex(
            it == m_druckerNamen.end() ? -1 : static_cast<int>(it - m_druckerNamen.begin()));
    }

    for (std::size_t i = 0; i < 3; ++i) {
        m_listenLabel[i]->setText(qs(bildschirmPhraseUtf8(kPhraseListen[i]) + ":"));
        m_alleButtons[i]->setText(qs(bildschirmPhraseUtf8(kPhraseAlle[i])));
    }
    m_ui->NeuButton->setText(qs(bildschirmPhraseUtf8(kPhraseNeu)));
    m_ui->AbbruchButton->setText(qs(bildschirmPhraseUtf8(kPhraseAbbruch)));
}

void TDruckenForm::ArtWaehlen(core::TAusgabeArt AAusgabeArt)
{
    const int art = batch::batchPrintingIndex(AAusgabeArt);
    if (art < 0)
        return;
    m_ui->ArtBox->setCurrentIndex(art);
    listenFuellen();
}

bool TDruckenForm::pdfGewaehlt() const
{
    return m_ui->DruckerCombo->currentIndex() == m_ui->DruckerCombo->count() - 1;
}

void TDruckenForm::listenFuellen()
{
    m_auswahl->ListenFuellen(std::max(m_ui->ArtBox->currentIndex(), 0));
    listenZeigen();
}

void TDruckenForm::listenZeigen()
{
    for (Liste l : {Liste::Verfuegbar, Liste::Gewaehlt, Liste::Bearbeitet}) {
        QListWidget* widget = ListBox(l);
        widget->clear();
        for (const std::string& text : m_auswahl->Eintraege(l))
            widget->addItem(qs(text));
    }
    knoepfeAktualisieren();
}

void TDruckenForm::knoepfeAktualisieren()
{
    const batch::DruckKnoepfe k =
        batch::KnoepfeBerechnen(*m_auswahl, m_ui->ExemplareEdit->value(), Laeuft());
    m_ui->NeuButton->setEnabled(k.neu && !Laeuft());
    m_alleButtons[index(Liste::Verfuegbar)]->setEnabled(k.verfuegbar);
    m_ui->VerfuegbarWaehlenButton->setEnabled(k.verfuegbar);
    m_alleButtons[index(Liste::Gewaehlt)]->setEnabled(k.gewaehlt);
    m_ui->GewaehltAbwaehlenButton->setEnabled(k.gewaehlt);
    m_alleButtons[index(Liste::Bearbeitet)]->setEnabled(k.bearbeitet);
    m_ui->BearbeitetWaehlenButton->setEnabled(k.bearbeitet);
    m_ui->BearbeitetAbwaehlenButton->setEnabled(k.bearbeitet);
    m_ui->StartButton->setEnabled(k.start && !Laeuft());
    m_ui->AbbruchButton->setEnabled(k.abbruch);
}

void TDruckenForm::Verschieben(Liste von, Liste nach)
{
    if (Laeuft())
        return;
    m_auswahl->Verschieben(von, nach, markiert(*ListBox(von)));
    listenZeigen();
}

void TDruckenForm::NeuButtonClick()
{
    if (Laeuft())
        return;
    m_ui->ExemplareEdit->setValue(1);
    m_auswahl->Neu();
    listenZeigen();
}

void TDruckenForm::AbbruchButtonClick()
{
    if (m_lauf != nullptr)
        m_lauf->Abbrechen();
}

void TDruckenForm::closeEvent(QCloseEvent* event)
{
    // The window stays until the run has returned; it closes once the run has stopped.
    if (Laeuft()) {
        m_schliessenNachLauf = true;
        m_lauf->Abbrechen();
        event->ignore();
        return;
    }
    FormClose(*event);
}

void TDruckenForm::StartButtonClick()
{
    if (Laeuft() || !m_lieferung)
        return;
    m_meldungen.clear();
    core::IniSettings* ini = settings();
    std::unique_ptr<batch::IBatchAusgabe> ausgabe;
    std::filesystem::path ordner;
    const bool pdf = pdfGewaehlt();
    if (pdf) {
        const std::string start = ini != nullptr ? saveFolder(*ini) : std::string();
        std::optional<std::filesystem::path> gewaehlt;
        if (m_dienste.ordnerWaehlen) {
            gewaehlt = m_dienste.ordnerWaehlen(start);
        } else {
            const QString pfad = QFileDialog::getExistingDirectory(this, windowTitle(), qs(start));
            if (!pfad.isEmpty())
                gewaehlt = std::filesystem::path(utf8(pfad));
        }
        if (!gewaehlt)
            return;
        ordner = *gewaehlt;
        std::error_code fehler;
        std::filesystem::create_directories(ordner, fehler);
        if (fehler) {
            m_meldungen.push_back(ordner.string() + ": " + fehler.message());
            return;
        }
        ausgabe = std::make_unique<batch::PdfOrdnerAusgabe>(ordner, ini, m_dienste.bilder,
                                                            m_dienste.pdfOptionen);
    } else {
        const int i = m_ui->DruckerCombo->currentIndex();
        ausgabe = std::make_unique<batch::DruckerAusgabe>(
            i >= 0 ? i : platform::PrinterList::kDefaultPrinter, ini, m_dienste.druckServer,
            m_dienste.bilder);
    }

    std::vector<batch::TProduktDruckInfo> produkte;
    for (const std::string& anzeige : m_auswahl->Eintraege(Liste::Gewaehlt)) {
        if (const batch::TProduktDruckInfo* produkt = m_auswahl->Produkt(anzeige))
            produkte.push_back(*produkt);
    }
    const batch::DocumentKind* art = batch::batchPrintingKinds()[static_cast<std::size_t>(
        std::max(m_ui->ArtBox->currentIndex(), 0))];
    batch::BatchLauf lauf(*m_lieferung, ini, *ausgabe, {art, m_ui->ExemplareEdit->value()});
    m_lauf = &lauf;
    knoepfeAktualisieren();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    batch::LaufBeobachter beobachter;
    beobachter.zwischenProdukten = [] { QCoreApplication::processEvents(); };
    beobachter.fortschritt = [this](int erledigt, int gesamt) {
        m_ui->FortschrittLabel->setText(QStringLiteral("%1 / %2").arg(erledigt).arg(gesamt));
    };
    beobachter.produktFertig = [this](const batch::ProduktErgebnis& ergebnis) {
        if (ergebnis.stand == batch::ProduktErgebnis::Stand::Gedruckt) {
            m_auswahl->Verschieben(Liste::Gewaehlt, Liste::Bearbeitet,
                                   {ergebnis.produkt.Anzeige()});
            listenZeigen();
        } else if (ergebnis.stand == batch::ProduktErgebnis::Stand::Fehlgeschlagen ||
                   ergebnis.stand == batch::ProduktErgebnis::Stand::Uebersprungen) {
            m_meldungen.push_back(ergebnis.meldung);
        }
    };
    const batch::LaufErgebnis ergebnis = lauf.Ausfuehren(produkte, beobachter);
    QApplication::restoreOverrideCursor();
    m_lauf = nullptr;
    knoepfeAktualisieren();

    if (pdf && !ergebnis.abgebrochen) {
        const auto oeffnen = m_dienste.ordnerOeffnen ? m_dienste.ordnerOeffnen
                                                     : std::function(batch::OrdnerOeffnen);
        // The files are written: a folder that cannot be shown (no file manager) is a note.
        if (auto status = oeffnen(ordner); !status) {
            const std::string hinweis =
                "Saved in " + ordner.string() + "; the folder could not be shown: " + status.error();
            core::logEntry(core::TMessageId::msgHint, hinweis);
            m_ui->FortschrittLabel->setText(m_ui->FortschrittLabel->text() +
                                            QStringLiteral(" \u2013 ") + qs(hinweis));
        }
    }
    if (!m_meldungen.empty() && core::Logging()) {
        std::string text;
        for (const std::string& zeile : m_meldungen)
            text += zeile + "\r\n";
        core::Logging()->ModalerDialog(text, core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), kHilfeKontext);
    }
    if (m_schliessenNachLauf)
        close();
}

} // namespace desktop
