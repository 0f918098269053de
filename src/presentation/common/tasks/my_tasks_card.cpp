/*
 * Shows one list of tasks in a card and lets the user switch lists, finish a task or create one.
 * The header and filters are built once, while the body is replaced for each new state of the
 * list. setView stores the view, marks the filters and has watchList subscribe to the fitting
 * provider; what that delivers reaches render, which picks a loader, an error, an empty note or
 * rows. Finishing and creating go through taskWritesProvider and leave the rows alone, so new rows
 * come only through the subscription.
 */
#include "presentation/common/tasks/my_tasks_card.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/tasks/create_task_dialog.h"
#include "presentation/common/tasks/my_task_rows.h"
#include "presentation/common/tasks/task_action_sheet.h"
#include "presentation/common/tasks/task_lists_provider.h"
#include "presentation/common/tasks/task_writes_holder.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <nlohmann/json.hpp>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kShownTasks = 6;
constexpr int kErrorTextLimit = 160;

// One of the two filter boxes: its label selects the group, its chips the open or completed list.
class TaskFilterGroup : public QFrame {
public:
    // choose receives false for the open chip, true for the completed chip and no value for a
    // click on the box itself, which leaves that part of the choice to the caller. It must not be
    // empty, since the handlers call it without a test.
    TaskFilterGroup(const QString &label, const AppLocalizations &l10n,
        std::function<void(std::optional<bool>)> choose, QWidget *parent)
        : QFrame(parent)
        , _choose(std::move(choose))
        , _label(new QLabel(label, this))
        , _pending(new ui::Chip(texts::pending(l10n), ui::Chip::Kind::Choice, this))
        , _completed(new ui::Chip(texts::completed(l10n), ui::Chip::Kind::Choice, this))
    {
        setFrameShape(QFrame::StyledPanel);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(ui::theme().spacing.sm + ui::theme().spacing.xxs,
            ui::theme().spacing.xs, ui::theme().spacing.xs + ui::theme().spacing.xxs,
            ui::theme().spacing.xs);
        row->addWidget(_label);
        for (ui::Chip *chip : { _pending, _completed }) {
            chip->setCheckable(true);
            row->addWidget(chip);
        }
        connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
            [this] { applyLabelColor(); });
        // Neither handler touches the checks: the card answers through setView, and show() then
        // sets both chips from the view, so a click on the chip already chosen leaves it chosen.
        connect(_pending, &ui::Chip::clicked, this, [this] { _choose(false); });
        connect(_completed, &ui::Chip::clicked, this, [this] { _choose(true); });
    }

    // Sets the whole look from the view, and hides QWidget::show() without arguments for this
    // class. With selected false and completed true both chips are cleared, so a group that is not
    // chosen has no checked chip.
    void show(bool selected, bool completed)
    {
        QFont font = _label->font();
        font.setBold(selected);
        _label->setFont(font);
        _selected = selected;
        applyLabelColor();
        _pending->setChecked(selected && !completed);
        _completed->setChecked(selected && completed);
    }

    [[nodiscard]] ui::Chip *pendingChip() const { return _pending; }
    [[nodiscard]] ui::Chip *completedChip() const { return _completed; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            _choose(std::nullopt);
        QFrame::mouseReleaseEvent(event);
    }

private:
    void applyLabelColor()
    {
        setTextColor(_label,
            _selected ? readableAccent(argb(fixedcolors::kBlue500)) : ui::theme().colors.onSurface);
    }

    std::function<void(std::optional<bool>)> _choose;
    bool _selected = false;
    QLabel *_label;
    ui::Chip *_pending;
    ui::Chip *_completed;
};

} // namespace

// Lengths are in UTF-16 units, as QString counts them. A text of 160 comes back unchanged; one of
// 161 is cut to 160 and gets the ellipsis, which makes it 161 long again.
QString shortenedTaskError(const QString &text)
{
    return text.size() > kErrorTextLimit ? text.left(kErrorTextLimit) + u"…"_s : text;
}

// Keeps a reference to the scope, which must therefore outlive the card. The header and the
// filters have to exist before the last two calls, which go through _expandedOnly and _groups.
MyTasksCard::MyTasksCard(state::Scope &scope, bool collapsed, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(pageTexts(parent))
    , _collapsed(collapsed)
    , _filters(nullptr)
    , _content(new QWidget(this))
    , _bodyLayout(new QVBoxLayout)
{
    setObjectName(u"myTasksCard"_s);
    auto *column = new QVBoxLayout(this);
    column->addWidget(buildHeader());
    auto *content = new QVBoxLayout(_content);
    content->setContentsMargins(0, 0, 0, 0);
    _filters = buildFilters();
    content->addWidget(_filters);
    content->addLayout(_bodyLayout);
    column->addWidget(_content, 1);
    setCollapsed(collapsed);
    // The default view is the user's own open tasks; this call also makes the first subscription,
    // without which the body would stay empty.
    setView({});
}

QWidget *MyTasksCard::buildHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new IconView(u"task_alt"_s, 20, argb(fixedcolors::kBlue500), header));
    auto *title = new QLabel(texts::myTasks(_l10n), header);
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    row->addWidget(title, 1);
    auto *viewAll = new ui::Button(texts::viewAllFemale(_l10n), ui::Button::Variant::Text, header);
    viewAll->setObjectName(u"myTasksViewAll"_s);
    connect(viewAll, &ui::Button::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::tasks));
    });
    auto *add = new ui::IconButton(u"add"_s, ui::IconButton::Variant::Standard, header);
    add->setObjectName(u"myTasksCreate"_s);
    add->setToolTip(texts::createTask(_l10n));
    connect(add, &ui::IconButton::clicked, this, &MyTasksCard::createTask);
    auto *fold = new ui::IconButton(u"expand_less"_s, ui::IconButton::Variant::Standard, header);
    fold->setObjectName(u"myTasksFold"_s);
    connect(fold, &ui::IconButton::clicked, this, &MyTasksCard::collapseToggled);
    row->addWidget(viewAll);
    row->addWidget(add);
    row->addWidget(fold);
    // The fold button is left out of this list, or a folded card would offer no way to unfold it.
    _expandedOnly = { viewAll, add };
    return header;
}

QWidget *MyTasksCard::buildFilters()
{
    // The two groups wrap onto two lines where the card is too narrow for both.
    auto *filters = new QWidget(this);
    auto *row = new ui::FlowLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    // The order matters: setView takes index 0 for the user's own tasks and index 1 for the
    // requested ones.
    for (const bool requested : { false, true }) {
        auto *group = new TaskFilterGroup(
            requested ? texts::requestedTasks(_l10n) : texts::myTasks(_l10n), _l10n,
            [this, requested](std::optional<bool> completed) {
                // A click on the label brings no value, so the state in use is kept: from own
                // completed tasks, the label of the other group leads to requested completed
                // tasks.
                setView({ requested, completed.value_or(_view.completed) });
            },
            filters);
        group->setObjectName(requested ? u"requestedTasksFilter"_s : u"myTasksFilter"_s);
        _groups.append(group);
        row->addWidget(group);
    }
    return filters;
}

// Folding only hides widgets. The subscription stays, so the body keeps following its list while
// it is out of sight.
void MyTasksCard::setCollapsed(bool collapsed)
{
    _collapsed = collapsed;
    _content->setVisible(!collapsed);
    for (QWidget *widget : _expandedOnly)
        widget->setVisible(!collapsed);
}

// Has no shortcut for an unchanged view: each call marks the filters and subscribes again. The
// view is stored first because watchList and render both read it.
void MyTasksCard::setView(MyTasksView view)
{
    _view = view;
    for (qsizetype i = 0; i < _groups.size(); ++i)
        static_cast<TaskFilterGroup *>(_groups[i])
            ->show((i == 1) == view.requested, view.completed);
    watchList();
}

// Picks one of four lists. The completed ones share a provider that takes requested as its
// argument; the open ones have a provider each. _tasks has room for one subscription, so the new
// one takes the place of the last.
void MyTasksCard::watchList()
{
    const auto render
        = [this](const state::AsyncValue<QList<Task>> &tasks) { this->render(tasks); };
    if (_view.completed)
        _tasks = state::watch(_scope, completedTasksProvider(_view.requested), this, render);
    else if (_view.requested)
        _tasks = state::watch(_scope, requestedTasksProvider, this, render);
    else
        _tasks = state::watch(_scope, todayTasksProvider, this, render);
}

// Puts body in place of the one shown. The old one goes by deleteLater because a signal from one
// of its rows may still be running when a new state arrives.
void MyTasksCard::showBody(QWidget *body)
{
    if (_body)
        _body->deleteLater();
    _body = body;
    _bodyLayout->addWidget(body);
}

void MyTasksCard::render(const state::AsyncValue<QList<Task>> &tasks)
{
    // The loader is only for a list that has no value yet; during a reload the rows already known
    // stay in view.
    if (tasks.isLoading() && !tasks.hasValue()) {
        showBody(new AppLoader(32, {}, this));
        return;
    }
    // Checked before the value is used, so a failed reload shows the error even where older tasks
    // are still held.
    if (tasks.hasError()) {
        auto *error
            = new EmptyState({ .icon = u"error_outline"_s,
                                 .title = texts::errorLoadingData(_l10n) + u": "_s
                                     + shortenedTaskError(friendlyErrorMessage(tasks.error())),
                                 .compact = true },
                this);
        error->setObjectName(u"myTasksError"_s);
        showBody(error);
        return;
    }
    const QList<Task> list = tasks.valueOr({});
    if (list.isEmpty()) {
        const bool sent = _view.requested && !_view.completed;
        auto *empty = new EmptyState({ .icon = sent ? u"send"_s : u"check_circle_outline"_s,
                                         .title = _view.completed ? texts::noCompletedTasks(_l10n)
                                             : sent               ? texts::noRequestedTasks(_l10n)
                                                                  : texts::noTasksToday(_l10n),
                                         .compact = true },
            this);
        empty->setObjectName(u"myTasksEmpty"_s);
        showBody(empty);
        return;
    }
    auto *rows = new QWidget(this);
    rows->setObjectName(u"myTasksRows"_s);
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    const QDateTime now = _scope.read(appClockProvider)->now();
    const auto open = [this](const Task &task) {
        showTaskActionSheet(this, _scope, task, TaskSheetKind::Dashboard);
    };
    // mid accepts a list shorter than the limit: four tasks give four rows, nine give the first
    // six in the provider's order.
    for (const Task &task : list.mid(0, kShownTasks)) {
        if (_view.requested) {
            auto *row = new RequestedTaskRow(task, now, _l10n, rows);
            connect(row, &RequestedTaskRow::activated, this, open);
            column->addWidget(row);
        } else {
            auto *row = new MyTaskRow(task, now, _l10n, rows);
            connect(row, &MyTaskRow::activated, this, open);
            connect(row, &MyTaskRow::completeRequested, this, &MyTasksCard::complete);
            column->addWidget(row);
        }
    }
    showBody(rows);
}

void MyTasksCard::complete(const Task &task)
{
    // The quick button says nothing either way; the lists reload after the write.
    const auto writes = _scope.notifier(taskWritesProvider);
    // The id is copied, since a reload replaces the rows and the task reference may not last until
    // the write ends.
    runForOwner(this, [writes, id = task.id] { return writes->completeTask(id); });
}

// Asks for the fields in a dialog, then sends them. The coroutine may resume after the card is
// gone, so it holds a guarded pointer to the card and reaches the scope through a pointer of its
// own.
void MyTasksCard::createTask()
{
    QPointer<MyTasksCard> self(this);
    state::Scope *scope = &_scope;
    runForOwner(this, [self, scope]() -> QCoro::Task<void> {
        auto asking = showCreateTaskDialog(self, *scope);
        const auto result = co_await std::move(asking);
        // No result means there is nothing to create; a null self means the card was deleted
        // meanwhile. Nothing is written in either case.
        if (!result || !self)
            co_return;
        const auto writes = scope->notifier(taskWritesProvider);
        runAction(self,
            [writes, fields = createTaskFields(*result)] { return writes->createTask(fields); },
            { .done = [self] {
                if (self)
                    SnackBarHelper::showSuccess(self, texts::taskCreated(pageTexts(self)));
            } });
    });
}
