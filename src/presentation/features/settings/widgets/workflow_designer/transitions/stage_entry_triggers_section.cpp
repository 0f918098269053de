/*
 * Creates a widget without content; setStages() changes nothing.
 */
#include "stage_entry_triggers_section.h"

StageEntryTriggersSection::StageEntryTriggersSection(state::Scope &, QWidget *parent)
    : QWidget(parent)
{ }

void StageEntryTriggersSection::setStages(const QList<KanbanStage> &) { }
