#include "presentation/common/email/workflow_email_template_list_provider.h"

#include "data/datasources/messaging/workflow_email_template_list_datasource_provider.h"

#include <algorithm>

// Kept: no reads(...): no write of this application reaches the workflow e-mail templates, so
// no change notice names them; they are read again each time a page shows them.
QCoro::Task<QList<WorkflowEmailTemplate>> loadWorkflowEmailTemplateList(state::Ref &ref)
{
    const auto source = ref.watch(workflowEmailTemplateListDataSourceProvider);
    QList<WorkflowEmailTemplate> templates = co_await source->getTemplates();
    std::stable_sort(templates.begin(), templates.end(),
        [](const WorkflowEmailTemplate &a, const WorkflowEmailTemplate &b) {
            return a.sortOrder < b.sortOrder;
        });
    co_return templates;
}
