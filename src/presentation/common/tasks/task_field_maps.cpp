#include "presentation/common/tasks/task_field_maps.h"

#include "presentation/common/tasks/task_display.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

std::string wireText(const QString &text)
{
    return text.toStdString();
}

} // namespace

Json createTaskFields(const CreateTaskResult &result)
{
    Json fields = Json::object();
    fields["title"] = wireText(result.title);
    if (result.description)
        fields["description"] = wireText(*result.description);
    fields["priority"] = wireText(result.priority);
    if (result.assignee)
        fields["assigned_to"] = wireText(*result.assignee);
    if (result.projectId)
        fields["project_id"] = wireText(*result.projectId);
    if (result.dueDate)
        fields["due_date"] = wireText(taskWireDate(*result.dueDate));
    return fields;
}

Json editTaskFields(const EditTaskResult &result)
{
    Json fields = Json::object();
    fields["title"] = wireText(result.title);
    fields["description"] = result.description ? Json(wireText(*result.description)) : Json();
    fields["priority"] = wireText(result.priority);
    if (result.assignee)
        fields["assigned_to"] = wireText(*result.assignee);
    else if (result.clearAssignee)
        fields["assigned_to"] = nullptr;
    if (result.dueDate)
        fields["due_date"] = wireText(taskWireDate(*result.dueDate));
    else if (result.clearDueDate)
        fields["due_date"] = nullptr;
    return fields;
}
