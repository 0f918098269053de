#pragma once

#include "data/models/projects/crm_workflow_settings.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

/// The active company's CRM workflow settings; the built-in defaults while no company is
/// signed in.
QCoro::Task<CrmWorkflowSettings> loadCrmWorkflowSettings(state::Ref &ref);

inline const auto crmWorkflowSettingsProvider = state::futureProvider(loadCrmWorkflowSettings);
