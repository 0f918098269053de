#pragma once

#include "data/models/projects/kanban_card_field_pref.h"

#include <QList>
#include <QString>

#include <optional>

/// The fields with one moved inside its zone. The zone's fields are taken in their `order` (the
/// list's own order may differ), `newIndex` counts places before the field is taken out, as a
/// reorderable list reports it; the zone keeps its places in the list and is numbered 0, 1, 2
/// and so on. None when `oldIndex` names no field of the zone: nothing changes then.
std::optional<QList<KanbanCardFieldPref>> withFieldMovedInZone(
    const QList<KanbanCardFieldPref> &fields, const QString &zone, int oldIndex, int newIndex);

/// The fields with `key` shown when it was hidden and hidden when it was shown.
QList<KanbanCardFieldPref> withFieldVisibilityToggled(
    const QList<KanbanCardFieldPref> &fields, const QString &key);

/// Every field shown, in the same zones and order.
QList<KanbanCardFieldPref> withEveryFieldShown(const QList<KanbanCardFieldPref> &fields);

/// The fields of `zone` in their `order`.
QList<KanbanCardFieldPref> fieldsOfZone(
    const QList<KanbanCardFieldPref> &fields, const QString &zone);
