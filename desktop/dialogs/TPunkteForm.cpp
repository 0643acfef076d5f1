#include "desktop/dialogs/TPunkteForm.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/TDatenKonverter.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/common/UserMessage.h"
#include "desktop/dialogs/PointsGrid.h"
#include "desktop/dialogs/ui_TPunkteForm.h"
#include "documents/points/Mengentext.h"
#include "documents/points/PointsRules.h"
#include "documents/points/PointsText.h"
#include "documents/points/TPunkte.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace desktop {

namespace {

// The help page of the calculator.
constexpr int kHilfeKontextPunkte = 230;
constexpr int kPhraseTitelPunkte = 1224;       // "1000 Points Transport"
constexpr int kPhraseDrucken = 54;       // "Print"
constexpr int kPhraseBerechnung = 439;   // "Calculation according to"
constexpr int kPhraseName = 790;         // "Name"
constexpr int kPhraseFaktor = 91;        // "Factor"
constexpr int kPhrasePunkte = 849;       // "Points"
constexpr int kPhraseHinweis = 51;       // "Double-click to select a substance"
// "There is no information for substance %s. A calculation is not feasible."
constexpr int kPhraseKeineAngaben = 133;
// "The quantity %s cannot be read: write it as %s, ..."
constexpr int kPhraseMengeUnlesbar = 916;
constexpr int kPhraseNichtGespeichert =
    1227; // "The calculation (%s rows) is not saved. Close ...?"

// The screen's locale: the calculator's list is printed in it (and names its products in it).
std::string screenLocale()
{
    const auto katalog = core::LocaleRes().get();
    return katalog ? katalog->GetLocale() : std::string("de-DE");
}

// Numbers in the screen language's conventions, as the printed list shows them.
core::TDatenKonverter numberFormat()
{
    core::TDatenKonverter konverter;
    konverter.TrennerSetzen(core::LocaleRes().get());
    return konverter;
}

// A typed quantity as the screen locale writes it, in the unit of the row's product; nothing
// for a text that is no such quantity.
std::optional<double> typedQuantity(const std::string& text, const documents::TPunkteRecord& row)
{
    const auto katalog = core::LocaleRes().get();
    const auto angabe = documents::mengeLesen(text, documents::zahlschreibweiseVon(screenLocale()));
    if (!angabe || !documents::einheitPruefen(angabe->einheit, row.Einheit, katalog))
        return std::nullopt;
    return angabe->menge;
}

// How to write a quantity the cell refused, quoted: the two ways that read as one amount in every
// locale when it was ambiguous ("1000" / "1,0" for "1,000"), else an example of a quantity.
std::string howToWrite(const std::string& getippt)
{
    if (const auto eindeutig = documents::unambiguousQuantities(
            getippt, documents::zahlschreibweiseVon(screenLocale())))
        return "\"" + (*eindeutig)[0] + "\" / \"" + (*eindeutig)[1] + "\"";
    return "\"" + documents::quantityText(2.5, numberFormat()) + "\"";
}

char listDecimalSeparator()
{
    const auto katalog = core::LocaleRes().get();
    if (!katalog)
        return '.';
    const std::string_view trenner = katalog->GetDecimalSeparator(katalog->GetLocale());
    return trenner.empty() ? '.' : trenner.front();
}

// The quantity editor reports every keystroke, so the total follows the typing.
class MengenDelegate : public QStyledItemDelegate {
public:
    MengenDelegate(std::function<void(int, const QString&)> getippt, QObject* parent)
        : QStyledItemDelegate(parent),
          m_getippt(std::move(getippt))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* zeile = qobject_cast<QLineEdit*>(editor);
            zeile != nullptr && index.column() == TPunkteForm::QuantityColumn) {
            const int row = index.row();
            QObject::connect(zeile, &QLineEdit::textEdited,
                             [this, row](const QString& text) { m_getippt(row, text); });
        }
        return editor;
    }

private:
    std::function<void(int, const QString&)> m_getippt;
};

} // namespace

TPunkteForm::TPunkteForm(PointsFormServices services, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_services(std::move(services)),
      MyPunkte(std::make_shared<documents::TPunkte>(m_services.module, m_services.deliveryPath,
                                                    screenLocale())),
      m_ui(std::make_unique<Ui::TPunkteForm>())
{
    m_ui->setupUi(this);
    setHelpContext(kHilfeKontextPunkte);
    gitterEinrichten();
    FormCreate();
    MyPunkte->SetADR(true);
    GitterFuellen();
    FormActivate();
}

TPunkteForm::~TPunkteForm() = default;

// The grid: an input row under the rows of the calculation, the quantity editor reporting
// every keystroke, and the keys seen by the window first.
void TPunkteForm::gitterEinrichten()
{
    PointsGrid* grid = m_ui->PunkteGrid;
    grid->setRowCount(1);
    grid->setColumnCount(kColumnCount);
    grid->setItemDelegate(new MengenDelegate(
        [this](int row, const QString& text) { quantityTyped(row, text); }, grid));
    grid->installEventFilter(this);
    connect(m_ui->ListePunkteButton, &QToolButton::clicked, this,
            &TPunkteForm::ListePunkteButtonClick);
    connect(grid, &QTableWidget::cellChanged, this, &TPunkteForm::onCellChanged);
    connect(grid, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { PunkteGridDblClick(); });
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint&) { PunkteGridDblClick(); });
}

QTableWidget* TPunkteForm::PunkteGrid() const
{
    return m_ui->PunkteGrid;
}

QLabel* TPunkteForm::SummeLabel() const
{
    return m_ui->SummeLabel;
}

QLabel* TPunkteForm::UrteilLabel() const
{
    return m_ui->UrteilLabel;
}

QLabel* TPunkteForm::MethodeLabel() const
{
    return m_ui->MethodeLabel;
}

QLabel* TPunkteForm::HinweisLabel() const
{
    return m_ui->HinweisLabel;
}

void TPunkteForm::hinweisen(const std::string& text)
{
    m_ui->HinweisLabel->setText(qs(text));
}

QToolButton* TPunkteForm::ListePunkteButton() const
{
    return m_ui->ListePunkteButton;
}

void TPunkteForm::FormActivate()
{
    listenspracheFolgen();
    setWindowTitle(qs(screenPhraseUtf8(kPhraseTitelPunkte)));
    m_ui->ListePunkteButton->setText(qs(screenPhraseUtf8(kPhraseDrucken)));
    m_ui->MethodeLabel->setText(
        qs(screenPhraseUtf8(kPhraseBerechnung) + " " + MyPunkte->Berechnungsart()));
    const auto katalog = core::LocaleRes().get();
    const std::string kennung = katalog ? katalog->LoadStringKennung() : std::string();
    m_ui->PunkteGrid->setHorizontalHeaderLabels(
        {qs(kennung), qs(screenPhraseUtf8(kPhraseName)), qs(screenPhraseUtf8(kPhraseMenge)),
         qs(screenPhraseUtf8(kPhraseFaktor)), qs(screenPhraseUtf8(kPhrasePunkte))});
    m_ui->PunkteGrid->setToolTip(qs(screenPhraseUtf8(kPhraseHinweis)));
    SummenAnzeigen();
}

// The list is printed in the screen's language: after a change of it the rows are named anew
// as the list names them, each keeping its quantity.
void TPunkteForm::listenspracheFolgen()
{
    const std::string locale = screenLocale();
    if (locale == MyPunkte->ListenLocale())
        return;
    MyPunkte->SetListenLocale(locale);
    for (documents::TPunkteRecord& zeile : MyPunkte->PunkteListe) {
        if (std::optional<documents::TPunkteRecord> neu =
                MyPunkte->SubstanzFuerListe(zeile.Kennung)) {
            neu->Menge = zeile.Menge;
            zeile = std::move(*neu);
        }
    }
    GitterFuellen();
}

// The calculation is kept nowhere: a window with rows asks before it closes, whoever closes it
// (its frame, "Window > Close", a change of the data area).
void TPunkteForm::closeEvent(QCloseEvent* event)
{
    const std::size_t rows = MyPunkte->PunkteListe.size();
    if (rows > 0 && core::Logging()) {
        const int answer = core::Logging()->ModalerDialog(
            core::phraseFill(screenPhraseUtf8(kPhraseNichtGespeichert),
                             {std::to_string(rows)}),
            core::TMsgDlgType::mtConfirmation,
            core::buttons({core::TMsgDlgBtn::mbYes, core::TMsgDlgBtn::mbNo}), 0);
        if (answer != core::modal::mrYes) {
            event->ignore();
            return;
        }
    }
    FormClose(*event);
}

void TPunkteForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void TPunkteForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    columnWidths();
}

// The designed widths, each widened to its caption and, but for the name, to its cells, so that
// no column is cut; the name takes what the others leave of the grid.
std::array<int, TPunkteForm::kColumnCount> TPunkteForm::leastColumnWidths() const
{
    const PointsGrid* grid = m_ui->PunkteGrid;
    std::array<int, kColumnCount> widths{};
    for (int column = 0; column < kColumnCount; ++column) {
        int& width = widths[static_cast<std::size_t>(column)];
        width = std::max(kDesignedColumnWidths[static_cast<std::size_t>(column)],
                         grid->horizontalHeader()->sectionSizeHint(column));
        if (column != NameColumn)
            width = std::max(width, grid->cellsWidth(column));
    }
    return widths;
}

void TPunkteForm::columnWidths(std::array<int, kColumnCount> widths)
{
    PointsGrid* grid = m_ui->PunkteGrid;
    int others = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        if (column != NameColumn)
            others += widths[static_cast<std::size_t>(column)];
    }
    int& name = widths[NameColumn];
    name = std::max(name, grid->viewport()->width() - others);
    for (int column = 0; column < kColumnCount; ++column)
        grid->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
}

// The grid is never narrower than its columns at their least, a name column that reads a
// product's name, its frame and a scroll bar, nor lower than its header and a few rows, so a
// window fitted to a small area, or opened at a small size kept before, still shows every
// column whole.
void TPunkteForm::leastGridWidth()
{
    PointsGrid* grid = m_ui->PunkteGrid;
    const std::array<int, kColumnCount> least = leastColumnWidths();
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < kColumnCount; ++column)
        width += column == NameColumn
                     ? std::max(least[NameColumn], kLeastNameWidth)
                     : least[static_cast<std::size_t>(column)];
    grid->setMinimumWidth(width);
    grid->setMinimumHeight(2 * grid->frameWidth() + grid->horizontalHeader()->sizeHint().height() +
                           kLeastRows * grid->verticalHeader()->defaultSectionSize() +
                           grid->horizontalScrollBar()->sizeHint().height());
    columnWidths(least);
}

QColor TPunkteForm::TotalColour() const
{
    return m_ui->SummeLabel->palette().color(QPalette::WindowText);
}

void TPunkteForm::SummenAnzeigen()
{
    if (const core::Status status = MyPunkte->SummenAktualisieren(); !status)
        hinweisen(status.error());
    const core::TDatenKonverter konverter = numberFormat();
    const bool vorher = m_fill;
    m_fill = true;
    for (std::size_t i = 0; i < MyPunkte->PunkteListe.size(); ++i) {
        if (QTableWidgetItem* zelle = m_ui->PunkteGrid->item(static_cast<int>(i), PointsColumn))
            zelle->setText(qs(documents::rowPointsText(MyPunkte->PunkteListe[i], MyPunkte->ADR(),
                                                       konverter, nullptr)));
    }
    m_fill = vorher;
    // The total and under it the verdict, both as the printed list states them: a load with
    // rows of unknown transport category has no total, only the sum of the rows that count.
    const documents::LoadCheck urteil =
        documents::checkLoad(MyPunkte->PunkteListe, MyPunkte->ADR(), MyPunkte->Summe());
    m_ui->SummeLabel->setText(
        qs(documents::totalText(urteil, MyPunkte->Summe(), konverter, core::LocaleRes().get())));
    std::string saetze;
    for (const std::string& satz : documents::verdictSentences(
             urteil, MyPunkte->Summe(), MyPunkte->Vorschrift(), konverter, core::LocaleRes().get()))
        saetze += (saetze.empty() ? "" : "\n") + satz;
    m_ui->UrteilLabel->setText(qs(saetze));
    // Green or red only for a verdict: a calculation without a load keeps the window's colour.
    QPalette colours = palette();
    if (urteil.verdict != documents::LoadVerdict::NoLoad)
        colours.setColor(QPalette::WindowText, documents::exempt(urteil.verdict)
                                                   ? QColor(Qt::darkGreen)
                                                   : QColor(Qt::red));
    m_ui->UrteilLabel->setPalette(colours);
    m_ui->SummeLabel->setPalette(colours);
    leastGridWidth();
}

void TPunkteForm::GitterFuellen()
{
    m_fill = true;
    const auto& list = MyPunkte->PunkteListe;
    m_ui->PunkteGrid->setRowCount(static_cast<int>(list.size()) + 1);
    const char trenner = listDecimalSeparator();
    const core::TDatenKonverter konverter = numberFormat();
    for (int row = 0; row < m_ui->PunkteGrid->rowCount(); ++row) {
        const bool input = row == static_cast<int>(list.size());
        for (int spalte = 0; spalte < kColumnCount; ++spalte) {
            auto* zelle = new QTableWidgetItem;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (spalte <= NameColumn || (spalte == QuantityColumn && !input))
                flags |= Qt::ItemIsEditable;
            zelle->setFlags(flags);
            if (!input) {
                const documents::TPunkteRecord& r = list[static_cast<std::size_t>(row)];
                switch (static_cast<Spalte>(spalte)) {
                case IdColumn:
                    zelle->setText(qs(r.Kennung));
                    break;
                case NameColumn:
                    zelle->setText(qs(r.Stoffname));
                    break;
                case QuantityColumn:
                    zelle->setText(qs(documents::mengeAlsText(r.Menge, trenner)));
                    break;
                case FactorColumn:
                    zelle->setText(qs(documents::factorText(r, MyPunkte->ADR(),
                                                            core::LocaleRes().get())));
                    break;
                case PointsColumn:
                    zelle->setText(
                        qs(documents::rowPointsText(r, MyPunkte->ADR(), konverter, nullptr)));
                    break;
                }
            }
            m_ui->PunkteGrid->setItem(row, spalte, zelle);
        }
    }
    m_fill = false;
    leastGridWidth();
}

void TPunkteForm::onCellChanged(int row, int column)
{
    if (m_fill)
        return;
    if (column == IdColumn || column == NameColumn) {
        ZeileSuchen(column, row);
    } else if (column == QuantityColumn) {
        const QTableWidgetItem* zelle = m_ui->PunkteGrid->item(row, column);
        MengeUebernehmen(row, zelle ? zelle->text() : QString());
    }
}

void TPunkteForm::ZeileSuchen(int ACol, int ARow)
{
    const QTableWidgetItem* zelle = m_ui->PunkteGrid->item(ARow, ACol);
    const std::string text = zelle ? utf8(zelle->text().trimmed()) : std::string();
    if (ACol != IdColumn && ACol != NameColumn)
        return;
    const std::optional<documents::TPunkteRecord> gefunden =
        ACol == IdColumn ? MyPunkte->SubstanzZuLink(text) : MyPunkte->SubstanzZuName(text);
    // The cell keeps what was typed; what it names is said under the grid.
    if (!gefunden && !text.empty())
        hinweisen(core::phraseFill(screenPhraseUtf8(kPhraseKeineAngaben), {text}));
    else
        hinweisen({});
    ZeileEinfuegen(ARow, gefunden);
}

void TPunkteForm::ZeileEinfuegen(int ARow, const std::optional<documents::TPunkteRecord>& zeile)
{
    if (!zeile || ARow < 0)
        return;
    auto& list = MyPunkte->PunkteListe;
    const auto index = static_cast<std::size_t>(ARow);
    if (index < list.size() && list[index].Kennung == zeile->Kennung)
        return;
    const documents::RowCheck check =
        documents::checkRow(*zeile, MyPunkte->ADR(), core::LocaleRes().get());
    std::string meldungen;
    for (const std::string& message : check.messages)
        meldungen += (meldungen.empty() ? "" : "\n") + message;
    if (check.verdict == documents::RowVerdict::Refuse) {
        melden(meldungen, false);
        GitterFuellen();
        return;
    }
    if (check.verdict == documents::RowVerdict::TakeWithWarning)
        melden(meldungen, true);
    if (index < list.size())
        list[index] = *zeile;
    else
        list.push_back(*zeile);
    SummenAnzeigen();
    GitterFuellen();
}

void TPunkteForm::MengeUebernehmen(int ARow, const QString& text)
{
    if (ARow < 0 || static_cast<std::size_t>(ARow) >= MyPunkte->PunkteListe.size())
        return;
    const auto row = static_cast<std::size_t>(ARow);
    const std::string getippt = utf8(text.trimmed());
    double quantity = 0;
    hinweisen({});
    if (!getippt.empty()) {
        const auto gelesen = typedQuantity(getippt, MyPunkte->PunkteListe[row]);
        if (gelesen)
            quantity = *gelesen;
        else
            hinweisen(core::phraseFill(screenPhraseUtf8(kPhraseMengeUnlesbar),
                                       {"\"" + getippt + "\"", howToWrite(getippt)}));
    }
    if (const core::Status status = MyPunkte->MengeSetzen(row, quantity); !status)
        melden(status.error(), false);
    // The cell shows what the row holds: 0 for a text that is no number, the old quantity
    // after a refusal.
    m_fill = true;
    if (QTableWidgetItem* zelle = m_ui->PunkteGrid->item(ARow, QuantityColumn))
        zelle->setText(qs(documents::mengeAlsText(MyPunkte->PunkteListe[row].Menge,
                                                   listDecimalSeparator())));
    m_fill = false;
    SummenAnzeigen();
}

// While a quantity is typed the total follows every keystroke that forms a valid quantity;
// the typed text itself is judged when the cell is left.
void TPunkteForm::quantityTyped(int row, const QString& text)
{
    if (row < 0 || static_cast<std::size_t>(row) >= MyPunkte->PunkteListe.size())
        return;
    const auto quantity =
        typedQuantity(utf8(text.trimmed()), MyPunkte->PunkteListe[static_cast<std::size_t>(row)]);
    if (quantity && MyPunkte->MengeSetzen(static_cast<std::size_t>(row), *quantity))
        SummenAnzeigen();
}

void TPunkteForm::PunkteGridDblClick()
{
    if (!m_services.searchProduct)
        return;
    const auto selected = m_services.searchProduct();
    if (!selected || selected->Kennung.empty())
        return;
    if (const int vorhanden = MyPunkte->Vorhanden(selected->Kennung); vorhanden >= 0) {
        m_ui->PunkteGrid->setCurrentCell(vorhanden, m_ui->PunkteGrid->currentColumn());
        return;
    }
    // The chosen product, named as the list names it.
    const int row = std::max(0, m_ui->PunkteGrid->currentRow());
    ZeileEinfuegen(row, MyPunkte->SubstanzFuerListe(selected->Kennung));
}

void TPunkteForm::ZeileLoeschen(int ARow)
{
    auto& list = MyPunkte->PunkteListe;
    if (ARow < 0 || static_cast<std::size_t>(ARow) >= list.size())
        return;
    list.erase(list.begin() + ARow);
    SummenAnzeigen();
    GitterFuellen();
}

bool TPunkteForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_ui->PunkteGrid || event->type() != QEvent::KeyPress ||
        m_ui->PunkteGrid->imEditor())
        return QWidget::eventFilter(watched, event);
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (FormKeyDown(*taste))
        return false;
    switch (taste->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        ZeileLoeschen(m_ui->PunkteGrid->currentRow());
        return true;
    case Qt::Key_Insert:
        m_ui->PunkteGrid->setCurrentCell(m_ui->PunkteGrid->rowCount() - 1, IdColumn);
        PunkteGridDblClick();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TPunkteForm::ListePunkteButtonClick()
{
    if (!m_services.showPreview)
        return;
    if (const core::Status status = m_services.showPreview(MyPunkte); !status)
        melden(status.error(), false);
}

void TPunkteForm::melden(const std::string& text, bool warning) const
{
    tellUser(text, warning ? core::TMsgDlgType::mtWarning : core::TMsgDlgType::mtError);
}

} // namespace desktop
