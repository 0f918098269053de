/*
 * Shows a project's tasks as a list that can be edited in place, along with the open-task count
 * and add button for the tab header. Both widgets watch the project's task provider and redraw
 * from its current value, so no row is patched after an edit. A redraw passes through the holder
 * area to body(), which groups the tasks and builds the rows. Clicks start coroutines through
 * runForOwner: completing, re-dating and editing end in send(), while creation has its own path in
 * createProjectTask(). A coroutine that waits for a dialog checks that its widget still exists
 * before going on.
 */
#include "presentation/common/schedule/project_tasks_section.h"

#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/schedule/activity_row_parts.h"
#include "presentation/common/tasks/create_task_dialog.h"
#include "presentation/common/tasks/edit_task_dialog.h"
#include "presentation/common/tasks/task_display.h"
#include "presentation/common/tasks/task_lists_provider.h"
#include "presentation/common/tasks/task_photo_strip.h"
#include "presentation/common/tasks/task_priority_bar.h"
#include "presentation/common/tasks/task_writes_holder.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/pickers/date_picker.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTaskPhotoSize = 44;
constexpr int kDueWindowDays = 730;

/// A widget that answers a click with `onTap`.
class ClickableRow : public QWidget {
public:
    // `onTap` must not be empty: it is called without a check, and an empty std::function throws
    // when called.
    explicit ClickableRow(std::function<void()> onTap)
        : _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it, so the rect test lets a user cancel by dragging off the row before letting go.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onTap();
    }

private:
    std::function<void()> _onTap;
};

/// A label that answers a click, when clickable, without passing it to the row.
class DueDateLabel : public QLabel {
public:
    // An empty `onTap` makes a plain label: no hand cursor, and clicks are left to the row
    // beneath.
    DueDateLabel(const QString &text, std::function<void()> onTap)
        : QLabel(text)
        , _onTap(std::move(onTap))
    {
        if (_onTap)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (_onTap && event->button() == Qt::LeftButton) {
            // Accepting the event ends it here. QLabel leaves the release of a plain label
            // unaccepted, so it would travel up to the row and one click would open both the date
            // picker and the task editor.
            event->accept();
            _onTap();
            return;
        }
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> _onTap;
};

// A strict weak ordering, as std::stable_sort needs: a dated task comes before an undated one,
// while two undated tasks or two equal dates give false both ways and so keep their incoming
// order.
bool dueEarlier(const Task &a, const Task &b)
{
    if (!a.dueDate || !b.dueDate)
        return a.dueDate.has_value() && !b.dueDate.has_value();
    return a.dueDate->isBefore(*b.dueDate);
}

// Gives the part before the first space after trimming: "  Site  Manager" becomes "Site", and a
// blank name gives an empty string.
QString firstWord(const QString &name)
{
    return name.trimmed().section(u' ', 0, 0, QString::SectionSkipEmpty);
}

} // namespace

ProjectTaskGroups groupProjectTasks(const QList<Task> &tasks)
{
    ProjectTaskGroups groups;
    for (const Task &task : tasks)
        (task.status == TaskStatus::Completed ? groups.completed : groups.open).append(task);
    std::stable_sort(groups.open.begin(), groups.open.end(), dueEarlier);
    // Swapping the arguments reverses the whole order, missing dates included: 3 May, undated, 10
    // May comes out as undated, 10 May, 3 May.
    std::stable_sort(groups.completed.begin(), groups.completed.end(),
        [](const Task &a, const Task &b) { return dueEarlier(b, a); });
    return groups;
}

ProjectTasksSection::ProjectTasksSection(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _column(new QVBoxLayout(this))
    , _area(new HolderArea(u"projectTasks"_s))
{
    setObjectName(u"projectTasksSection"_s);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->addWidget(_area);
    // Subscribed last, because render() needs `_area`. The callback ignores the value passed to
    // it, as render() reads the provider itself. `projectId` has been moved from by now, hence
    // `_projectId`.
    _tasks = state::watch(
        scope, projectTasksProvider(_projectId), this, [this](const auto &) { render(); });
}

void ProjectTasksSection::render()
{
    const AppLocalizations l10n = pageTexts(this);
    _area->setEmpty(
        { .icon = u"checklist"_s, .message = texts::noTasksForProject(l10n), .iconSize = 48 });
    const auto retry = [this] { _scope.invalidate(projectTasksProvider(_projectId)); };
    _area->show<QList<Task>>(
        _scope.read(projectTasksProvider(_projectId)), retry,
        [](const QList<Task> &tasks) { return tasks.isEmpty(); },
        [this](const QList<Task> &tasks) { return body(tasks); });
}

// Builds the whole list anew on each call, so anything that must survive a redraw, such as the
// folded state, lives in the section and not in these widgets. The returned holder has no parent
// yet; the caller has to take it over.
QWidget *ProjectTasksSection::body(const QList<Task> &tasks)
{
    const AppLocalizations l10n = pageTexts(this);
    const ProjectTaskGroups groups = groupProjectTasks(tasks);
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    for (const Task &task : groups.open)
        column->addWidget(taskRow(task));
    if (groups.completed.isEmpty())
        return holder;
    column->addSpacing(ui::theme().spacing.sm);
    auto *header = new ClickableRow([this] {
        _completedExpanded = !_completedExpanded;
        // render() builds a new body with a new header, so it waits for the event loop: this
        // header is still inside its own mouse handler. With `this` as context, the call is
        // dropped if the section is destroyed first.
        QTimer::singleShot(0, this, [this] { render(); });
    });
    header->setObjectName(u"projectTasksCompletedHeader"_s);
    auto *line = new QHBoxLayout(header);
    line->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    auto *mark = new QLabel;
    mark->setPixmap(ui::icon(u"history"_s, ui::theme().colors.onSurfaceVariant, 18).pixmap(18, 18));
    line->addWidget(mark);
    auto *title = new QLabel(
        texts::completedTasks(l10n) + u" ("_s + QString::number(groups.completed.size()) + u")"_s);
    title->setObjectName(u"projectTasksCompletedTitle"_s);
    line->addWidget(title, 1);
    auto *chevron = new QLabel;
    chevron->setPixmap(ui::icon(_completedExpanded ? u"expand_less"_s : u"expand_more"_s,
        ui::theme().colors.onSurfaceVariant, 18)
                           .pixmap(18, 18));
    line->addWidget(chevron);
    column->addWidget(header);
    // Folded rows are not built at all, which spares their photos and avatars; only the count in
    // the header tells of them.
    if (!_completedExpanded)
        return holder;
    for (const Task &task : groups.completed) {
        // A completed task is muted and struck through; its texts stay readable.
        column->addWidget(taskRow(task));
    }
    return holder;
}

QWidget *ProjectTasksSection::taskRow(const Task &task)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const bool completed = task.status == TaskStatus::Completed;
    const bool overdue = task.isOverdue(*_scope.read(appClockProvider));
    // The task is captured by value, since `task` refers into a list that may be gone by the time
    // of a click. The row therefore acts on the task as it was when drawn.
    auto *row = new ClickableRow(
        [this, task] { runForOwner(this, [this, task] { return edit(task); }); });
    row->setObjectName(u"projectTaskRow_"_s + task.id);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    line->setSpacing(ui::theme().spacing.sm);
    auto *check = new ui::IconButton(completed ? u"check_circle"_s : u"radio_button_unchecked"_s);
    check->setObjectName(u"projectTaskToggle"_s);
    check->setFixedSize(28, 28);
    check->setContentColor(
        completed ? QColor::fromRgba(fixedcolors::kForest) : theme.colors.outline);
    connect(check, &ui::IconButton::clicked, this,
        [this, task] { runForOwner(this, [this, task] { return toggle(task); }); });
    line->addWidget(check, 0, Qt::AlignTop);
    line->addWidget(taskPriorityBar(task.priority, 36, row), 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    auto *title = new QLabel(task.title);
    title->setObjectName(u"projectTaskTitle"_s);
    title->setWordWrap(true);
    QFont titleFont = theme.font(theme.text.bodyMedium.withWeight(500));
    titleFont.setStrikeOut(completed);
    title->setFont(titleFont);
    if (completed)
        keepMutedText(title);
    column->addWidget(title);
    // A missing description and one of spaces only are treated alike: no label, so no empty gap in
    // the column.
    const QString description = task.description.value_or(QString()).trimmed();
    if (!description.isEmpty()) {
        auto *text = new QLabel(description);
        text->setWordWrap(true);
        text->setMaximumHeight(text->fontMetrics().lineSpacing() * 2 + 2);
        text->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(text);
        column->addWidget(text);
    }
    if (!task.photos.isEmpty())
        column->addWidget(new TaskPhotoStrip(task.photos, kTaskPhotoSize, row));
    if (task.dueDate || task.assigneeName) {
        auto *meta = new QHBoxLayout;
        meta->setSpacing(ui::theme().spacing.xs);
        if (task.dueDate) {
            // A completed task passes an empty function, so its date cannot be changed here and a
            // click on it opens the editor like the rest of the row.
            auto *due = new DueDateLabel(
                taskShortDate(*task.dueDate, l10n),
                completed ? std::function<void()>() : [this, task] {
                    runForOwner(this, [this, task] { return changeDueDate(task); });
                });
            due->setObjectName(u"projectTaskDue"_s);
            QFont small = theme.font(theme.text.bodySmall);
            small.setPointSizeF(11);
            due->setFont(small);
            if (overdue)
                keepTextColor(due, [] { return ui::theme().colors.error; });
            else
                keepMutedText(due);
            meta->addWidget(due);
        }
        // A name of spaces only passes the outer test but shows nobody here; the line then holds
        // just the due date, if there is one.
        if (task.assigneeName && !task.assigneeName->trimmed().isEmpty()) {
            meta->addSpacing(ui::theme().spacing.sm);
            meta->addWidget(new UserAvatar({ .avatarUrl = task.assigneeAvatar.value_or(QString()),
                .name = *task.assigneeName,
                .radius = 14 }));
            auto *name = new QLabel(firstWord(*task.assigneeName));
            name->setObjectName(u"projectTaskAssignee"_s);
            meta->addWidget(name);
        }
        meta->addStretch();
        column->addLayout(meta);
    }
    line->addLayout(column, 1);
    if (overdue) {
        PillLabel *badge = schedulePill(
            texts::overdue(l10n), [] { return ui::theme().colors.errorContainer; },
            [] { return ui::theme().colors.onErrorContainer; }, QMargins(8, 2, 8, 2));
        badge->setObjectName(u"projectTaskOverdue"_s);
        line->addWidget(badge, 0, Qt::AlignTop);
    }
    return row;
}

// Only Completed turns into "pending"; all other statuses turn into "completed". Reopening
// therefore does not bring back the status the task had before it was completed.
QCoro::Task<> ProjectTasksSection::toggle(Task task)
{
    nlohmann::ordered_json changes { { "status",
        task.status == TaskStatus::Completed ? "pending" : "completed" } };
    auto sending = send(task.id, std::move(changes));
    co_await std::move(sending);
}

// Sends a write only for a date that was confirmed and differs from the present one. `task` is
// taken by value so that it stays valid in the coroutine frame while the picker is open.
QCoro::Task<> ProjectTasksSection::changeDueDate(Task task)
{
    const AppLocalizations l10n = pageTexts(this);
    const QDate today = _scope.read(appClockProvider)->now().date();
    const std::optional<QDate> due
        = task.dueDate ? std::optional(task.dueDate->toQDateTime().date()) : std::nullopt;
    QPointer<ProjectTasksSection> self(this);
    auto *picker = new ui::DatePicker(
        { texts::dueDateLabel(l10n), texts::confirm(l10n), texts::cancel(l10n) },
        due.value_or(today), window());
    picker->setObjectName(u"projectTaskDuePicker"_s);
    // The range starts at the due date when that lies in the past, so an overdue date stays
    // selectable. With today as 10 March, a due date of 1 March starts the range on 1 March, and
    // one of 20 March starts it on 10 March; the end is 730 days after today in both cases.
    picker->setRange(std::min(due.value_or(today), today), today.addDays(kDueWindowDays));
    auto answering = answerOf<std::optional<QDate>>(
        picker, whenAccepted([](const ui::DatePicker &view) { return view.selectedDate(); }));
    const std::optional<QDate> picked = co_await std::move(answering);
    if (!self || !picked)
        co_return;
    // Confirming the unchanged date sends nothing. A task without a due date skips this test, so
    // accepting the preselected today does set it.
    if (due && *due == *picked)
        co_return;
    nlohmann::ordered_json changes { { "due_date", taskWireDate(*picked).toStdString() } };
    auto sending = send(task.id, std::move(changes));
    co_await std::move(sending);
}

QCoro::Task<> ProjectTasksSection::edit(Task task)
{
    QPointer<ProjectTasksSection> self(this);
    auto asking = showEditTaskDialog(this, _scope, task);
    std::optional<nlohmann::ordered_json> changes = co_await std::move(asking);
    if (!self || !changes)
        co_return;
    auto sending = send(task.id, std::move(*changes));
    co_await std::move(sending);
}

// The shared last step for changes to an existing task. Both arguments are taken by value and
// moved on, so callers need not keep them alive.
QCoro::Task<> ProjectTasksSection::send(QString taskId, nlohmann::ordered_json changes)
{
    // The write's change notice reloads the project's tasks.
    const auto writes = _scope.notifier(taskWritesProvider);
    auto updating = awaitAction(this, writes->updateTask(std::move(taskId), std::move(changes)));
    co_await std::move(updating);
}

ProjectTasksTabActions::ProjectTasksTabActions(
    state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
{
    setObjectName(u"projectTasksTabActions"_s);
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ui::theme().spacing.xs);
    _badge = schedulePill(
        QString(), [] { return ui::theme().colors.primaryContainer; },
        [] { return ui::theme().colors.onPrimaryContainer; }, QMargins(8, 1, 8, 1));
    _badge->setObjectName(u"projectTasksOpenCount"_s);
    line->addWidget(_badge);
    auto *add = new ui::IconButton(u"add"_s);
    add->setObjectName(u"projectTasksAdd"_s);
    add->setToolTip(texts::addTask(pageTexts(this)));
    connect(add, &ui::IconButton::clicked, this, [this] {
        runForOwner(this, [this] { return createProjectTask(this, _scope, _projectId); });
    });
    line->addWidget(add);
    // Comes after the badge is made, because render() writes to `_badge` unchecked.
    _tasks = state::watch(
        scope, projectTasksProvider(_projectId), this, [this](const auto &) { render(); });
}

void ProjectTasksTabActions::render()
{
    // The count is zero while there is no value, and also when an error is present, even if a
    // value is held beside it. The badge is hidden at zero, so neither case shows a number.
    const auto tasks = _scope.read(projectTasksProvider(_projectId));
    const qsizetype open = tasks.hasValue() && !tasks.hasError()
        ? std::count_if(tasks.value().cbegin(), tasks.value().cend(),
            [](const Task &task) { return task.status != TaskStatus::Completed; })
        : 0;
    _badge->setText(QString::number(open));
    _badge->setVisible(open > 0);
}

// `context` is guarded by a QPointer across the dialog, but `scope` is a plain reference and has
// to outlive the coroutine. `projectId` is copied into the frame.
QCoro::Task<> createProjectTask(QWidget *context, state::Scope &scope, QString projectId)
{
    QPointer<QWidget> shown(context);
    auto asking = showCreateTaskDialogStandalone(context, scope, projectId);
    std::optional<nlohmann::ordered_json> body = co_await std::move(asking);
    if (!shown || !body)
        co_return;
    // The write's change notice reloads the project's tasks.
    const auto writes = scope.notifier(taskWritesProvider);
    auto creating = awaitAction(shown, writes->createTask(std::move(*body)));
    co_await std::move(creating);
}
