#include "desktop/register/TGefahrstoffkatasterForm.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/TTaviroIniFile.h"
#include "core/WaitCursor.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/base/DBFields.h"
#include "desktop/base/RecordModel.h"
#include "desktop/base/TDBSpeedButton.h"
#include "desktop/register/SaveFailureText.h"
#include "desktop/register/TPlaetzeFrame.h"
#include "desktop/register/TSubstanzenFrame.h"
#include "desktop/register/ui_TGefahrstoffkatasterForm.h"
#include "desktop/common/UserMessage.h"
#include "documents/instructions/Sicherheitszeichen.h"
#include "platform/dataset/Filter.h"
#include "platform/dataset/TableView.h"
#include "productdata/StockAmounts.h"
#include "productdata/TPlaetzeModule.h"
#include "productdata/TStammdatenKundenModule.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace desktop {

namespace dataset = platform::dataset;

namespace {

constexpr int kHilfeKontextKataster = 220;
constexpr int kPhraseMengenTitel = 167;
constexpr int kPhraseFehlendeDateien = 44;
constexpr int kPhraseAnweisung = 446;
constexpr int kPhraseSchutz = 417;
constexpr int kPhraseEntsorgung = 406;
constexpr int kPhraseNeuerPlatz = 230;
// "A change has not been saved yet. Do you want to keep it?"
constexpr int kPhraseNichtGebucht = 884;
// "Your changes could not be saved: %s ... Close the window and discard them?"
constexpr int kPhraseTablesNotSaved = 706;
// "An operating instruction for product %s, language %s and place %s exists already (%s). ..."
constexpr int kPhraseInstructionTaken = 31;
// "another row has the same product, language and place; a document prints only one of them"
constexpr int kPhraseInstructionTwin = 33;
// "row %s, now marked"
constexpr int kPhraseRowMarked = 64;
// "not among the rows the selected places and products show"
constexpr int kPhraseRowHidden = 65;
// "The new row was not kept: nothing was entered in it."
constexpr int kPhraseEmptyRowDropped = 63;

// The sign buttons from left to right.
constexpr std::string_view kCharacterFields[] = {
    "VerbotNaehe", "VerbotLebensmittel", "VerbotTrinken", "VerbotZuendquelle",
    "VerbotRauchen", "VerbotLoeschen", "GebotFilter", "GebotBrille",
    "GebotStiefel", "GebotHandschuh", "GebotWaschen",
};

struct MemoFeld {
    std::string_view field;
    int phrase;
    bool schutz; // on the protection page, else on the disposal page
};
constexpr MemoFeld kMemos[] = {
    {"SchutzPersonen", 205, true},      {"SchutzTechnik", 206, true},
    {"EntsorgungProdukt", 169, false},  {"EntsorgungLeckage", 168, false},
    {"EntsorgungVerpackung", 170, false},
};

struct Anzeigename {
    std::string_view field;
    int phrase;
    int suffix; // a second phrase after a blank; 0: none
};
constexpr Anzeigename kBestandNamen[] = {
    {"Platz", kPhrasePlatz, 0},         {"Groesse", 102, 0},
    {"GroesseEinheit", 70, 0},          {"AnzDurchschnitt", kPhraseMenge, 501},
    {"AnzMaximal", kPhraseMenge, 775},
};
constexpr Anzeigename kAnweisungNamen[] = {{"Land", 144, 0}, {"Platz", kPhrasePlatz, 0}};

std::string shortId()
{
    return core::LocaleRes() ? core::LocaleRes()->LoadStringKennung() : std::string("Kennung");
}

int zeichenBild(std::string_view field)
{
    for (const auto& character : documents::kSicherheitszeichen) {
        if (character.feld == field)
            return character.bild;
    }
    return 0;
}

// Shows the data source in the grid; the grid's current row and the source's record follow
// each other. Escape in a cell editor drops the row's pending edit as cancel does, and a cancel
// closes an open cell editor without taking its text.
void gitterBinden(QTableView* grid, RecordModel& source)
{
    grid->setModel(&source);
    QObject::connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, grid,
                     [&source](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                         if (hint == QAbstractItemDelegate::RevertModelCache)
                             source.cancel();
                     });
    QObject::connect(&source, &RecordModel::editCancelled, grid, [grid] {
        if (QWidget* editor = grid->indexWidget(grid->currentIndex()))
            QMetaObject::invokeMethod(
                grid, "closeEditor", Q_ARG(QWidget*, editor),
                Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));
    });
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [&source](const QModelIndex& index) {
                         if (index.isValid())
                             source.gehZu(index.row());
                     });
    // The grid follows the data source's record, as after an insert.
    QObject::connect(&source, &RecordModel::recordChanged, grid, [&source, grid] {
        const int zeile = source.currentRow();
        if (zeile >= 0 && grid->currentIndex().row() != zeile)
            grid->setCurrentIndex(source.index(zeile, std::max(grid->currentIndex().column(), 0)));
    });
}

// The product ids of the delivery's names table, whatever its release flags; none when it
// cannot be read (the substance tree reports that).
std::optional<std::set<std::string>> heldProductsOf(const std::filesystem::path& delivery)
{
    productdata::TStammdatenKundenModule module;
    module.TabellenSetzen(delivery);
    if (!module.TabelleOeffnen(productdata::TStammdatenKundenModule::Tabelle::Namen))
        return std::nullopt;
    const dataset::Table& namen = module.NamenTable().table();
    const auto kennung = namen.findField("Kennung");
    if (!kennung)
        return std::nullopt;
    std::set<std::string> ids;
    for (const dataset::Row& row : namen.rows())
        ids.insert(dataset::toText(row.values.at(*kennung)));
    return ids;
}

} // namespace

std::string SelectionCondition(const std::vector<std::string>& places,
                             const std::vector<std::string>& ids)
{
    if (places.empty() && ids.empty())
        return {};
    std::string condition = "(";
    std::string verbinder;
    for (const std::string& platz : places) {
        condition += verbinder + "Platz = " + dataset::quoteFilterValue(platz);
        verbinder = " or ";
    }
    if (!places.empty())
        verbinder = ") and (";
    for (const std::string& kennung : ids) {
        condition += verbinder + "Kennung = " + dataset::quoteFilterValue(kennung);
        verbinder = " or ";
    }
    return condition + ")";
}

TGefahrstoffkatasterForm::TGefahrstoffkatasterForm(RegisterServices services, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_services(std::move(services)),
      MyPlaetzeModule(std::move(m_services.places)),
      m_stock(new RecordModel(this)),
      m_instruction(new RecordModel(this)),
      m_platz(new RecordModel(this)),
      m_ui(std::make_unique<Ui::TGefahrstoffkatasterForm>())
{
    m_ui->setupUi(this);
    setHelpContext(kHilfeKontextKataster);
    m_ui->KatasterSplitter->setSizes({180, 579, 180});
    navigatorEinrichten();
    gitterEinrichten();
    felderBinden();
    setUpCharacterButtons();
    connectSources();
    FormCreate();
    anlegen();
    FormActivate();
}

TGefahrstoffkatasterForm::~TGefahrstoffkatasterForm()
{
    // The grids outlive this body; they must no longer reach the tables. Edits not yet posted
    // go, a pending place too; the tables are written on closing (a window destroyed unclosed
    // leaves the rest to the module, which logs what it cannot write).
    for (RecordModel* source : {m_stock, m_instruction, m_platz})
        source->setzen(nullptr);
    m_ui->PlaetzeFrame->dropPendingPlace();
}

void TGefahrstoffkatasterForm::melden(const std::string& text) const
{
    tellUser(text, core::TMsgDlgType::mtError);
}

QTabWidget* TGefahrstoffkatasterForm::GefahrstoffkatasterPageControl() const
{
    return m_ui->GefahrstoffkatasterPageControl;
}

QToolButton* TGefahrstoffkatasterForm::SubstanzButton() const
{
    return m_ui->SubstanzButton;
}

TPlaetzeFrame* TGefahrstoffkatasterForm::PlaetzeFrame() const
{
    return m_ui->PlaetzeFrame;
}

TSubstanzenFrame* TGefahrstoffkatasterForm::SubstanzenFrame() const
{
    return m_ui->SubstanzenFrame;
}

QLabel* TGefahrstoffkatasterForm::MengenLabel() const
{
    return m_ui->MengenLabel;
}

QLabel* TGefahrstoffkatasterForm::BestandHinweisLabel() const
{
    return m_ui->BestandHinweisLabel;
}

// The navigator (insert, delete, post, cancel) on the current page's data source, and the two
// buttons that show and hide the trees.
void TGefahrstoffkatasterForm::navigatorEinrichten()
{
    const std::pair<QToolButton*, QStyle::StandardPixmap> pictures[] = {
        {m_ui->Einfuegen, QStyle::SP_FileDialogNewFolder},
        {m_ui->Loeschen, QStyle::SP_TrashIcon},
        {m_ui->Speichern, QStyle::SP_DialogApplyButton},
        {m_ui->Abbrechen, QStyle::SP_DialogCancelButton}};
    for (const auto& [knopf, image] : pictures)
        knopf->setIcon(style()->standardIcon(image));
    connect(m_ui->Einfuegen, &QToolButton::clicked, this, [this] { Einfuegen(); });
    connect(m_ui->Loeschen, &QToolButton::clicked, this, [this] { Loeschen(); });
    connect(m_ui->Speichern, &QToolButton::clicked, this, [this] { Buchen(); });
    connect(m_ui->Abbrechen, &QToolButton::clicked, this, [this] { Abbrechen(); });
    // Escape cancels as the navigator's button does, whether a cell editor is open or not.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { Abbrechen(); });
    connect(m_ui->PlatzButton, &QToolButton::toggled, this, [this] { panelsAnpassen(); });
    connect(m_ui->SubstanzButton, &QToolButton::toggled, this, [this] { panelsAnpassen(); });
}

// The stock and instruction grids; a double-click on an instruction opens its operating
// instructions.
void TGefahrstoffkatasterForm::gitterEinrichten()
{
    gitterBinden(m_ui->BestandGrid, *m_stock);
    gitterBinden(m_ui->AnweisungGrid, *m_instruction);
    connect(m_ui->AnweisungGrid, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) {
                if (!m_services.callOperatingInstruction || !index.isValid())
                    return;
                const auto& werte = m_instruction->values(index.row());
                auto text = [&](const char* field) {
                    const auto i = m_instruction->fieldIndex(field);
                    return i ? dataset::toText(werte.at(*i)) : std::string();
                };
                m_services.callOperatingInstruction(text("Kennung"), text("Land"), text("Platz"));
            });
}

// The place's fields and the instruction's memos with their labels.
void TGefahrstoffkatasterForm::felderBinden()
{
    // The place's name is read-only: places are renamed in the tree, which renames their stock
    // and instructions too.
    m_ui->Platz->binden(*m_platz, "Platz");
    m_ui->Beschreibung->binden(*m_platz, "Beschreibung");
    const std::pair<TDBMemo*, QLabel*> memos[] = {
        {m_ui->SchutzPersonen, m_ui->SchutzPersonenLabel},
        {m_ui->SchutzTechnik, m_ui->SchutzTechnikLabel},
        {m_ui->EntsorgungProdukt, m_ui->EntsorgungProduktLabel},
        {m_ui->EntsorgungLeckage, m_ui->EntsorgungLeckageLabel},
        {m_ui->EntsorgungVerpackung, m_ui->EntsorgungVerpackungLabel}};
    static_assert(std::size(memos) == std::size(kMemos));
    for (std::size_t i = 0; i < std::size(memos); ++i) {
        memos[i].first->binden(*m_instruction, std::string(kMemos[i].field));
        m_memoLabels.push_back(memos[i].second);
    }
}

// Each sign button shows its sign and switches its field between "J" and "N".
void TGefahrstoffkatasterForm::setUpCharacterButtons()
{
    m_characterButtons = {
        m_ui->VerbotNaeheButton,       m_ui->VerbotLebensmittelButton, m_ui->VerbotTrinkenButton,
        m_ui->VerbotZuendquelleButton, m_ui->VerbotRauchenButton,      m_ui->VerbotLoeschenButton,
        m_ui->GebotFilterButton,       m_ui->GebotBrilleButton,        m_ui->GebotStiefelButton,
        m_ui->GebotHandschuhButton,    m_ui->GebotWaschenButton};
    static_assert(std::size(kCharacterFields) == std::tuple_size_v<decltype(m_characterButtons)>);
    for (std::size_t i = 0; i < m_characterButtons.size(); ++i) {
        TDBSpeedButton* knopf = m_characterButtons[i];
        knopf->setIcon(Zeichenbild(zeichenBild(kCharacterFields[i])));
        knopf->DataField = std::string(kCharacterFields[i]);
        knopf->ValueChecked = "J";
        knopf->ValueUnchecked = "N";
        knopf->setDataSource(m_instruction);
    }
}

// The stock totals and the note on the current stock row follow the stock; every data source
// reports its errors in the message dialog.
void TGefahrstoffkatasterForm::connectSources()
{
    m_stock->RowNote = [this](const dataset::RowValues& werte) { return stockRowNote(werte); };
    const auto stockChanged = [this] {
        summenBerechnen();
        m_ui->BestandHinweisLabel->setText(qs(m_stock->rowNote(m_stock->currentRow())));
    };
    m_instruction->RowNote = [this](const dataset::RowValues& werte) {
        return instructionRowNote(werte);
    };
    m_instruction->PostRefusal = [this](const dataset::TableView& view) {
        return instructionKeyTaken(view);
    };
    connect(m_stock, &RecordModel::recordChanged, this, stockChanged);
    connect(m_stock, &QAbstractItemModel::modelReset, this, stockChanged);
    for (RecordModel* source : {m_stock, m_instruction, m_platz})
        source->Meldung = [this](const std::string& text) { melden(text); };
}

void TGefahrstoffkatasterForm::anlegen()
{
    // The general sentence says what to do; the reason names the file and what is wrong with it.
    auto fehler = [this](const std::string& grund) {
        melden(screenPhraseUtf8(kPhraseFehlendeDateien) + "\n(" + grund + ")");
        QTimer::singleShot(0, this, [this] { closeWindow(); });
    };
    if (m_services.deliveryFolder.empty())
        m_services.deliveryFolder = core::programmWerte().AktuellerLieferungspfad;
    m_ui->SubstanzenFrame->Lieferungsordner = m_services.deliveryFolder;
    m_heldProducts = heldProductsOf(m_services.deliveryFolder);
    if (!MyPlaetzeModule) {
        MyPlaetzeModule = std::make_unique<productdata::TPlaetzeModule>();
        if (core::Programmeinstellungen().get() == nullptr)
            return fehler("no settings to find the local tables");
        if (core::Status status = MyPlaetzeModule->TabellenSetzen(*core::Programmeinstellungen().get());
            !status)
            return fehler(status.error());
    }
    auto stock = MyPlaetzeModule->BestandTabelle();
    auto instruction = MyPlaetzeModule->AnweisungTabelle();
    auto platz = MyPlaetzeModule->PlatzTabelle();
    for (const auto* tabelle : {&stock, &instruction, &platz}) {
        if (!*tabelle)
            return fehler(tabelle->error());
    }
    m_stock->AfterInsert = [this](dataset::TableView& view) { bestandEingefuegt(view); };
    m_instruction->AfterInsert = [this](dataset::TableView& view) { anweisungEingefuegt(view); };
    m_stock->setzen(*stock);
    m_instruction->setzen(*instruction);
    m_platz->setzen(*platz);

    m_ui->PlaetzeFrame->MyPlaetzeModule = MyPlaetzeModule.get();
    m_ui->PlaetzeFrame->NeuerKnoten = screenPhraseUtf8(kPhraseNeuerPlatz);
    if (core::Status status = m_ui->PlaetzeFrame->Initialisieren(); !status)
        return fehler(status.error());
    connect(m_ui->PlaetzeFrame->PlaetzeTree(), &QTreeWidget::itemSelectionChanged, this,
            [this] { placesChanged(); });
    connect(m_ui->SubstanzenFrame, &TSubstanzenFrame::auswahlGeaendert, this,
            [this] { substancesChanged(); });
    connect(m_ui->GefahrstoffkatasterPageControl, &QTabWidget::currentChanged, this,
            [this] { pageSwitched(); });
    pageSwitched();
    placesChanged();
    m_bereit = true;
}

RecordModel& TGefahrstoffkatasterForm::CurrentSource() const
{
    QWidget* page = m_ui->GefahrstoffkatasterPageControl->currentWidget();
    if (page == m_ui->MengenSheet)
        return *m_stock;
    if (page == m_ui->AnweisungenSheet)
        return *m_instruction;
    return *m_platz;
}

void TGefahrstoffkatasterForm::pageSwitched()
{
    QWidget* page = m_ui->GefahrstoffkatasterPageControl->currentWidget();
    if (page == m_ui->MengenSheet || page == m_ui->AnweisungenSheet) {
        const QSignalBlocker blocker(m_ui->SubstanzenFrame);
        if (core::Status status = m_ui->SubstanzenFrame->InitialisierenFreigabe(
                page == m_ui->MengenSheet ? "FreiGK" : "FreiBA");
            !status)
            tellUser(status);
        m_ui->SubstanzButton->setText(qs(m_ui->SubstanzenFrame->GetSelektionstitel()));
    }
    panelsAnpassen();
    AuswahlFiltern();
}

void TGefahrstoffkatasterForm::panelsAnpassen()
{
    m_ui->PlaetzeFrame->setVisible(m_ui->PlatzButton->isChecked());
    const bool placePage =
        m_ui->GefahrstoffkatasterPageControl->currentWidget() == m_ui->PlaetzeSheet;
    m_ui->SubstanzButton->setVisible(!placePage);
    m_ui->SubstanzenFrame->setVisible(!placePage && m_ui->SubstanzButton->isChecked());
}

void TGefahrstoffkatasterForm::AuswahlFiltern()
{
    QWidget* page = m_ui->GefahrstoffkatasterPageControl->currentWidget();
    if (page != m_ui->MengenSheet && page != m_ui->AnweisungenSheet)
        return;
    RecordModel& source = CurrentSource();
    if (source.view() == nullptr)
        return;
    // A selected root stands for everything the register lists, also stock at a place the
    // places table lacks or of a product the substance tree does not show: it narrows nothing.
    const std::string condition = SelectionCondition(
        m_ui->PlaetzeFrame->rootSelected() ? std::vector<std::string>{}
                                           : m_ui->PlaetzeFrame->GetSelektierteTrees(),
        m_ui->SubstanzenFrame->rootSelected() ? std::vector<std::string>{}
                                              : m_ui->SubstanzenFrame->GetSelektierteTrees());
    if (core::Status status = source.view()->setFilter(condition); !status)
        melden(status.error());
    source.reload();
}

void TGefahrstoffkatasterForm::placesChanged()
{
    AuswahlFiltern();
    m_ui->PlatzButton->setText(qs(m_ui->PlaetzeFrame->GetSelektionstitel()));
    if (m_platz->view() == nullptr)
        return;
    const std::string erste = m_ui->PlaetzeFrame->GetErsteSelektion();
    (void)m_platz->view()->setFilter("Platz = " + dataset::quoteFilterValue(erste));
    m_platz->reload();
    const bool gefunden = m_platz->rowCount() > 0;
    m_ui->Platz->setEnabled(gefunden);
    m_ui->Beschreibung->setEnabled(gefunden);
}

void TGefahrstoffkatasterForm::substancesChanged()
{
    AuswahlFiltern();
    m_ui->SubstanzButton->setText(qs(m_ui->SubstanzenFrame->GetSelektionstitel()));
}

void TGefahrstoffkatasterForm::summenBerechnen()
{
    if (BerechnungLaeuft || !MyPlaetzeModule || m_stock->view() == nullptr)
        return;
    BerechnungLaeuft = true;
    auto summen = MyPlaetzeModule->BestandSummenBerechnen();
    m_ui->MengenLabel->setText(summen ? qs(*summen) : qs(summen.error()));
    BerechnungLaeuft = false;
}

std::string TGefahrstoffkatasterForm::stockRowNote(const dataset::RowValues& werte) const
{
    if (m_stock->view() == nullptr)
        return {};
    const std::set<std::string>* places = nullptr;
    if (m_platz->view() != nullptr) {
        const dataset::Table& table = m_platz->view()->table();
        if (!m_placeNames || m_placeNames->table != &table ||
            m_placeNames->version != table.version())
            m_placeNames = PlaceNames{&table, table.version(), productdata::placeNames(table)};
        places = &m_placeNames->names;
    }
    const dataset::Table& stock = m_stock->view()->table();
    if (!m_twins || !m_twins->isFor(stock))
        m_twins.emplace(stock);
    const productdata::StockRowReading reading =
        productdata::readStockRow(stock, werte, places, &*m_twins);
    const auto kennung = stock.findField("Kennung");
    if (!reading.listed() || !m_heldProducts || !kennung ||
        m_heldProducts->contains(dataset::toText(werte.at(*kennung))))
        return reading.note();
    const std::string doubts = reading.note();
    return screenPhraseUtf8(productdata::kPhraseProductNotHeld) +
           (doubts.empty() ? std::string() : "; " + doubts);
}

std::string TGefahrstoffkatasterForm::instructionRowNote(const dataset::RowValues& werte) const
{
    if (m_instruction->view() == nullptr)
        return {};
    const dataset::Table& table = m_instruction->view()->table();
    if (!m_instructionTwins || !m_instructionTwins->isFor(table))
        m_instructionTwins.emplace(table, productdata::kInstructionKey);
    return m_instructionTwins->twinned(werte) ? screenPhraseUtf8(kPhraseInstructionTwin)
                                              : std::string();
}

std::string TGefahrstoffkatasterForm::instructionKeyTaken(const dataset::TableView& view)
{
    const dataset::Table& table = view.table();
    const dataset::RowValues& neu = view.current();
    const std::string key = productdata::twinKey(table, neu, productdata::kInstructionKey);
    // The row being edited holds its own key.
    const bool editing = view.state() == dataset::EditState::Edit;
    const std::size_t eigene = editing ? view.rowPosition() : table.rows().size();
    // A row that keeps its key keeps it, also one of twins already stored: its edit is no new twin.
    if (editing && productdata::twinKey(table, table.rows().at(eigene).values,
                                        productdata::kInstructionKey) == key)
        return {};
    std::optional<std::size_t> holder;
    for (std::size_t i = 0; i < table.rows().size() && !holder; ++i) {
        const dataset::Row& row = table.rows()[i];
        if (row.visible() && i != eigene &&
            productdata::twinKey(table, row.values, productdata::kInstructionKey) == key)
            holder = i;
    }
    if (!holder)
        return {};
    const int zeile = m_instruction->rowOfPosition(*holder);
    if (zeile >= 0) {
        // Marked once the refusal is told; the new row stays the current one, with its edit.
        QTimer::singleShot(0, this, [this, zeile] {
            QTableView* grid = m_ui->AnweisungGrid;
            const QModelIndex index = m_instruction->index(zeile, 0);
            grid->scrollTo(index);
            grid->selectionModel()->select(index, QItemSelectionModel::Select |
                                                      QItemSelectionModel::Rows);
        });
    }
    const auto text = [&](const char* field) {
        const auto index = table.findField(field);
        return index ? dataset::toText(neu.at(*index)) : std::string();
    };
    return core::screenMessage(
        kPhraseInstructionTaken,
        {text("Kennung"), text("Land"), text("Platz"),
         zeile >= 0 ? core::screenMessage(kPhraseRowMarked, {std::to_string(zeile + 1)})
                    : core::screenMessage(kPhraseRowHidden)});
}

std::string TGefahrstoffkatasterForm::onlyPlace() const
{
    const auto chosen = m_ui->PlaetzeFrame->PlaetzeTree()->selectedItems();
    if (chosen.size() != 1 || chosen.front()->parent() == nullptr)
        return {};
    return utf8(chosen.front()->text(0));
}

void TGefahrstoffkatasterForm::bestandEingefuegt(dataset::TableView& view)
{
    std::string kennung, land;
    if (m_ui->SubstanzenFrame->OnlyChoice(kennung, land))
        (void)view.setValue("Kennung", kennung);
    if (const std::string platz = onlyPlace(); !platz.empty())
        (void)view.setValue("Platz", platz);
}

void TGefahrstoffkatasterForm::anweisungEingefuegt(dataset::TableView& view)
{
    const auto cursor = core::WarteCursor();
    std::string kennung, land;
    if (m_ui->SubstanzenFrame->OnlyChoice(kennung, land)) {
        (void)view.setValue("Kennung", kennung);
        (void)view.setValue("Land", productdata::AnweisungLand(land));
        productdata::TStammdatenKundenModule master;
        master.TabellenSetzen(m_services.deliveryFolder);
        auto zeilen = master.ZeilenZumSchluessel(productdata::TStammdatenKundenModule::Tabelle::Stamm,
                                                {dataset::Value{kennung}, dataset::Value{land}});
        if (zeilen && !zeilen->empty()) {
            const dataset::Table& tabelle =
                master.table(productdata::TStammdatenKundenModule::Tabelle::Stamm);
            const auto& werte = tabelle.rows()[zeilen->front()].values;
            for (std::string_view field : kCharacterFields) {
                if (const auto index = tabelle.findField(field))
                    (void)view.setValue(field, werte[*index]);
            }
        } else if (!zeilen) {
            tellUser(zeilen.error());
        }
    }
    if (const std::string platz = onlyPlace(); !platz.empty())
        (void)view.setValue("Platz", platz);
}

void TGefahrstoffkatasterForm::Einfuegen()
{
    if (QWidget* fokus = focusWidget())
        fokus->clearFocus();
    // The focus goes where the new entry is filled in, so that Escape reaches the window.
    if (&CurrentSource() == m_platz) {
        // The new place waits, as a new row does, until it is posted or cancelled; the edit of
        // the place shown is posted first.
        if (m_platz->post())
            m_ui->PlaetzeFrame->NewPlace(true);
        m_ui->PlaetzeFrame->PlaetzeTree()->setFocus();
        return;
    }
    (void)CurrentSource().insert();
    (&CurrentSource() == m_stock ? m_ui->BestandGrid : m_ui->AnweisungGrid)->setFocus();
    summenBerechnen();
}

void TGefahrstoffkatasterForm::Loeschen()
{
    if (&CurrentSource() == m_platz) {
        m_ui->PlaetzeFrame->DeletePlace();
        return;
    }
    CurrentSource().loeschen();
    summenBerechnen();
}

void TGefahrstoffkatasterForm::Buchen()
{
    // Every control writes its field when it loses the focus.
    if (QWidget* fokus = focusWidget())
        fokus->clearFocus();
    RecordModel& source = CurrentSource();
    const bool leer = source.inserting() && !source.hasEditToKeep();
    if (!source.post())
        return;
    if (&source == m_platz)
        m_ui->PlaetzeFrame->settlePendingPlace();
    else if (leer && m_services.statusMessage)
        m_services.statusMessage(screenPhraseUtf8(kPhraseEmptyRowDropped));
}

void TGefahrstoffkatasterForm::Abbrechen()
{
    CurrentSource().cancel();
    if (&CurrentSource() == m_platz)
        m_ui->PlaetzeFrame->dropPendingPlace();
}

bool TGefahrstoffkatasterForm::editsSettled()
{
    if (QWidget* fokus = focusWidget())
        fokus->clearFocus();
    const RecordModel* sources[] = {m_stock, m_instruction, m_platz};
    // A new row or place nobody filled in goes without a question: there is nothing to keep.
    const bool toKeep = std::ranges::any_of(sources, &RecordModel::hasEditToKeep) ||
                        m_ui->PlaetzeFrame->pendingPlaceFilled();
    if (toKeep && core::Logging()) {
        const int answer = core::Logging()->ModalerDialog(
            screenPhraseUtf8(kPhraseNichtGebucht), core::TMsgDlgType::mtConfirmation,
            core::buttons(
                {core::TMsgDlgBtn::mbYes, core::TMsgDlgBtn::mbNo, core::TMsgDlgBtn::mbCancel}),
            0);
        if (answer == core::modal::mrYes) {
            for (RecordModel* source : {m_stock, m_instruction, m_platz}) {
                if (!source->post())
                    return false; // refused and reported: the window stays open with the edit
            }
            m_ui->PlaetzeFrame->settlePendingPlace();
            return true;
        }
        if (answer != core::modal::mrNo)
            return false;
    }
    for (RecordModel* source : {m_stock, m_instruction, m_platz})
        source->cancel();
    m_ui->PlaetzeFrame->dropPendingPlace();
    return true;
}

bool TGefahrstoffkatasterForm::tablesSaved()
{
    if (!MyPlaetzeModule)
        return true;
    productdata::SaveNotes hinweise;
    const core::Status status = MyPlaetzeModule->Speichern(&hinweise);
    if (status) {
        // Rows kept twice lose nothing: a notice. A change another user's overrode is lost.
        if (!hinweise.empty())
            tellUser(hinweise.text(), hinweise.clashes.empty() ? core::TMsgDlgType::mtInformation
                                                               : core::TMsgDlgType::mtWarning);
        return true;
    }
    // Nothing was written: the window stays with the edits, to try again, unless the user
    // chooses to leave them.
    if (!core::Logging())
        return false;
    const int answer = core::Logging()->ModalerDialog(
        core::screenMessage(kPhraseTablesNotSaved,
                            {saveFailureText(status, MyPlaetzeModule->Pfad())}),
        core::TMsgDlgType::mtError,
        core::buttons({core::TMsgDlgBtn::mbYes, core::TMsgDlgBtn::mbNo}), 0,
        core::TMsgDlgBtn::mbNo);
    if (answer != core::modal::mrYes)
        return false;
    MyPlaetzeModule->Verwerfen();
    return true;
}

void TGefahrstoffkatasterForm::FormActivate()
{
    setWindowTitle(qs(screenPhraseUtf8(kPhraseMengenTitel)));
    m_ui->GefahrstoffkatasterPageControl->setTabText(0, qs(screenPhraseUtf8(kPhrasePlatz)));
    m_ui->GefahrstoffkatasterPageControl->setTabText(1, qs(screenPhraseUtf8(kPhraseMenge)));
    m_ui->GefahrstoffkatasterPageControl->setTabText(2, qs(screenPhraseUtf8(kPhraseAnweisung)));
    m_ui->AnweisungPageControl->setTabText(0, qs(screenPhraseUtf8(kPhraseSchutz)));
    m_ui->AnweisungPageControl->setTabText(1, qs(screenPhraseUtf8(kPhraseEntsorgung)));
    for (std::size_t i = 0; i < m_memoLabels.size(); ++i)
        m_memoLabels[i]->setText(qs(screenPhraseUtf8(kMemos[i].phrase)));
    m_stock->setDisplayName("Kennung", qs(shortId()));
    m_instruction->setDisplayName("Kennung", qs(shortId()));
    auto name = [](const Anzeigename& a) {
        return qs(screenPhraseUtf8(a.phrase) + (a.suffix != 0 ? " " + screenPhraseUtf8(a.suffix) : std::string()));
    };
    for (const Anzeigename& a : kBestandNamen)
        m_stock->setDisplayName(std::string(a.field), name(a));
    for (const Anzeigename& a : kAnweisungNamen)
        m_instruction->setDisplayName(std::string(a.field), name(a));
}

void TGefahrstoffkatasterForm::closeEvent(QCloseEvent* event)
{
    if (!editsSettled() || !tablesSaved()) {
        event->ignore();
        return;
    }
    FormClose(*event);
}

} // namespace desktop
