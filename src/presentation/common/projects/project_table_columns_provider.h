#pragma once

#include "data/models/projects/project_table_column_pref.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The signed-in user's choice of project table columns; empty while nobody is signed in.
QCoro::Task<QList<ProjectTableColumnPref>> loadProjectTableColumns(state::Ref &ref);

inline const auto projectTableColumnsProvider = state::futureProvider(loadProjectTableColumns);
