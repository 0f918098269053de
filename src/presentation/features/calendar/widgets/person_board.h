#pragma once

#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>

class AppLocalizations;

// The day's stops as one row per person who works that day, earliest first, and the stops
// nobody is assigned to.
struct PersonBoardRow {
    User person;
    QColor color;
    QList<ScheduledActivity> stops;
};

struct PersonBoard {
    QList<PersonBoardRow> rows;
    QList<ScheduledActivity> unassigned;
    bool metric = false; // the stops' areas in square metres
    ActivityTypeLookup types;
};

// What a stop's chip says; an empty text is not shown.
struct PersonStopTexts {
    QString time;
    QString type;
    // The project's code and client's name, else its title, else "No project".
    QString title;
    // The project's title under a title made of code and client.
    QString projectTitle;
    QString address;
    QString squareFeet;
    QString notes;
};

[[nodiscard]] PersonStopTexts personStopTexts(
    const AppLocalizations &l10n, const ScheduledActivity &activity, const PersonBoard &board);

// Cancelled stops stay out. With a person filter, a stop of several people shows under the
// filtered ones only, unless none of them is filtered.
[[nodiscard]] PersonBoard buildPersonBoard(
    const QList<ScheduledActivity> &activities, const QSet<QString> &personFilter);
