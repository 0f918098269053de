#pragma once

#include <QList>
#include <QString>

#include <optional>

// How an account pushes activities to Google; each value is sent only when given.
struct GoogleSyncSettings {
    std::optional<QString> syncScope;
    std::optional<QString> eventVisibility;
    std::optional<bool> visibleToTeam;
    std::optional<QList<qint64>> visibleToUserIds;
    // Without a list, sends the list as null so that every member sees the events again.
    bool clearVisibleToUserIds = false;
};
