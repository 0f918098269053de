#pragma once

#include "data/models/projects/project.h"
#include "l10n/app_localizations.h"
#include "presentation/common/tasks/task_field_maps.h"

#include "ui/dialog.h"

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

class ProjectSelectorField;
class TaskDueDateRow;
class TaskPriorityField;
class TeamMemberSelectorField;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class SegmentedButton;
class TextArea;
class TextField;
} // namespace ui

/// Asks for a new task: title, description, project (unless one is given), priority, due date
/// and whether it is the user's own or someone else's. Nothing is sent from here.
class CreateTaskDialog : public ui::Dialog {
    Q_OBJECT
public:
    CreateTaskDialog(state::Scope &scope, std::optional<QString> projectId, QWidget *parent);

    /// Set once the create button accepted the form.
    [[nodiscard]] const std::optional<CreateTaskResult> &result() const { return _result; }

private:
    void buildFields();
    void chooseProject(const std::optional<Project> &project);
    void setAssignToOther(bool other);
    void chooseMember(const std::optional<QString> &userId);
    void submit();

    state::Scope &_scope;
    AppLocalizations _l10n;
    std::optional<QString> _projectId;
    std::optional<QString> _selectedProjectId;
    std::optional<QString> _companyId;
    std::optional<QString> _memberId;
    bool _assignToOther = false;
    ui::TextField *_title;
    ui::TextArea *_description;
    TaskPriorityField *_priority;
    TaskDueDateRow *_dueDate;
    ui::SegmentedButton *_assignment;
    ProjectSelectorField *_project = nullptr;
    TeamMemberSelectorField *_member = nullptr;
    std::optional<CreateTaskResult> _result;
};

/// Opens the dialog; what the user entered, or none when cancelled or dismissed.
QCoro::Task<std::optional<CreateTaskResult>> showCreateTaskDialog(
    QWidget *context, state::Scope &scope, std::optional<QString> projectId = std::nullopt);
/// The same, as the body of the new task.
QCoro::Task<std::optional<nlohmann::ordered_json>> showCreateTaskDialogStandalone(
    QWidget *context, state::Scope &scope, std::optional<QString> projectId = std::nullopt);
