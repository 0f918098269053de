// 10,000 activities of a busy shop's calendar, each coloured, marked and named through the
// activity type lookup, as the calendar's views do when they repaint: built-in types with the
// company's colours, the company's own types and keys that name neither.
#include "service_areas_bench_figures.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include "bench_timing.h"

#include <QList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kActivities = 10000;

ActivityTypeLookup shopLookup()
{
    std::map<ScheduledActivityType, QColor> colors;
    for (const ScheduledActivityType type : scheduledActivityTypeSystemValues())
        colors[type] = QColor::fromRgb(0x1E88E5 + int(type) * 0x0A0A0A);
    QHash<QString, CompanyActivityType> types;
    const QStringList icons = activityIconNames();
    for (int index = 0; index < 24; ++index) {
        CompanyActivityType type;
        type.key = u"shop_type_"_s + QString::number(index);
        type.name = u"Shop type "_s + QString::number(index);
        type.colorHex = u"#"_s + QString::number(0x400000 + index * 0x0F0F0F, 16);
        type.iconName = icons.at(index * 3 % icons.size());
        type.isActive = index % 5 != 0;
        types.insert(type.key, type);
    }
    return ActivityTypeLookup(std::move(colors), std::move(types));
}

QList<ScheduledActivity> shopActivities()
{
    const QList<ScheduledActivityType> builtIn = scheduledActivityTypeSystemValues();
    QList<ScheduledActivity> activities;
    activities.reserve(kActivities);
    for (int index = 0; index < kActivities; ++index) {
        ScheduledActivity activity;
        activity.id = QString::number(index + 1);
        if (index % 3 == 0) {
            activity.type = ScheduledActivityType::Custom;
            // One in thirty names a type the company no longer lists.
            activity.typeKey = index % 30 == 0 ? u"retired_type"_s
                                               : u"shop_type_"_s + QString::number(index % 24);
        } else {
            activity.type = builtIn.at(index % builtIn.size());
        }
        activities.append(activity);
    }
    return activities;
}

} // namespace

void reportLookupFigures()
{
    const AppLocalizations l10n(u"en"_s);
    const ActivityTypeLookup lookup = shopLookup();
    const QList<ScheduledActivity> activities = shopActivities();
    qsizetype drawn = 0;
    bench::report("10,000 activities coloured, marked and named through the lookup",
        bench::timed(kRuns,
            [&](int) {
                for (const ScheduledActivity &activity : activities) {
                    const QColor color = lookup.scheduledActivityColor(activity);
                    const QString icon = lookup.scheduledActivityIcon(activity);
                    const QString label = lookup.scheduledActivityTypeLabel(l10n, activity);
                    drawn += color.alpha() + icon.size() + label.size();
                }
            }),
        5);
    // Keeps the work from being optimised away.
    std::printf("  (%lld characters looked up)\n", static_cast<long long>(drawn));
}
