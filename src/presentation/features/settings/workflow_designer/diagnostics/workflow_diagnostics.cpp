/*
 * Looks for faults in a company's stages and automatic transition rules and words them as a list
 * of findings. `runWorkflowDiagnostics` builds one `Diagnosis`, which first sorts the stages into
 * sets and then runs its checks one after another; each check appends to the shared `_items`, and
 * the list is finally ordered by severity. Checks of the board's path mostly walk the stages in
 * flow, while rules are matched to stages through the slug map. `diagnosticsSummary` works on the
 * finished list alone and counts it by severity.
 */
#include "workflow_diagnostics.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"

#include <nlohmann/json.hpp>

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The sets point into the caller's list of stages, so that list must stay alive and unchanged
// while they are in use.
struct StageSets {
    QList<const KanbanStage *> active;
    QList<const KanbanStage *> flow;
    // Slug to stage over the active stages, a later stage replacing an earlier one.
    TextKeyMap<const KanbanStage *> bySlug;
};

// Inactive stages enter none of the sets, so to every lookup by slug they do not exist. `active`
// keeps the incoming order and includes cancelled stages; `flow` leaves those out and is sorted by
// `sortOrder`.
StageSets stageSetsOf(const QList<KanbanStage> &stages)
{
    StageSets sets;
    for (const KanbanStage &stage : stages) {
        if (!stage.isActive)
            continue;
        sets.active.append(&stage);
        sets.bySlug.insert(stage.slug, &stage);
        if (!stage.isCancelled)
            sets.flow.append(&stage);
    }
    std::stable_sort(sets.flow.begin(), sets.flow.end(),
        [](const KanbanStage *a, const KanbanStage *b) { return a->sortOrder < b->sortOrder; });
    return sets;
}

// An action counts as on unless `enabled` is the boolean false: a missing key or a value of
// another type, such as the text "false", leaves it on.
bool actionIsOn(const nlohmann::ordered_json &action)
{
    const auto enabled = action.find("enabled");
    return enabled == action.end() || !enabled->is_boolean() || enabled->get<bool>();
}

// A missing key and a value that is not text both give an empty string, so callers can compare the
// result without checking the type first.
QString actionText(const nlohmann::ordered_json &action, const char *key)
{
    const auto value = action.find(key);
    return value != action.end() && value->is_string()
        ? QString::fromStdString(value->get<std::string>())
        : QString();
}

bool sendsContracts(const KanbanStage &stage)
{
    for (const OpaqueJson &action : stage.autoActions.value_or(QList<OpaqueJson>())) {
        const auto &json = action.json();
        // The entry must be an object before its keys are looked at, since a stored action can be
        // any JSON value.
        if (json.is_object() && actionIsOn(json) && actionText(json, "type") == "send_contract"_L1)
            return true;
    }
    return false;
}

// The event's name in the titles of broken rules; English in every language.
QString ruleLabel(const QString &event)
{
    static const TextKeyMap<QString> labels {
        { u"quote_created"_s, u"Quote Created"_s },
        { u"quote_sent"_s, u"Quote Sent"_s },
        { u"quote_accepted_internally"_s, u"Quote Accepted (Internal)"_s },
        { u"quote_accepted_by_client"_s, u"Quote Accepted (Client)"_s },
        { u"quote_rejected"_s, u"Quote Rejected"_s },
        { u"contract_signed"_s, u"Contract Signed"_s },
        { u"contract_sent"_s, u"Contract Sent"_s },
        { u"order_created"_s, u"Order Created"_s },
        { u"fabrication_scheduled"_s, u"Fabrication Scheduled"_s },
        { u"template_completed"_s, u"Template Completed"_s },
        { u"fabrication_completed"_s, u"Fabrication Completed"_s },
        { u"installation_scheduled"_s, u"Installation Scheduled"_s },
        { u"installation_completed"_s, u"Installation Completed"_s },
        { u"invoice_created"_s, u"Invoice Created"_s },
        { u"invoice_paid"_s, u"Invoice Paid"_s },
        { u"template_scheduled"_s, u"Template Scheduled"_s },
        { u"measurement_scheduled"_s, u"Measurement Scheduled"_s },
        { u"measurement_completed"_s, u"Measurement Completed"_s },
        { u"layout_scheduled"_s, u"Layout Scheduled"_s },
        { u"layout_completed"_s, u"Layout Completed"_s },
        { u"delivery_scheduled"_s, u"Delivery Scheduled"_s },
        { u"delivery_completed"_s, u"Delivery Completed"_s },
        { u"inspection_completed"_s, u"Inspection Completed"_s },
        { u"repair_scheduled"_s, u"Repair Scheduled"_s },
        { u"repair_completed"_s, u"Repair Completed"_s },
    };
    const QString *label = labels.value(event);
    // An event without an entry, such as one of a company's own activity types, is shown by its
    // raw key.
    return label ? *label : event;
}

// Meant for a single `run`, as nothing empties `_items` between runs. It keeps references to the
// rules, the texts and the activity type keys, so it must not outlive the arguments it was built
// from.
class Diagnosis {
public:
    Diagnosis(const QList<KanbanStage> &stages, const TextKeyMap<AutoTransitionRule> &rules,
        const AppLocalizations &l10n, const std::optional<QStringList> &activityTypeKeys)
        : _sets(stageSetsOf(stages))
        , _rules(rules)
        , _l10n(l10n)
        , _activityTypeKeys(activityTypeKeys)
    { }

    QList<DiagnosticItem> run()
    {
        // The order of these calls shows in the result: within one severity, findings stay in the
        // order in which the checks added them.
        missingEssentials();
        repeatedActions();
        deadEnds();
        unreachableStages();
        notReachableFromDefault();
        brokenTransitions();
        aimlessRules();
        rulesOfGoneEvents();
        conflictingAcceptance();
        contractChains();
        // Relies on `DiagnosticSeverity` being declared as Error, Warning, Info. The sort has to
        // be stable, or the order of the checks would be lost among equal severities.
        std::stable_sort(
            _items.begin(), _items.end(), [](const DiagnosticItem &a, const DiagnosticItem &b) {
                return a.severity < b.severity;
            });
        return _items;
    }

private:
    void add(DiagnosticSeverity severity, QString title, QString description, const char *icon)
    {
        _items.append(
            { severity, std::move(title), std::move(description), QString::fromLatin1(icon) });
    }

    // The rule under `event` when it is on.
    [[nodiscard]] const AutoTransitionRule *ruleOn(const QString &event) const
    {
        // The lookup gives a null pointer for an event without a rule, so callers get null both
        // for a missing rule and for one that is off.
        const AutoTransitionRule *rule = _rules.value(event);
        return rule && rule->enabled ? rule : nullptr;
    }

    [[nodiscard]] const KanbanStage *stageOf(const QString &slug) const
    {
        // The map stores pointers, so the lookup returns a pointer to one; it is null when no
        // active stage has the slug.
        const KanbanStage *const *stage = _sets.bySlug.value(slug);
        return stage ? *stage : nullptr;
    }

    [[nodiscard]] QString nameOf(const QString &slug) const
    {
        const KanbanStage *stage = stageOf(slug);
        // Falls back to the slug, so a finding still names the stage when no active one matches.
        return stage ? stage->name : slug;
    }

    void missingEssentials()
    {
        // Asks the active set and not `flow`, which holds no cancelled stage and would make the
        // third check below report every time.
        const auto any = [this](bool KanbanStage::*flag) {
            return std::ranges::any_of(
                _sets.active, [flag](const KanbanStage *stage) { return stage->*flag; });
        };
        if (!any(&KanbanStage::isDefault))
            add(DiagnosticSeverity::Error, texts::noDefaultStage(_l10n),
                texts::noDefaultStageDescription(_l10n), "star_border");
        if (!any(&KanbanStage::isFinal))
            add(DiagnosticSeverity::Warning, texts::noFinalStage(_l10n),
                texts::noFinalStageDescription(_l10n), "flag_outlined");
        if (!any(&KanbanStage::isCancelled))
            add(DiagnosticSeverity::Info, texts::noCancelledStage(_l10n),
                texts::noCancelledStageDescription(_l10n), "cancel_outlined");
    }

    void repeatedActions()
    {
        // The stages' names under each key, the keys in the order first met; appended in place,
        // since a copy per action grows with the stages.
        struct NamesByKey {
            QStringList keys;
            QHash<QString, QStringList> names;
            [[nodiscard]] const QStringList *value(const QString &key) const
            {
                const auto found = names.constFind(key);
                return found == names.cend() ? nullptr : &*found;
            }
        };
        // Filled in one pass over the stages: `byType` counts every action that is on under its
        // type, `byTemplate` only the two mailing types under their template.
        NamesByKey byType;
        NamesByKey byTemplate;
        const auto append = [](NamesByKey &lists, const QString &key, const QString &name) {
            auto found = lists.names.find(key);
            if (found == lists.names.end()) {
                lists.keys.append(key);
                found = lists.names.insert(key, {});
            }
            // A name goes in once per action, not once per stage: a stage "Won" with two contract
            // actions gives "Won, Won" and counts as two.
            found->append(name);
        };
        // Walking `flow` lists the names in board order and leaves the actions of cancelled stages
        // out of the counts.
        for (const KanbanStage *stage : std::as_const(_sets.flow)) {
            for (const OpaqueJson &action : stage->autoActions.value_or(QList<OpaqueJson>())) {
                const auto &json = action.json();
                // Entries that are not objects, are switched off or have no text as their type are
                // passed over, so one odd entry does not stop the check.
                if (!json.is_object() || !actionIsOn(json) || !json.contains("type")
                    || !json.at("type").is_string())
                    continue;
                const QString type = actionText(json, "type");
                append(byType, type, stage->name);
                if (type != "send_email"_L1 && type != "notify_client"_L1)
                    continue;
                // `template_slug` wins as soon as the key is present, even if its value is empty
                // or not text; the other key is read only when it is absent. An action left with
                // an empty slug is not counted.
                const QString slug = json.contains("template_slug")
                    ? actionText(json, "template_slug")
                    : actionText(json, "email_template_slug");
                if (!slug.isEmpty())
                    append(byTemplate, slug, stage->name);
            }
        }
        const QStringList *contracts = byType.value(u"send_contract"_s);
        if (contracts && contracts->size() > 1)
            add(DiagnosticSeverity::Error, texts::duplicateContractCreation(_l10n),
                texts::duplicateContractCreationDescription(_l10n, contracts->join(u", "_s)),
                "description");
        for (const QString &slug : std::as_const(byTemplate.keys)) {
            // The lookup cannot be null here, because `append` adds a key to `keys` and `names`
            // together.
            const QStringList &names = *byTemplate.value(slug);
            if (names.size() >= 2)
                add(DiagnosticSeverity::Warning, texts::sameEmailSentMultipleTimes(_l10n),
                    texts::sameEmailSentMultipleTimesDescription(_l10n, names.join(u", "_s)),
                    "email");
        }
        const QStringList *notified = byType.value(u"notify_client"_s);
        // Four notifications pass without a remark; the fifth brings the tip.
        if (notified && notified->size() > 4)
            add(DiagnosticSeverity::Info, texts::manyClientNotifications(_l10n),
                texts::manyClientNotificationsDescription(
                    _l10n, notified->size(), notified->join(u", "_s)),
                "notifications_active");
    }

    void deadEnds()
    {
        for (const KanbanStage *stage : std::as_const(_sets.flow)) {
            // An absent list allows every move, so only a list that is present and empty blocks a
            // stage. Final stages may end the flow and are left out.
            if (!stage->isFinal && stage->allowedTransitions
                && stage->allowedTransitions->isEmpty())
                add(DiagnosticSeverity::Warning, texts::stageIsDeadEnd(_l10n, stage->name),
                    texts::stageIsDeadEndDescription(_l10n), "block");
        }
    }

    void unreachableStages()
    {
        for (const KanbanStage *target : std::as_const(_sets.flow)) {
            // New projects start in the default stage, so it needs no other stage leading to it.
            if (target->isDefault)
                continue;
            if (!reachableByAnother(target))
                add(DiagnosticSeverity::Warning, texts::stageIsUnreachable(_l10n, target->name),
                    texts::stageIsUnreachableDescription(_l10n), "link_off");
        }
    }

    [[nodiscard]] bool reachableByAnother(const KanbanStage *target) const
    {
        // Any other active stage will do as the source, a cancelled one included. The target's own
        // list is not looked at, since a move to itself would not make it reachable.
        return std::ranges::any_of(_sets.active, [target](const KanbanStage *from) {
            return from->id != target->id
                && (!from->allowedTransitions || from->allowedTransitions->contains(target->id));
        });
    }

    // A stage some other stage leads to can still be out of reach of every new project: the
    // chain of allowed moves from the default stage never comes to it.
    void notReachableFromDefault()
    {
        // A breadth-first walk that starts from every default stage at once. A stage's id goes
        // into `reached` when it is queued, so each stage is queued once and circles of moves
        // still come to an end.
        QStringList reached;
        QList<const KanbanStage *> waiting;
        for (const KanbanStage *stage : std::as_const(_sets.active)) {
            if (stage->isDefault) {
                reached.append(stage->id);
                waiting.append(stage);
            }
        }
        // Without a default stage there is nowhere to start, and every stage would be reported;
        // `missingEssentials` has already reported the cause.
        if (waiting.isEmpty())
            return;
        while (!waiting.isEmpty()) {
            const KanbanStage *from = waiting.takeFirst();
            for (const KanbanStage *to : std::as_const(_sets.active)) {
                const bool allowed
                    = !from->allowedTransitions || from->allowedTransitions->contains(to->id);
                if (allowed && !reached.contains(to->id)) {
                    reached.append(to->id);
                    waiting.append(to);
                }
            }
        }
        // Say the default A allows only B, B allows nothing, and C and D allow only each other.
        // The walk reaches A and B, so C and D are reported here, although each has a stage
        // leading to it.
        for (const KanbanStage *stage : std::as_const(_sets.flow)) {
            // Stages that no other stage leads to are left to `unreachableStages`, so one stage
            // does not get both findings.
            if (!reached.contains(stage->id) && reachableByAnother(stage))
                add(DiagnosticSeverity::Warning,
                    texts::stageNotReachableFromDefault(_l10n, stage->name),
                    texts::stageNotReachableFromDefaultDescription(_l10n), "route");
        }
    }

    // A rule that is on but moves nothing: no target, or the stage it starts from.
    void aimlessRules()
    {
        for (const auto &[event, rule] : _rules.entries()) {
            if (!rule.enabled)
                continue;
            // A missing target and an empty one are treated alike. The comparison with the source
            // below runs only for a target with text, so a rule lacking both is reported once, as
            // having no target.
            const QString to = rule.toSlug.value_or(QString());
            if (to.isEmpty())
                add(DiagnosticSeverity::Warning, texts::ruleWithoutTarget(_l10n, ruleLabel(event)),
                    texts::ruleWithoutTargetDescription(_l10n), "help_outline");
            else if (to == rule.fromSlug.value_or(QString()))
                add(DiagnosticSeverity::Warning, texts::ruleToItsOwnStage(_l10n, ruleLabel(event)),
                    texts::ruleToItsOwnStageDescription(_l10n, nameOf(to)), "sync_problem");
        }
    }

    // A rule on for an event the company no longer has: the rules cannot be saved while it is.
    void rulesOfGoneEvents()
    {
        // Without the keys, an event of a company's own type cannot be told from one that is gone,
        // so the check is skipped.
        if (!_activityTypeKeys)
            return;
        const TextKeyMap<AutoTransitionRule> builtIn
            = CrmWorkflowSettings::builtInDefaults().automaticTransitions;
        for (const auto &[event, rule] : _rules.entries()) {
            // Events that have a rule in the built-in defaults are known whatever activity types
            // the company has.
            if (!rule.enabled || builtIn.contains(event))
                continue;
            const QString &named = event;
            // Each activity type stands for two events: a key "survey" makes "survey_scheduled"
            // and "survey_completed" known, while "survey_started" would be reported.
            const bool known
                = std::ranges::any_of(*_activityTypeKeys, [&named](const QString &key) {
                      return named == key + u"_scheduled"_s || named == key + u"_completed"_s;
                  });
            if (!known)
                add(DiagnosticSeverity::Error, texts::ruleOfUnknownEvent(_l10n, ruleLabel(event)),
                    texts::ruleOfUnknownEventDescription(_l10n), "event_busy");
        }
    }

    void brokenTransitions()
    {
        for (const auto &[event, rule] : _rules.entries()) {
            if (!rule.enabled)
                continue;
            // Built once for both checks below: a rule whose target and source are both missing
            // gives two findings with this title.
            const QString title = texts::brokenTransition(_l10n, ruleLabel(event));
            const QString to = rule.toSlug.value_or(QString());
            // `next_scheduled` is accepted as a target without a stage of that slug. Other targets
            // must belong to an active stage, so a rule pointing at an inactive one is reported
            // too.
            if (!to.isEmpty() && to != "next_scheduled"_L1 && !stageOf(to))
                add(DiagnosticSeverity::Error, title,
                    texts::brokenTransitionTargetDescription(_l10n, to), "broken_image");
            const QString from = rule.fromSlug.value_or(QString());
            if (!from.isEmpty() && !stageOf(from))
                add(DiagnosticSeverity::Error, title,
                    texts::brokenTransitionSourceDescription(_l10n, from), "broken_image");
        }
    }

    void conflictingAcceptance()
    {
        // Holds a target for each acceptance rule that is on and has one, so two entries mean that
        // both rules move the project.
        QStringList targets;
        for (const QString &event :
            { u"quote_accepted_internally"_s, u"quote_accepted_by_client"_s }) {
            const AutoTransitionRule *rule = ruleOn(event);
            if (rule && rule->toSlug)
                targets.append(*rule->toSlug);
        }
        if (targets.size() == 2 && targets[0] != targets[1])
            add(DiagnosticSeverity::Warning, texts::conflictingAcceptanceDestinations(_l10n),
                texts::conflictingAcceptanceDescription(
                    _l10n, nameOf(targets[0]) + u", "_s + nameOf(targets[1])),
                "compare_arrows");
    }

    void contractChains()
    {
        // If signing a contract moves the project to a stage that sends a contract, the new one
        // can be signed in turn and the round starts again.
        if (const AutoTransitionRule *signedRule = ruleOn(u"contract_signed"_s);
            signedRule && signedRule->toSlug) {
            const KanbanStage *target = stageOf(*signedRule->toSlug);
            if (target && sendsContracts(*target))
                add(DiagnosticSeverity::Error, texts::contractCreationLoop(_l10n),
                    texts::contractCreationLoopDescription(_l10n, target->name), "loop");
        }
        // Gathered by slug because rules name their targets that way. Cancelled stages are
        // included here, unlike in `repeatedActions`.
        QStringList sending;
        for (const auto &[slug, stage] : _sets.bySlug.entries()) {
            if (sendsContracts(*stage))
                sending.append(slug);
        }
        if (sending.size() < 2)
            return;
        for (const QString &event : { u"quote_accepted_internally"_s, u"quote_accepted_by_client"_s,
                 u"contract_signed"_s }) {
            const AutoTransitionRule *rule = ruleOn(event);
            // Only a rule that leads straight into one of the sending stages counts.
            if (!rule || !rule->toSlug || !sending.contains(*rule->toSlug))
                continue;
            // With "won" and "production" both sending and a client's acceptance leading to "won",
            // the finding names the stage of "production" as the other sender.
            QStringList others;
            for (const QString &slug : std::as_const(sending)) {
                if (slug != *rule->toSlug)
                    others.append(nameOf(slug));
            }
            add(DiagnosticSeverity::Error, texts::doubleContractRisk(_l10n),
                texts::doubleContractRiskDescription(
                    _l10n, others.join(u", "_s), nameOf(*rule->toSlug)),
                "content_copy");
            // The first matching event is enough: the setup is reported once, even if several
            // rules lead to sending stages.
            return;
        }
    }

    // Built first, before any check runs, and not changed afterwards; only `_items` grows during a
    // run.
    StageSets _sets;
    const TextKeyMap<AutoTransitionRule> &_rules;
    const AppLocalizations &_l10n;
    const std::optional<QStringList> &_activityTypeKeys;
    QList<DiagnosticItem> _items;
};

} // namespace

QList<DiagnosticItem> runWorkflowDiagnostics(const QList<KanbanStage> &stages,
    const TextKeyMap<AutoTransitionRule> &rules, const AppLocalizations &l10n,
    const std::optional<QStringList> &activityTypeKeys)
{
    return Diagnosis(stages, rules, l10n, activityTypeKeys).run();
}

QString diagnosticsSummary(const QList<DiagnosticItem> &items)
{
    const auto count = [&items](DiagnosticSeverity severity) {
        // The last argument is a projection: each item's `severity` is compared, not the item
        // itself.
        return std::ranges::count(items, severity, &DiagnosticItem::severity);
    };
    QStringList parts;
    const auto part = [&parts](qsizetype n, const char *one, const char *many) {
        // Zero counts add nothing, so two errors and one tip read "2 errors, 1 tip", and an empty
        // list gives an empty string.
        if (n > 0)
            parts.append(QString::number(n) + u' ' + QString::fromLatin1(n == 1 ? one : many));
    };
    part(count(DiagnosticSeverity::Error), "error", "errors");
    part(count(DiagnosticSeverity::Warning), "warning", "warnings");
    part(count(DiagnosticSeverity::Info), "tip", "tips");
    return parts.join(u", "_s);
}
