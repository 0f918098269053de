#pragma once

#include "data/models/calendar/task.h"
#include "presentation/common/tasks/task_action_entries.h"

class QWidget;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Opens the action sheet of `task` over `context`. Each entry closes the sheet first; a change
/// is sent to the backend, whose change notice reloads the task lists, and its outcome shows
/// in a snack bar while `context` is still shown.
void showTaskActionSheet(
    QWidget *context, state::Scope &scope, const Task &task, TaskSheetKind kind);

/// Runs one entry of the sheet for `task`, as a click on it does.
void runTaskAction(QWidget *context, state::Scope &scope, const Task &task, TaskActionEntry entry);
