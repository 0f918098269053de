#include "presentation/common/email/workflow_email_template_list_provider.h"

#include "data/datasources/messaging/workflow_email_template_list_datasource_provider.h"

#include <algorithm>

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
