#pragma once

#include <QString>

#include <cstddef>
#include <optional>

/// Which routes a list shows: the days from `startDate` to `endDate` (that day alone without
/// one), of one assignee when given. Dates are yyyy-MM-dd.
struct DailyRoutesParams {
    QString startDate;
    std::optional<QString> endDate;
    std::optional<qint64> assignedTo;

    bool operator==(const DailyRoutesParams &) const = default;
};

std::size_t qHash(const DailyRoutesParams &params, std::size_t seed = 0);

/// The unrouted activities of one day, of one user when given.
struct AvailableActivitiesParams {
    QString date;
    std::optional<qint64> assignedTo;

    bool operator==(const AvailableActivitiesParams &) const = default;
};

std::size_t qHash(const AvailableActivitiesParams &params, std::size_t seed = 0);
