#pragma once

#include "data/models/projects/kanban_card_field_pref.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The signed-in user's placement of the fields on project cards; empty while nobody is signed
/// in, which shows every field in its default place. Each change shows at once and is stored in
/// the background; the stored list then replaces it, a refused store becomes the state's error,
/// and the shared auto-save feedback tells which.
class KanbanCardFields : public state::AsyncNotifier<QList<KanbanCardFieldPref>> {
public:
    QCoro::Task<QList<KanbanCardFieldPref>> build() override;

    /// Loads the stored list again; never fails.
    QCoro::Task<void> refresh();
    /// Shows every field again, keeping zones and order, from the stored list.
    QCoro::Task<void> resetToDefaults();
    QCoro::Task<void> toggleVisibility(QString key);
    /// Moves a field within its zone; the indexes as a reorderable list reports them. An old
    /// index outside the zone changes and sends nothing.
    QCoro::Task<void> reorderInZone(QString zone, int oldIndex, int newIndex);

private:
    QCoro::Task<void> persist(QList<KanbanCardFieldPref> fields);
};

inline const auto kanbanCardFieldsProvider
    = state::asyncNotifierProvider<KanbanCardFields>(state::Lifetime::KeepAlive);
