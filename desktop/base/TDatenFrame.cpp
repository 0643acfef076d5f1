#include "desktop/base/TDatenFrame.h"

#include "core/Debug.h"
#include "core/Logging.h"
#include "core/Security.h"
#include "core/TTaviroIniFile.h"
#include "core/WaitCursor.h"
#include "desktop/common/QtText.h"
#include "desktop/base/RestrictionCondition.h"
#include "desktop/base/RecordModel.h"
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
const QColor kErrorColour(0x80, 0x00, 0x00);

// The width of a new restriction column from the field's display width in characters.
int startBreite(const dataset::Field& field)
{
    const std::uint32_t character = field.maxCharacters() == 0 ? 20 : field.maxCharacters();
    if (character >= 40)
        return 280;
    if (character < 3)
        return 21;
    return static_cast<int>(character) * 7;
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
      m_model(new RecordModel(this))
{
    m_ui->setupUi(this);
    m_changeTimer = new QTimer(this);
    m_changeTimer->setInterval(kTimerIntervall);
    beschraenkungZeileEinrichten();
    datenGridEinrichten();
    gridPopupEinrichten();
    m_ui->SpaltenLabel->installEventFilter(this);
    beschraenkungenVerbinden();
    connectPages();
    m_model->BeforeWriting = [](dataset::TableView& view) { buchungStempeln(view); };
}

// The restriction row: the error label in dark red and hidden, the row-count choice hidden, and
// the restriction grid one editable row high below its column titles.
void TDatenFrame::beschraenkungZeileEinrichten()
{
    QLabel* errorLabel = m_ui->FilterFehlerLabel;
    QPalette fehlerPalette = errorLabel->palette();
    fehlerPalette.setColor(QPalette::WindowText, kErrorColour);
    errorLabel->setPalette(fehlerPalette);
    errorLabel->hide();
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
    grid->setModel(m_model);
    QPalette gridPalette = grid->palette();
    gridPalette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    grid->setPalette(gridPalette);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { enterColumn(index); });
    connect(m_ui->FeldMemo, &QPlainTextEdit::textChanged, this, [this] { writeMemo(); });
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
            [this] { CopyAndPaste(false); });
    connect(m_ui->KopierenUndEinfuegenFortsetzenItem, &QAction::triggered, this,
            [this] { CopyAndPaste(true); });
    connect(m_ui->DatenGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        m_gridPopup->popup(m_ui->DatenGrid->viewport()->mapToGlobal(p));
    });
}

// The buttons of the restriction row, the debounce timer, sorting by a title click and the
// column widths the restriction grid hands to the data grid.
void TDatenFrame::beschraenkungenVerbinden()
{
    connect(m_changeTimer, &QTimer::timeout, this, [this] { timerTick(); });
    connect(m_ui->BeschraenkungLoeschenButton, &QPushButton::clicked, this,
            [this] { DeleteRestriction(); });
    connect(m_ui->CsvExportButton, &QPushButton::clicked, this, [this] { CopyTable(); });
    QHeaderView* titel = m_ui->BeschraenkungGrid->horizontalHeader();
    connect(titel, &QHeaderView::sectionClicked, this, [this](int n) { SortierenNach(n); });
    connect(titel, &QHeaderView::sectionResized, this, [this](int n, int, int width) {
        if (m_aufbau || n >= static_cast<int>(m_columns.size()))
            return;
        const int field = m_columns[static_cast<std::size_t>(n)];
        BeschraenkungHolen(m_model->view()->table().fields()[static_cast<std::size_t>(field)].name)
            .Breite = width;
        m_ui->DatenGrid->setColumnWidth(field, width);
    });
}

// Leaving the data page reads the column choice, coming back applies it.
void TDatenFrame::connectPages()
{
    connect(m_ui->PageControl, &QTabWidget::currentChanged, this, [this](int page) {
        if (m_aufbau)
            return;
        if (m_ui->PageControl->widget(page) == m_ui->EinstellungenSheet)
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
                                       const QString& einstellungen, const QString& columns)
{
    m_ui->BeschraenkungLabel->setText(beschraenkung);
    m_ui->PageControl->setTabText(m_ui->PageControl->indexOf(m_ui->DatenSheet), daten);
    m_ui->PageControl->setTabText(m_ui->PageControl->indexOf(m_ui->EinstellungenSheet),
                                  einstellungen);
    m_ui->SpaltenLabel->setText(columns);
}

void TDatenFrame::setDataSet(dataset::TableView* view)
{
    m_model->setzen(view);
}

void TDatenFrame::Initialisieren(bool ABeschraenkungAnzeigen, bool AMemoAnzeigen,
                                 bool AEinstellungAnzeigen)
{
    m_aufbau = true;
    m_ui->PageControl->tabBar()->setVisible(AEinstellungAnzeigen);
    m_ui->PageControl->setTabVisible(m_ui->PageControl->indexOf(m_ui->EinstellungenSheet),
                                     AEinstellungAnzeigen);
    setBeschraenkungAnzeigen(ABeschraenkungAnzeigen);
    setShowMemo(AMemoAnzeigen);
    m_ui->FeldKopierenItem->setVisible(m_ui->DatenGrid->selectionBehavior() !=
                                       QAbstractItemView::SelectRows);
    m_aufbau = false;
    SpaltenInitialisieren();
    m_ui->PageControl->setCurrentWidget(m_ui->DatenSheet);
}

void TDatenFrame::SpaltenInitialisieren()
{
    dataset::TableView* view = m_model->view();
    if (view == nullptr)
        return;
    const auto& felder = view->table().fields();
    if (m_restrictions.empty()) {
        for (const dataset::Field& field : felder)
            BeschraenkungHolen(field.name).Breite = startBreite(field);
    }
    m_aufbau = true;
    m_ui->SpaltenListbox->clear();
    for (const dataset::Field& field : felder) {
        auto* item = new QListWidgetItem(qs(field.name), m_ui->SpaltenListbox);
        item->setSelected(true);
    }
    m_aufbau = false;
    NeuDarstellen(false);
}

void TDatenFrame::Finalisieren()
{
    if (!m_restrictionStore.empty() && core::Programmeinstellungen().get() != nullptr) {
        auto& settings = *core::Programmeinstellungen().get();
        (void)settings.EraseSection(m_restrictionStore);
        for (const auto& [name, b] : m_restrictions) {
            if (!b.Beschraenkung.empty())
                (void)settings.WriteString(m_restrictionStore, name, b.Beschraenkung);
        }
    }
    m_restrictions.clear();
}

TBeschraenkung& TDatenFrame::BeschraenkungHolen(const std::string& fieldName)
{
    auto [it, neu] = m_restrictions.try_emplace(fieldName);
    if (neu)
        it->second.Feldname = fieldName;
    return it->second;
}

void TDatenFrame::setBeschraenkungsspeicher(const std::string& section)
{
    m_restrictionStore = section;
    if (section.empty() || core::Programmeinstellungen().get() == nullptr)
        return;
    for (const auto& [name, wert] : core::Programmeinstellungen()->ReadSectionValues(section))
        BeschraenkungHolen(name).Beschraenkung = wert;
    NeuDarstellen(false);
}

std::vector<int> TDatenFrame::visibleColumns() const
{
    std::vector<int> columns;
    const QHeaderView* header = m_ui->DatenGrid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int field = header->logicalIndex(visual);
        if (!header->isSectionHidden(field))
            columns.push_back(field);
    }
    return columns;
}

QLineEdit* TDatenFrame::RestrictionCell(int n) const
{
    if (n < 0 || n >= m_ui->BeschraenkungGrid->columnCount())
        return nullptr;
    return qobject_cast<QLineEdit*>(m_ui->BeschraenkungGrid->cellWidget(0, n));
}

void TDatenFrame::NeuDarstellen(bool AImmerFiltern)
{
    dataset::TableView* view = m_model->view();
    if (view != nullptr && m_showRestriction) {
        m_aufbau = true;
        m_columns = visibleColumns();
        const auto& felder = view->table().fields();
        m_ui->BeschraenkungGrid->setColumnCount(static_cast<int>(m_columns.size()));
        for (std::size_t n = 0; n < m_columns.size(); ++n) {
            const int spalte = static_cast<int>(n);
            const dataset::Field& field = felder[static_cast<std::size_t>(m_columns[n])];
            TBeschraenkung& b = BeschraenkungHolen(field.name);
            m_ui->BeschraenkungGrid->setHorizontalHeaderItem(
                spalte,
                new QTableWidgetItem(m_model->displayName(static_cast<std::size_t>(m_columns[n])) +
                                     titelZusatz(field.type)));
            auto* zelle = RestrictionCell(spalte);
            if (zelle == nullptr) {
                zelle = new QLineEdit;
                zelle->installEventFilter(this);
                connect(zelle, &QLineEdit::textEdited, this,
                        [this, spalte](const QString& text) { onCellChanged(spalte, text); });
                connect(zelle, &QLineEdit::returnPressed, this, [this] {
                    zeitzaehler = 0;
                    timerTick();
                });
                m_ui->BeschraenkungGrid->setCellWidget(0, spalte, zelle);
            }
            zelle->setText(qs(b.Beschraenkung));
            if (b.Breite > 0) {
                m_ui->BeschraenkungGrid->setColumnWidth(spalte, b.Breite);
                m_ui->DatenGrid->setColumnWidth(m_columns[n], b.Breite);
            }
        }
        m_aufbau = false;
    }
    if (!m_restrictionStore.empty() || AImmerFiltern)
        NeuFiltern();
}

void TDatenFrame::onCellChanged(int n, const QString& text)
{
    if (m_aufbau || n < 0 || n >= static_cast<int>(m_columns.size()))
        return;
    const auto& field =
        m_model->view()->table().fields()[static_cast<std::size_t>(m_columns[static_cast<std::size_t>(n)])];
    TBeschraenkung& b = BeschraenkungHolen(field.name);
    if (b.Beschraenkung == utf8(text))
        return;
    b.Beschraenkung = utf8(text);
    ++geaendert;
    zeitzaehler = kTicksBisFiltern;
    m_changeTimer->start();
}

void TDatenFrame::timerTick()
{
    if (zeitzaehler > 0) {
        --zeitzaehler;
        return;
    }
    if (geaendert > 0) {
        m_changeTimer->stop();
        geaendert = 0;
        NeuFiltern();
    }
}

core::Status TDatenFrame::CommitRetaining()
{
    if (dataset::EditStatus status = m_model->post(); !status)
        return core::Error{status.error()};
    return {};
}

void TDatenFrame::BedingungErgaenzen(std::string& /*ABedingung*/, std::string& /*AVerbinder*/) {}

void TDatenFrame::NeuFiltern()
{
    dataset::TableView* view = m_model->view();
    if (view == nullptr)
        return;
    const auto cursor = core::WarteCursor();
    if (core::Status status = CommitRetaining(); !status)
        showError(status.error());
    geaendert = 0;

    const auto& felder = view->table().fields();
    std::string condition;
    std::string verbinder;
    std::string indexList;
    std::optional<std::string> fehler;
    for (std::size_t n = 0; n < m_columns.size(); ++n) {
        const dataset::Field& field = felder[static_cast<std::size_t>(m_columns[n])];
        if (istSortierbar(field.type))
            indexList += (indexList.empty() ? "" : ";") + field.name;
        if (!m_showRestriction)
            continue;
        const std::string& text = BeschraenkungHolen(field.name).Beschraenkung;
        if (text.empty())
            continue;
        auto teil = RestrictionCondition(field, text);
        if (!teil) {
            fehler = teil.error();
            continue;
        }
        if (teil->empty())
            continue;
        condition += verbinder + *teil;
        verbinder = " and ";
    }
    BedingungErgaenzen(condition, verbinder);
    (void)view->setIndexFieldNames(indexList);

    core::DebugAusgabe("TDatenFrame.NeuFiltern: Filterung nicht auf Query.");
    if (!fehler) {
        if (core::Status status = view->setFilter(condition); !status)
            fehler = status.error();
    }
    if (fehler) {
        condition.clear();
        view->cancel();
        view->clearFilter();
        showError(*fehler);
    } else {
        m_ui->FilterFehlerLabel->hide();
        m_ui->BeschraenkungGrid->setPalette(m_ui->DatenGrid->palette());
    }
    m_condition = condition;
    m_model->reload();
    SpaltenauswahlAnwenden();
    m_ui->DatenGrid->setVisible(!view->isEmpty() || view->filter().empty());
}

void TDatenFrame::showError(const std::string& message)
{
    m_ui->FilterFehlerLabel->setText(qs(message));
    m_ui->FilterFehlerLabel->show();
    QPalette palette = m_ui->BeschraenkungGrid->palette();
    palette.setColor(QPalette::Text, kErrorColour);
    m_ui->BeschraenkungGrid->setPalette(palette);
    for (int n = 0; n < m_ui->BeschraenkungGrid->columnCount(); ++n) {
        if (QLineEdit* zelle = RestrictionCell(n))
            zelle->setPalette(palette);
    }
    core::DebugAusgabe("TDatenFrame.NeuFiltern: Exception: " + message);
    core::logEntry(core::TMessageId::msgStop, "Fehler beim Filtern: " + message);
}

void TDatenFrame::DeleteRestriction()
{
    for (auto& [name, b] : m_restrictions)
        b.Beschraenkung.clear();
    for (int n = 0; n < m_ui->BeschraenkungGrid->columnCount(); ++n) {
        if (QLineEdit* zelle = RestrictionCell(n))
            zelle->clear();
    }
    NeuFiltern();
}

void TDatenFrame::SpaltenauswahlLesen()
{
    m_aufbau = true;
    for (int i = 0; i < m_ui->SpaltenListbox->count(); ++i) {
        QListWidgetItem* item = m_ui->SpaltenListbox->item(i);
        const auto field = m_model->fieldIndex(utf8(item->text()));
        item->setSelected(field && !m_ui->DatenGrid->isColumnHidden(static_cast<int>(*field)));
    }
    m_aufbau = false;
}

void TDatenFrame::SpaltenauswahlAnwenden()
{
    QHeaderView* header = m_ui->DatenGrid->horizontalHeader();
    for (int i = 0; i < m_ui->SpaltenListbox->count(); ++i) {
        const QListWidgetItem* item = m_ui->SpaltenListbox->item(i);
        const auto field = m_model->fieldIndex(utf8(item->text()));
        if (!field)
            continue;
        const int logical = static_cast<int>(*field);
        header->moveSection(header->visualIndex(logical), i);
        m_ui->DatenGrid->setColumnHidden(logical, !item->isSelected());
    }
    if (visibleColumns() != m_columns) {
        const bool aufbau = m_aufbau;
        m_aufbau = true;
        NeuDarstellen(false);
        m_aufbau = aufbau;
    }
}

void TDatenFrame::SortierenNach(int n)
{
    if (n <= 0 || n >= static_cast<int>(m_columns.size()) || !core::Logging())
        return;
    const std::string name =
        m_model->view()->table().fields()[static_cast<std::size_t>(m_columns[static_cast<std::size_t>(n)])].name;
    const int answer = core::Logging()->ModalerDialog(
        "Do you really want to sort for " + name + "?", core::TMsgDlgType::mtConfirmation,
        core::buttons({core::TMsgDlgBtn::mbYes, core::TMsgDlgBtn::mbNo}), 0);
    if (answer != core::modal::mrYes)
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

void TDatenFrame::setFieldsReadOnly(bool value)
{
    m_readOnly = value;
    m_model->setFieldsReadOnly(value);
    m_ui->FeldMemo->setReadOnly(value);
    m_ui->DatenGrid->setEditTriggers(value ? QAbstractItemView::NoEditTriggers
                                           : QAbstractItemView::DoubleClicked |
                                                 QAbstractItemView::EditKeyPressed |
                                                 QAbstractItemView::AnyKeyPressed);
}

void TDatenFrame::setShowMemo(bool value)
{
    m_showMemo = value;
    m_ui->MemofeldPanel->setVisible(value);
}

void TDatenFrame::setBeschraenkungAnzeigen(bool value)
{
    m_showRestriction = value;
    m_ui->BeschraenkungPanel->setVisible(value);
}

void TDatenFrame::enterColumn(const QModelIndex& index)
{
    if (!index.isValid() || m_model->view() == nullptr)
        return;
    m_model->gehZu(index.row());
    const auto field = static_cast<std::size_t>(index.column());
    const dataset::Field& definition = m_model->view()->table().fields()[field];
    const QString wert = m_model->data(index, Qt::EditRole).toString();
    if (m_showMemo && (definition.type == dataset::FieldType::Memo ||
                           definition.type == dataset::FieldType::WideMemo)) {
        m_memoField = -1;
        m_ui->FeldLabel->setText(m_model->displayName(field));
        m_ui->FeldMemo->setPlainText(wert);
        m_memoField = index.column();
    }
    if (OnGridCellChange)
        OnGridCellChange(utf8(m_model->displayName(field)), utf8(wert));
}

void TDatenFrame::writeMemo()
{
    const int zeile = m_model->currentRow();
    if (m_memoField < 0 || zeile < 0 || m_readOnly)
        return;
    const int field = m_memoField;
    m_memoField = -1; // the write reloads the model
    (void)m_model->setValueText(zeile, static_cast<std::size_t>(field),
                               dataset::Value{utf8(m_ui->FeldMemo->toPlainText())});
    m_memoField = field;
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
            m_changeTimer->start();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace desktop
