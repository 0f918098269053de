/*
 * Defines three dialog functions with empty bodies, which return without opening anything.
 */
#include "stage_dialogs.h"

void openAddStageDialog(state::Scope &, QWidget *) { }

void openReorderStagesDialog(state::Scope &, const QList<KanbanStage> &, QWidget *) { }

void openOrphanChecklistDialog(state::Scope &, const QList<KanbanStage> &, QWidget *) { }
