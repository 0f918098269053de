/*
 * Shows the tasks of one tab as a scrolling column of rows and handles what the user does in them.
 * The first show event starts a watch on the tab's provider; from then on each delivered state
 * passes through `render`, and a non-empty list is turned into a new set of rows. Signals from a
 * row open the action sheet, the project page or the date picker. A new due date is written
 * through the page manager and the rows are not patched here, so the screen changes when the
 * provider delivers the list again.
 */
#include "presentation/features/dashboard/tasks/task_list_tab.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/app_clock.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/tasks/task_action_sheet.h"
#include "presentation/common/tasks/task_display.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/dashboard/tasks/full_task_tile.h"
#include "presentation/features/dashboard/tasks/tasks_page_manager.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/divider.h"
#include "ui/pickers/date_picker.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The last day the due date picker offers, counted in days from today.
constexpr int kDueDaysAhead = 730;

// Mine and Completed share the general message. The return after the switch also serves a value
// outside the enum.
QString emptyMessage(TasksTab tab, const AppLocalizations &l10n)
{
    switch (tab) {
    case TasksTab::Requested:
        return texts::noRequestedTasks(l10n);
    case TasksTab::FieldIssues:
        return texts::noFieldIssues(l10n);
    case TasksTab::Mine:
    case TasksTab::Completed:
        break;
    }
    return texts::noTasksToday(l10n);
}

} // namespace

// Building a tab asks for no tasks: the watch waits for `showEvent` or a direct call to
// `activate`.
TaskListTab::TaskListTab(state::Scope &scope, TasksTab tab, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _tab(tab)
    , _l10n(pageTexts(parent))
    , _area(new HolderArea(u"taskList"_s))
{
    setObjectName(u"taskListTab"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(_area);
}

void TaskListTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activate();
}

void TaskListTab::activate()
{
    // A show event comes each time the user returns to the tab. Without this check each return
    // would replace the running watch with a new one.
    if (_tasks.active())
        return;
    // The provider family is keyed by int, so the tab is cast here and `loadTasksTab` casts it
    // back.
    _tasks = state::watch(_scope, tasksTabProvider(int(_tab)), this,
        [this](const state::AsyncValue<QList<Task>> &tasks) { render(tasks); });
}

void TaskListTab::reload()
{
    // The key must be the one `activate` watches; with another key this tab's list would not be
    // fetched again.
    _scope.invalidate(tasksTabProvider(int(_tab)));
}

void TaskListTab::render(const state::AsyncValue<QList<Task>> &tasks)
{
    // The empty state is set before the value is shown, so that an empty list already finds this
    // tab's own icon and message.
    _area->setEmpty(
        { .icon = u"check_circle_outline"_s, .title = emptyMessage(_tab, _l10n), .iconSize = 48 });
    const auto retry = [this] { reload(); };
    _area->show<QList<Task>>(
        tasks, retry, [](const QList<Task> &list) { return list.isEmpty(); },
        [this](const QList<Task> &list) { return buildRows(list); });
}

QWidget *TaskListTab::buildRows(const QList<Task> &tasks)
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"taskListScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *rows = new QWidget(scroll);
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The clock is read once, so all rows judge their dates against the same moment.
    const QDateTime now = _scope.read(appClockProvider)->now();
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        // A divider goes above every row but the first: three tasks get two dividers, and a single
        // task gets none.
        if (i > 0) {
            auto *divider = new ui::Divider(Qt::Horizontal, rows);
            divider->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);
            column->addWidget(divider);
        }
        auto *tile = new FullTaskTile(tasks[i], tasksTabShowsAssignee(_tab), now, _l10n, rows);
        connect(tile, &FullTaskTile::activated, this, [this](const Task &task) {
            showTaskActionSheet(this, _scope, task, TaskSheetKind::TasksPage);
        });
        connect(tile, &FullTaskTile::projectActivated, this, [this](const QString &id) {
            // Without a router around this widget the click does nothing.
            if (router::Router *router = routerOf(this))
                pushPage(*router, locationOf(routeids::projectDetail, { { u"id", id } }));
        });
        connect(tile, &FullTaskTile::dueDateRequested, this, &TaskListTab::changeDueDate);
        column->addWidget(tile);
    }
    // The scroll area stretches its content to the viewport, so without this stretch a few rows
    // would be spread over the whole height.
    column->addStretch();
    scroll->setWidget(rows);
    auto *pull = new ui::PullToRefresh(scroll);
    connect(pull, &ui::PullToRefresh::refreshRequested, this, &TaskListTab::reload);
    return scroll;
}

void TaskListTab::changeDueDate(const Task &task)
{
    const QDate today = userToday(_scope);
    // The stored moment is turned into local time before its date is taken: 23:30 UTC on 1 May is
    // already 2 May two hours east. A task without a due date leaves this empty, and the picker
    // then starts at today.
    const std::optional<QDate> due = task.dueDate
        ? std::optional(task.dueDate->toQDateTime().toLocalTime().date())
        : std::nullopt;
    ui::DatePicker picker(
        { texts::dueDateLabel(_l10n), texts::confirm(_l10n), texts::cancel(_l10n) },
        due.value_or(today), this);
    // The range starts at the earlier of the due date and today, so an overdue task's own date can
    // still be shown. Due on 3 March with today 10 March, the range begins on 3 March; due on 20
    // March, it begins on 10 March.
    picker.setRange(std::min(due.value_or(today), today), today.addDays(kDueDaysAhead));
    // Picking the date the task already has sends nothing. An empty `due` equals no date, so a
    // first due date always passes this test.
    if (picker.exec() != QDialog::Accepted || picker.selectedDate() == due)
        return;
    const nlohmann::ordered_json change
        = { { "due_date", taskWireDate(picker.selectedDate()).toStdString() } };
    const auto tasks = _scope.notifier(tasksPageManagerProvider);
    // The request holds its own copies of the id and the change, so it does not need `task` once
    // this method has returned.
    runAction<Task>(
        this, [tasks, id = task.id, change] { return tasks->change(id, change); },
        [this](const Task &) {
            SnackBarHelper::showSuccess(this, texts::taskUpdated(pageTexts(this)));
        });
}
