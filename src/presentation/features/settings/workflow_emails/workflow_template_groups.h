#pragma once

#include "data/models/messaging/workflow_email_template.h"

#include <QList>
#include <QSet>
#include <QString>

/// Who receives the e-mails of a trigger event: the client, or the company's own team.
enum class TemplateAudience { client, team };

/// The team's events are a fixed set; every other event, known or not, mails the client.
[[nodiscard]] TemplateAudience audienceOf(const QString &triggerEvent);

/// The templates of one audience, in the list's order.
[[nodiscard]] QList<WorkflowEmailTemplate> templatesFor(
    const QList<WorkflowEmailTemplate> &templates, TemplateAudience audience);

/// The templates of one trigger event, in the list's order.
struct TriggerEventGroup {
    QString triggerEvent;
    QList<WorkflowEmailTemplate> templates;
};

/// The templates by trigger event, the groups ordered by the event's key (the same order in
/// every language).
[[nodiscard]] QList<TriggerEventGroup> groupByTriggerEvent(
    const QList<WorkflowEmailTemplate> &templates);

/// The template each group sends: its first active template of the company's own, else its
/// first active system template; none for a group without an active template.
[[nodiscard]] QSet<QString> templatesInEffect(const QList<TriggerEventGroup> &groups);
