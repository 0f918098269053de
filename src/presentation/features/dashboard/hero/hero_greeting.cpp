#include "presentation/features/dashboard/hero/hero_greeting.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/dashboard_tasks_import_report.h"

#include <QRegularExpression>

QString heroGreeting(int hour, const AppLocalizations &l10n)
{
    if (hour < 12)
        return texts::goodMorning(l10n);
    if (hour < 18)
        return texts::goodAfternoon(l10n);
    return texts::goodEvening(l10n);
}

QString firstNameOf(const QString &name)
{
    static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
    return name.trimmed().section(kSpaces, 0, 0);
}
