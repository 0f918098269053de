/*
 * Defines which business events can move a project and how they are listed.
 * transitionRuleCatalogue makes a flat list from the company's activity types and the built-in
 * table, transitionRuleGroups sorts it under titles, and matchingTransitionRules narrows those
 * groups to a search. The grouping relies on the order of the flat list, custom rules first and
 * the whole built-in table last, so the two functions must change together. The remaining
 * functions are independent lookups for the column count and for the words and icon of an
 * automatic action.
 */
#include "transition_rule_catalogue.h"

#include "data/models/projects/kanban_stage.h"
#include "data/models/text_key_map.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"

using namespace Qt::StringLiterals;

namespace {

using Words = QString (*)(const AppLocalizations &);

// One row of the table below. The words are kept as functions rather than texts, so they are
// looked up with the localizations passed on each call and the table itself holds no language.
struct BuiltInTransition {
    const char *event;
    Words label;
    Words description;
    const char *icon;
    // A stage slug; an empty text lets the rule start from any stage.
    const char *from;
    const char *to;
};

// The order here is the order in the flat catalogue, while the display order comes from the lists
// in transitionRuleGroups. A new row needs its event in one of those lists too, or it lands in the
// "other" group. The number of rows also tells custom rules from built-in ones there.
const BuiltInTransition kBuiltInTransitions[] = {
    { "quote_created", texts::quoteCreatedLabel, texts::quoteCreatedTrigger, "description", "lead",
        "design" },
    { "quote_sent", texts::quoteSent, texts::quoteSentTrigger, "send", "design", "quoted" },
    { "quote_accepted_internally", texts::quoteAcceptedInternallyLabel,
        texts::quoteAcceptedInternallyTrigger, "check_circle", "quoted", "approved" },
    { "quote_accepted_by_client", texts::quoteAcceptedByClientLabel,
        texts::quoteAcceptedByClientTrigger, "person_pin_circle", "quoted", "approved" },
    { "quote_rejected", texts::quoteRejectedLabel, texts::quoteRejectedTrigger, "cancel", "quoted",
        "design" },
    { "contract_signed", texts::contractSignedLabel, texts::contractSignedTrigger, "draw", "quoted",
        "approved" },
    { "contract_sent", texts::contractSentLabel, texts::contractSentTrigger, "send_outlined", "",
        "template" },
    { "deposit_paid", texts::depositPaidLabel, texts::depositPaidTrigger, "savings", "approved",
        "template" },
    { "order_created", texts::orderCreatedLabel, texts::orderCreatedTrigger, "shopping_cart",
        "approved", "template" },
    { "fabrication_scheduled", texts::productionScheduled, texts::fabricationScheduledTrigger,
        "precision_manufacturing", "layout", "production" },
    { "template_completed", texts::templateCompletedLabel, texts::templateCompletedTrigger,
        "straighten", "template", "layout" },
    { "fabrication_completed", texts::fabricationCompletedLabel, texts::fabricationCompletedTrigger,
        "check_circle_outline", "production", "installation" },
    { "installation_scheduled", texts::installationScheduled, texts::installationScheduledTrigger,
        "home_repair_service", "production", "installation" },
    { "installation_completed", texts::installationCompleted, texts::installationCompletedTrigger,
        "done_all", "installation", "invoice" },
    { "invoice_created", texts::invoiceCreatedLabel, texts::invoiceCreatedTrigger, "receipt_long",
        "installation", "invoice" },
    { "invoice_paid", texts::invoicePaidLabel, texts::invoicePaidTrigger, "paid", "invoice",
        "completed" },
    { "template_scheduled", texts::templateScheduledLabel, texts::templateScheduledTrigger, "event",
        "approved", "template" },
    { "measurement_scheduled", texts::measurementScheduledLabel, texts::measurementScheduledTrigger,
        "straighten", "approved", "template" },
    { "measurement_completed", texts::measurementCompletedLabel, texts::measurementCompletedTrigger,
        "rule", "template", "layout" },
    { "layout_scheduled", texts::layoutScheduledLabel, texts::layoutScheduledTrigger,
        "dashboard_customize", "template", "layout" },
    { "layout_completed", texts::layoutCompletedLabel, texts::layoutCompletedTrigger, "dashboard",
        "layout", "production" },
    { "delivery_scheduled", texts::deliveryScheduledLabel, texts::deliveryScheduledTrigger,
        "local_shipping_outlined", "production", "installation" },
    { "delivery_completed", texts::deliveryCompletedLabel, texts::deliveryCompletedTrigger,
        "local_shipping", "installation", "invoice" },
    { "inspection_completed", texts::inspectionCompletedLabel, texts::inspectionCompletedTrigger,
        "fact_check", "installation", "invoice" },
    { "repair_scheduled", texts::repairScheduledLabel, texts::repairScheduledTrigger,
        "build_outlined", "completed", "installation" },
    { "repair_completed", texts::repairCompletedLabel, texts::repairCompletedTrigger, "build",
        "installation", "completed" },
    { "all_activities_completed", texts::allActivitiesCompletedLabel,
        texts::allActivitiesCompletedTrigger, "task_alt", "", "completed" },
};

// Turns the event literals into strings that can be joined to the custom events and compared with
// the catalogue's. The literals must stay Latin-1, as fromLatin1 reads them byte by byte.
QStringList latinList(std::initializer_list<const char *> events)
{
    QStringList list;
    for (const char *event : events)
        list.append(QString::fromLatin1(event));
    return list;
}

} // namespace

// Each activity type adds two rules and the table adds its rows after them, so two types give four
// custom rules followed by the built-in ones. The built-in rows must stay last, because
// transitionRuleGroups finds the custom ones by counting.
QList<TransitionRuleDef> transitionRuleCatalogue(
    const QList<CompanyActivityType> &activeTypes, const AppLocalizations &l10n)
{
    QList<TransitionRuleDef> catalogue;
    for (const CompanyActivityType &type : activeTypes) {
        const QString icon = kanbanStageIconName(type.iconName, u"event"_s);
        // A type with the key "survey" gives "survey_scheduled" here and "survey_completed" below.
        // Both default stages are empty: the rule starts from any stage and has no target until
        // one is picked.
        catalogue.append(
            { type.key + u"_scheduled"_s, texts::customTypeScheduledLabel(l10n, type.name),
                texts::customTypeScheduledTrigger(l10n, type.name), {}, {}, icon });
        catalogue.append(
            { type.key + u"_completed"_s, texts::customTypeCompletedLabel(l10n, type.name),
                texts::customTypeCompletedTrigger(l10n, type.name), {}, {}, icon });
    }
    for (const BuiltInTransition &rule : kBuiltInTransitions)
        catalogue.append({ QString::fromLatin1(rule.event), rule.label(l10n),
            rule.description(l10n), QString::fromLatin1(rule.from), QString::fromLatin1(rule.to),
            QString::fromLatin1(rule.icon) });
    return catalogue;
}

QList<TransitionRuleGroup> transitionRuleGroups(
    const QList<TransitionRuleDef> &catalogue, const AppLocalizations &l10n)
{
    // Finds a rule by its event, so the groups below can be written as plain lists of event names.
    TextKeyMap<TransitionRuleDef> byEvent;
    QStringList customScheduled;
    QStringList customCompleted;
    for (const TransitionRuleDef &rule : catalogue)
        byEvent.insert(rule.event, rule);
    // The custom rules are what precedes the built-in table: with two activity types, four
    // entries. This holds only for a complete catalogue, not for a filtered one. The size is cast
    // to a signed type so that a list shorter than the table gives a negative count and the loop
    // does not run.
    const qsizetype custom = catalogue.size() - qsizetype(std::size(kBuiltInTransitions));
    for (qsizetype i = 0; i < custom; ++i) {
        // Custom events end in one of two suffixes, so whatever is not "_scheduled" belongs with
        // the completed ones. The type's key does not matter, even if it contains the word itself.
        const QString &event = catalogue[i].event;
        (event.endsWith(u"_scheduled") ? customScheduled : customCompleted).append(event);
    }
    // Sets the order of the groups and of the rules within them. Custom events are put before the
    // built-in ones in the two activity groups and keep the order of the activity types.
    const QList<std::pair<QString, QStringList>> fixed {
        { texts::transitionGroupQuotes(l10n),
            latinList({ "quote_created", "quote_sent", "quote_accepted_internally",
                "quote_accepted_by_client", "quote_rejected" }) },
        { texts::contracts(l10n), latinList({ "contract_sent", "contract_signed" }) },
        { texts::transitionGroupPayments(l10n),
            latinList({ "order_created", "deposit_paid", "invoice_created", "invoice_paid" }) },
        { texts::transitionGroupActivitiesScheduled(l10n),
            customScheduled
                + latinList({ "template_scheduled", "measurement_scheduled", "layout_scheduled",
                    "fabrication_scheduled", "delivery_scheduled", "installation_scheduled",
                    "repair_scheduled" }) },
        { texts::transitionGroupActivitiesCompleted(l10n),
            customCompleted
                + latinList({ "template_completed", "measurement_completed", "layout_completed",
                    "fabrication_completed", "delivery_completed", "installation_completed",
                    "inspection_completed", "repair_completed", "all_activities_completed" }) },
    };
    QList<TransitionRuleGroup> groups;
    QStringList grouped;
    // Taken by copy, not by reference, because the duplicates are removed from `events` while
    // `fixed` is const. The first occurrence stays: a type keyed "template" puts
    // "template_scheduled" among the custom events, and the built-in mention further on is
    // dropped.
    for (auto [title, events] : fixed) {
        TransitionRuleGroup group { title, {} };
        // An activity type keyed like a built-in event would list that rule twice.
        events.removeDuplicates();
        for (const QString &event : events) {
            // An event that is listed above but absent from the catalogue gives null and is passed
            // over, so the lists may name more than the catalogue holds.
            if (const TransitionRuleDef *rule = byEvent.value(event))
                group.rules.append(*rule);
        }
        // Remembers what the titled groups have claimed, so that the pass over the whole map below
        // adds only the rest.
        grouped += events;
        groups.append(group);
    }
    // Catches rules whose event no list names, so a rule added to the table alone still shows up.
    // At present each built-in event is listed, so this group stays empty and is removed below.
    TransitionRuleGroup other { texts::transitionGroupOther(l10n), {} };
    for (const auto &[event, rule] : byEvent.entries()) {
        if (!grouped.contains(event))
            other.rules.append(rule);
    }
    groups.append(other);
    // Done once at the end, so it covers the titled groups and the "other" group alike.
    groups.removeIf([](const TransitionRuleGroup &group) { return group.rules.isEmpty(); });
    return groups;
}

// Spaces around the search are ignored, so " Quote " looks for "quote". An empty or blank search
// keeps each rule. The group's title is not searched: a word found only there matches nothing.
QList<TransitionRuleGroup> matchingTransitionRules(
    const QList<TransitionRuleGroup> &groups, const QString &search)
{
    const QString needle = search.trimmed().toLower();
    QList<TransitionRuleGroup> matching;
    for (const TransitionRuleGroup &group : groups) {
        TransitionRuleGroup kept { group.title, {} };
        for (const TransitionRuleDef &rule : group.rules) {
            if (needle.isEmpty() || rule.label.toLower().contains(needle)
                || rule.description.toLower().contains(needle))
                kept.rules.append(rule);
        }
        // A group without a match is dropped along with its title, so a search that finds nothing
        // returns an empty list.
        if (!kept.rules.isEmpty())
            matching.append(kept);
    }
    return matching;
}

// The limits are inclusive and tested from the widest down, so their order matters: 899 pixels
// give two columns and 900 give three. Anything below 600, zero included, gives one, so the result
// can be used as a divisor.
int transitionRuleColumns(int width)
{
    if (width >= 1600)
        return 5;
    if (width >= 1200)
        return 4;
    if (width >= 900)
        return 3;
    return width >= 600 ? 2 : 1;
}

QString autoActionTypeLabel(const QString &type, const AppLocalizations &l10n)
{
    // Built on the first call and then shared. It stores functions, not finished words, so a later
    // call with other localizations still gets its own language. The keys match those of the icon
    // list in autoActionTypeIcon, and a new action type needs an entry in both.
    static const QList<std::pair<const char *, Words>> labels {
        { "notify_client", texts::notifyClient },
        { "notify_team", texts::notifyTeam },
        { "create_activity", texts::createActivity },
        { "create_task", texts::createTask },
        { "send_email", texts::sendEmail },
        { "send_contract", texts::sendContractAction },
        { "update_field", texts::updateFieldAction },
        { "request_review", texts::requestReviewAction },
    };
    for (const auto &[key, words] : labels) {
        if (type == QLatin1StringView(key))
            return words(l10n);
    }
    // A type without an entry is shown by its raw key, so an action the list does not know remains
    // visible; an empty type gives an empty label.
    return type;
}

QString autoActionTypeIcon(const QString &type)
{
    static const QList<std::pair<const char *, const char *>> icons {
        { "notify_client", "notifications_active" },
        { "notify_team", "group" },
        { "create_activity", "event" },
        { "create_task", "task_alt" },
        { "send_email", "email" },
        { "send_contract", "description" },
        { "update_field", "edit" },
        { "request_review", "star" },
    };
    for (const auto &[key, icon] : icons) {
        if (type == QLatin1StringView(key))
            return QString::fromLatin1(icon);
    }
    // The general icon for a type without an entry, an empty one included, so the result is never
    // empty.
    return u"flash_on"_s;
}
