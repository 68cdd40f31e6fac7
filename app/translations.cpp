#include "app/private/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

bool loadProgramTexts(QTranslator &translator)
{
    return translator.load(QLocale(), QStringLiteral("qor"), QStringLiteral("_"), QStringLiteral(":/i18n"));
}

void installTranslations()
{
    // The command line is read under an application of the core alone, the window under a
    // QApplication made after it: each gets its translators, owned by it.
    static QPointer<QCoreApplication> installedIn;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || installedIn == app)
        return;
    installedIn = app;
    auto *own = new QTranslator(app);
    if (loadProgramTexts(*own))
        QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(app);
    if (qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
