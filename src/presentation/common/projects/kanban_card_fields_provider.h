#pragma once

#include "data/models/projects/kanban_card_field_pref.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The signed-in user's placement of the fields on project cards; empty while nobody is signed
/// in, which shows every field in its default place.
QCoro::Task<QList<KanbanCardFieldPref>> loadKanbanCardFields(state::Ref &ref);

inline const auto kanbanCardFieldsProvider = state::futureProvider(loadKanbanCardFields);
