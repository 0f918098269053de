/*
 * Shows the company's projects on the dashboard as a small board or a list, with a loader, a
 * failure body or an empty prompt when there is nothing to show. Changes in the watched providers
 * queue one render(), which works out the shape, swaps the content if the shape changed, and then
 * refreshes the filled card in place. Widgets hold no project data of their own here: each render
 * reads the providers again. User actions go out as navigation, preference changes or owner-bound
 * tasks, and their effect comes back through the same providers. Tasks that wait check that the
 * widget still exists before touching it.
 */
#include "presentation/features/dashboard/pipeline/pipeline_preview.h"

#include "core/errors/error_messages.h"
#include "core/navigation/first_kitchen_request.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/project_form.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/kitchen_card_figures.h"
#include "presentation/common/projects/board_moves/board_move_dialogs.h"
#include "presentation/common/projects/board_views/kanban_user_filter_button.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/projects/board_views/project_search_band.h"
#include "presentation/common/projects/first_kitchen.h"
#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/common/projects/kanban_board/kanban_board_rules.h"
#include "presentation/common/projects/kanban_board/kanban_column.h"
#include "presentation/common/projects/kanban_board/kanban_context_menu.h"
#include "presentation/common/projects/kanban_card/kanban_card_preferences_reader.h"
#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/parts/dashboard_section_bodies.h"
#include "presentation/features/dashboard/pipeline/continue_drawing_bar.h"
#include "presentation/features/dashboard/pipeline/draw_first_projects.h"
#include "presentation/features/dashboard/pipeline/empty_project_board.h"
#include "presentation/features/dashboard/pipeline/pipeline_columns.h"
#include "presentation/features/dashboard/pipeline/pipeline_more_menu.h"
#include "presentation/features/dashboard/pipeline/pipeline_projects_list.h"
#include "presentation/features/dashboard/pipeline/projects_per_stage_dialog.h"
#include "presentation/features/dashboard/providers/onboarding_settings_provider.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Compared with the width of the whole window, not of this card.
constexpr int kPreviewColumnsNarrowWidth = 600;
constexpr int kPreviewIconSize = 20;
constexpr int kPreviewBoardMinHeight = 160;
constexpr int kPreviewBoardScrollRoom = 24;

// Combines the loaded grouping with the optimistic state. The shape, the prompt and the board all
// take their projects from here, so they agree while a move is pending. A grouping without a value
// counts as empty.
KanbanColumns previewGrouping(state::Scope &scope)
{
    const auto grouping = scope.read(projectsByKanbanStageProvider);
    return effectiveKanbanProjects(grouping.valueOr({}), scope.read(optimisticKanbanProvider));
}

// Flattens the columns in their order, which matters to undrawnProjectId(): of two projects
// created at the same time it keeps the one met first.
QList<DrawFirstProject> drawFirstProjects(const KanbanColumns &grouping)
{
    QList<DrawFirstProject> projects;
    for (const auto &group : grouping) {
        for (const Project &project : group.second)
            projects.append({ project.createdAt, project.id });
    }
    return projects;
}

// Gives nullopt until the settings have a value, so renderPrompt() offers no drawing on a guess.
std::optional<OnboardingSettings> loadedOnboardingSettings(state::Scope &scope)
{
    const auto settings = scope.read(onboardingSettingsProvider);
    if (!settings.hasValue())
        return std::nullopt;
    return settings.value();
}

bool previewFolded(state::Scope &scope)
{
    return scope.read(dashboardPreferencesProvider)
        .collapsedCards.contains(DashboardCardId::kanban);
}

bool previewListMode(state::Scope &scope)
{
    return scope.read(dashboardPreferencesProvider).viewMode == DashboardViewMode::list;
}

} // namespace

// Renders once directly, so the widget has its content before it is first shown; later changes go
// through scheduleRender().
PipelinePreview::PipelinePreview(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _moves(scope, this, std::make_shared<BoardMoveDialogs>(scope, this))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"pipelinePreview"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    // Ignores the value it is given, since render() reads all providers itself.
    const auto rerender = [this](const auto &) { scheduleRender(); };
    _watched.push_back(state::watch(_scope, kanbanStagesListProvider, this, rerender));
    _watched.push_back(state::watch(_scope, projectsByKanbanStageProvider, this, rerender));
    _watched.push_back(state::watch(_scope, optimisticKanbanProvider, this, rerender));
    _watched.push_back(state::watch(_scope, dashboardPreferencesProvider, this, rerender));
    _watched.push_back(state::watch(_scope, onboardingSettingsProvider, this, rerender));
    render();
}

PipelinePreview::~PipelinePreview() = default;

void PipelinePreview::scheduleRender()
{
    // Rebuilt on the next turn, never inside the click of a button being replaced.
    if (_renderQueued)
        return;
    // Several changes in one turn share one render: if stages, grouping and preferences all
    // change, the first queues the timer and the other two return above.
    _renderQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before rendering, so a change made during render() can queue the next one.
        _renderQueued = false;
        render();
    });
}

// Picks the shape by the first rule that fits, so the order of the checks matters. The right to
// view comes first, and project counts are looked at only once both reads have values.
PipelinePreview::Shape PipelinePreview::currentShape() const
{
    if (!signedInMay(_scope, u"projects.view"_s))
        return Shape::hidden;
    const auto stages = _scope.read(kanbanStagesListProvider);
    const auto grouping = _scope.read(projectsByKanbanStageProvider);
    if ((!stages.hasValue() && !stages.hasError())
        || (!grouping.hasValue() && !grouping.hasError()))
        return Shape::loading;
    // An error that is being retried doesn't count as failed. With a grouping that has an error,
    // no value and is loading, this check passes and the next one gives the loader; once loading
    // ends with an error, the failure body returns.
    if ((grouping.hasError() && !grouping.isLoading())
        || (stages.hasError() && !stages.isLoading()))
        return Shape::failed;
    if (!stages.hasValue() || !grouping.hasValue())
        return Shape::loading;
    return pipelineProjectCount(previewGrouping(_scope)) > 0 ? Shape::filled : Shape::empty;
}

// Replaces the content only when the shape changes, so an ordinary data change keeps the card and
// its widgets. A kitchen request is taken only in the empty and filled shapes, because before that
// it isn't known whether the company has projects.
void PipelinePreview::render()
{
    const Shape shape = currentShape();
    if (shape != _shape)
        setShape(shape);
    if (shape == Shape::empty || shape == Shape::filled)
        takeKitchenRequest(shape == Shape::filled);
    if (shape == Shape::filled)
        renderFilled();
}

// Drops the old content and builds that of the new shape. The members of the filled card that
// aren't reset here may be used only after buildFilled() has run again.
void PipelinePreview::setShape(Shape shape)
{
    if (_content) {
        _layout->removeWidget(_content);
        _content->deleteLater();
    }
    // These widgets go with the old content, so their pointers must be cleared before later code
    // tests them.
    _content = nullptr;
    _emptyBoard = nullptr;
    _board = nullptr;
    _list = nullptr;
    _body = nullptr;
    // The new card starts with an empty prompt slot; with the old key kept, renderPrompt() would
    // see no change and leave it empty.
    _promptKey.clear();
    _shape = shape;
    setVisible(shape != Shape::hidden);
    switch (shape) {
    case Shape::hidden:
        return;
    case Shape::loading: {
        auto *box = new QWidget;
        auto *column = new QVBoxLayout(box);
        column->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
        _content = box;
        break;
    }
    case Shape::failed: {
        // The failed read: the board's grouping, else its stages.
        const auto grouping = _scope.read(projectsByKanbanStageProvider);
        const auto retry = [this] { retryLoad(); };
        _content = dashboardFailureBody(u"pipeline"_s, retry,
            grouping.hasError() ? grouping.error() : _scope.read(kanbanStagesListProvider).error());
        break;
    }
    case Shape::empty:
        // Passes the current `_busy`, so a board rebuilt while a kitchen is being made starts with
        // its button disabled.
        _emptyBoard = new EmptyProjectBoard(
            _busy, [this] { runForOwner(this, [this] { return drawFirstKitchen(); }); },
            [this] { openNewProject(); });
        _content = _emptyBoard;
        break;
    case Shape::filled:
        _content = buildFilled();
        break;
    }
    _layout->addWidget(_content);
}

// Builds the fixed frame of the card once per change to the filled shape. Texts, icons and
// visibility are left to renderFilled(), and the two slots to renderPrompt() and renderBody().
QWidget *PipelinePreview::buildFilled()
{
    auto *card = new QWidget;
    card->setObjectName(u"pipelinePreviewCard"_s);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    column->setSpacing(ui::theme().spacing.sm);
    _promptSlot = new QVBoxLayout;
    column->addLayout(_promptSlot);
    _reloading = new ui::LinearProgress;
    _reloading->setBarHeight(2);
    column->addWidget(_reloading);

    auto *header = new QHBoxLayout;
    _icon = new QLabel;
    _title = new QLabel;
    _title->setObjectName(u"pipelinePreviewTitle"_s);
    QFont font = _title->font();
    font.setBold(true);
    _title->setFont(font);
    auto *filter = new KanbanUserFilterButton(_scope);
    _more = new PipelineMoreMenu;
    connect(_more, &PipelineMoreMenu::chosen, this, &PipelinePreview::chooseMenuEntry);
    _collapse = new ui::IconButton(u"keyboard_arrow_up"_s);
    _collapse->setObjectName(u"pipelineCollapseButton"_s);
    // Changes just the stored preference; the watch on it then brings the render that folds the
    // card.
    connect(_collapse, &ui::IconButton::clicked, this, [this] {
        _scope.notifier(dashboardPreferencesProvider)->toggleCollapsed(DashboardCardId::kanban);
    });
    // The view's mark is drawn in the theme's primary, also after the theme changes.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, _icon,
        [this] { paintHeaderIcon(); });
    header->addWidget(_icon);
    header->addWidget(_title, 1);
    header->addWidget(filter);
    header->addWidget(_more);
    header->addWidget(_collapse);
    column->addLayout(header);

    _search = new ProjectSearchBand(
        _scope, true, [this](const Project &project) { openProject(project.id); });
    column->addWidget(_search);
    _bodySlot = new QVBoxLayout;
    column->addLayout(_bodySlot, 1);
    return card;
}

// Reads the view mode itself, so it serves both a render and a theme change, which comes without
// one.
void PipelinePreview::paintHeaderIcon()
{
    _icon->setPixmap(ui::icon(previewListMode(_scope) ? u"view_list"_s : u"view_kanban"_s,
        ui::theme().colors.primary, kPreviewIconSize)
                         .pixmap(kPreviewIconSize, kPreviewIconSize));
}

// Brings the frame from buildFilled() up to date. A fold hides the search and the body, while the
// header and the prompt stay.
void PipelinePreview::renderFilled()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool listMode = previewListMode(_scope);
    const bool folded = previewFolded(_scope);
    const DashboardPreferences prefs = _scope.read(dashboardPreferencesProvider);
    renderPrompt();
    // Tells of a reload behind data still on screen: while both reads keep their values,
    // currentShape() stays filled.
    _reloading->setVisible(_scope.read(kanbanStagesListProvider).isLoading()
        || _scope.read(projectsByKanbanStageProvider).isLoading());
    paintHeaderIcon();
    _title->setText(texts::projects(l10n));
    _more->setState(listMode, prefs.maxProjectsPerStage);
    _collapse->setIconName(folded ? u"keyboard_arrow_down"_s : u"keyboard_arrow_up"_s);
    _collapse->setToolTip(folded ? texts::expand(l10n) : texts::collapse(l10n));
    _search->setVisible(!folded);
    renderBody();
}

// Shows at most one bar, and a drawing already started comes before a first drawing. The bar is
// rebuilt only when its key changes.
void PipelinePreview::renderPrompt()
{
    const KanbanColumns grouping = previewGrouping(_scope);
    const std::optional<OnboardingSettings> settings = loadedOnboardingSettings(_scope);
    std::optional<QString> projectId = continueDrawingProjectId(settings);
    KitchenBoardAction action = KitchenBoardAction::continueDrawing;
    if (!projectId) {
        projectId = undrawnProjectId(drawFirstProjects(grouping), settings);
        action = KitchenBoardAction::drawKitchen;
    }
    // Holds both things the bar depends on. For project "p7" it is "0:p7" to continue and "1:p7"
    // to draw, so a change of action alone also replaces the bar; an empty key means no bar.
    const QString key = projectId ? QString::number(int(action)) + u':' + *projectId : QString();
    if (key == _promptKey)
        return;
    _promptKey = key;
    // takeAt() hands over the layout item but doesn't delete its widget, so both are released
    // here. The slot holds nothing but widgets, so widget() isn't null.
    while (QLayoutItem *item = _promptSlot->takeAt(0)) {
        item->widget()->deleteLater();
        delete item;
    }
    if (!projectId)
        return;
    const QString location = kitchencard::editorLocation(*projectId);
    _promptSlot->addWidget(
        new ContinueDrawingBar([this, location] { openFromDashboard(this, location); }, action));
}

// Keeps at most one body, the board or the list, and none when folded. `_body` points to the same
// widget as `_board` or `_list`, so the three are set and cleared together.
void PipelinePreview::renderBody()
{
    const bool folded = previewFolded(_scope);
    const bool listMode = previewListMode(_scope);
    const bool wantBoard = !folded && !listMode;
    const bool wantList = !folded && listMode;
    // Removes a body that no longer fits, for example the board after a change to list mode. One
    // that still fits is kept and reused.
    if (_body && ((!wantBoard && _board) || (!wantList && _list))) {
        _bodySlot->removeWidget(_body);
        _body->deleteLater();
        _body = nullptr;
        _board = nullptr;
        _list = nullptr;
    }
    if (wantList && !_list) {
        _list = new PipelineProjectsList(
            _scope, [this](const Project &project) { openProject(project.id); });
        _body = _list;
        _bodySlot->addWidget(_body);
    }
    if (!wantBoard)
        return;
    // Created and connected once; later renders only pass new inputs, so the connections aren't
    // doubled.
    if (!_board) {
        _board = new KanbanBoard(pageTexts(this));
        _board->setObjectName(u"pipelinePreviewBoard"_s);
        _board->watchPendingState(_scope);
        connect(_board, &KanbanBoard::projectTapped, this,
            [this](const Project &project) { openProject(project.id); });
        connect(_board, &KanbanBoard::projectMoveRequested, this,
            [this](const Project &project, const KanbanStage &target) {
                // The task gets its own copies of the helper, the project and the target, so it
                // doesn't reach them through this widget or the signal's arguments.
                runForOwner(this, [moves = _moves, project, target] {
                    return moves.moveKanbanProject(project, target);
                });
            });
        connect(_board, &KanbanBoard::projectReorderRequested, this,
            [this](const KanbanStageRef &stage, int oldIndex, int newIndex) {
                runForOwner(this, [moves = _moves, stage, oldIndex, newIndex] {
                    return moves.reorderKanbanProject(stage, oldIndex, newIndex);
                });
            });
        connect(_board, &KanbanBoard::projectContextMenuRequested, this,
            &PipelinePreview::showProjectContextMenu);
        connect(_board, &KanbanBoard::viewAllRequested, this,
            [this] { openFromDashboard(this, locationOf(routeids::projectsKanban)); });
        connect(_board, &KanbanBoard::addProjectRequested, this, &PipelinePreview::openNewProject);
        _body = _board;
        _bodySlot->addWidget(_body);
    }
    const PipelineColumns columns
        = pipelineColumns(_scope.read(kanbanStagesListProvider).valueOr({}),
            previewGrouping(_scope), texts::otherStages(pageTexts(this)));
    KanbanBoardInputs inputs;
    inputs.stages = columns.stages;
    inputs.projectsByStage = columns.projects;
    // At a window width of 600 empty columns are shown, at 599 they are left out. This is why
    // resizeEvent() has to render again.
    inputs.showEmptyColumns = window()->width() >= kPreviewColumnsNarrowWidth;
    inputs.compact = true;
    inputs.maxProjectsPerColumn = _scope.read(dashboardPreferencesProvider).maxProjectsPerStage;
    inputs.withViewAll = true;
    inputs.withAddProject = true;
    inputs.showWipLimits = false;
    inputs.revealFilledOnStart = false;
    inputs.now = DateTime::fromQDateTime(userNow(_scope));
    _board->setCardPreferences(readKanbanCardPreferences(_scope));
    _board->setInputs(inputs);
    // Comes after setInputs(), because it measures the columns that the board holds by then.
    fitBoardHeight();
}

void PipelinePreview::fitBoardHeight()
{
    // The card grows with its columns, which show their cards without scrolling.
    int tallest = kPreviewBoardMinHeight;
    for (const KanbanColumn *column : _board->columns())
        tallest = std::max(tallest, column->sizeHint().height());
    _board->setMinimumHeight(tallest + kPreviewBoardScrollRoom);
}

// Only the board depends on the width here, so without one nothing is queued. Rendering later also
// keeps the change of minimum height out of the resize itself.
void PipelinePreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (_board)
        scheduleRender();
}

// Covers the filled card, whose texts are set by renderFilled(). The empty board answers the
// locale change on its own.
void PipelinePreview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange && _shape == Shape::filled)
        scheduleRender();
    QWidget::changeEvent(event);
}

// Asks for both reads again, whichever failed, since the card needs both.
void PipelinePreview::retryLoad()
{
    _scope.invalidate(kanbanStagesListProvider);
    runForOwner(this, [scope = &_scope] { return invalidateProjectsKanbanCache(*scope); });
}

// The flag remembers the request after it has been taken, until the question can be asked.
// `boardHasProjects` is passed on for takeFirstKitchenRequest() to decide with.
void PipelinePreview::takeKitchenRequest(bool boardHasProjects)
{
    if (!takeFirstKitchenRequest(boardHasProjects))
        return;
    _kitchenPending = true;
    QTimer::singleShot(0, this, &PipelinePreview::startPendingKitchen);
}

void PipelinePreview::startPendingKitchen()
{
    // After the frame that took the request, once the card is on screen, and only with the
    // user's word: a link must not create a project by itself.
    if (!_kitchenPending || !isVisible() || _busy)
        return;
    // Cleared just before the question is asked, so a second timer finds nothing to do. While the
    // card is hidden or busy the flag stays set, and the next show event tries again.
    _kitchenPending = false;
    runForOwner(this, [this] { return confirmFirstKitchen(); });
}

// Picks up a request taken while the card was hidden. A timer already queued by
// takeKitchenRequest() does no harm, as the first to run clears the flag.
void PipelinePreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_kitchenPending)
        QTimer::singleShot(0, this, &PipelinePreview::startPendingKitchen);
}

// Asks before making the kitchen. The widget may be destroyed while the dialog is open, so `self`
// is checked before going on.
QCoro::Task<> PipelinePreview::confirmFirstKitchen()
{
    const QPointer<PipelinePreview> self(this);
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::create(l10n);
    const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(
        this, texts::startFirstKitchenTitle(l10n), texts::startFirstKitchenMessage(l10n), options);
    // Closing the dialog without an answer gives nullopt, which counts as a no.
    if (!self || confirmed != true)
        co_return;
    co_await self->drawFirstKitchen();
}

// Runs one kitchen at a time: a second call while the first is waiting returns at once. It is
// reached from the empty board's button and from the confirmed request.
QCoro::Task<> PipelinePreview::drawFirstKitchen()
{
    if (_busy)
        co_return;
    const QPointer<PipelinePreview> self(this);
    setBusy(true);
    try {
        co_await openFirstKitchen(this, _scope);
    } catch (...) {
        if (self)
            self->setBusy(false);
        throw;
    }
    if (self)
        self->setBusy(false);
}

// The flag is kept here, not just in the board, because the board may be missing or replaced while
// the work goes on.
void PipelinePreview::setBusy(bool busy)
{
    _busy = busy;
    if (_emptyBoard)
        _emptyBoard->setBusy(busy);
}

void PipelinePreview::openProject(const QString &projectId)
{
    openFromDashboard(this, projectDetailLocation(projectId));
}

void PipelinePreview::openNewProject()
{
    openNewProjectFromDashboard(this, _scope);
}

// Handles the keys made by pipelineMoreMenuEntries(); a row added there needs a branch here.
void PipelinePreview::chooseMenuEntry(const QString &key)
{
    const auto preferences = _scope.notifier(dashboardPreferencesProvider);
    if (key == u"kanban") {
        preferences->setViewMode(DashboardViewMode::kanban);
    } else if (key == u"list") {
        preferences->setViewMode(DashboardViewMode::list);
    } else if (key == u"manage_stages") {
        openFromDashboard(this, locationOf(routeids::workflowDesigner));
    } else if (key == u"customize_cards") {
        openFromDashboard(this, locationOf(routeids::kanbanCardDesigner));
    } else if (key == u"custom") {
        showCustomLimitDialog();
    } else if (key == u"refresh") {
        // Reloads what is on screen: the paged list in list mode, otherwise the board's cache.
        if (previewListMode(_scope))
            _scope.invalidate(paginatedProjectsListProvider);
        else
            runForOwner(
                this, [scope = &_scope] { return invalidateProjectsKanbanCache(*scope, true); });
    } else if (key == u"view_all") {
        openFromDashboard(this, locationOf(routeids::projectsKanban));
    } else {
        // What remains is a numbered row: "3" sets the limit to 3. A key that is no number is
        // ignored.
        bool ok = false;
        const int limit = key.toInt(&ok);
        if (ok)
            preferences->setMaxProjectsPerStage(limit);
    }
}

// Opens the dialog without waiting for it, so it is allocated on the heap and deletes itself on
// closing. The chosen limit goes to the preferences, and the watch on them renders the board.
void PipelinePreview::showCustomLimitDialog()
{
    auto *dialog = new ProjectsPerStageDialog(
        _scope.read(dashboardPreferencesProvider).maxProjectsPerStage, pageTexts(this), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ProjectsPerStageDialog::limitChosen, this, [this](int limit) {
        _scope.notifier(dashboardPreferencesProvider)->setMaxProjectsPerStage(limit);
    });
    dialog->open();
}

void PipelinePreview::showProjectContextMenu(
    const Project &project, const KanbanStage &column, QPoint global)
{
    // The choice may come after this widget is gone, so the callback holds a guarded pointer and
    // its own copy of the project. No key means that nothing was chosen.
    const QPointer<PipelinePreview> self(this);
    KanbanContextMenu::show(signedInMay(_scope, u"projects.delete"_s), this, global,
        kanbanMoveTargets(_scope.read(kanbanStagesListProvider).valueOr({}), column.slug),
        [self, project](std::optional<QString> key) {
            if (self && key)
                self->handleContextChoice(project, *key);
        });
}

void PipelinePreview::handleContextChoice(const Project &project, const QString &key)
{
    const QString location = projectDetailLocation(project.id);
    if (key == u"open") {
        openFromDashboard(this, location);
    } else if (key == u"open_tab") {
        // If the record can't be opened in a tab, it opens in the usual way.
        if (!openRecordInTab(_scope, this, location, project.name()))
            openFromDashboard(this, location);
    } else if (key == u"delete") {
        runForOwner(this, [this, project] { return confirmDeleteProject(project); });
    } else if (key.startsWith(u"move_"_s)) {
        // Drops the 5 characters of "move_", so "move_ab12" gives the stage id "ab12".
        const QString stageId = key.mid(5);
        // The stage is looked up in the current list, which may have changed while the menu was
        // open; if its id is gone, nothing is moved.
        for (const KanbanStage &stage : _scope.read(kanbanStagesListProvider).valueOr({})) {
            if (stage.id != stageId)
                continue;
            runForOwner(this, [moves = _moves, project, stage] {
                return moves.moveKanbanProject(project, stage);
            });
            break;
        }
    }
}

// Takes the project by value, so that it lives in the coroutine while the dialog waits, whatever
// happens to the caller's reference.
QCoro::Task<> PipelinePreview::confirmDeleteProject(Project project)
{
    const QPointer<PipelinePreview> self(this);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<bool> confirmed
        = co_await ConfirmationDialog::ask(this, texts::deleteProject(l10n),
            texts::confirmDeleteProject(l10n), ConfirmationDialog::deleteOptions(this));
    if (!self || confirmed != true)
        co_return;
    // A copy in the coroutine, so the deletion can finish even if this widget and its `_moves` are
    // destroyed meanwhile.
    const KanbanMoveHelper moves = _moves;
    std::exception_ptr failure;
    try {
        co_await moves.deleteKanbanProject(std::move(project));
    } catch (...) {
        // Kept instead of rethrown: the failure is shown as a message below, and just when the
        // widget is still there to show it.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        SnackBarHelper::showError(self, friendlyErrorMessage(failure));
    else
        SnackBarHelper::showSuccess(self, texts::projectDeleted(l10n));
}
