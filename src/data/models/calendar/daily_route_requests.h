#pragma once

#include <QList>
#include <QString>

#include <optional>

/// What a new route is made of; the backend fills it with the day's activities of its people.
struct NewDailyRoute {
    QString routeDate; // yyyy-MM-dd
    std::optional<qint64> assignedTo;
    QList<qint64> crewUserIds;
};

/// What an edit of a route changes; members left empty are not sent.
struct DailyRouteChanges {
    std::optional<QString> name;
    std::optional<QString> notes;
    std::optional<bool> returnToStart;
    std::optional<qint64> assignedTo;
};
