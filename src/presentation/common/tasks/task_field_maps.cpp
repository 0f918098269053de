/*
 * Turns the results of the task dialogs into JSON fields, kept in the order they are added. A new
 * task leaves out what was not given, while an edit also uses null to say that a value is cleared.
 */
#include "presentation/common/tasks/task_field_maps.h"

#include "presentation/common/tasks/task_display.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

// QString::toStdString() gives UTF-8, the encoding nlohmann::json expects in its strings.
std::string taskWireText(const QString &text)
{
    return text.toStdString();
}

} // namespace

Json createTaskFields(const CreateTaskResult &result)
{
    Json fields = Json::object();
    fields["title"] = taskWireText(result.title);
    if (result.description)
        fields["description"] = taskWireText(*result.description);
    fields["priority"] = taskWireText(result.priority);
    if (result.assignee)
        fields["assigned_to"] = taskWireText(*result.assignee);
    if (result.projectId)
        fields["project_id"] = taskWireText(*result.projectId);
    if (result.dueDate)
        fields["due_date"] = taskWireText(taskWireDate(*result.dueDate));
    return fields;
}

Json editTaskFields(const EditTaskResult &result)
{
    Json fields = Json::object();
    fields["title"] = taskWireText(result.title);
    // Json() is null, so the key is present either way. The explicit Json gives both branches the
    // same type.
    fields["description"] = result.description ? Json(taskWireText(*result.description)) : Json();
    fields["priority"] = taskWireText(result.priority);
    // A new assignee wins over the clear flag; with neither, the key is left out. The due date
    // below follows the same pattern.
    if (result.assignee)
        fields["assigned_to"] = taskWireText(*result.assignee);
    else if (result.clearAssignee)
        fields["assigned_to"] = nullptr;
    if (result.dueDate)
        fields["due_date"] = taskWireText(taskWireDate(*result.dueDate));
    else if (result.clearDueDate)
        fields["due_date"] = nullptr;
    return fields;
}
