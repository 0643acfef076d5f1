/*
 * Shows help pages from a language folder chosen afresh on each call. A context number maps to one
 * page file, and a missing page gets a generated message. The index page lists every page file,
 * sorted by its title. After each load, insertVersion replaces the version marker in the shown
 * page. helpContext gives the context for a widget by walking up its parents.
 */
#include "desktop/start/HelpWindow.h"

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
    // Only the exact locale "de-DE" selects German; any other locale, or none, selects English.
    return core::LocaleRes() && core::LocaleRes()->GetLocale() == "de-DE";
}

// The title of a help page, or its file name when it has none.
QString seitenTitel(const std::filesystem::path& file)
{
    const auto content = platform::readWholeFile(file);
    if (content) {
        // Static so that the pattern is compiled once. The non-greedy match takes the first title,
        // and the dot also matches line breaks.
        static const QRegularExpression kTitel(QStringLiteral("<title>(.*?)</title>"),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::DotMatchesEverythingOption);
        const auto treffer = kTitel.match(qs(*content));
        // A missing, unreadable or blank title falls back to the file name.
        if (treffer.hasMatch() && !treffer.captured(1).trimmed().isEmpty())
            return treffer.captured(1).trimmed();
    }
    return qs(file.filename().string());
}

} // namespace

HelpWindow::HelpWindow(std::filesystem::path helpRoot, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_helpRoot(std::move(helpRoot))
{
    setObjectName(QStringLiteral("HilfeFenster"));
    resize(720, 540);
    auto* layout = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    m_contentButton = new QToolButton(this);
    m_contentButton->setObjectName(QStringLiteral("InhaltButton"));
    m_indexButton = new QToolButton(this);
    m_indexButton->setObjectName(QStringLiteral("IndexButton"));
    m_backButton = new QToolButton(this);
    m_backButton->setObjectName(QStringLiteral("ZurueckButton"));
    for (QToolButton* button : {m_backButton, m_contentButton, m_indexButton})
        leiste->addWidget(button);
    leiste->addStretch();
    layout->addLayout(leiste);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HilfeBrowser"));
    m_browser->setOpenExternalLinks(true);
    layout->addWidget(m_browser);
    connect(m_contentButton, &QToolButton::clicked, this, &HelpWindow::InhaltZeigen);
    connect(m_indexButton, &QToolButton::clicked, this, &HelpWindow::ShowIndex);
    connect(m_backButton, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_backButton, &QWidget::setEnabled);
    // Each new source gets the version marker replaced after it loads.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::insertVersion);
    m_backButton->setEnabled(false);
}

std::filesystem::path HelpWindow::languageFolder() const
{
    return m_helpRoot / (deutsch() ? "de" : "en");
}

std::filesystem::path HelpWindow::pageFor(int context) const
{
    // Context 0 gives "<root>/de/index.html" in German; context 42 gives "<root>/en/42.html" in
    // English.
    return languageFolder() /
           (context == 0 ? std::string("index.html") : std::to_string(context) + ".html");
}

void HelpWindow::ShowContext(int context)
{
    // The button texts are set on every call so that they follow a language change since the last
    // one.
    const bool de = deutsch();
    m_contentButton->setText(de ? QStringLiteral("Inhalt") : QStringLiteral("Contents"));
    m_indexButton->setText(de ? QStringLiteral("Index") : QStringLiteral("Index"));
    m_backButton->setText(de ? QStringLiteral("Zurück") : QStringLiteral("Back"));
    const auto file = pageFor(context);
    std::error_code error;
    // A missing file, or one that cannot be checked, shows the message page instead.
    if (!std::filesystem::is_regular_file(file, error)) {
        fehltMelden(context);
    } else {
        m_page = file;
        m_browser->setSource(QUrl::fromLocalFile(qs(file.string())));
        // The window title takes the loaded page's title.
        setWindowTitle(m_browser->documentTitle());
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::fehltMelden(int context)
{
    // Cleared because the message page is no file.
    m_page.clear();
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

void HelpWindow::ShowIndex()
{
    struct Eintrag {
        QString titel;
        std::string file;
    };
    std::vector<Eintrag> entries;
    std::error_code error;
    const auto folder = languageFolder();
    // A folder that cannot be read gives an empty index. Only files ending in ".html" are listed.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".html")
            entries.push_back({seitenTitel(it->path()), it->path().filename().string()});
    }
    // Equal titles are ordered by file name so that the order does not change between runs.
    std::sort(entries.begin(), entries.end(), [](const Eintrag& a, const Eintrag& b) {
        return QString::localeAwareCompare(a.titel, b.titel) < 0 ||
               (a.titel == b.titel && a.file < b.file);
    });
    const QString titel = QStringLiteral("Index");
    QString html = QStringLiteral("<html><head><title>") + titel +
                   QStringLiteral("</title></head><body><h1>") + titel +
                   QStringLiteral("</h1><ul>");
    for (const Eintrag& entry : entries) {
        html += QStringLiteral("<li><a href=\"") +
                QUrl::fromLocalFile(qs((folder / entry.file).string())).toString() +
                QStringLiteral("\">") + entry.titel.toHtmlEscaped() + QStringLiteral("</a></li>");
    }
    html += QStringLiteral("</ul></body></html>");
    // The index is generated, not a file, so no page is recorded.
    m_page.clear();
    m_browser->setHtml(html);
    setWindowTitle(titel);
    show();
    raise();
}

void HelpWindow::insertVersion()
{
    const QString mark = QStringLiteral("$version$");
    QTextDocument* page = m_browser->document();
    // Searching on from the cursor after the inserted text moves the loop forward, so every marker
    // in the page is replaced.
    for (QTextCursor at = page->find(mark); !at.isNull(); at = page->find(mark, at))
        at.insertText(QString::fromLatin1(kProgramVersion));
}

int helpContext(const QWidget* widget)
{
    // Starts at the widget itself and walks up. The first positive context wins, and 0 means none
    // was found.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* pages = qobject_cast<const QTabWidget*>(widget);
            pages != nullptr && pages->currentWidget() != nullptr) {
            // A tab widget's current page comes before the tab widget's own property. Pressing F1
            // on the tab bar therefore finds the page shown.
            const int seite = pages->currentWidget()->property(kHelpContextProperty).toInt();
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
