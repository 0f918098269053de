#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

struct ActivityChecklistItem;
struct ScheduledActivity;
struct WaitingFieldAction;

/// The activity as the crew made it: the life-cycle steps that wait for the backend applied in
/// the order made, as the backend will apply them (a refused step changes nothing); a stop of
/// it completed on a route completes it.
[[nodiscard]] ScheduledActivity activityAsMade(
    ScheduledActivity activity, const QList<WaitingFieldAction> &waiting);

/// The checklist as the crew ticked it, with the ids of the items whose tick waits. An item the
/// crew added that waits to be sent stands at the end under an id of `kAddedItemPrefix`: it is
/// waiting, and no tick can be sent for it until the backend has it.
struct ChecklistAsMade {
    QList<ActivityChecklistItem> items;
    QSet<QString> waiting;
    /// How many more items are done than the backend knows of (fewer when negative).
    qint64 completedChange = 0;
    /// How many more items there are than the backend knows of.
    qint64 totalChange = 0;
};

inline constexpr QStringView kAddedItemPrefix = u"added:";
[[nodiscard]] ChecklistAsMade checklistAsMade(
    QList<ActivityChecklistItem> items, const QList<WaitingFieldAction> &waiting);
