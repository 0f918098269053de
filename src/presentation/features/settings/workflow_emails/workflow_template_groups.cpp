/*
 * Sorts workflow e-mail templates for display and works out which one each trigger event sends.
 * The functions are pure: they take lists and return new ones, so they can be called again after
 * any change. The expected chain is to filter by audience, group what is left by event, then hand
 * the groups to the search for the templates in effect.
 */
#include "presentation/features/settings/workflow_emails/workflow_template_groups.h"

#include <QMap>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

bool isTeamTriggerEvent(const QString &triggerEvent)
{
    static const std::array<QString, 9> team { u"quote_accepted"_s, u"quote_accepted_internally"_s,
        u"quote_accepted_by_client"_s, u"quote_rejected"_s, u"project_created"_s,
        u"project_completed"_s, u"appointment_reminder"_s, u"deadline_reminder"_s,
        u"quote_widget_company_notification"_s };
    return std::ranges::find(team, triggerEvent) != team.end();
}

} // namespace

TemplateAudience audienceOf(const QString &triggerEvent)
{
    // An unknown event falls to the client side, so a new team event must be added to the array
    // above or its templates land among the client's.
    return isTeamTriggerEvent(triggerEvent) ? TemplateAudience::team : TemplateAudience::client;
}

QList<WorkflowEmailTemplate> templatesFor(
    const QList<WorkflowEmailTemplate> &templates, TemplateAudience audience)
{
    QList<WorkflowEmailTemplate> chosen;
    for (const WorkflowEmailTemplate &each : templates) {
        if (audienceOf(each.triggerEvent) == audience)
            chosen.append(each);
    }
    return chosen;
}

QList<TriggerEventGroup> groupByTriggerEvent(const QList<WorkflowEmailTemplate> &templates)
{
    // QMap orders its keys by their code points.
    QMap<QString, QList<WorkflowEmailTemplate>> byEvent;
    for (const WorkflowEmailTemplate &each : templates)
        byEvent[each.triggerEvent].append(each);
    QList<TriggerEventGroup> groups;
    for (auto it = byEvent.cbegin(); it != byEvent.cend(); ++it)
        groups.append({ it.key(), it.value() });
    return groups;
}

QSet<QString> templatesInEffect(const QList<TriggerEventGroup> &groups)
{
    QSet<QString> ids;
    for (const TriggerEventGroup &group : groups) {
        // The lambda returns an iterator into this group's own list, which is why it is compared
        // with that same list's end.
        const auto firstActive = [&group](bool system) {
            return std::ranges::find_if(group.templates,
                [system](const auto &each) { return each.isActive && each.isSystem == system; });
        };
        // Own templates are searched first, whatever their place in the list. With an active
        // system template A followed by an active own template B, B is inserted; if B is inactive,
        // A is.
        if (auto own = firstActive(false); own != group.templates.end())
            ids.insert(own->id);
        else if (auto system = firstActive(true); system != group.templates.end())
            ids.insert(system->id);
    }
    return ids;
}
