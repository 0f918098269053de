/*
 * Fills a form from an existing task and turns what it holds on saving into an EditTaskResult. The
 * constructor notes whether the task had an assignee and a due date, and submit() compares that
 * with the form to tell a removed value from one that was never there. The chosen assignee lives
 * in _selectedUserId, which chooseAssignee() updates and hands back to the selector. The
 * coroutines at the end open the dialog and return its result, or the JSON fields made from it.
 */
#include "presentation/common/tasks/edit_task_dialog.h"

#include "core/utils/optional_text.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/tasks/task_display.h"
#include "presentation/common/tasks/task_form_fields.h"
#include "presentation/common/team/team_member_selector_field.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWideEditWidth = 560;
constexpr int kNarrowEditWidth = 400;
constexpr int kEditTaskWideWindow = 600;
// The due date may lie from 365 days before today to 730 after, so a task already past its day can
// still fall within the range.
constexpr int kEditDueDaysBack = 365;
constexpr int kEditDueDaysAhead = 730;

// The change to local time has to come before the day is taken: 23:30 UTC on the 4th is already
// the 5th for a user two hours ahead.
std::optional<QDate> localDay(const std::optional<DateTime> &date)
{
    if (!date)
        return std::nullopt;
    return date->toQDateTime().toLocalTime().date();
}

} // namespace

// _hadAssignee and _hadDueDate are taken from the task and not changed afterwards, while
// _selectedUserId follows the user's picks. The task itself is not kept; it is read during
// construction.
EditTaskDialog::EditTaskDialog(state::Scope &scope, const Task &task, QWidget *parent)
    : ui::Dialog(texts::editTask(AppLocalizations::of(parent)), parent)
    , _scope(scope)
    , _l10n(AppLocalizations::of(parent))
    , _companyId(scope.read(currentCompanyIdProvider))
    , _selectedUserId(task.assignedTo)
    , _hadAssignee(task.assignedTo.has_value())
    , _hadDueDate(task.dueDate.has_value())
    , _title(new ui::TextField(texts::taskTitle(_l10n)))
    , _description(new ui::TextArea(texts::description(_l10n), 3))
    , _priority(new TaskPriorityField(_l10n, taskPriorityName(task.priority), nullptr))
    , _dueDate(new TaskDueDateRow(_l10n, localDay(task.dueDate), userToday(scope),
          userToday(scope).addDays(-kEditDueDaysBack), userToday(scope).addDays(kEditDueDaysAhead),
          nullptr))
{
    setObjectName(u"editTaskDialog"_s);
    buildFields(task);
    auto *cancel = addAction(texts::cancel(_l10n), ActionRole::Secondary);
    auto *save = addAction(texts::save(_l10n), ActionRole::Primary);
    cancel->setObjectName(u"editTaskCancel"_s);
    save->setObjectName(u"editTaskSave"_s);
    connect(cancel, &ui::Button::clicked, this, [this] { done(QDialog::Rejected); });
    connect(save, &ui::Button::clicked, this, &EditTaskDialog::submit);
    QTimer::singleShot(0, _title->lineEdit(), qOverload<>(&QWidget::setFocus));
}

void EditTaskDialog::buildFields(const Task &task)
{
    auto *content = new QWidget(this);
    const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    // A window 600 wide gives a form of 560, one of 599 a form of 400, as does having no parent.
    // The width is chosen once, so resizing the window later does not change it.
    content->setFixedWidth(
        window && window->width() >= kEditTaskWideWindow ? kWideEditWidth : kNarrowEditWidth);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);

    _title->setObjectName(u"taskTitleField"_s);
    _title->setPrefixIcon(u"task_alt"_s);
    _title->setText(task.title);
    connect(_title, &ui::TextField::returnPressed, _description,
        [this] { _description->textEdit()->setFocus(); });
    layout->addWidget(_title);
    _description->setObjectName(u"taskDescriptionField"_s);
    // A task without a description shows an empty field.
    _description->setText(task.description.value_or(QString()));
    layout->addWidget(_description);
    layout->addWidget(_priority);
    layout->addWidget(_dueDate);

    // Without a company no selector is shown and _selectedUserId keeps the task's assignee, so
    // saving returns it unchanged with clearAssignee false.
    if (_companyId) {
        auto *caption = new QLabel(texts::assignedUser(_l10n), content);
        keepMutedText(caption);
        layout->addWidget(caption);
        // Made with empty arguments, which chooseAssignee() fills in below; _member must be set
        // before that call, since it is used there unchecked.
        _member = new TeamMemberSelectorField(_scope, _l10n, {}, content);
        _member->setObjectName(u"taskMemberField"_s);
        chooseAssignee(_selectedUserId);
        layout->addWidget(_member);
    }
    contentLayout()->addWidget(content);
}

// Needs both _member and _companyId, so it may be called only where the selector exists. Its first
// call passes _selectedUserId itself and just fills the selector. Since unassigned is allowed,
// userId may be none.
void EditTaskDialog::chooseAssignee(const std::optional<QString> &userId)
{
    _selectedUserId = userId;
    _member->setArgs({ .companyId = *_companyId,
        .selectedUserId = userId,
        .onChanged = [this](const std::optional<QString> &id) { chooseAssignee(id); },
        .allowUnassigned = true,
        .label = texts::assignedUser(_l10n),
        .showRole = true });
}

void EditTaskDialog::submit()
{
    const QString title = _title->text().trimmed();
    _title->setErrorText(title.isEmpty() ? texts::fieldRequired(_l10n) : QString());
    if (title.isEmpty())
        return;
    // An assignee or due date of none does not say whether it was removed, so the clear flags do.
    // With an assignee before and none now, clearAssignee is true; with none before and none now,
    // or one person replaced by another, it is false. The due date works alike.
    _result = EditTaskResult {
        .title = title,
        .description = trimmedOrNone(_description->text()),
        .priority = _priority->priority(),
        .assignee = _selectedUserId,
        .clearAssignee = _hadAssignee && !_selectedUserId,
        .dueDate = _dueDate->date(),
        .clearDueDate = _hadDueDate && !_dueDate->date(),
    };
    done(QDialog::Accepted);
}

// The task is taken by value, so the coroutine holds its own copy whatever happens to the
// caller's.
QCoro::Task<std::optional<EditTaskResult>> showEditTaskDialogFor(
    QWidget *context, state::Scope &scope, Task task)
{
    if (!context)
        co_return std::nullopt;
    QPointer<EditTaskDialog> dialog = new EditTaskDialog(scope, task, context);
    // Reads what submit() stored, whatever the closing code; after a cancel that is none.
    auto answering = answerOf<std::optional<EditTaskResult>>(
        dialog.data(), [](const EditTaskDialog &view, int) { return view.result(); });
    co_return co_await std::move(answering);
}

QCoro::Task<std::optional<nlohmann::ordered_json>> showEditTaskDialog(
    QWidget *context, state::Scope &scope, Task task)
{
    const auto result = co_await showEditTaskDialogFor(context, scope, std::move(task));
    if (!result)
        co_return std::nullopt;
    co_return editTaskFields(*result);
}
