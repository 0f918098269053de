/*
 * Sets up a plain widget under its parent, with no content.
 */
#include "stage_auto_actions_section.h"

StageAutoActionsSection::StageAutoActionsSection(
    state::Scope &, const KanbanStage &, const QString &, QWidget *parent)
    : QWidget(parent)
{ }
