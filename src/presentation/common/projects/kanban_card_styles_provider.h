#pragma once

#include "data/models/projects/kanban_field_style.h"

#include "state/state.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

/// The signed-in company's styles of project card fields, by field key; empty while no company
/// is signed in. Each change shows at once; a refused store puts the styles from before it back
/// and fails to the caller, with the backend's message when it gave one.
class KanbanCardStyles : public state::AsyncNotifier<QHash<QString, KanbanFieldStyle>> {
public:
    using Styles = QHash<QString, KanbanFieldStyle>;

    QCoro::Task<Styles> build() override;

    /// Stores one field's style; a default style removes the field's entry. Sent even when
    /// nothing changes.
    QCoro::Task<void> saveField(QString key, KanbanFieldStyle style);
    /// Removes the field's style; nothing is sent when it has none.
    QCoro::Task<void> clearField(QString key);
    /// Removes every style; nothing is sent when there are none.
    QCoro::Task<void> resetAll();

private:
    QCoro::Task<void> persist(Styles next, Styles previous);
};

inline const auto kanbanCardStylesProvider
    = state::asyncNotifierProvider<KanbanCardStyles>(state::Lifetime::KeepAlive);
