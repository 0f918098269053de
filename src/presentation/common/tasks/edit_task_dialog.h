#pragma once

#include "data/models/calendar/task.h"
#include "l10n/app_localizations.h"
#include "presentation/common/tasks/task_field_maps.h"

#include "ui/dialog.h"

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

class TaskDueDateRow;
class TaskPriorityField;
class TeamMemberSelectorField;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class TextArea;
class TextField;
} // namespace ui

/// Changes a task's title, description, priority, due date and assignee; its project, status
/// and photos stay as they are. Nothing is sent from here.
class EditTaskDialog : public ui::Dialog {
    Q_OBJECT
public:
    EditTaskDialog(state::Scope &scope, const Task &task, QWidget *parent);

    /// Set once the save button accepted the form.
    [[nodiscard]] const std::optional<EditTaskResult> &result() const { return _result; }

private:
    void buildFields(const Task &task);
    void chooseAssignee(const std::optional<QString> &userId);
    void submit();

    state::Scope &_scope;
    AppLocalizations _l10n;
    std::optional<QString> _companyId;
    std::optional<QString> _selectedUserId;
    bool _hadAssignee;
    bool _hadDueDate;
    ui::TextField *_title;
    ui::TextArea *_description;
    TaskPriorityField *_priority;
    TaskDueDateRow *_dueDate;
    TeamMemberSelectorField *_member = nullptr;
    std::optional<EditTaskResult> _result;
};

/// Opens the dialog for `task`; what the user changed, or none when cancelled or dismissed.
QCoro::Task<std::optional<EditTaskResult>> showEditTaskDialogFor(
    QWidget *context, state::Scope &scope, Task task);
/// The same, as the changes to send for the task.
QCoro::Task<std::optional<nlohmann::ordered_json>> showEditTaskDialog(
    QWidget *context, state::Scope &scope, Task task);
