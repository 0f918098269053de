#pragma once

#include "data/models/projects/project_table_column_pref.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The signed-in user's choice of project table columns; empty while nobody is signed in. Each
/// change shows at once and is stored in the background; the stored list then replaces it, a
/// refused store becomes the state's error, and the shared auto-save feedback tells which.
class ProjectTableColumns : public state::AsyncNotifier<QList<ProjectTableColumnPref>> {
public:
    QCoro::Task<QList<ProjectTableColumnPref>> build() override;

    /// Moves one column; the indexes as a reorderable list reports them.
    QCoro::Task<void> reorder(int oldIndex, int newIndex);
    QCoro::Task<void> toggleVisibility(QString key);
    /// Loads the stored list again; a failure becomes the state's error.
    QCoro::Task<void> refresh();
    /// The stored columns in their order with the default choice shown. A failed read changes
    /// nothing.
    QCoro::Task<void> resetToDefaults();

private:
    QCoro::Task<void> persist(QList<ProjectTableColumnPref> columns);
};

inline const auto projectTableColumnsProvider
    = state::asyncNotifierProvider<ProjectTableColumns>(state::Lifetime::KeepAlive);
