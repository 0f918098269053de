/*
 * Turns a day's box count and the company's capacity into the texts and the bar fill that show
 * them, and picks out the days of a month that have work to count. The groups made by
 * workloadTypeGroups have the form daysWithWork takes and hands on to computeDailyWorkload.
 */
#include "presentation/features/calendar/widgets/workload_capacity.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace { } // namespace

WorkloadCapacity workloadCapacity(
    const AppLocalizations &l10n, int boxes, std::optional<qint64> capacity)
{
    WorkloadCapacity shown;
    shown.boxes = texts::catalogQuoteBoxes(l10n, boxes);
    // Without a capacity of at least 1 only the box text is set; this also keeps the division
    // below from a zero divisor.
    if (!capacity || *capacity < 1)
        return shown;
    // Meeting the capacity is not over it: 10 boxes against 10 leave 0 and fill the bar, while 12
    // are 2 over with the fill held at 1.
    shown.over = *capacity < boxes;
    shown.against = shown.over
        ? texts::overTargetBy(l10n, texts::catalogQuoteBoxes(l10n, boxes - int(*capacity)))
        : texts::capacityLeft(l10n, texts::catalogQuoteBoxes(l10n, int(*capacity) - boxes));
    shown.fill = std::clamp(double(boxes) / double(*capacity), 0.0, 1.0);
    return shown;
}

QHash<QString, QStringList> workloadTypeGroups(const QList<CompanyActivityType> &types)
{
    QHash<QString, QStringList> groups;
    for (const CompanyActivityType &type : types) {
        // An inactive type, or one that counts as nothing else, gets no entry.
        if (type.isActive && !type.countsAs.isEmpty())
            groups.insert(type.key, type.countsAs);
    }
    return groups;
}

QList<DayWorkload> daysWithWork(const QMap<QString, QList<ScheduledActivity>> &days,
    QDate monthStart, const QHash<QString, QStringList> &groups)
{
    QList<DayWorkload> found;
    for (int day = 1; day <= monthStart.daysInMonth(); ++day) {
        const QDate date(monthStart.year(), monthStart.month(), day);
        // The map's keys must have exactly this form; a day without a key gives an empty list and
        // is skipped.
        const QList<ScheduledActivity> activities = days.value(date.toString(u"yyyy-MM-dd"_s));
        if (activities.isEmpty())
            continue;
        const DailyWorkload workload = computeDailyWorkload(activities, groups);
        // A day can hold activities and still have nothing counted, so the result is checked as
        // well as the list.
        if (!workload.countsByType.isEmpty())
            found.append({ date, workload });
    }
    return found;
}
