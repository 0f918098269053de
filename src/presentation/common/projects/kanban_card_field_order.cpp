/*
 * These are pure list edits: each function works on a copy and returns it, so the caller's list
 * stays as it was. A move sorts one zone out of the full list, shifts the field there and writes
 * the result back over the zone's old places.
 */
#include "presentation/common/projects/kanban_card_field_order.h"

#include <algorithm>

QList<KanbanCardFieldPref> fieldsOfZone(
    const QList<KanbanCardFieldPref> &fields, const QString &zone)
{
    QList<KanbanCardFieldPref> inZone;
    for (const KanbanCardFieldPref &field : fields) {
        if (field.zone == zone)
            inZone.append(field);
    }
    // Stable, so fields with equal `order` keep the sequence they have in the list.
    std::stable_sort(inZone.begin(), inZone.end(),
        [](const KanbanCardFieldPref &a, const KanbanCardFieldPref &b) {
            return a.order < b.order;
        });
    return inZone;
}

std::optional<QList<KanbanCardFieldPref>> withFieldMovedInZone(
    const QList<KanbanCardFieldPref> &fields, const QString &zone, int oldIndex, int newIndex)
{
    QList<KanbanCardFieldPref> inZone = fieldsOfZone(fields, zone);
    if (oldIndex < 0 || oldIndex >= inZone.size())
        return std::nullopt;
    // Taking the field out shifts later places down by one: moving 0 to 3 among A, B, C becomes 2
    // and gives B, C, A.
    if (newIndex > oldIndex)
        --newIndex;
    const KanbanCardFieldPref moved = inZone.takeAt(oldIndex);
    inZone.insert(std::clamp<qsizetype>(newIndex, 0, inZone.size()), moved);
    QList<KanbanCardFieldPref> spliced = fields;
    qsizetype next = 0;
    for (KanbanCardFieldPref &field : spliced) {
        if (field.zone != zone)
            continue;
        // `inZone` holds as many fields as the zone has places here, so `next` stays in range.
        field = inZone.at(next);
        field.order = next;
        ++next;
    }
    return spliced;
}

QList<KanbanCardFieldPref> withFieldVisibilityToggled(
    const QList<KanbanCardFieldPref> &fields, const QString &key)
{
    QList<KanbanCardFieldPref> toggled = fields;
    for (KanbanCardFieldPref &field : toggled) {
        // An unknown key leaves the list unchanged.
        if (field.key == key)
            field.visible = !field.visible;
    }
    return toggled;
}

QList<KanbanCardFieldPref> withEveryFieldShown(const QList<KanbanCardFieldPref> &fields)
{
    QList<KanbanCardFieldPref> shown = fields;
    for (KanbanCardFieldPref &field : shown)
        field.visible = true;
    return shown;
}
