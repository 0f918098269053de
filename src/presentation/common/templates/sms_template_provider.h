/*
 * Binds the text-message templates to the shared template store and adds the two writes on default
 * templates. Reads run through the list and by-id providers, writes through the notifier, and the
 * kind's resource links them: a finished write has waited for the readers of that resource. The
 * trigger events are read separately and do not follow it.
 */
#pragma once

#include "core/network/backend_resources.h"
#include "data/datasources/messaging/message_template_datasource_provider.h"
#include "data/models/messaging/sms_template.h"
#include "data/models/messaging/template_requests.h"
#include "presentation/common/templates/template_store.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The text-message templates, sent on trigger events.
struct SmsTemplateKind {
    using Record = SmsTemplate;
    using Fields = SmsTemplateFields;
    using PreviewText = SmsPreviewText;
    static const auto &source() { return smsTemplateDataSourceProvider; }
    static const QString &resource() { return backendresource::smsTemplates; }
};

QCoro::Task<TriggerEventVariables> loadSmsTriggerEvents(state::Ref &ref);

/// The company's text-message templates in their set order.
inline const auto smsTemplateListProvider
    = state::futureProvider(loadTemplateList<SmsTemplateKind>);
inline const auto smsTemplateByIdProvider
    = state::futureProviderFamily<QString>(loadTemplateById<SmsTemplateKind>);
/// Per trigger event, the variables a text message sent on it may use.
inline const auto smsTemplateTriggerEventsProvider = state::futureProvider(loadSmsTriggerEvents);

class SmsTemplateNotifier final : public TemplateStoreNotifier<SmsTemplateKind> {
public:
    QCoro::Task<QList<SmsTemplate>> build() override;

    // Opens the base class's protected write to callers. Like the other writes it returns after
    // the readers have settled, so an awaiting page finds the defaults in a list it watches.
    QCoro::Task<void> seedDefaults() { return seedKindDefaults(); }
    QCoro::Task<void> restoreDefaults() { return restoreKindDefaults(); }
};

inline const auto smsTemplateProvider
    = state::asyncNotifierProvider<SmsTemplateNotifier>(state::Lifetime::KeepAlive);
