#pragma once

#include "data/models/projects/crm_workflow_settings.h"

#include <QString>

/// The automatic transitions as the section edits them: per event, whether the rule is on, its
/// source (empty: any stage), its target (empty: none) and whether it waits for a confirmation.
struct TransitionRulesDraft {
    TextKeyMap<bool> enabled;
    TextKeyMap<QString> from;
    TextKeyMap<QString> to;
    TextKeyMap<bool> confirmation;

    /// The built-in rules, each as the company stored it where it did (a stored null source
    /// stays any stage, a stored null target takes the built-in one), then the company's other
    /// rules as stored.
    static TransitionRulesDraft fromSettings(const CrmWorkflowSettings &settings);

    /// `base` with these rules: every event switched on or off, an empty source as null, a
    /// target as written (empty included).
    [[nodiscard]] CrmWorkflowSettings toSettings(CrmWorkflowSettings base) const;
};
