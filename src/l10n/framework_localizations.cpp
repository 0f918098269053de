#include "l10n/framework_localizations.h"

#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcFrameworkLocalizations, "torvanel.l10n.framework")

// Qt ships its Portuguese texts for Brazil only, which is the Portuguese the application speaks.
QString translationFileFor(const QLocale &locale)
{
    const QString language
        = AppLocalizations::canonicalLanguageCode(QLocale::languageToCode(locale.language()));
    if (language == u"pt")
        return u"qtbase_pt_BR"_s;
    if (language == u"es")
        return u"qtbase_es"_s;
    return u"qtbase_en"_s;
}

struct InstalledTranslation {
    QString file;
    QPointer<QTranslator> translator;
};

InstalledTranslation &installed()
{
    static InstalledTranslation current;
    return current;
}

} // namespace

void loadFrameworkLocalizations(const QLocale &locale)
{
    const QString file = translationFileFor(locale);
    InstalledTranslation &current = installed();
    if (current.file == file)
        return;
    // Removing and installing each tell every widget to retranslate, so a language already in
    // place is left alone above.
    if (current.translator) {
        QCoreApplication::removeTranslator(current.translator);
        delete current.translator;
    }
    current.file = file;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qCWarning(lcFrameworkLocalizations) << "Qt translation" << file << "not found";
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    current.translator = translator;
}
