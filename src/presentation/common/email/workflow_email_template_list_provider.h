#pragma once

#include "data/models/messaging/workflow_email_template.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<WorkflowEmailTemplate>> loadWorkflowEmailTemplateList(state::Ref &ref);

/// The company's workflow e-mail templates in their set order.
inline const auto workflowEmailTemplateListProvider
    = state::futureProvider(loadWorkflowEmailTemplateList);
