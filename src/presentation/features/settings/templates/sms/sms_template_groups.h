#pragma once

#include "data/models/messaging/sms_template.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

/// The templates of one trigger event, in the list's order.
struct SmsTemplateGroup {
    QString triggerEvent;
    QList<SmsTemplate> templates;
};

/// The templates by trigger event, the events in the plain order of their keys (so the same in
/// every language).
[[nodiscard]] QList<SmsTemplateGroup> smsTemplateGroups(const QList<SmsTemplate> &templates);

/// The template sent for `triggerEvent`: of its templates in the list's order, the first active
/// one of the company's own, else the first active system one, else none.
[[nodiscard]] std::optional<SmsTemplate> smsTemplateInEffect(
    const QList<SmsTemplate> &templates, const QString &triggerEvent);

/// The ids of the templates sent for their event: per event the first active one of the
/// company's own, else the first active system one, else none.
[[nodiscard]] QSet<QString> smsTemplatesInEffect(const QList<SmsTemplateGroup> &groups);
