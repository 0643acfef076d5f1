#include "desktop/common/QtTranslations.h"

#include "core/Logging.h"
#include "desktop/common/QtText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace desktop {

bool loadQtTranslations(std::string_view locale)
{
    // One translator for the whole program, owned by the application object.
    static QPointer<QTranslator> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return false;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    QString name = qs(locale);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(app);
    // "qt_de_DE" is looked for first, then "qt_de"; English needs none.
    if (!translator->load(QLocale(name), QStringLiteral("qt"), QStringLiteral("_"), folder)) {
        delete translator;
        if (!name.startsWith(QStringLiteral("en")))
            core::logEntry(core::TMessageId::msgHint,
                           "Qt's dialogs stay English: no Qt translation for " +
                               std::string(locale) + " in " + utf8(folder) +
                               " (Debian: qt6-translations-l10n)");
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace desktop
