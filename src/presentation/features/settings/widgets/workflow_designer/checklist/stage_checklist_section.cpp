/*
 * Constructs an empty widget and passes the parent to QWidget.
 */
#include "stage_checklist_section.h"

StageChecklistSection::StageChecklistSection(state::Scope &, const KanbanStage &, QWidget *parent)
    : QWidget(parent)
{ }
