#pragma once

#include "presentation/features/calendar/widgets/workload_capacity.h"

#include <QString>
#include <QWidget>

#include <optional>

// What the days with work of a period add up to.
struct PeriodTotals {
    int installs = 0;
    int boxes = 0;
    int stops = 0;
    bool operator==(const PeriodTotals &) const = default;
};

[[nodiscard]] PeriodTotals periodTotals(const QList<DayWorkload> &days);
// "5.0/day avg" of boxes over the days; none without a day.
[[nodiscard]] std::optional<QString> boxesPerDayNote(
    const AppLocalizations &l10n, int boxes, qsizetype days);

// The workload page's first card: the installs and boxes of the period with the boxes per day,
// the stops and the days with work; a hint to set the daily capacity when there is none.
class PeriodSummaryCard : public QWidget {
    Q_OBJECT
public:
    PeriodSummaryCard(
        const QList<DayWorkload> &days, std::optional<qint64> capacity, QWidget *parent = nullptr);
};
