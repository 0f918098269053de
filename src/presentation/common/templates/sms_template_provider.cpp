#include "presentation/common/templates/sms_template_provider.h"

QCoro::Task<TriggerEventVariables> loadSmsTriggerEvents(state::Ref &ref)
{
    // Kept: no reads(...): the backend's catalogue of events changes with no write of ours.
    const auto source = ref.watch(smsTemplateDataSourceProvider);
    co_return co_await source->getTriggerEvents();
}

QCoro::Task<QList<SmsTemplate>> SmsTemplateNotifier::build()
{
    co_return co_await watchFuture(smsTemplateListProvider);
}
