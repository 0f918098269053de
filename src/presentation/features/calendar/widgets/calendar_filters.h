#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// What the calendar's pages show: the activity types (empty for all, matched on the client) and
// the people and salespeople whose calendar is loaded (empty for everyone).
struct CalendarFilters {
    QSet<QString> typeKeys;
    QStringList personIds;
    QStringList salespersonIds;
};
