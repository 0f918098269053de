/*
 * Shows the project cards as a list or a table and carries out bulk moves and deletions on the
 * selected ones. Clicks, setters and provider changes leave the rows alone: they update state and
 * ask for a render, which builds new rows from the cards read at that moment. The selection and
 * the table's sort are kept here and not in the row widgets, so they outlast each rebuild. A
 * render that comes while the views are hidden is put off until they show. The bulk handlers are
 * coroutines and work on copies taken at their start, since the state can change at each wait.
 */
#include "presentation/features/projects/board/projects_board_views.h"
#include "presentation/common/feedback/bulk_delete_message.h"

#include "core/constants/localization_constants.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/numbers/currency_formatter.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/project_list_rows.h"
#include "presentation/common/projects/project_selection_bar.h"
#include "presentation/common/projects/project_table_columns_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/projects/board/bulk_project_delete.h"
#include "presentation/features/projects/board/project_bulk_action_bar.h"
#include "presentation/features/projects/board/projects_list_view.h"
#include "presentation/features/projects/board/projects_table_view.h"

#include "state/widgets.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProjectsBoardViews::ProjectsBoardViews(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _selectionBar(new ProjectSelectionBar)
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"projectsBoardViews"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    _layout->addWidget(_selectionBar);
    _selectionBar->hide();
    connect(_selectionBar, &ProjectSelectionBar::selectAllPressed, this,
        &ProjectsBoardViews::selectAllShown);
    connect(_selectionBar, &ProjectSelectionBar::deselectAllPressed, this,
        &ProjectsBoardViews::deselectAll);
    connect(_selectionBar, &ProjectSelectionBar::closePressed, this,
        &ProjectsBoardViews::closeSelection);

    // The new value is ignored because render() reads the providers again, so it makes no
    // difference which of them changed.
    const auto rerender = [this](const auto &) { scheduleRender(); };
    _subscriptions.push_back(state::watch(_scope, projectsByKanbanStageProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, optimisticKanbanProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, projectTableColumnsProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, financialVisibilityProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, crmWorkflowSettingsProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, userSettingsProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, signedInCompanyProvider, this, rerender));
    // The widget is not visible yet, so this call builds no rows; it only marks a render as due
    // for the first showEvent().
    render();
}

ProjectsBoardViews::~ProjectsBoardViews() = default;

void ProjectsBoardViews::setView(ProjectFlatView view)
{
    _view = view;
    scheduleRender();
}

// The page passes its stages in on each of its own renders. The comparison keeps an unchanged list
// from rebuilding the rows each time.
void ProjectsBoardViews::setStages(const QList<KanbanStage> &stages)
{
    if (stages == _stages)
        return;
    _stages = stages;
    scheduleRender();
}

// Needs no render, as nothing on screen depends on it; handleBulkMoveToStage() looks at it when a
// move starts.
void ProjectsBoardViews::setCardMove(ProjectCardMove move)
{
    _move = std::move(move);
}

// Lays the optimistic copy, if one is held, over the server's columns. Until the grouping has a
// value the server side counts as empty, and the views show the empty state if nothing else
// supplies cards.
QList<Project> ProjectsBoardViews::shownCards() const
{
    const auto server = _scope.read(projectsByKanbanStageProvider);
    return joinedKanbanCards(
        effectiveKanbanProjects(server.hasValue() ? server.value() : KanbanColumns {},
            _scope.read(optimisticKanbanProvider)));
}

// Without a signed-in company the answer is no. The dependencies object is built on the first call
// and shared by later ones.
bool ProjectsBoardViews::may(const QString &permission) const
{
    static const PermissionDependencies dependencies;
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    return company && company->hasPermission(permission, dependencies);
}

void ProjectsBoardViews::selectAllShown()
{
    // A project with phases has a card for each phase, so the ids are made distinct first: three
    // cards of one project add one id to the selection, and the count shown is of projects.
    changeSelection([this](ProjectSelection &s) { s.selectAll(distinctProjectIds(shownCards())); });
}

void ProjectsBoardViews::deselectAll()
{
    changeSelection([](ProjectSelection &s) { s.deselectAll(); });
}

void ProjectsBoardViews::closeSelection()
{
    changeSelection([](ProjectSelection &s) { s.close(); });
}

// The one place where the selection is changed, so that the rows are always redrawn and the page
// always hears of it. The change runs at once, before this returns, which is why callers may
// capture their locals by reference. The signal goes out before the new rows exist.
void ProjectsBoardViews::changeSelection(const std::function<void(ProjectSelection &)> &change)
{
    change(_selection);
    scheduleRender();
    emit selectionChanged();
}

void ProjectsBoardViews::scheduleRender()
{
    // Views are rebuilt on the next turn, never inside the click of a view being replaced.
    _renderSoon.request();
}

// Qt marks a widget visible before it sends this event, so the render() called here gets past its
// own visibility check.
void ProjectsBoardViews::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_renderWhenShown)
        render();
}

void ProjectsBoardViews::render()
{
    // Hidden behind the board, the rows are not built: they are when the views show again.
    _renderWhenShown = !isVisible();
    if (_renderWhenShown)
        return;
    // Read once per render, so that the selection bar, the rows and the bottom bar agree on the
    // same cards.
    const QList<Project> cards = shownCards();
    _selectionBar->setVisible(_selection.selectionMode);
    _selectionBar->setSelection(
        int(_selection.ids.size()), _selection.coversShown(distinctProjectIds(cards)));
    QWidget *content = buildContent(cards);
    // Position 1 is right below the selection bar, which stays at 0. The bottom bar is appended
    // afterwards and so ends up last.
    _content = swapLayoutWidget(_layout, _content, content, 1);
    // The bottom bar takes its count, stages and permission when it is built and has no setters
    // for them, so each render replaces it.
    if (_bottomBar) {
        _bottomBar->deleteLater();
        _bottomBar = nullptr;
    }
    // With no cards shown the empty state stands alone, even if selection mode is still on.
    if (_selection.selectionMode && !cards.isEmpty()) {
        _bottomBar = buildBottomActionBar();
        _layout->addWidget(_bottomBar);
    }
}

QWidget *ProjectsBoardViews::buildContent(const QList<Project> &cards)
{
    if (cards.isEmpty())
        return buildEmptyState();
    return _view == ProjectFlatView::table ? buildTable(cards) : buildList(cards);
}

namespace {

// Settings that have not loaded are passed on as "none" instead of holding the rows back; the
// watches in the constructor bring a new render when they arrive.
ProjectRowMoney boardMoney(state::Scope &scope)
{
    const auto workflow = scope.read(crmWorkflowSettingsProvider);
    const auto settings = scope.read(userSettingsProvider);
    ProjectRowMoney money;
    money.amountsShown = projectAmountsShown(scope.read(financialVisibilityProvider),
        workflow.hasValue() ? std::optional(workflow.value()) : std::nullopt);
    money.format = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s),
        settings.hasValue() ? std::optional(settings.value()) : std::nullopt);
    return money;
}

} // namespace

QWidget *ProjectsBoardViews::buildTable(const QList<Project> &cards)
{
    const auto prefs = _scope.read(projectTableColumnsProvider);
    const ProjectRowMoney money = boardMoney(_scope);
    ProjectsTableInput input;
    input.rows = cards;
    input.visibleKeys = visibleProjectTableColumns(
        prefs.hasValue() ? std::optional(prefs.value()) : std::nullopt);
    input.sort = _tableSort;
    input.showMoney = money.amountsShown;
    // The format is copied into the function, because the local `money` ends with this method
    // while the table goes on using it.
    input.formatMoney = [format = money.format](double amount) { return format.format(amount); };
    input.selectedIds = _selection.ids;
    auto *table = new ProjectsTableView(input, this);
    // The sort is stored here and handed to the next table as input; kept in the table alone, it
    // would be lost at the next rebuild.
    connect(table, &ProjectsTableView::sortRequested, this, [this](const QString &key, bool up) {
        _tableSort = { key, up };
        scheduleRender();
    });
    connect(table, &ProjectsTableView::checkChanged, this, [this](const QString &id, bool on) {
        changeSelection([&](ProjectSelection &s) { s.setChecked(id, on); });
    });
    connect(table, &ProjectsTableView::projectOpened, this, &ProjectsBoardViews::projectOpened);
    return table;
}

QWidget *ProjectsBoardViews::buildList(const QList<Project> &cards)
{
    auto *list = new ProjectsListView(
        cards, boardMoney(_scope), _selection.ids, _selection.selectionMode, this);
    // The mode is looked up at the tap, not when the list is built: a tap picks or drops a project
    // in selection mode and opens it otherwise.
    connect(list, &ProjectsListView::projectTapped, this, [this](const Project &project) {
        if (_selection.selectionMode)
            changeSelection([&](ProjectSelection &s) { s.tap(project.id); });
        else
            emit projectOpened(project);
    });
    // A long press is how the list enters selection mode; once in it, further long presses do
    // nothing.
    connect(list, &ProjectsListView::projectLongPressed, this, [this](const Project &project) {
        if (!_selection.selectionMode)
            changeSelection([&](ProjectSelection &s) { s.longPress(project.id); });
    });
    return list;
}

QWidget *ProjectsBoardViews::buildEmptyState()
{
    const AppLocalizations l10n = pageTexts(this);
    EmptyStateOptions options;
    options.icon = u"folder_open"_s;
    options.title = texts::noProjectsYet(l10n);
    options.message = texts::createYourFirstProject(l10n);
    // Without the right to create, the empty state keeps its text but gets neither a button label
    // nor an action.
    if (may(u"projects.create"_s)) {
        options.actionLabel = texts::newProject(l10n);
        options.onAction = [this] { emit createRequested(); };
    }
    auto *empty = new EmptyState(options);
    empty->setObjectName(u"projectsEmptyState"_s);
    return empty;
}

QWidget *ProjectsBoardViews::buildBottomActionBar()
{
    auto *bar = new ProjectBulkActionBar(
        int(_selection.ids.size()), _stages, may(u"projects.delete"_s), this);
    connect(bar, &ProjectBulkActionBar::moveToStageChosen, this, [this](const QString &stageId) {
        // The id is copied into the task, since the signal's reference is good only during the
        // emit and the move lasts longer.
        runForOwner(this, [this, stageId] { return handleBulkMoveToStage(stageId); });
    });
    connect(bar, &ProjectBulkActionBar::bulkActionChosen, this, [this](const QString &key) {
        runForOwner(this, [this, key] { return handleBulkAction(key); });
    });
    return bar;
}

// Moves the picked projects one after another, each waiting for the one before. With three ids
// picked and the second no longer shown, the first and third are moved. The id is taken by value
// because a reference could end before the coroutine does.
QCoro::Task<> ProjectsBoardViews::handleBulkMoveToStage(QString stageId)
{
    const QPointer<ProjectsBoardViews> self(this);
    const QList<Project> cards = shownCards();
    const auto target = std::find_if(_stages.cbegin(), _stages.cend(),
        [&](const KanbanStage &stage) { return stage.id == stageId; });
    // An unknown stage or a missing move function ends it here, with the selection left as it was.
    if (target == _stages.cend() || !_move)
        co_return;
    // Stage, move function and ids are copied because the waits below let other code run, which
    // may replace the stages or change the selection while the loop is going through them.
    const KanbanStage stage = *target;
    const ProjectCardMove move = _move;
    const QStringList ids = _selection.ids;
    for (const QString &id : ids) {
        // A picked project no longer shown has no card to move; it is left as it is.
        const auto card = std::find_if(
            cards.cbegin(), cards.cend(), [&](const Project &p) { return p.id == id; });
        if (card != cards.cend()) {
            auto moving = move(*card, stage);
            co_await std::move(moving);
        }
        // Checked after each wait: once the view is gone, the remaining ids are dropped and no
        // member may be touched.
        if (!self)
            co_return;
    }
    // A move hands back no result, so the selection closes when the loop ends, whether or not a
    // card really changed stage.
    changeSelection([](ProjectSelection &s) { s.close(); });
}

QCoro::Task<> ProjectsBoardViews::handleBulkAction(QString key)
{
    if (key != u"delete")
        co_return;
    const QPointer<ProjectsBoardViews> self(this);
    // Taken before the question is asked, so the projects deleted are the ones whose number the
    // user confirmed, even if the selection changes while the dialog is open.
    const QStringList ids = _selection.ids;
    auto asking = confirmBulkDelete(this, int(ids.size()), BulkDeleteKind::archive);
    // The answer is awaited first and the view checked second, because the view can go while the
    // dialog is open.
    if (!co_await std::move(asking) || !self)
        co_return;
    const std::function<void()> onRemoved
        = [self] { self->changeSelection([](ProjectSelection &s) { s.close(); }); };
    auto deleting = deleteProjectsInBulk(_scope, this, ids, onRemoved);
    const auto result = co_await std::move(deleting);
    // Without a result there is nothing to report, and without the view there is no place to show
    // it.
    if (self && result)
        self->showBulkDeleteOutcome(*result);
}

void ProjectsBoardViews::showBulkDeleteOutcome(const BulkDeleteResult &result)
{
    showBulkDeleteMessage(this, bulkDeleteMessage(result, pageTexts(this)));
}
