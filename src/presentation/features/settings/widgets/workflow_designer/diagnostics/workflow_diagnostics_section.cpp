/*
 * Creates an empty widget; setStages() leaves it as it is.
 */
#include "workflow_diagnostics_section.h"

WorkflowDiagnosticsSection::WorkflowDiagnosticsSection(state::Scope &, QWidget *parent)
    : QWidget(parent)
{ }

void WorkflowDiagnosticsSection::setStages(const QList<KanbanStage> &) { }
