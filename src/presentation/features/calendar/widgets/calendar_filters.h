#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// What the calendar's pages show: the activity types (empty for all, matched on the client) and
// the people and salespeople whose calendar is loaded (empty for everyone).
struct CalendarFilters {
    QSet<QString> typeKeys;
    QStringList personIds;
    // The names the header's chips show for the chosen people and salespeople.
    QMap<QString, QString> personNames;
    QStringList salespersonIds;
    QMap<QString, QString> salespersonNames;
};
