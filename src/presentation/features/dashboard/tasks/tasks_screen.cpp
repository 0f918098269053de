/*
 * Lays out the tasks page: a header with a create button above a card holding four tabs. The tab
 * bar's index drives the kept pages, and the factory given to them makes a list tab for an index.
 * Creating a task and opening a discussion go through the page manager, with `runAction` running
 * the request and calling back here on success. The lists are not touched after a create; they
 * watch their own providers.
 */
#include "presentation/features/dashboard/tasks/tasks_screen.h"

#include "core/tasks/run_for_owner.h"
#include "data/models/calendar/task.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/tasks/create_task_dialog.h"
#include "presentation/common/tasks/task_discussion_sheet.h"
#include "presentation/common/widgets/tables/kept_tab_pages.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"
#include "presentation/features/dashboard/tasks/task_list_tab.h"
#include "presentation/features/dashboard/tasks/tasks_page_manager.h"

#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TasksScreen::TasksScreen(state::Scope &scope, std::optional<QString> discuss, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(pageTexts(parent))
    , _tabBar(new ui::TabBar(this))
    , _pages(new KeptTabPages(
          4,
          [this](int index) {
              // The order must match the labels added to the tab bar below, and the number of
              // entries the page count above: index 2 is the field issues tab in both. Changing
              // one without the others shows the wrong list under a label.
              static constexpr TasksTab kTabs[] = { TasksTab::Mine, TasksTab::Requested,
                  TasksTab::FieldIssues, TasksTab::Completed };
              return new TaskListTab(_scope, kTabs[index]);
          },
          this))
{
    setObjectName(u"tasksScreen"_s);
    auto *column = new QVBoxLayout(this);
    column->addWidget(buildHeader());
    _tabBar->setObjectName(u"tasksTabBar"_s);
    for (const QString &label : { texts::myTasks(_l10n), texts::requestedTasks(_l10n),
             texts::fieldIssues(_l10n), texts::completedTasks(_l10n) })
        _tabBar->addTab(label);
    // The first page is shown directly, since the tab bar's signal is not connected until the next
    // line and whatever it emits while tabs are added goes unheard.
    _pages->showPage(0);
    connect(_tabBar, &ui::TabBar::currentChanged, _pages, &KeptTabPages::showPage);
    column->addWidget(new TabbedListCard(_tabBar, _pages, this), 1);
    auto *refresh = new QShortcut(QKeySequence::Refresh, this);
    connect(refresh, &QShortcut::activated, this, [this] { currentTab()->reload(); });
    // The fetch waits for the event loop, so the constructor has finished by then. With this
    // screen as its context, the timer call is dropped if the screen is destroyed first.
    if (discuss && !discuss->isEmpty())
        QTimer::singleShot(0, this, [this, id = *discuss] { openDiscussion(id); });
}

TaskListTab *TasksScreen::currentTab() const
{
    // The cast holds because the factory in the constructor makes nothing but `TaskListTab` pages.
    return static_cast<TaskListTab *>(_pages->currentPage());
}

QWidget *TasksScreen::buildHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(texts::myTasks(_l10n), header);
    title->setObjectName(u"tasksScreenTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    row->addWidget(title, 1);
    auto *add = new ui::IconButton(u"add"_s, ui::IconButton::Variant::Standard, header);
    add->setObjectName(u"tasksCreateButton"_s);
    add->setToolTip(texts::createTask(_l10n));
    connect(add, &ui::IconButton::clicked, this, &TasksScreen::createTask);
    row->addWidget(add);
    return header;
}

void TasksScreen::createTask()
{
    // The dialog is awaited and the screen may be destroyed meanwhile, so the coroutine works with
    // a guarded pointer and the scope's address instead of `this`. A dialog that returns no fields
    // sends nothing.
    QPointer<TasksScreen> self(this);
    state::Scope *scope = &_scope;
    runForOwner(this, [self, scope]() -> QCoro::Task<void> {
        const auto fields = co_await showCreateTaskDialogStandalone(self, *scope);
        if (fields && self)
            self->sendNewTask(*fields);
    });
}

void TasksScreen::sendNewTask(const nlohmann::ordered_json &fields)
{
    const auto tasks = _scope.notifier(tasksPageManagerProvider);
    // The fields are copied into the request, as the reference belongs to the caller's coroutine.
    runAction<Task>(
        this, [tasks, fields] { return tasks->create(fields); },
        [this](const Task &) {
            SnackBarHelper::showSuccess(this, texts::taskCreated(pageTexts(this)));
        });
}

void TasksScreen::openDiscussion(const QString &taskId)
{
    // The route carries just an id while the sheet takes a whole task, so the task is fetched
    // first.
    const auto tasks = _scope.notifier(tasksPageManagerProvider);
    runAction<Task>(
        this, [tasks, taskId] { return tasks->task(taskId); },
        [this](const Task &task) { showTaskDiscussionSheet(this, _scope, task); });
}
