#include "desktop/register/TGefahrstoffkatasterForm.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/TTaviroIniFile.h"
#include "core/WaitCursor.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/base/DBFelder.h"
#include "desktop/base/DatensatzModell.h"
#include "desktop/base/TDBSpeedButton.h"
#include "desktop/register/TPlaetzeFrame.h"
#include "desktop/register/TSubstanzenFrame.h"
#include "desktop/register/ui_TGefahrstoffkatasterForm.h"
#include "documents/instructions/Sicherheitszeichen.h"
#include "platform/dataset/Filter.h"
#include "platform/dataset/TableView.h"
#include "productdata/TPlaetzeModule.h"
#include "productdata/TStammdatenKundenModule.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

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

// The sign buttons from left to right.
constexpr std::string_view kZeichenFelder[] = {
    "VerbotNaehe", "VerbotLebensmittel", "VerbotTrinken", "VerbotZuendquelle",
    "VerbotRauchen", "VerbotLoeschen", "GebotFilter", "GebotBrille",
    "GebotStiefel", "GebotHandschuh", "GebotWaschen",
};

struct MemoFeld {
    std::string_view feld;
    int phrase;
    bool schutz; // on the protection page, else on the disposal page
};
constexpr MemoFeld kMemos[] = {
    {"SchutzPersonen", 205, true},      {"SchutzTechnik", 206, true},
    {"EntsorgungProdukt", 169, false},  {"EntsorgungLeckage", 168, false},
    {"EntsorgungVerpackung", 170, false},
};

struct Anzeigename {
    std::string_view feld;
    int phrase;
    int zusatz; // a second phrase after a blank; 0: none
};
constexpr Anzeigename kBestandNamen[] = {
    {"Platz", kPhrasePlatz, 0},         {"Groesse", 102, 0},
    {"GroesseEinheit", 70, 0},          {"AnzDurchschnitt", kPhraseMenge, 501},
    {"AnzMaximal", kPhraseMenge, 775},
};
constexpr Anzeigename kAnweisungNamen[] = {{"Land", 144, 0}, {"Platz", kPhrasePlatz, 0}};

std::string kennungKurz()
{
    return core::LocaleRes() ? core::LocaleRes()->LoadStringKennung() : std::string("Kennung");
}

int zeichenBild(std::string_view feld)
{
    for (const auto& zeichen : documents::kSicherheitszeichen) {
        if (zeichen.feld == feld)
            return zeichen.bild;
    }
    return 0;
}

// Shows the data source in the grid; the grid's current row and the source's record follow
// each other.
void gitterBinden(QTableView* grid, DatensatzModell& quelle)
{
    grid->setModel(&quelle);
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [&quelle](const QModelIndex& index) {
                         if (index.isValid())
                             quelle.gehZu(index.row());
                     });
    // The grid follows the data source's record, as after an insert.
    QObject::connect(&quelle, &DatensatzModell::satzGeaendert, grid, [&quelle, grid] {
        const int zeile = quelle.aktuelleZeile();
        if (zeile >= 0 && grid->currentIndex().row() != zeile)
            grid->setCurrentIndex(quelle.index(zeile, std::max(grid->currentIndex().column(), 0)));
    });
}

} // namespace

std::string AuswahlBedingung(const std::vector<std::string>& plaetze,
                             const std::vector<std::string>& kennungen)
{
    if (plaetze.empty() && kennungen.empty())
        return {};
    std::string bedingung = "(";
    std::string verbinder;
    for (const std::string& platz : plaetze) {
        bedingung += verbinder + "Platz = " + dataset::quoteFilterValue(platz);
        verbinder = " or ";
    }
    if (!plaetze.empty())
        verbinder = ") and (";
    for (const std::string& kennung : kennungen) {
        bedingung += verbinder + "Kennung = " + dataset::quoteFilterValue(kennung);
        verbinder = " or ";
    }
    return bedingung + ")";
}

TGefahrstoffkatasterForm::TGefahrstoffkatasterForm(KatasterDienste dienste, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_dienste(std::move(dienste)),
      MyPlaetzeModule(std::move(m_dienste.plaetze)),
      m_bestand(new DatensatzModell(this)),
      m_anweisung(new DatensatzModell(this)),
      m_platz(new DatensatzModell(this)),
      m_ui(std::make_unique<Ui::TGefahrstoffkatasterForm>())
{
    m_ui->setupUi(this);
    setHelpContext(kHilfeKontextKataster);
    m_ui->KatasterSplitter->setSizes({180, 579, 180});
    navigatorEinrichten();
    gitterEinrichten();
    felderBinden();
    zeichenbuttonsEinrichten();
    quellenVerbinden();
    FormCreate();
    anlegen();
    FormActivate();
}

TGefahrstoffkatasterForm::~TGefahrstoffkatasterForm()
{
    // The grids outlive this body; they must no longer reach the tables.
    for (DatensatzModell* quelle : {m_bestand, m_anweisung, m_platz})
        quelle->setzen(nullptr);
    if (MyPlaetzeModule) {
        if (core::Status status = MyPlaetzeModule->Speichern(); !status)
            melden(status.error());
    }
}

void TGefahrstoffkatasterForm::melden(const std::string& text) const
{
    if (core::Logging())
        core::Logging()->ModalerDialog(text, core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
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

// The navigator (insert, delete, post, cancel) on the current page's data source, and the two
// buttons that show and hide the trees.
void TGefahrstoffkatasterForm::navigatorEinrichten()
{
    const std::pair<QToolButton*, QStyle::StandardPixmap> bilder[] = {
        {m_ui->Einfuegen, QStyle::SP_FileDialogNewFolder},
        {m_ui->Loeschen, QStyle::SP_TrashIcon},
        {m_ui->Speichern, QStyle::SP_DialogApplyButton},
        {m_ui->Abbrechen, QStyle::SP_DialogCancelButton}};
    for (const auto& [knopf, bild] : bilder)
        knopf->setIcon(style()->standardIcon(bild));
    connect(m_ui->Einfuegen, &QToolButton::clicked, this, [this] { Einfuegen(); });
    connect(m_ui->Loeschen, &QToolButton::clicked, this, [this] { Loeschen(); });
    connect(m_ui->Speichern, &QToolButton::clicked, this, [this] {
        // Every control writes its field when it loses the focus.
        if (QWidget* fokus = focusWidget())
            fokus->clearFocus();
    });
    connect(m_ui->Abbrechen, &QToolButton::clicked, this,
            [this] { emit AktuelleQuelle().satzGeaendert(); });
    connect(m_ui->PlatzButton, &QToolButton::toggled, this, [this] { panelsAnpassen(); });
    connect(m_ui->SubstanzButton, &QToolButton::toggled, this, [this] { panelsAnpassen(); });
}

// The stock and instruction grids; a double-click on an instruction opens its operating
// instructions.
void TGefahrstoffkatasterForm::gitterEinrichten()
{
    gitterBinden(m_ui->BestandGrid, *m_bestand);
    gitterBinden(m_ui->AnweisungGrid, *m_anweisung);
    connect(m_ui->AnweisungGrid, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) {
                if (!m_dienste.betriebsanweisungAufrufen || !index.isValid())
                    return;
                const auto& werte = m_anweisung->werte(index.row());
                auto text = [&](const char* feld) {
                    const auto i = m_anweisung->feldIndex(feld);
                    return i ? dataset::toText(werte.at(*i)) : std::string();
                };
                m_dienste.betriebsanweisungAufrufen(text("Kennung"), text("Land"), text("Platz"));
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
        memos[i].first->binden(*m_anweisung, std::string(kMemos[i].feld));
        m_memoLabels.push_back(memos[i].second);
    }
}

// Each sign button shows its sign and switches its field between "J" and "N".
void TGefahrstoffkatasterForm::zeichenbuttonsEinrichten()
{
    m_zeichenbuttons = {
        m_ui->VerbotNaeheButton,       m_ui->VerbotLebensmittelButton, m_ui->VerbotTrinkenButton,
        m_ui->VerbotZuendquelleButton, m_ui->VerbotRauchenButton,      m_ui->VerbotLoeschenButton,
        m_ui->GebotFilterButton,       m_ui->GebotBrilleButton,        m_ui->GebotStiefelButton,
        m_ui->GebotHandschuhButton,    m_ui->GebotWaschenButton};
    static_assert(std::size(kZeichenFelder) == std::tuple_size_v<decltype(m_zeichenbuttons)>);
    for (std::size_t i = 0; i < m_zeichenbuttons.size(); ++i) {
        TDBSpeedButton* knopf = m_zeichenbuttons[i];
        knopf->setIcon(Zeichenbild(zeichenBild(kZeichenFelder[i])));
        knopf->DataField = std::string(kZeichenFelder[i]);
        knopf->ValueChecked = "J";
        knopf->ValueUnchecked = "N";
        knopf->setDataSource(m_anweisung);
    }
}

// The stock totals follow the stock; every data source reports its errors in the message dialog.
void TGefahrstoffkatasterForm::quellenVerbinden()
{
    connect(m_bestand, &DatensatzModell::satzGeaendert, this, [this] { summenBerechnen(); });
    connect(m_bestand, &QAbstractItemModel::modelReset, this, [this] { summenBerechnen(); });
    for (DatensatzModell* quelle : {m_bestand, m_anweisung, m_platz})
        quelle->Meldung = [this](const std::string& text) { melden(text); };
}

void TGefahrstoffkatasterForm::anlegen()
{
    auto fehler = [this](const std::string& grund) {
        core::logEntry(core::TMessageId::msgError, grund);
        melden(bildschirmPhraseUtf8(kPhraseFehlendeDateien));
        QTimer::singleShot(0, this, [this] { closeWindow(); });
    };
    if (m_dienste.lieferungsordner.empty())
        m_dienste.lieferungsordner = core::programmWerte().AktuellerLieferungspfad;
    m_ui->SubstanzenFrame->Lieferungsordner = m_dienste.lieferungsordner;
    if (!MyPlaetzeModule) {
        MyPlaetzeModule = std::make_unique<productdata::TPlaetzeModule>();
        if (core::Programmeinstellungen().get() == nullptr)
            return fehler("no settings to find the local tables");
        if (core::Status status = MyPlaetzeModule->TabellenSetzen(*core::Programmeinstellungen().get());
            !status)
            return fehler(status.error());
    }
    auto bestand = MyPlaetzeModule->BestandTabelle();
    auto anweisung = MyPlaetzeModule->AnweisungTabelle();
    auto platz = MyPlaetzeModule->PlatzTabelle();
    for (const auto* tabelle : {&bestand, &anweisung, &platz}) {
        if (!*tabelle)
            return fehler(tabelle->error());
    }
    m_bestand->NachEinfuegen = [this](dataset::TableView& view) { bestandEingefuegt(view); };
    m_anweisung->NachEinfuegen = [this](dataset::TableView& view) { anweisungEingefuegt(view); };
    m_bestand->setzen(*bestand);
    m_anweisung->setzen(*anweisung);
    m_platz->setzen(*platz);

    m_ui->PlaetzeFrame->MyPlaetzeModule = MyPlaetzeModule.get();
    m_ui->PlaetzeFrame->NeuerKnoten = bildschirmPhraseUtf8(kPhraseNeuerPlatz);
    if (core::Status status = m_ui->PlaetzeFrame->Initialisieren(); !status)
        return fehler(status.error());
    connect(m_ui->PlaetzeFrame->PlaetzeTree(), &QTreeWidget::itemSelectionChanged, this,
            [this] { plaetzeGeaendert(); });
    connect(m_ui->SubstanzenFrame, &TSubstanzenFrame::auswahlGeaendert, this,
            [this] { substanzenGeaendert(); });
    connect(m_ui->GefahrstoffkatasterPageControl, &QTabWidget::currentChanged, this,
            [this] { seiteGewechselt(); });
    seiteGewechselt();
    plaetzeGeaendert();
    m_bereit = true;
}

DatensatzModell& TGefahrstoffkatasterForm::AktuelleQuelle() const
{
    QWidget* seite = m_ui->GefahrstoffkatasterPageControl->currentWidget();
    if (seite == m_ui->MengenSheet)
        return *m_bestand;
    if (seite == m_ui->AnweisungenSheet)
        return *m_anweisung;
    return *m_platz;
}

void TGefahrstoffkatasterForm::seiteGewechselt()
{
    QWidget* seite = m_ui->GefahrstoffkatasterPageControl->currentWidget();
    if (seite == m_ui->MengenSheet || seite == m_ui->AnweisungenSheet) {
        const QSignalBlocker blocker(m_ui->SubstanzenFrame);
        if (core::Status status = m_ui->SubstanzenFrame->InitialisierenFreigabe(
                seite == m_ui->MengenSheet ? "FreiGK" : "FreiBA");
            !status)
            core::logEntry(core::TMessageId::msgError, status.error());
        m_ui->SubstanzButton->setText(qs(m_ui->SubstanzenFrame->GetSelektionstitel()));
    }
    panelsAnpassen();
    AuswahlFiltern();
}

void TGefahrstoffkatasterForm::panelsAnpassen()
{
    m_ui->PlaetzeFrame->setVisible(m_ui->PlatzButton->isChecked());
    const bool platzSeite =
        m_ui->GefahrstoffkatasterPageControl->currentWidget() == m_ui->PlaetzeSheet;
    m_ui->SubstanzButton->setVisible(!platzSeite);
    m_ui->SubstanzenFrame->setVisible(!platzSeite && m_ui->SubstanzButton->isChecked());
}

void TGefahrstoffkatasterForm::AuswahlFiltern()
{
    QWidget* seite = m_ui->GefahrstoffkatasterPageControl->currentWidget();
    if (seite != m_ui->MengenSheet && seite != m_ui->AnweisungenSheet)
        return;
    DatensatzModell& quelle = AktuelleQuelle();
    if (quelle.view() == nullptr)
        return;
    const std::string bedingung = AuswahlBedingung(m_ui->PlaetzeFrame->GetSelektierteTrees(),
                                                   m_ui->SubstanzenFrame->GetSelektierteTrees());
    if (core::Status status = quelle.view()->setFilter(bedingung); !status)
        melden(status.error());
    quelle.neuLaden();
}

void TGefahrstoffkatasterForm::plaetzeGeaendert()
{
    AuswahlFiltern();
    m_ui->PlatzButton->setText(qs(m_ui->PlaetzeFrame->GetSelektionstitel()));
    if (m_platz->view() == nullptr)
        return;
    const std::string erste = m_ui->PlaetzeFrame->GetErsteSelektion();
    (void)m_platz->view()->setFilter("Platz = " + dataset::quoteFilterValue(erste));
    m_platz->neuLaden();
    const bool gefunden = m_platz->rowCount() > 0;
    m_ui->Platz->setEnabled(gefunden);
    m_ui->Beschreibung->setEnabled(gefunden);
}

void TGefahrstoffkatasterForm::substanzenGeaendert()
{
    AuswahlFiltern();
    m_ui->SubstanzButton->setText(qs(m_ui->SubstanzenFrame->GetSelektionstitel()));
}

void TGefahrstoffkatasterForm::summenBerechnen()
{
    if (BerechnungLaeuft || !MyPlaetzeModule || m_bestand->view() == nullptr)
        return;
    BerechnungLaeuft = true;
    auto summen = MyPlaetzeModule->BestandSummenBerechnen();
    m_ui->MengenLabel->setText(summen ? qs(*summen) : qs(summen.error()));
    BerechnungLaeuft = false;
}

std::string TGefahrstoffkatasterForm::einzigerPlatz() const
{
    const auto ausgewaehlt = m_ui->PlaetzeFrame->PlaetzeTree()->selectedItems();
    if (ausgewaehlt.size() != 1 || ausgewaehlt.front()->parent() == nullptr)
        return {};
    return utf8(ausgewaehlt.front()->text(0));
}

void TGefahrstoffkatasterForm::bestandEingefuegt(dataset::TableView& view)
{
    std::string kennung, land;
    if (m_ui->SubstanzenFrame->EinzigeAuswahl(kennung, land))
        (void)view.setValue("Kennung", kennung);
    if (const std::string platz = einzigerPlatz(); !platz.empty())
        (void)view.setValue("Platz", platz);
}

void TGefahrstoffkatasterForm::anweisungEingefuegt(dataset::TableView& view)
{
    const auto cursor = core::WarteCursor();
    std::string kennung, land;
    if (m_ui->SubstanzenFrame->EinzigeAuswahl(kennung, land)) {
        (void)view.setValue("Kennung", kennung);
        (void)view.setValue("Land", productdata::AnweisungLand(land));
        productdata::TStammdatenKundenModule stamm;
        stamm.TabellenSetzen(m_dienste.lieferungsordner);
        auto zeilen = stamm.ZeilenZumSchluessel(productdata::TStammdatenKundenModule::Tabelle::Stamm,
                                                {dataset::Value{kennung}, dataset::Value{land}});
        if (zeilen && !zeilen->empty()) {
            const dataset::Table& tabelle =
                stamm.table(productdata::TStammdatenKundenModule::Tabelle::Stamm);
            const auto& werte = tabelle.rows()[zeilen->front()].values;
            for (std::string_view feld : kZeichenFelder) {
                if (const auto index = tabelle.findField(feld))
                    (void)view.setValue(feld, werte[*index]);
            }
        } else if (!zeilen) {
            core::logEntry(core::TMessageId::msgError, zeilen.error());
        }
    }
    if (const std::string platz = einzigerPlatz(); !platz.empty())
        (void)view.setValue("Platz", platz);
}

void TGefahrstoffkatasterForm::Einfuegen()
{
    if (QWidget* fokus = focusWidget())
        fokus->clearFocus();
    if (&AktuelleQuelle() == m_platz) {
        m_ui->PlaetzeFrame->NeuerPlatz();
        return;
    }
    (void)AktuelleQuelle().einfuegen();
    summenBerechnen();
}

void TGefahrstoffkatasterForm::Loeschen()
{
    if (&AktuelleQuelle() == m_platz) {
        m_ui->PlaetzeFrame->PlatzLoeschen();
        return;
    }
    AktuelleQuelle().loeschen();
    summenBerechnen();
}

void TGefahrstoffkatasterForm::FormActivate()
{
    setWindowTitle(qs(bildschirmPhraseUtf8(kPhraseMengenTitel)));
    m_ui->GefahrstoffkatasterPageControl->setTabText(0, qs(bildschirmPhraseUtf8(kPhrasePlatz)));
    m_ui->GefahrstoffkatasterPageControl->setTabText(1, qs(bildschirmPhraseUtf8(kPhraseMenge)));
    m_ui->GefahrstoffkatasterPageControl->setTabText(2, qs(bildschirmPhraseUtf8(kPhraseAnweisung)));
    m_ui->AnweisungPageControl->setTabText(0, qs(bildschirmPhraseUtf8(kPhraseSchutz)));
    m_ui->AnweisungPageControl->setTabText(1, qs(bildschirmPhraseUtf8(kPhraseEntsorgung)));
    for (std::size_t i = 0; i < m_memoLabels.size(); ++i)
        m_memoLabels[i]->setText(qs(bildschirmPhraseUtf8(kMemos[i].phrase)));
    m_bestand->setAnzeigename("Kennung", qs(kennungKurz()));
    m_anweisung->setAnzeigename("Kennung", qs(kennungKurz()));
    auto name = [](const Anzeigename& a) {
        return qs(bildschirmPhraseUtf8(a.phrase) + (a.zusatz != 0 ? " " + bildschirmPhraseUtf8(a.zusatz) : std::string()));
    };
    for (const Anzeigename& a : kBestandNamen)
        m_bestand->setAnzeigename(std::string(a.feld), name(a));
    for (const Anzeigename& a : kAnweisungNamen)
        m_anweisung->setAnzeigename(std::string(a.feld), name(a));
}

void TGefahrstoffkatasterForm::closeEvent(QCloseEvent* event)
{
    if (QWidget* fokus = focusWidget())
        fokus->clearFocus();
    FormClose(*event);
}

} // namespace desktop
