#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstddef>

/// The days a dashboard's figures cover, both included.
struct DashboardRange {
    QDate start;
    QDate end;
    bool operator==(const DashboardRange &) const = default;
};

std::size_t qHash(const DashboardRange &range, std::size_t seed = 0);

/// The range a dashboard opens on: from 1 January of the year of `now` in `timeZone` to that
/// day.
DashboardRange defaultDashboardRange(const QDateTime &now, const QString &timeZone);
