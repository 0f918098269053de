/*
 * Checks how the transition rules are merged, listed and laid out. A merge case goes from stored
 * settings through TransitionRulesDraft::fromSettings, an optional edit of the draft and
 * toSettings, and then one event's rule is compared with the expected one. The other tests build
 * the catalogue from activity types and English texts, group it, filter it by a search, and check
 * the number of columns for a width. No state is shared between the tests, so they can run in any
 * order.
 */
#include "presentation/features/settings/workflow_designer/transitions/transition_rule_catalogue.h"
#include "presentation/features/settings/workflow_designer/transitions/transition_rules_draft.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace transitionrulestest {

// A null pointer gives an empty optional and "" gives an optional holding an empty string. The
// cases depend on that difference between a stage that is not set and one that is set to nothing.
std::optional<QString> text(const char *value)
{
    return value ? std::optional(QString::fromLatin1(value)) : std::nullopt;
}

AutoTransitionRule rule(bool enabled, const char *from, const char *to, bool confirm = false)
{
    return { .enabled = enabled,
        .fromSlug = text(from),
        .toSlug = text(to),
        .requireConfirmation = confirm };
}

struct MergeCase {
    const char *name;
    // Keyed by event. An empty map stands for a company that has stored no rule, so the built-in
    // ones apply.
    TextKeyMap<AutoTransitionRule> stored;
    // An edit of the draft before it is saved.
    std::function<void(TransitionRulesDraft &)> edit;
    const char *event;
    AutoTransitionRule sent;
};

class TransitionRulesMerge : public testing::TestWithParam<MergeCase> { };

// What the company stored, merged with the built-in rules, and sent back whole on save.
TEST_P(TransitionRulesMerge, SendTheRuleAsStoredOrBuiltIn)
{
    const MergeCase &c = GetParam();
    CrmWorkflowSettings stored;
    stored.automaticTransitions = c.stored;
    // A setting outside the rules, set here so that the check after saving shows toSettings
    // carrying it over from the settings it is given.
    stored.hideProjectValues = true;
    TransitionRulesDraft draft = TransitionRulesDraft::fromSettings(stored);
    // Cases that pass {} hold an empty std::function. Calling one throws std::bad_function_call,
    // so it is tested first.
    if (c.edit)
        c.edit(draft);
    const CrmWorkflowSettings sent = draft.toSettings(stored);
    EXPECT_TRUE(sent.hideProjectValues);
    // The lookup gives a pointer, null when the event is not in the map. The fatal check below
    // ends the test before the pointer is used.
    const AutoTransitionRule *got = sent.automaticTransitions.value(QString::fromLatin1(c.event));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->toText(), c.sent.toText());
    // Every built-in event goes out, the one no card shows among them.
    const QStringList builtIns = CrmWorkflowSettings::builtInDefaults().automaticTransitions.keys();
    for (const QString &event : builtIns)
        EXPECT_TRUE(sent.automaticTransitions.contains(event)) << event.toStdString();
}

// The lambda at the end names each test after its case, so a case name must be unique and hold
// only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, TransitionRulesMerge,
    testing::Values(MergeCase { "nothingStoredSendsTheBuiltIn", {}, {}, "quote_sent",
                        rule(true, "design", "quoted") },
        MergeCase { "nothingStoredSendsTheHiddenEvent", {}, {}, "drawing_created",
            rule(true, "lead", "design") },
        MergeCase {
            "anOffBuiltInStaysOff", {}, {}, "deposit_paid", rule(false, "approved", "template") },
        MergeCase { "storedRuleWins",
            { { u"quote_sent"_s, rule(false, "quoted", "approved", true) } }, {}, "quote_sent",
            rule(false, "quoted", "approved", true) },
        // A stored null source keeps meaning any stage.
        MergeCase { "storedNullSourceIsAnyStage",
            { { u"quote_sent"_s, rule(true, nullptr, "quoted") } }, {}, "quote_sent",
            rule(true, nullptr, "quoted") },
        // A stored null target falls back to the built-in one.
        MergeCase { "storedNullTargetTakesTheBuiltIn",
            { { u"quote_sent"_s, rule(true, "design", nullptr) } }, {}, "quote_sent",
            rule(true, "design", "quoted") },
        // An empty target stays empty; an empty source goes out as null.
        MergeCase { "emptyTargetStaysEmptySourceGoesNull",
            { { u"quote_rejected"_s, rule(true, "", "") } }, {}, "quote_rejected",
            rule(true, nullptr, "") },
        MergeCase { "storedActivityTypeRuleAsStored",
            { { u"site_survey_completed"_s, rule(true, "approved", "next_scheduled") } }, {},
            "site_survey_completed", rule(true, "approved", "next_scheduled") },
        // No built-in target to fall back to: null reads as no target and goes out empty.
        MergeCase { "storedActivityTypeRuleWithoutTarget",
            { { u"site_survey_scheduled"_s, rule(true, "approved", nullptr, true) } }, {},
            "site_survey_scheduled", rule(true, "approved", "", true) },
        // Switched on without a chosen stage: no source, no target.
        MergeCase { "activityTypeRuleSwitchedOn", {},
            [](TransitionRulesDraft &draft) {
                // Only the switch is written, and the target goes out as null. In the case of a
                // stored rule without a target it goes out as an empty string instead, so the two
                // must not be expected alike.
                draft.enabled.insert(u"site_survey_scheduled"_s, true);
            },
            "site_survey_scheduled", rule(true, nullptr, nullptr) },
        MergeCase { "sourceChosenAsAnyStage", {},
            [](TransitionRulesDraft &draft) { draft.from.insert(u"quote_created"_s, QString()); },
            "quote_created", rule(true, nullptr, "design") },
        MergeCase { "editsOfAllFour", {},
            [](TransitionRulesDraft &draft) {
                // The draft keeps the four parts of a rule in separate maps under the same event.
                // This case fills all of them and expects toSettings to join them into one rule
                // again.
                draft.enabled.insert(u"layout_scheduled"_s, true);
                draft.from.insert(u"layout_scheduled"_s, u"approved"_s);
                draft.to.insert(u"layout_scheduled"_s, u"production"_s);
                draft.confirmation.insert(u"layout_scheduled"_s, true);
            },
            "layout_scheduled", rule(true, "approved", "production", true) }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TransitionRulesDraft, StartsWithTheNineBuiltInRulesOn)
{
    const TransitionRulesDraft draft = TransitionRulesDraft::fromSettings({});
    QStringList on;
    for (const auto &[event, enabled] : draft.enabled.entries()) {
        // The drawing_created rule is on by default too, but no card shows it, so it is left out
        // of the count. Rules that are off, such as deposit_paid, are skipped by the first
        // condition.
        if (enabled && event != u"drawing_created")
            on.append(event);
    }
    // Comparing lists also fixes the order, so entries() has to give the events in this sequence.
    EXPECT_EQ(on,
        QStringList({ u"quote_created"_s, u"quote_sent"_s, u"quote_accepted_internally"_s,
            u"quote_accepted_by_client"_s, u"quote_rejected"_s, u"contract_signed"_s,
            u"fabrication_scheduled"_s, u"installation_scheduled"_s,
            u"installation_completed"_s }));
}

CompanyActivityType activityType(const char *key, const char *name, const char *icon)
{
    CompanyActivityType type;
    type.key = QString::fromLatin1(key);
    type.name = QString::fromLatin1(name);
    type.iconName = QString::fromLatin1(icon);
    return type;
}

QStringList eventsOf(const TransitionRuleGroup &group)
{
    QStringList events;
    for (const TransitionRuleDef &rule : group.rules)
        events.append(rule.event);
    return events;
}

// An activity type's rules head the activity groups; a type named like a built-in event gives
// way to the built-in rule, listed once, and nothing is left over for "Other".
TEST(TransitionRuleGroups, PutTheActivityTypesRulesFirstInTheirGroups)
{
    const AppLocalizations l10n(u"en"_s);
    const QList<TransitionRuleDef> catalogue
        = transitionRuleCatalogue({ activityType("site_survey", "Site survey", "no_such_icon"),
                                      activityType("template", "Template", "straighten") },
            l10n);
    // Two activity types bring a scheduled and a completed rule each, which makes 4 ahead of the
    // other 27. The check is fatal because the lines below read the catalogue by index.
    ASSERT_EQ(catalogue.size(), 4 + 27);
    EXPECT_EQ(catalogue[0].label, u"Site survey scheduled"_s);
    EXPECT_EQ(catalogue[1].description, u"When a Site survey activity is completed"_s);
    // The icon name given for this type is unknown, so the rule falls back to the general event
    // icon.
    EXPECT_EQ(catalogue[0].icon, u"event"_s);
    // A rule of a company's own activity type has no built-in target stage, which is why its
    // merged form can go out without one.
    EXPECT_TRUE(catalogue[0].defaultTo.isEmpty());
    const QList<TransitionRuleGroup> groups = transitionRuleGroups(catalogue, l10n);
    QStringList titles;
    for (const TransitionRuleGroup &group : groups)
        titles.append(group.title);
    EXPECT_EQ(titles,
        QStringList({ u"Quotes"_s, u"Contracts"_s, u"Payments & Orders"_s,
            u"Activities — Scheduling"_s, u"Activities — Completion"_s }));
    EXPECT_EQ(eventsOf(groups[3]).mid(0, 3),
        QStringList(
            { u"site_survey_scheduled"_s, u"template_scheduled"_s, u"measurement_scheduled"_s }));
    // The capital S shows which of the two rules was kept. The activity type's own label would
    // read "Template scheduled", after the pattern of "Site survey scheduled" above.
    EXPECT_EQ(groups[3].rules[1].label, u"Template Scheduled"_s);
    EXPECT_EQ(eventsOf(groups[4]).first(), u"site_survey_completed"_s);
    EXPECT_EQ(eventsOf(groups[1]), QStringList({ u"contract_sent"_s, u"contract_signed"_s }));
}

TEST(TransitionRuleGroups, KeepTheRulesASearchFindsInLabelOrDescription)
{
    const AppLocalizations l10n(u"en"_s);
    const auto groups = transitionRuleGroups(transitionRuleCatalogue({}, l10n), l10n);
    // The search ignores surrounding spaces and letter case, and a group left without a match is
    // dropped, so one group remains. An empty search keeps every group, as the last check shows.
    const auto found = matchingTransitionRules(groups, u"  PORTAL "_s);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(eventsOf(found[0]), QStringList({ u"quote_accepted_by_client"_s }));
    EXPECT_TRUE(matchingTransitionRules(groups, u"boat"_s).isEmpty());
    EXPECT_EQ(matchingTransitionRules(groups, {}).size(), groups.size());
}

TEST(TransitionRuleColumns, FollowTheWidthWithInclusiveBounds)
{
    // The widths come in pairs around each step: 599 still gives one column and 600 already two,
    // so a bound belongs to the wider layout.
    for (const auto &[width, columns] : std::vector<std::pair<int, int>> { { 599, 1 }, { 600, 2 },
             { 899, 2 }, { 900, 3 }, { 1199, 3 }, { 1200, 4 }, { 1599, 4 }, { 1600, 5 } })
        EXPECT_EQ(transitionRuleColumns(width), columns) << width;
}

} // namespace transitionrulestest
