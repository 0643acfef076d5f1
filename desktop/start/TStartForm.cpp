#include "desktop/start/TStartForm.h"

#include "core/FileNames.h"
#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/ProgramSettings.h"
#include "core/TTaviroIniFile.h"
#include "desktop/common/QtText.h"
#include "desktop/environment/IShellOpener.h"
#include "desktop/start/LegacyHtmlColors.h"
#include "desktop/start/ui_TStartForm.h"
#include "desktop/common/UserMessage.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TProgrammdatenListe.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextBrowser>

namespace desktop {

namespace {

constexpr int kHilfeStartseite = 200;

// The start page lets through only its own kinds of link.
const std::vector<std::string> kErlaubteSchemata = {"kscript:", "http:", "https:", "mailto:"};

core::CharacterSet meldungsZeichen()
{
    core::CharacterSet erlaubt{};
    for (int c = 0; c < 256; ++c) {
        const bool buchstabe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool ziffer = c >= '0' && c <= '9';
        erlaubt.at(static_cast<std::size_t>(c)) =
            buchstabe || ziffer ||
            std::string_view("!()+-._").find(static_cast<char>(c)) != std::string_view::npos;
    }
    return erlaubt;
}

// The href as the page wrote it for a clicked address: Qt hands over a parsed URL, which may
// have decoded or re-encoded parts of a name.
QString hrefFuer(const QTextDocument& document, const QUrl& url)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor())
                continue;
            if (QUrl(format.anchorHref()) == url)
                return format.anchorHref();
        }
    }
    return url.toString();
}

} // namespace

TStartForm::TStartForm(StartFormServices services, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_services(std::move(services)),
      m_performer(std::make_unique<THyperlinkPerformer>(m_services.shell)),
      m_ui(std::make_unique<Ui::TStartForm>())
{
    m_ui->setupUi(this);
    setHelpContext(kHilfeStartseite);
    m_ui->StartHtml->document()->setDefaultFont(QFont(QStringLiteral("Times New Roman")));
    connect(m_ui->StartHtml, &QTextBrowser::anchorClicked, this, &TStartForm::linkGeklickt);
    connect(m_ui->StartHtml, &QWidget::customContextMenuRequested, this, &TStartForm::showPopup);

    m_performer->ErlaubteSchemata = kErlaubteSchemata;
    m_performer->OnScript = [this](const std::string& command) {
        if (m_services.skript)
            m_services.skript(command);
    };
    // Errors of documents a link opens are not shown on the start page.
    m_performer->OnError = [](THyperlinkError) {};
    popupAnlegen();
    FormCreate();
    setShouldClose(false);
}

TStartForm::~TStartForm() = default;

QTextBrowser* TStartForm::StartHtml() const
{
    return m_ui->StartHtml;
}

void TStartForm::popupAnlegen()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupActionBar1"));
    m_popup->addAction(m_ui->StartItem);
    m_popup->addAction(m_ui->DebugItem);
    connect(m_ui->StartItem, &QAction::triggered, this, [this] { ChooseView(true); });
    connect(m_ui->DebugItem, &QAction::triggered, this, [this] { ChooseView(false); });
    m_popup->addSeparator();
    if (m_services.debugFile != nullptr)
        m_popup->addAction(m_services.debugFile);
    m_popup->addAction(m_ui->UpdatemeldungenHtmlItem);
    m_popup->addAction(m_ui->UpdatemeldungenCsvItem);
    for (auto [item, extension] : {std::pair{m_ui->UpdatemeldungenHtmlItem, ".html"},
                                std::pair{m_ui->UpdatemeldungenCsvItem, ".csv"}}) {
        connect(item, &QAction::triggered, this, [this, extension = std::string(extension)] {
            const auto file = updateMessages(extension);
            std::error_code error;
            if (!file.empty() && std::filesystem::is_regular_file(file, error))
                (void)m_services.shell->openFile(file);
        });
    }
    if (m_services.layoutTestPage != nullptr)
        m_popup->addAction(m_services.layoutTestPage);
    connect(m_popup, &QMenu::aboutToShow, this, [this] {
        std::error_code error;
        m_ui->UpdatemeldungenHtmlItem->setVisible(
            std::filesystem::is_regular_file(updateMessages(".html"), error));
        m_ui->UpdatemeldungenCsvItem->setVisible(
            std::filesystem::is_regular_file(updateMessages(".csv"), error));
    });
}

void TStartForm::showPopup(const QPoint& pos)
{
    m_popup->popup(m_ui->StartHtml->mapToGlobal(pos));
}

std::filesystem::path TStartForm::updateMessages(std::string_view extension)
{
    core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    if (settings == nullptr || settings->Meldungsverz.empty())
        return {};
    static const core::CharacterSet kErlaubt = meldungsZeichen();
    const std::string bereich = core::readText(settings, core::setting::AreaName);
    return std::filesystem::path(settings->Meldungsverz) /
           (core::DateinameBereinigen(bereich, kErlaubt, "_") + std::string(extension));
}

StartPageData TStartForm::pageData() const
{
    StartPageData startData;
    startData.startseite = m_startPage;
    if (m_services.address != nullptr) {
        const auto& address = m_services.address->AnschriftDaten();
        startData.name1 = address.Name1;
        startData.name2 = address.Name2;
        startData.displayName = address.Anzeigename;
        startData.email = address.Email;
        startData.url = address.Url;
        startData.isoLand = address.IsoLand;
    }
    const core::ProgrammWerte& values = core::programmWerte();
    const std::filesystem::path delivery = values.AktuellerLieferungspfad;
    std::error_code error;
    for (const char* logo : {"logoc.bmp", "logo.bmp"}) {
        if (!delivery.empty() && std::filesystem::is_regular_file(delivery / logo, error)) {
            startData.logo = (delivery / logo).string();
            break;
        }
    }
    startData.windowWidth = width();
    auto& bereiche = productdata::TProgrammdatenListe::AssertInstance();
    startData.customers = bereiche.Kundenliste();
    for (const std::string& name : bereiche.Lieferungsliste()) {
        const productdata::TTaviroDaten* bereich = bereiche.TaviroDaten(name);
        startData.lieferungen.push_back({name, bereich != nullptr ? bereich->Kunde : std::string()});
    }
    startData.currentCustomer = values.AktuellerKunde;
    startData.currentDelivery = values.AktuelleLieferung;
    startData.dataCount = bereiche.DatenCount();
    startData.versionMinor = values.VersionMinor;
    startData.versionRelease = values.VersionRelease;
    startData.versionBuild = values.VersionBuild;
    if (!m_startPage && m_services.diagnose)
        startData.diagnoseHtml = m_services.diagnose();
    return startData;
}

void TStartForm::FormActivate()
{
    core::ILocaleRes* phrasen = core::LocaleRes().get();
    if (phrasen == nullptr)
        return;
    const QString titel = qs(phrasen->LoadString(289));
    m_ui->StartItem->setText(titel);
    setWindowTitle(titel);
    if (parentWidget() != nullptr)
        parentWidget()->setWindowTitle(titel);
    if (m_services.openFirstDelivery)
        m_services.openFirstDelivery();
    m_content = startPageHtml(pageData(), *phrasen);
    // The viewer reads colours only as "#rrggbb" or by name; the page writes them as an
    // HTML 4 browser reads them.
    m_ui->StartHtml->setHtml(qs(withLegacyColorsResolved(m_content)));
}

void TStartForm::ChooseView(bool startseite)
{
    m_startPage = startseite;
    (startseite ? m_ui->StartItem : m_ui->DebugItem)->setChecked(true);
    FormActivate();
}

void TStartForm::StartHtmlHotSpotClick(const std::string& link)
{
    if (auto status = m_performer->LinkAusfuehren(link); !status)
        tellUser(status);
    FormActivate();
}

void TStartForm::linkGeklickt(const QUrl& url)
{
    StartHtmlHotSpotClick(utf8(hrefFuer(*m_ui->StartHtml->document(), url)));
}

void TStartForm::closeEvent(QCloseEvent* event)
{
    FormClose(*event);
}

} // namespace desktop
