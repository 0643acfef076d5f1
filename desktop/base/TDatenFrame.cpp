#include "desktop/base/TDatenFrame.h"

#include "core/Debug.h"
#include "core/Logging.h"
#include "core/Security.h"
#include "core/TTaviroIniFile.h"
#include "core/WaitCursor.h"
#include "desktop/common/QtText.h"
#include "desktop/base/Beschraenkungsbedingung.h"
#include "desktop/base/DatensatzModell.h"
#include "desktop/base/TSQLUtil.h"
#include "desktop/base/ui_TDatenFrame.h"
#include "platform/dataset/TableView.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace desktop {

namespace dataset = platform::dataset;

namespace {

constexpr int kTimerIntervall = 50;
constexpr int kTicksBisFiltern = 10;
const QColor kFehlerFarbe(0x80, 0x00, 0x00);

// The width of a new restriction column from the field's display width in characters.
int startBreite(const dataset::Field& feld)
{
    const std::uint32_t zeichen = feld.maxCharacters() == 0 ? 20 : feld.maxCharacters();
    if (zeichen >= 40)
        return 280;
    if (zeichen < 3)
        return 21;
    return static_cast<int>(zeichen) * 7;
}

bool istSortierbar(dataset::FieldType type)
{
    return !dataset::isBinaryType(type) && type != dataset::FieldType::Memo &&
           type != dataset::FieldType::WideMemo;
}

QString titelZusatz(dataset::FieldType type)
{
    if (dataset::isIntegerType(type) || type == dataset::FieldType::Float ||
        type == dataset::FieldType::Single)
        return QStringLiteral(" <=");
    if (type == dataset::FieldType::DateTime)
        return QStringLiteral(" >=");
    return {};
}

// Records who wrote a record and when, in the fields "buchzeitstempel" and "buchperson" of
// tables that have them.
void buchungStempeln(dataset::TableView& view)
{
    core::DebugAusgabe("ViewFrameDaten TDatenFrame.DataSourceUpdateData");
    if (view.table().findField("buchzeitstempel")) {
        (void)view.setValue("buchzeitstempel",
                            utf8(QDateTime::currentDateTime().toString(
                                QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    }
    if (view.table().findField("buchperson") && core::Security())
        (void)view.setValue("buchperson", core::Security()->GetInitials());
}

} // namespace

TDatenFrame::TDatenFrame(QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::TDatenFrame>()),
      m_modell(new DatensatzModell(this))
{
    m_ui->setupUi(this);
    m_aenderungsTimer = new QTimer(this);
    m_aenderungsTimer->setInterval(kTimerIntervall);
    beschraenkungZeileEinrichten();
    datenGridEinrichten();
    gridPopupEinrichten();
    m_ui->SpaltenLabel->installEventFilter(this);
    beschraenkungenVerbinden();
    seitenVerbinden();
    m_modell->VorDemSchreiben = [](dataset::TableView& view) { buchungStempeln(view); };
}

// The restriction row: the error label in dark red and hidden, the row-count choice hidden, and
// the restriction grid one editable row high below its column titles.
void TDatenFrame::beschraenkungZeileEinrichten()
{
    QLabel* fehlerLabel = m_ui->FilterFehlerLabel;
    QPalette fehlerPalette = fehlerLabel->palette();
    fehlerPalette.setColor(QPalette::WindowText, kFehlerFarbe);
    fehlerLabel->setPalette(fehlerPalette);
    fehlerLabel->hide();
    DatenAnzahlComboAnzeigen(false);

    QTableWidget* grid = m_ui->BeschraenkungGrid;
    grid->setRowCount(1);
    grid->horizontalHeader()->setSectionsClickable(true);
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() +
                         grid->verticalHeader()->defaultSectionSize() + 4);
}

void TDatenFrame::datenGridEinrichten()
{
    QTableView* grid = m_ui->DatenGrid;
    grid->setModel(m_modell);
    QPalette gridPalette = grid->palette();
    gridPalette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    grid->setPalette(gridPalette);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { spalteBetreten(index); });
    connect(m_ui->FeldMemo, &QPlainTextEdit::textChanged, this, [this] { memoSchreiben(); });
}

// The grid's pop-up menu; its commands also answer their keys while the grid has the focus.
void TDatenFrame::gridPopupEinrichten()
{
    m_gridPopup = new QMenu(this);
    m_gridPopup->addAction(m_ui->FeldKopierenItem);
    m_gridPopup->addAction(m_ui->DatensatzKopierenItem);
    m_gridPopup->addAction(m_ui->ZwischenablageEinfuegenItem);
    m_gridPopup->addSeparator();
    m_gridPopup->addAction(m_ui->KopierenUndEinfuegenItem);
    m_gridPopup->addAction(m_ui->KopierenUndEinfuegenFortsetzenItem);
    for (QAction* item : m_gridPopup->actions()) {
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_ui->DatenGrid->addAction(item);
    }
    connect(m_ui->FeldKopierenItem, &QAction::triggered, this, [this] { FeldKopieren(); });
    connect(m_ui->DatensatzKopierenItem, &QAction::triggered, this,
            [this] { DatensatzKopieren(); });
    connect(m_ui->ZwischenablageEinfuegenItem, &QAction::triggered, this,
            [this] { ZwischenablageEinfuegen(); });
    connect(m_ui->KopierenUndEinfuegenItem, &QAction::triggered, this,
            [this] { KopierenUndEinfuegen(false); });
    connect(m_ui->KopierenUndEinfuegenFortsetzenItem, &QAction::triggered, this,
            [this] { KopierenUndEinfuegen(true); });
    connect(m_ui->DatenGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        m_gridPopup->popup(m_ui->DatenGrid->viewport()->mapToGlobal(p));
    });
}

// The buttons of the restriction row, the debounce timer, sorting by a title click and the
// column widths the restriction grid hands to the data grid.
void TDatenFrame::beschraenkungenVerbinden()
{
    connect(m_aenderungsTimer, &QTimer::timeout, this, [this] { timerTick(); });
    connect(m_ui->BeschraenkungLoeschenButton, &QPushButton::clicked, this,
            [this] { BeschraenkungLoeschen(); });
    connect(m_ui->CsvExportButton, &QPushButton::clicked, this, [this] { TabelleKopieren(); });
    QHeaderView* titel = m_ui->BeschraenkungGrid->horizontalHeader();
    connect(titel, &QHeaderView::sectionClicked, this, [this](int n) { SortierenNach(n); });
    connect(titel, &QHeaderView::sectionResized, this, [this](int n, int, int breite) {
        if (m_aufbau || n >= static_cast<int>(m_spalten.size()))
            return;
        const int feld = m_spalten[static_cast<std::size_t>(n)];
        BeschraenkungHolen(m_modell->view()->table().fields()[static_cast<std::size_t>(feld)].name)
            .Breite = breite;
        m_ui->DatenGrid->setColumnWidth(feld, breite);
    });
}

// Leaving the data page reads the column choice, coming back applies it.
void TDatenFrame::seitenVerbinden()
{
    connect(m_ui->PageControl, &QTabWidget::currentChanged, this, [this](int seite) {
        if (m_aufbau)
            return;
        if (m_ui->PageControl->widget(seite) == m_ui->EinstellungenSheet)
            SpaltenauswahlLesen();
        else
            SpaltenauswahlAnwenden();
    });
}

TDatenFrame::~TDatenFrame() = default;

QTableView* TDatenFrame::DatenGrid() const
{
    return m_ui->DatenGrid;
}

QTableWidget* TDatenFrame::BeschraenkungGrid() const
{
    return m_ui->BeschraenkungGrid;
}

QLabel* TDatenFrame::FilterFehlerLabel() const
{
    return m_ui->FilterFehlerLabel;
}

void TDatenFrame::BeschriftungenSetzen(const QString& beschraenkung, const QString& daten,
                                       const QString& einstellungen, const QString& spalten)
{
    m_ui->BeschraenkungLabel->setText(beschraenkung);
    m_ui->PageControl->setTabText(m_ui->PageControl->indexOf(m_ui->DatenSheet), daten);
    m_ui->PageControl->setTabText(m_ui->PageControl->indexOf(m_ui->EinstellungenSheet),
                                  einstellungen);
    m_ui->SpaltenLabel->setText(spalten);
}

void TDatenFrame::setDataSet(dataset::TableView* view)
{
    m_modell->setzen(view);
}

void TDatenFrame::Initialisieren(bool ABeschraenkungAnzeigen, bool AMemoAnzeigen,
                                 bool AEinstellungAnzeigen)
{
    m_aufbau = true;
    m_ui->PageControl->tabBar()->setVisible(AEinstellungAnzeigen);
    m_ui->PageControl->setTabVisible(m_ui->PageControl->indexOf(m_ui->EinstellungenSheet),
                                     AEinstellungAnzeigen);
    setBeschraenkungAnzeigen(ABeschraenkungAnzeigen);
    setMemoAnzeigen(AMemoAnzeigen);
    m_ui->FeldKopierenItem->setVisible(m_ui->DatenGrid->selectionBehavior() !=
                                       QAbstractItemView::SelectRows);
    m_aufbau = false;
    SpaltenInitialisieren();
    m_ui->PageControl->setCurrentWidget(m_ui->DatenSheet);
}

void TDatenFrame::SpaltenInitialisieren()
{
    dataset::TableView* view = m_modell->view();
    if (view == nullptr)
        return;
    const auto& felder = view->table().fields();
    if (m_beschraenkungen.empty()) {
        for (const dataset::Field& feld : felder)
            BeschraenkungHolen(feld.name).Breite = startBreite(feld);
    }
    m_aufbau = true;
    m_ui->SpaltenListbox->clear();
    for (const dataset::Field& feld : felder) {
        auto* item = new QListWidgetItem(qs(feld.name), m_ui->SpaltenListbox);
        item->setSelected(true);
    }
    m_aufbau = false;
    NeuDarstellen(false);
}

void TDatenFrame::Finalisieren()
{
    if (!m_beschraenkungsspeicher.empty() && core::Programmeinstellungen().get() != nullptr) {
        auto& settings = *core::Programmeinstellungen().get();
        (void)settings.EraseSection(m_beschraenkungsspeicher);
        for (const auto& [name, b] : m_beschraenkungen) {
            if (!b.Beschraenkung.empty())
                (void)settings.WriteString(m_beschraenkungsspeicher, name, b.Beschraenkung);
        }
    }
    m_beschraenkungen.clear();
}

TBeschraenkung& TDatenFrame::BeschraenkungHolen(const std::string& feldname)
{
    auto [it, neu] = m_beschraenkungen.try_emplace(feldname);
    if (neu)
        it->second.Feldname = feldname;
    return it->second;
}

void TDatenFrame::setBeschraenkungsspeicher(const std::string& section)
{
    m_beschraenkungsspeicher = section;
    if (section.empty() || core::Programmeinstellungen().get() == nullptr)
        return;
    for (const auto& [name, wert] : core::Programmeinstellungen()->ReadSectionValues(section))
        BeschraenkungHolen(name).Beschraenkung = wert;
    NeuDarstellen(false);
}

std::vector<int> TDatenFrame::sichtbareSpalten() const
{
    std::vector<int> spalten;
    const QHeaderView* kopf = m_ui->DatenGrid->horizontalHeader();
    for (int visuell = 0; visuell < kopf->count(); ++visuell) {
        const int feld = kopf->logicalIndex(visuell);
        if (!kopf->isSectionHidden(feld))
            spalten.push_back(feld);
    }
    return spalten;
}

QLineEdit* TDatenFrame::BeschraenkungZelle(int n) const
{
    if (n < 0 || n >= m_ui->BeschraenkungGrid->columnCount())
        return nullptr;
    return qobject_cast<QLineEdit*>(m_ui->BeschraenkungGrid->cellWidget(0, n));
}

void TDatenFrame::NeuDarstellen(bool AImmerFiltern)
{
    dataset::TableView* view = m_modell->view();
    if (view != nullptr && m_beschraenkungAnzeigen) {
        m_aufbau = true;
        m_spalten = sichtbareSpalten();
        const auto& felder = view->table().fields();
        m_ui->BeschraenkungGrid->setColumnCount(static_cast<int>(m_spalten.size()));
        for (std::size_t n = 0; n < m_spalten.size(); ++n) {
            const int spalte = static_cast<int>(n);
            const dataset::Field& feld = felder[static_cast<std::size_t>(m_spalten[n])];
            TBeschraenkung& b = BeschraenkungHolen(feld.name);
            m_ui->BeschraenkungGrid->setHorizontalHeaderItem(
                spalte,
                new QTableWidgetItem(m_modell->anzeigename(static_cast<std::size_t>(m_spalten[n])) +
                                     titelZusatz(feld.type)));
            auto* zelle = BeschraenkungZelle(spalte);
            if (zelle == nullptr) {
                zelle = new QLineEdit;
                zelle->installEventFilter(this);
                connect(zelle, &QLineEdit::textEdited, this,
                        [this, spalte](const QString& text) { zelleGeaendert(spalte, text); });
                connect(zelle, &QLineEdit::returnPressed, this, [this] {
                    zeitzaehler = 0;
                    timerTick();
                });
                m_ui->BeschraenkungGrid->setCellWidget(0, spalte, zelle);
            }
            zelle->setText(qs(b.Beschraenkung));
            if (b.Breite > 0) {
                m_ui->BeschraenkungGrid->setColumnWidth(spalte, b.Breite);
                m_ui->DatenGrid->setColumnWidth(m_spalten[n], b.Breite);
            }
        }
        m_aufbau = false;
    }
    if (!m_beschraenkungsspeicher.empty() || AImmerFiltern)
        NeuFiltern();
}

void TDatenFrame::zelleGeaendert(int n, const QString& text)
{
    if (m_aufbau || n < 0 || n >= static_cast<int>(m_spalten.size()))
        return;
    const auto& feld =
        m_modell->view()->table().fields()[static_cast<std::size_t>(m_spalten[static_cast<std::size_t>(n)])];
    TBeschraenkung& b = BeschraenkungHolen(feld.name);
    if (b.Beschraenkung == utf8(text))
        return;
    b.Beschraenkung = utf8(text);
    ++geaendert;
    zeitzaehler = kTicksBisFiltern;
    m_aenderungsTimer->start();
}

void TDatenFrame::timerTick()
{
    if (zeitzaehler > 0) {
        --zeitzaehler;
        return;
    }
    if (geaendert > 0) {
        m_aenderungsTimer->stop();
        geaendert = 0;
        NeuFiltern();
    }
}

core::Status TDatenFrame::CommitRetaining()
{
    dataset::TableView* view = m_modell->view();
    if (view == nullptr || view->state() == dataset::EditState::Browse)
        return {};
    if (dataset::EditStatus status = view->post(); !status)
        return core::Error{status.error()};
    return {};
}

void TDatenFrame::BedingungErgaenzen(std::string& /*ABedingung*/, std::string& /*AVerbinder*/) {}

void TDatenFrame::NeuFiltern()
{
    dataset::TableView* view = m_modell->view();
    if (view == nullptr)
        return;
    const auto cursor = core::WarteCursor();
    if (core::Status status = CommitRetaining(); !status)
        fehlerZeigen(status.error());
    geaendert = 0;

    const auto& felder = view->table().fields();
    std::string bedingung;
    std::string verbinder;
    std::string indexListe;
    std::optional<std::string> fehler;
    for (std::size_t n = 0; n < m_spalten.size(); ++n) {
        const dataset::Field& feld = felder[static_cast<std::size_t>(m_spalten[n])];
        if (istSortierbar(feld.type))
            indexListe += (indexListe.empty() ? "" : ";") + feld.name;
        if (!m_beschraenkungAnzeigen)
            continue;
        const std::string& text = BeschraenkungHolen(feld.name).Beschraenkung;
        if (text.empty())
            continue;
        auto teil = Beschraenkungsbedingung(feld, text);
        if (!teil) {
            fehler = teil.error();
            continue;
        }
        if (teil->empty())
            continue;
        bedingung += verbinder + *teil;
        verbinder = " and ";
    }
    BedingungErgaenzen(bedingung, verbinder);
    (void)view->setIndexFieldNames(indexListe);

    core::DebugAusgabe("TDatenFrame.NeuFiltern: Filterung nicht auf Query.");
    if (!fehler) {
        if (core::Status status = view->setFilter(bedingung); !status)
            fehler = status.error();
    }
    if (fehler) {
        bedingung.clear();
        view->cancel();
        view->clearFilter();
        fehlerZeigen(*fehler);
    } else {
        m_ui->FilterFehlerLabel->hide();
        m_ui->BeschraenkungGrid->setPalette(m_ui->DatenGrid->palette());
    }
    m_bedingung = bedingung;
    m_modell->neuLaden();
    SpaltenauswahlAnwenden();
    m_ui->DatenGrid->setVisible(!view->isEmpty() || view->filter().empty());
}

void TDatenFrame::fehlerZeigen(const std::string& meldung)
{
    m_ui->FilterFehlerLabel->setText(qs(meldung));
    m_ui->FilterFehlerLabel->show();
    QPalette palette = m_ui->BeschraenkungGrid->palette();
    palette.setColor(QPalette::Text, kFehlerFarbe);
    m_ui->BeschraenkungGrid->setPalette(palette);
    for (int n = 0; n < m_ui->BeschraenkungGrid->columnCount(); ++n) {
        if (QLineEdit* zelle = BeschraenkungZelle(n))
            zelle->setPalette(palette);
    }
    core::DebugAusgabe("TDatenFrame.NeuFiltern: Exception: " + meldung);
    core::logEntry(core::TMessageId::msgStop, "Fehler beim Filtern: " + meldung);
}

void TDatenFrame::BeschraenkungLoeschen()
{
    for (auto& [name, b] : m_beschraenkungen)
        b.Beschraenkung.clear();
    for (int n = 0; n < m_ui->BeschraenkungGrid->columnCount(); ++n) {
        if (QLineEdit* zelle = BeschraenkungZelle(n))
            zelle->clear();
    }
    NeuFiltern();
}

void TDatenFrame::SpaltenauswahlLesen()
{
    m_aufbau = true;
    for (int i = 0; i < m_ui->SpaltenListbox->count(); ++i) {
        QListWidgetItem* item = m_ui->SpaltenListbox->item(i);
        const auto feld = m_modell->feldIndex(utf8(item->text()));
        item->setSelected(feld && !m_ui->DatenGrid->isColumnHidden(static_cast<int>(*feld)));
    }
    m_aufbau = false;
}

void TDatenFrame::SpaltenauswahlAnwenden()
{
    QHeaderView* kopf = m_ui->DatenGrid->horizontalHeader();
    for (int i = 0; i < m_ui->SpaltenListbox->count(); ++i) {
        const QListWidgetItem* item = m_ui->SpaltenListbox->item(i);
        const auto feld = m_modell->feldIndex(utf8(item->text()));
        if (!feld)
            continue;
        const int logisch = static_cast<int>(*feld);
        kopf->moveSection(kopf->visualIndex(logisch), i);
        m_ui->DatenGrid->setColumnHidden(logisch, !item->isSelected());
    }
    if (sichtbareSpalten() != m_spalten) {
        const bool aufbau = m_aufbau;
        m_aufbau = true;
        NeuDarstellen(false);
        m_aufbau = aufbau;
    }
}

void TDatenFrame::SortierenNach(int n)
{
    if (n <= 0 || n >= static_cast<int>(m_spalten.size()) || !core::Logging())
        return;
    const std::string name =
        m_modell->view()->table().fields()[static_cast<std::size_t>(m_spalten[static_cast<std::size_t>(n)])].name;
    const int antwort = core::Logging()->ModalerDialog(
        "Do you really want to sort for " + name + "?", core::TMsgDlgType::mtConfirmation,
        core::buttons({core::TMsgDlgBtn::mbYes, core::TMsgDlgBtn::mbNo}), 0);
    if (antwort != core::modal::mrYes)
        return;
    const auto gefunden = m_ui->SpaltenListbox->findItems(qs(name), Qt::MatchExactly);
    if (!gefunden.isEmpty()) {
        QListWidgetItem* item =
            m_ui->SpaltenListbox->takeItem(m_ui->SpaltenListbox->row(gefunden.front()));
        m_ui->SpaltenListbox->insertItem(0, item);
        item->setSelected(true);
    }
    SpaltenauswahlAnwenden();
    NeuDarstellen(true);
}

void TDatenFrame::DatenAnzahlComboAnzeigen(bool AShow)
{
    m_ui->DatenAnzahlLabel->setVisible(AShow);
    m_ui->DatenAnzahlCombo->setVisible(AShow);
}

void TDatenFrame::setNurLesen(bool value)
{
    m_nurLesen = value;
    m_modell->setNurLesen(value);
    m_ui->FeldMemo->setReadOnly(value);
    m_ui->DatenGrid->setEditTriggers(value ? QAbstractItemView::NoEditTriggers
                                           : QAbstractItemView::DoubleClicked |
                                                 QAbstractItemView::EditKeyPressed |
                                                 QAbstractItemView::AnyKeyPressed);
}

void TDatenFrame::setMemoAnzeigen(bool value)
{
    m_memoAnzeigen = value;
    m_ui->MemofeldPanel->setVisible(value);
}

void TDatenFrame::setBeschraenkungAnzeigen(bool value)
{
    m_beschraenkungAnzeigen = value;
    m_ui->BeschraenkungPanel->setVisible(value);
}

void TDatenFrame::spalteBetreten(const QModelIndex& index)
{
    if (!index.isValid() || m_modell->view() == nullptr)
        return;
    m_modell->gehZu(index.row());
    const auto feld = static_cast<std::size_t>(index.column());
    const dataset::Field& definition = m_modell->view()->table().fields()[feld];
    const QString wert = m_modell->data(index, Qt::EditRole).toString();
    if (m_memoAnzeigen && (definition.type == dataset::FieldType::Memo ||
                           definition.type == dataset::FieldType::WideMemo)) {
        m_memoFeld = -1;
        m_ui->FeldLabel->setText(m_modell->anzeigename(feld));
        m_ui->FeldMemo->setPlainText(wert);
        m_memoFeld = index.column();
    }
    if (OnGridCellChange)
        OnGridCellChange(utf8(m_modell->anzeigename(feld)), utf8(wert));
}

void TDatenFrame::memoSchreiben()
{
    const int zeile = m_modell->aktuelleZeile();
    if (m_memoFeld < 0 || zeile < 0 || m_nurLesen)
        return;
    const int feld = m_memoFeld;
    m_memoFeld = -1; // the write reloads the model
    (void)m_modell->wertSetzen(zeile, static_cast<std::size_t>(feld),
                               dataset::Value{utf8(m_ui->FeldMemo->toPlainText())});
    m_memoFeld = feld;
}

bool TDatenFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->SpaltenLabel && event->type() == QEvent::MouseButtonDblClick) {
        SpaltenInitialisieren();
        return true;
    }
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) != nullptr) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            m_aenderungsTimer->start();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace desktop
