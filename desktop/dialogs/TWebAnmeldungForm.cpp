#include "desktop/dialogs/TWebAnmeldungForm.h"

#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/dialogs/ui_TWebAnmeldungForm.h"
#include "desktop/environment/IShellOpener.h"
#include "online/OnlineSettings.h"
#include "online/PortalLogin.h"
#include "online/TVersandModule.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace desktop {

namespace {

constexpr int kHilfeAlle = 4100;
constexpr int kHilfeDirekt = 4200;

} // namespace

TWebAnmeldungForm::TWebAnmeldungForm(WebAnmeldungDienste dienste, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_dienste(std::move(dienste)),
      m_ui(std::make_unique<Ui::TWebAnmeldungForm>())
{
    m_ui->setupUi(this);
    m_portal = std::make_unique<online::PortalLogin>(online::portalUrl(*m_dienste.settings),
                                                      m_dienste.portalOptions);

    const auto tag = [this](QRadioButton* radio, int wert) {
        connect(radio, &QRadioButton::clicked, this, [this, wert] { m_auswahl = wert; });
    };
    tag(m_ui->TaviroRadio, 0);
    tag(m_ui->DataRadio, 1);
    tag(m_ui->DirektloginRadio, 2);
    const auto direkt = [this] { auswaehlen(2); };
    connect(m_ui->LoginEdit, &QLineEdit::textEdited, this, direkt);
    connect(m_ui->PasswortEdit, &QLineEdit::textEdited, this, direkt);
    connect(m_ui->StartButton, &QPushButton::clicked, this, &TWebAnmeldungForm::Start);

    m_ui->LoginEdit->setText(
        qs(core::readText(m_dienste.settings, online::setting::OnlineLogin)));
    FormCreate();
    setModus(TModus::omAlle);
}

TWebAnmeldungForm::~TWebAnmeldungForm() = default;

const std::string& TWebAnmeldungForm::SessionId() const
{
    return m_portal->SessionId();
}

void TWebAnmeldungForm::auswaehlen(int auswahl)
{
    m_auswahl = auswahl;
    m_ui->TaviroRadio->setChecked(auswahl == 0);
    m_ui->DataRadio->setChecked(auswahl == 1);
    m_ui->DirektloginRadio->setChecked(auswahl == 2);
}

void TWebAnmeldungForm::setModus(TModus modus)
{
    m_modus = modus;
    const bool alle = modus == TModus::omAlle;
    m_ui->TaviroRadio->setEnabled(alle);
    m_ui->DataRadio->setEnabled(alle);
    if (alle) {
        // A stored choice other than 0 to 2 checks no button.
        m_ui->TaviroRadio->setAutoExclusive(false);
        m_ui->DataRadio->setAutoExclusive(false);
        m_ui->DirektloginRadio->setAutoExclusive(false);
        auswaehlen(core::readInteger(m_dienste.settings, setting::OnlineMode));
        m_ui->TaviroRadio->setAutoExclusive(true);
        m_ui->DataRadio->setAutoExclusive(true);
        m_ui->DirektloginRadio->setAutoExclusive(true);
    } else {
        auswaehlen(2);
    }
    setHelpContext(alle ? kHilfeAlle : kHilfeDirekt);
    Aktivieren();
}

void TWebAnmeldungForm::Aktivieren()
{
    setWindowTitle(m_modus == TModus::omDownload ? bildschirmPhrase(52, "Download-Infos laden")
                                                 : bildschirmPhrase(330, "Web-Anmeldung"));
    m_ui->TaviroRadio->setText(bildschirmPhrase(296, "Taviro-Hauptseite"));
    m_ui->DataRadio->setText(bildschirmPhrase(16, "Anmeldeseite für Taviro-Datenblätter"));
    m_ui->DirektloginRadio->setText(
        bildschirmPhrase(50, "Direktlogin für Ihre Taviro-Datenblätter"));
    m_ui->PasswortLabel->setText(bildschirmPhrase(241, "Paßwort"));
    if (m_ui->LoginEdit->text().isEmpty())
        m_ui->LoginEdit->setFocus();
    else if (m_ui->PasswortEdit->text().isEmpty())
        m_ui->PasswortEdit->setFocus();
}

void TWebAnmeldungForm::melden(const std::string& text)
{
    if (core::Logging())
        core::Logging()->ModalerDialog(text, core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
}

void TWebAnmeldungForm::Start()
{
    core::IniSettings& settings = *m_dienste.settings;
    const std::string company = core::readText(&settings, online::setting::OnlineCompany);
    if (m_modus == TModus::omAlle)
        (void)core::writeText(settings, setting::OnlineMode, std::to_string(m_auswahl));
    if (m_auswahl == 0)
        (void)m_dienste.shell->openUrl(m_portal->Startseite());
    else if (m_auswahl == 1)
        (void)m_dienste.shell->openUrl(m_portal->Anmeldeseite(company));
    else if (m_auswahl == 2) {
        direktAnmelden(company);
        return;
    }
    close();
}

void TWebAnmeldungForm::direktAnmelden(const std::string& company)
{
    (void)core::writeText(*m_dienste.settings, online::setting::OnlineLogin,
                          utf8(m_ui->LoginEdit->text()));
    if (!m_portal->DirektloginErlaubt()) {
        const std::string frage = "Das Passwort wird nur über eine verschlüsselte Verbindung "
                                  "(https) gesendet. Möchten Sie sich stattdessen über die "
                                  "Anmeldeseite im Browser anmelden?";
        if (core::Logging() &&
            core::Logging()->ModalerDialog(frage, core::TMsgDlgType::mtConfirmation,
                                           core::buttons({core::TMsgDlgBtn::mbYes, core::TMsgDlgBtn::mbNo}),
                                           0) == core::modal::mrYes) {
            (void)m_dienste.shell->openUrl(m_portal->Anmeldeseite(company));
            close();
        }
        return;
    }
    auto ziel = m_portal->Direktlogin(company, utf8(m_ui->LoginEdit->text()),
                                      utf8(m_ui->PasswortEdit->text()));
    if (!ziel) {
        melden(ziel.error());
        return;
    }
    if (m_modus == TModus::omDownload) {
        online::TVersandModule versand;
        core::Status bereit = m_dienste.versandVorbereiten ? m_dienste.versandVorbereiten(versand)
                                                          : core::Status(core::Error{"no dispatch log"});
        if (!bereit) {
            melden(bereit.error());
            return;
        }
        if (auto hinzu = online::DownloadsLaden(*m_portal, versand); !hinzu) {
            melden(hinzu.error());
            return;
        }
        close();
        if (m_dienste.datenversandZeigen)
            m_dienste.datenversandZeigen();
        return;
    }
    if (auto seite = m_portal->SeiteNachLogin(*ziel))
        (void)m_dienste.shell->openUrl(*seite);
    close();
}

void TWebAnmeldungForm::closeEvent(QCloseEvent* event)
{
    FormClose(*event);
}

void TWebAnmeldungForm::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(*event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Start();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace desktop
