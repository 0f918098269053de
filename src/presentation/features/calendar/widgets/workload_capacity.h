#pragma once

#include "data/models/calendar/company_activity_type.h"
#include "data/models/calendar/daily_workload.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

// The install boxes of a day against the company's daily capacity.
struct WorkloadCapacity {
    QString boxes;
    // "2 boxes over" or "3 boxes left"; empty without a capacity.
    QString against;
    bool over = false;
    // The bar's fill, between 0 and 1; none without a capacity.
    std::optional<double> fill;
};

[[nodiscard]] WorkloadCapacity workloadCapacity(
    const AppLocalizations &l10n, int boxes, std::optional<qint64> capacity);

// The company's types that count as others, by key.
[[nodiscard]] QHash<QString, QStringList> workloadTypeGroups(
    const QList<CompanyActivityType> &types);

struct DayWorkload {
    QDate date;
    DailyWorkload workload;
};

// The days of the month starting `monthStart` that hold an activity that is not cancelled.
[[nodiscard]] QList<DayWorkload> daysWithWork(const QMap<QString, QList<ScheduledActivity>> &days,
    QDate monthStart, const QHash<QString, QStringList> &groups);
