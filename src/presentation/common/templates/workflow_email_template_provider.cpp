/*
 * Loads the trigger events and the template list for the providers that run these functions, and
 * mails one template to one person through the same data source.
 */
#include "presentation/common/templates/workflow_email_template_provider.h"

QCoro::Task<TriggerEventVariables> loadWorkflowEmailTriggerEvents(state::Ref &ref)
{
    // Kept: no reads(...): the backend's catalogue of events changes with no write of ours.
    const auto source = ref.watch(workflowEmailTemplateDataSourceProvider);
    co_return co_await source->getTriggerEvents();
}

QCoro::Task<QList<WorkflowEmailTemplate>> WorkflowEmailTemplateNotifier::build()
{
    co_return co_await watchFuture(workflowEmailTemplateListProvider);
}

QCoro::Task<void> WorkflowEmailTemplateNotifier::sendCustomEmail(
    QString id, CustomEmailRecipient recipient)
{
    const auto source = read(workflowEmailTemplateDataSourceProvider);
    // The id is moved into the call, so nothing after this line may use it.
    co_await source->sendTemplate(std::move(id), recipient.toJson());
}
