#pragma once

#include "data/models/projects/crm_workflow_settings.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

/// The active company's CRM workflow settings; the built-in defaults while no company is
/// signed in. Kept while the company stays: every board, form and card reads it, each for a
/// moment, and one answer serves them all.
class CrmWorkflowSettingsNotifier : public state::AsyncNotifier<CrmWorkflowSettings> {
public:
    QCoro::Task<CrmWorkflowSettings> build() override;
    /// The settings as stored now, read again and published: what decides a stage move must not
    /// rest on a rule another member has changed since the first read. A failed read throws and
    /// leaves the state as it was.
    QCoro::Task<CrmWorkflowSettings> reload();
    /// Stores the record as given (its flags are not merged with the stored ones). A failed save
    /// puts the previous state back and throws the failure on; without a company nothing happens.
    QCoro::Task<void> save(CrmWorkflowSettings settings);
};

inline const auto crmWorkflowSettingsProvider
    = state::asyncNotifierProvider<CrmWorkflowSettingsNotifier>(state::Lifetime::KeepAlive);
