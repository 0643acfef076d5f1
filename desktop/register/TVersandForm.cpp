#include "desktop/register/TVersandForm.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/TTaviroIniFile.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/base/RecordModel.h"
#include "desktop/base/TDatenFrame.h"
#include "desktop/register/ui_TVersandForm.h"
#include "online/TVersandModule.h"
#include "platform/dataset/TableView.h"

#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>

namespace desktop {

namespace {

constexpr int kHilfeKontextVersand = 2213;

struct Versandspalte {
    const char* field;
    int phrase; // 0: the product-number label
};
constexpr Versandspalte kAnzeigenamen[] = {
    {"Kunde", 5},      {"Kennung", 0},  {"Land", 227}, {"Versandzeit", 1},
    {"Versandart", 324}, {"Name", 790}, {"Datei", 43}, {"Dateityp", 46},
};

} // namespace

TVersandForm::TVersandForm(const std::filesystem::path& folder, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_ui(std::make_unique<Ui::TVersandForm>()),
      MyVersandModule(std::make_unique<online::TVersandModule>())
{
    m_ui->setupUi(this);
    setHelpContext(kHilfeKontextVersand);
    FormCreate();

    core::Status status;
    if (!folder.empty()) {
        MyVersandModule->TabellenSetzen(folder);
    } else if (core::Programmeinstellungen().get() != nullptr) {
        status = MyVersandModule->TabellenSetzen(*core::Programmeinstellungen().get());
    } else {
        status = core::Error{"no settings to find the dispatch log"};
    }
    if (status)
        status = MyVersandModule->Oeffnen();
    if (MyVersandModule->Offen()) {
        // The window only reads: the frame works on a copy of the module's table.
        m_table = *MyVersandModule->VersandTabelle();
        m_view = std::make_unique<platform::dataset::TableView>(m_table);
    }
    QTableView* grid = m_ui->VersandDatenFrame->DatenGrid();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setContextMenuPolicy(Qt::NoContextMenu);
    for (QAction* item : m_ui->VersandDatenFrame->GridPopup()->actions())
        grid->removeAction(item);
    m_ui->VersandDatenFrame->setFieldsReadOnly(true);
    m_ui->VersandDatenFrame->setDataSet(m_view.get());
    m_ui->VersandDatenFrame->Initialisieren(true, false, true);
    if (!status) {
        m_ui->VersandDatenFrame->FilterFehlerLabel()->setText(qs(status.error()));
        m_ui->VersandDatenFrame->FilterFehlerLabel()->show();
        core::logEntry(core::TMessageId::msgError, status.error());
    }
    FormActivate();
}

TDatenFrame* TVersandForm::VersandDatenFrame() const
{
    return m_ui->VersandDatenFrame;
}

TVersandForm::~TVersandForm()
{
    m_ui->VersandDatenFrame->Finalisieren();
    m_ui->VersandDatenFrame->setDataSet(nullptr);
    m_view.reset();
    if (core::Status status = MyVersandModule->Schliessen(); !status)
        core::logEntry(core::TMessageId::msgError, status.error());
}

void TVersandForm::FormActivate()
{
    setWindowTitle(qs(screenPhraseUtf8(49)));
    RecordModel& source = m_ui->VersandDatenFrame->DataSource();
    for (const Versandspalte& a : kAnzeigenamen) {
        const std::string text = a.phrase != 0 ? screenPhraseUtf8(a.phrase)
                                 : core::LocaleRes() ? core::LocaleRes()->LoadStringKennung()
                                                     : std::string("Kennung");
        source.setDisplayName(a.field, qs(text));
    }
    m_ui->VersandDatenFrame->BeschriftungenSetzen(
        qs(screenPhraseUtf8(17)), qs(screenPhraseUtf8(48)), qs(screenPhraseUtf8(238)),
        qs(screenPhraseUtf8(277)));
    // The error label keeps a filter error; its fixed lead text is the phrase.
    if (!m_ui->VersandDatenFrame->FilterFehlerLabel()->isVisibleTo(this))
        m_ui->VersandDatenFrame->FilterFehlerLabel()->setText(qs(screenPhraseUtf8(18)));
    m_ui->VersandDatenFrame->NeuDarstellen(false);
}

} // namespace desktop
