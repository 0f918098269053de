#pragma once

#include "core/network/backend_resources.h"
#include "data/datasources/messaging/message_template_datasource_provider.h"
#include "data/models/messaging/template_requests.h"
#include "data/models/messaging/workflow_email_template.h"
#include "presentation/common/templates/template_store.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The workflow e-mail templates: mailed by the stage automations and by hand.
struct WorkflowEmailTemplateKind {
    using Record = WorkflowEmailTemplate;
    using Fields = WorkflowEmailTemplateFields;
    using PreviewText = WorkflowEmailPreviewText;
    static const auto &source() { return workflowEmailTemplateDataSourceProvider; }
    static const QString &resource() { return backendresource::workflowEmailTemplates; }
};

QCoro::Task<TriggerEventVariables> loadWorkflowEmailTriggerEvents(state::Ref &ref);

/// The company's workflow e-mail templates in their set order.
inline const auto workflowEmailTemplateListProvider
    = state::futureProvider(loadTemplateList<WorkflowEmailTemplateKind>);
inline const auto workflowEmailTemplateByIdProvider
    = state::futureProviderFamily<QString>(loadTemplateById<WorkflowEmailTemplateKind>);
/// Per trigger event, the variables a workflow e-mail sent on it may use.
inline const auto triggerEventVariablesProvider
    = state::futureProvider(loadWorkflowEmailTriggerEvents);

class WorkflowEmailTemplateNotifier final
    : public TemplateStoreNotifier<WorkflowEmailTemplateKind> {
public:
    QCoro::Task<QList<WorkflowEmailTemplate>> build() override;

    QCoro::Task<void> seedDefaults() { return seedKindDefaults(); }
    QCoro::Task<void> restoreDefaults() { return restoreKindDefaults(); }
    /// Mails the template to one person; no template changes.
    QCoro::Task<void> sendCustomEmail(QString id, CustomEmailRecipient recipient);
};

inline const auto workflowEmailTemplateProvider
    = state::asyncNotifierProvider<WorkflowEmailTemplateNotifier>(state::Lifetime::KeepAlive);
