/*
 * Checks how workflow e-mail templates are sorted by audience, grouped by trigger event and
 * narrowed to the ones that take effect. Templates are built by made() and compared by id, so a
 * failure names the templates that are out of place. Two table-driven suites cover audiences and
 * the choice within a group, while one plain test takes a mixed list through grouping and
 * filtering.
 */
#include "presentation/features/settings/workflow_emails/workflow_template_groups.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace workflowtemplategroupstest {

struct AudienceCase {
    const char *event;
    TemplateAudience audience;
};

class Audiences : public testing::TestWithParam<AudienceCase> { };

TEST_P(Audiences, OnlyTheTeamsEventsGoToTheTeamTab)
{
    // The suite gives its rows no names, so gtest numbers them; the event printed here tells which
    // row failed.
    EXPECT_EQ(audienceOf(QString::fromLatin1(GetParam().event)), GetParam().audience)
        << GetParam().event;
}

INSTANTIATE_TEST_SUITE_P(Events, Audiences,
    testing::Values(AudienceCase { "quote_widget_company_notification", TemplateAudience::team },
        AudienceCase { "quote_widget_client_confirmation", TemplateAudience::client },
        AudienceCase { "quote_accepted", TemplateAudience::team },
        AudienceCase { "deadline_reminder", TemplateAudience::team },
        AudienceCase { "stage_changed", TemplateAudience::client },
        AudienceCase { "custom", TemplateAudience::client },
        // Events neither set names are the client's.
        AudienceCase { "quote_follow_up", TemplateAudience::client },
        AudienceCase { "payment_reminder", TemplateAudience::client },
        AudienceCase { "", TemplateAudience::client }));

WorkflowEmailTemplate made(const char *id, const char *event, bool active, bool system)
{
    WorkflowEmailTemplate each;
    each.id = QString::fromLatin1(id);
    // The name repeats the id, so one argument labels the template in both fields.
    each.name = each.id;
    each.triggerEvent = QString::fromLatin1(event);
    each.isActive = active;
    each.isSystem = system;
    return each;
}

QStringList idsOf(const QList<WorkflowEmailTemplate> &templates)
{
    QStringList ids;
    for (const auto &each : templates)
        ids << each.id;
    return ids;
}

TEST(TemplateGroups, GroupByEventKeyInCodeOrderKeepingTheListsOrderInside)
{
    // The events arrive interleaved: joining only neighbours would give five groups, and
    // first-seen order would start with stage_changed instead of custom.
    const QList<WorkflowEmailTemplate> list { made("w", "stage_changed", true, false),
        made("q1", "quote_sent", true, false), made("c", "custom", true, false),
        made("q2", "quote_sent", true, true), made("w2", "stage_changed", false, false) };
    const QList<TriggerEventGroup> groups = groupByTriggerEvent(list);
    // A wrong count has to end the test here, since at() below needs all three groups.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups.at(0).triggerEvent, u"custom"_s);
    EXPECT_EQ(groups.at(1).triggerEvent, u"quote_sent"_s);
    EXPECT_EQ(idsOf(groups.at(1).templates), (QStringList { u"q1"_s, u"q2"_s }));
    EXPECT_EQ(groups.at(2).triggerEvent, u"stage_changed"_s);
    EXPECT_EQ(idsOf(groups.at(2).templates), (QStringList { u"w"_s, u"w2"_s }));
    // None of the three events is the team's, so the client keeps the whole list in its input
    // order, the inactive w2 included.
    EXPECT_EQ(idsOf(templatesFor(list, TemplateAudience::client)), idsOf(list));
    EXPECT_TRUE(templatesFor(list, TemplateAudience::team).isEmpty());
}

struct DefaultCase {
    const char *name;
    QList<WorkflowEmailTemplate> templates;
    // Ids, compared as a set, so the order in which groups are visited does not matter.
    QSet<QString> inEffect;
};

class TemplatesInEffect : public testing::TestWithParam<DefaultCase> { };

TEST_P(TemplatesInEffect, TheCompanysOwnActiveTemplateWinsOverTheSystems)
{
    // The first active template of the company's own wins, then the first active system one, and a
    // group with neither adds nothing. In FirstOwnActive, sys leads the list yet own1 is chosen;
    // in OnePerEvent, c loses to b by its place.
    EXPECT_EQ(templatesInEffect(groupByTriggerEvent(GetParam().templates)), GetParam().inEffect);
}

INSTANTIATE_TEST_SUITE_P(Groups, TemplatesInEffect,
    testing::Values(
        DefaultCase { "FirstOwnActive",
            { made("sys", "quote_sent", true, true), made("own1", "quote_sent", true, false),
                made("own2", "quote_sent", true, false) },
            { u"own1"_s } },
        DefaultCase { "OwnInactiveFallsToSystem",
            { made("own", "quote_sent", false, false), made("sys1", "quote_sent", true, true),
                made("sys2", "quote_sent", true, true) },
            { u"sys1"_s } },
        DefaultCase { "NothingActive",
            { made("own", "quote_sent", false, false), made("sys", "quote_sent", false, true) },
            {} },
        DefaultCase { "OnePerEvent",
            { made("a", "quote_sent", true, false), made("b", "stage_changed", true, true),
                made("c", "stage_changed", true, true) },
            { u"a"_s, u"b"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace workflowtemplategroupstest
