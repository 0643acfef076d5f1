#include "desktop/start/HilfeFenster.h"

#include "core/ILocaleRes.h"
#include "desktop/ProgramVersion.h"
#include "desktop/common/QtText.h"
#include "desktop/base/TBasisForm.h"
#include "platform/file/AtomicFile.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace desktop {

namespace {

bool deutsch()
{
    return core::LocaleRes() && core::LocaleRes()->GetLocale() == "de-DE";
}

// The title of a help page, or its file name when it has none.
QString seitenTitel(const std::filesystem::path& datei)
{
    const auto inhalt = platform::readWholeFile(datei);
    if (inhalt) {
        static const QRegularExpression kTitel(QStringLiteral("<title>(.*?)</title>"),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::DotMatchesEverythingOption);
        const auto treffer = kTitel.match(qs(*inhalt));
        if (treffer.hasMatch() && !treffer.captured(1).trimmed().isEmpty())
            return treffer.captured(1).trimmed();
    }
    return qs(datei.filename().string());
}

} // namespace

HilfeFenster::HilfeFenster(std::filesystem::path helpRoot, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_helpRoot(std::move(helpRoot))
{
    setObjectName(QStringLiteral("HilfeFenster"));
    resize(720, 540);
    auto* layout = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    m_inhaltButton = new QToolButton(this);
    m_inhaltButton->setObjectName(QStringLiteral("InhaltButton"));
    m_indexButton = new QToolButton(this);
    m_indexButton->setObjectName(QStringLiteral("IndexButton"));
    m_zurueckButton = new QToolButton(this);
    m_zurueckButton->setObjectName(QStringLiteral("ZurueckButton"));
    for (QToolButton* button : {m_zurueckButton, m_inhaltButton, m_indexButton})
        leiste->addWidget(button);
    leiste->addStretch();
    layout->addLayout(leiste);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HilfeBrowser"));
    m_browser->setOpenExternalLinks(true);
    layout->addWidget(m_browser);
    connect(m_inhaltButton, &QToolButton::clicked, this, &HilfeFenster::InhaltZeigen);
    connect(m_indexButton, &QToolButton::clicked, this, &HilfeFenster::IndexZeigen);
    connect(m_zurueckButton, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_zurueckButton, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HilfeFenster::insertVersion);
    m_zurueckButton->setEnabled(false);
}

std::filesystem::path HilfeFenster::sprachOrdner() const
{
    return m_helpRoot / (deutsch() ? "de" : "en");
}

std::filesystem::path HilfeFenster::seiteFuer(int context) const
{
    return sprachOrdner() /
           (context == 0 ? std::string("index.html") : std::to_string(context) + ".html");
}

void HilfeFenster::KontextZeigen(int context)
{
    const bool de = deutsch();
    m_inhaltButton->setText(de ? QStringLiteral("Inhalt") : QStringLiteral("Contents"));
    m_indexButton->setText(de ? QStringLiteral("Index") : QStringLiteral("Index"));
    m_zurueckButton->setText(de ? QStringLiteral("Zurück") : QStringLiteral("Back"));
    const auto datei = seiteFuer(context);
    std::error_code error;
    if (!std::filesystem::is_regular_file(datei, error)) {
        fehltMelden(context);
    } else {
        m_seite = datei;
        m_browser->setSource(QUrl::fromLocalFile(qs(datei.string())));
        setWindowTitle(m_browser->documentTitle());
    }
    show();
    raise();
    activateWindow();
}

void HilfeFenster::fehltMelden(int context)
{
    m_seite.clear();
    const bool de = deutsch();
    const QString titel = de ? QStringLiteral("Hilfe") : QStringLiteral("Help");
    const QString text = de ? QStringLiteral("Zu diesem Fenster gibt es keine Hilfeseite "
                                             "(Kontext %1).")
                            : QStringLiteral("There is no help page for this window "
                                             "(context %1).");
    m_browser->setHtml(QStringLiteral("<html><head><title>") + titel +
                       QStringLiteral("</title></head><body><h1>") + titel +
                       QStringLiteral("</h1><p>") + text.arg(context) +
                       QStringLiteral("</p></body></html>"));
    setWindowTitle(titel);
}

void HilfeFenster::IndexZeigen()
{
    struct Eintrag {
        QString titel;
        std::string datei;
    };
    std::vector<Eintrag> eintraege;
    std::error_code error;
    const auto ordner = sprachOrdner();
    for (std::filesystem::directory_iterator it(ordner, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".html")
            eintraege.push_back({seitenTitel(it->path()), it->path().filename().string()});
    }
    std::sort(eintraege.begin(), eintraege.end(), [](const Eintrag& a, const Eintrag& b) {
        return QString::localeAwareCompare(a.titel, b.titel) < 0 ||
               (a.titel == b.titel && a.datei < b.datei);
    });
    const QString titel = QStringLiteral("Index");
    QString html = QStringLiteral("<html><head><title>") + titel +
                   QStringLiteral("</title></head><body><h1>") + titel +
                   QStringLiteral("</h1><ul>");
    for (const Eintrag& eintrag : eintraege) {
        html += QStringLiteral("<li><a href=\"") +
                QUrl::fromLocalFile(qs((ordner / eintrag.datei).string())).toString() +
                QStringLiteral("\">") + eintrag.titel.toHtmlEscaped() + QStringLiteral("</a></li>");
    }
    html += QStringLiteral("</ul></body></html>");
    m_seite.clear();
    m_browser->setHtml(html);
    setWindowTitle(titel);
    show();
    raise();
}

void HilfeFenster::insertVersion()
{
    const QString mark = QStringLiteral("$version$");
    QTextDocument* page = m_browser->document();
    for (QTextCursor at = page->find(mark); !at.isNull(); at = page->find(mark, at))
        at.insertText(QString::fromLatin1(kProgramVersion));
}

int hilfeKontext(const QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* seiten = qobject_cast<const QTabWidget*>(widget);
            seiten != nullptr && seiten->currentWidget() != nullptr) {
            const int seite = seiten->currentWidget()->property(kHelpContextProperty).toInt();
            if (seite > 0)
                return seite;
        }
        const int eigener = widget->property(kHelpContextProperty).toInt();
        if (eigener > 0)
            return eigener;
    }
    return 0;
}

} // namespace desktop
