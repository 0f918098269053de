/*
 * Splits the automatic transition rules of the settings into parallel maps keyed by event, and
 * joins them again for saving. `fromSettings` lays the stored rules over the built-in ones, so the
 * draft has an entry for each built-in event even when nothing is stored. `toSettings` takes its
 * events from `enabled`, so an event must be there to be written at all.
 */
#include "transition_rules_draft.h"

TransitionRulesDraft TransitionRulesDraft::fromSettings(const CrmWorkflowSettings &settings)
{
    TransitionRulesDraft draft;
    const TextKeyMap<AutoTransitionRule> &stored = settings.automaticTransitions;
    const auto put = [&draft](const QString &event, const AutoTransitionRule &rule) {
        draft.enabled.insert(event, rule.enabled);
        draft.from.insert(event, rule.fromSlug.value_or(QString()));
        draft.to.insert(event, rule.toSlug.value_or(QString()));
        draft.confirmation.insert(event, rule.requireConfirmation);
    };
    const CrmWorkflowSettings builtIns = CrmWorkflowSettings::builtInDefaults();
    for (const auto &[event, builtIn] : builtIns.automaticTransitions.entries()) {
        const AutoTransitionRule *own = stored.value(event);
        if (!own) {
            put(event, builtIn);
            continue;
        }
        // Works on a copy, as the stored rule is read-only here. With a stored target of null and
        // a built-in one of "won", the draft holds "won", and a later save writes "won" out.
        AutoTransitionRule rule = *own;
        if (!rule.toSlug)
            rule.toSlug = builtIn.toSlug;
        put(event, rule);
    }
    for (const auto &[event, rule] : stored.entries()) {
        // `put` fills all the maps at once, so `enabled` alone tells which events the first loop
        // has placed.
        if (!draft.enabled.contains(event))
            put(event, rule);
    }
    return draft;
}

CrmWorkflowSettings TransitionRulesDraft::toSettings(CrmWorkflowSettings base) const
{
    // Starts empty and replaces the rules in `base` as a whole, so a rule absent from the draft is
    // dropped.
    TextKeyMap<AutoTransitionRule> rules;
    for (const auto &[event, on] : enabled.entries()) {
        const QString *source = from.value(event);
        const QString *target = to.value(event);
        const bool *confirm = confirmation.value(event);
        rules.insert(event,
            { .enabled = on,
                .fromSlug = source && !source->isEmpty() ? std::optional(*source) : std::nullopt,
                .toSlug = target ? std::optional(*target) : std::nullopt,
                .requireConfirmation = confirm && *confirm });
    }
    base.automaticTransitions = rules;
    return base;
}
