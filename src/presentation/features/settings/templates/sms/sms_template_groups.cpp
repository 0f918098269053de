/*
 * Builds the groups and picks from the same list order: grouping keeps that order inside an event,
 * and the pick takes the first match in it.
 */
#include "presentation/features/settings/templates/sms/sms_template_groups.h"

#include <QMap>

QList<SmsTemplateGroup> smsTemplateGroups(const QList<SmsTemplate> &templates)
{
    // QMap iterates in ascending key order, which gives the groups their order below.
    QMap<QString, QList<SmsTemplate>> byEvent;
    for (const SmsTemplate &each : templates)
        byEvent[each.triggerEvent].append(each);
    QList<SmsTemplateGroup> groups;
    for (auto group = byEvent.cbegin(); group != byEvent.cend(); ++group)
        groups.append({ group.key(), group.value() });
    return groups;
}

std::optional<SmsTemplate> smsTemplateInEffect(
    const QList<SmsTemplate> &templates, const QString &triggerEvent)
{
    // Only the first match of each kind is kept, and the whole list is read because an own
    // template may follow a system one: active system A, own B, own C gives B.
    const SmsTemplate *own = nullptr;
    const SmsTemplate *system = nullptr;
    for (const SmsTemplate &each : templates) {
        if (!each.isActive || each.triggerEvent != triggerEvent)
            continue;
        if (!each.isSystem && !own)
            own = &each;
        if (each.isSystem && !system)
            system = &each;
    }
    if (const SmsTemplate *chosen = own ? own : system)
        return *chosen;
    return std::nullopt;
}

QSet<QString> smsTemplatesInEffect(const QList<SmsTemplateGroup> &groups)
{
    QSet<QString> inEffect;
    for (const SmsTemplateGroup &group : groups) {
        if (const auto chosen = smsTemplateInEffect(group.templates, group.triggerEvent))
            inEffect.insert(chosen->id);
    }
    return inEffect;
}
