/*
 * Runs the projects page: a header, one replaceable body and a floating button, brought in line
 * with the providers by render(). A render picks the kind of body (loader, error, board or flat),
 * builds a new one only when the kind, the failure or the filters panel has changed, and then
 * feeds it current data. The list and table views are made once and lent to the flat body, so
 * their selection and sort outlast a change of body, and the board's selection bar works on that
 * same selection. User actions go to the move helper, the router or a provider, and changed
 * providers lead back to a render.
 */
#include "presentation/features/projects/board/projects_kanban_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/list_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/numbers/currency_formatter.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/board_moves/board_move_dialogs.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/common/projects/kanban_board/kanban_context_menu.h"
#include "presentation/common/projects/kanban_card/kanban_card_preferences_reader.h"
#include "presentation/common/projects/kanban_card_fields_provider.h"
#include "presentation/common/projects/kanban_card_styles_provider.h"
#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/project_fulfillment_provider.h"
#include "presentation/common/projects/project_list_rows.h"
#include "presentation/common/projects/project_selection.h"
#include "presentation/common/projects/project_selection_bar.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/projects/board/kanban_board_body.h"
#include "presentation/features/projects/board/kanban_board_polling.h"
#include "presentation/features/projects/board/kanban_screen_header.h"
#include "presentation/features/projects/board/kanban_screen_rules.h"
#include "presentation/features/projects/board/kanban_summary_bar.h"
#include "presentation/features/projects/board/projects_board_views.h"
#include "presentation/features/projects/board/projects_flat_body.h"
#include "presentation/features/projects/board/wip_limits_sheet.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/theme.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Gives empty columns while the grouping has no value, so callers need no loading case of their
// own.
KanbanColumns serverColumns(state::Scope &scope)
{
    const auto grouping = scope.read(projectsByKanbanStageProvider);
    return grouping.hasValue() ? grouping.value() : KanbanColumns {};
}

// The columns as the user sees them, with a held optimistic copy applied. The summary, the
// selection's coverage and the new-project button go by these, so they agree with a move before
// the server's grouping shows it.
KanbanColumns shownColumns(state::Scope &scope)
{
    return effectiveKanbanProjects(serverColumns(scope), scope.read(optimisticKanbanProvider));
}

/// The value chip's format while money is shown and the company does not hide project values.
std::optional<CurrencyFormatContext> summaryMoney(state::Scope &scope)
{
    const auto workflow = scope.read(crmWorkflowSettingsProvider);
    const bool shown = projectAmountsShown(scope.read(financialVisibilityProvider),
        workflow.hasValue() ? std::optional(workflow.value()) : std::nullopt);
    if (!shown)
        return std::nullopt;
    // Settings not loaded yet are passed as "none"; the watch on them brings another render once
    // they are there.
    const auto settings = scope.read(userSettingsProvider);
    return CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s),
        settings.hasValue() ? std::optional(settings.value()) : std::nullopt);
}

} // namespace

ProjectsKanbanScreen::ProjectsKanbanScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _moves(scope, this, std::make_shared<BoardMoveDialogs>(scope, this))
    , _polling(new KanbanBoardPolling(scope, this))
    , _header(new KanbanScreenHeader(scope))
    , _views(new ProjectsBoardViews(scope, this))
    , _newProject(new ui::FloatingActionButton(u"add"_s, QString(), this))
    , _bodyLayout(new QVBoxLayout)
{
    setObjectName(u"projectsKanbanScreen"_s);
    // The views are a child of the page but in none of its layouts until a flat body takes them.
    // Left visible, they would lie over the page.
    _views->hide();
    _views->setCardMove([moves = _moves](Project card, KanbanStage target) {
        return moves.moveKanbanProject(std::move(card), std::move(target));
    });
    connect(
        _views, &ProjectsBoardViews::projectOpened, this, &ProjectsKanbanScreen::openProjectDetail);
    connect(_views, &ProjectsBoardViews::createRequested, this,
        &ProjectsKanbanScreen::showCreateOptions);
    // The selection is kept in the views, but the board's selection bar and the new-project button
    // depend on it too, so the page has to render as well.
    connect(
        _views, &ProjectsBoardViews::selectionChanged, this, &ProjectsKanbanScreen::scheduleRender);

    connect(_header, &KanbanScreenHeader::wipLimitsRequested, this,
        &ProjectsKanbanScreen::showWipLimitsSheet);
    // The header's toggles only write to the providers. The page changes when the watches below
    // report the new value, which keeps a single path from state to screen.
    connect(_header, &KanbanScreenHeader::showCancelledToggled, this,
        [this] { _scope.notifier(kanbanFiltersProvider)->toggleShowCancelled(); });
    connect(
        _header, &KanbanScreenHeader::filtersToggled, this, &ProjectsKanbanScreen::toggleFilters);
    connect(_header, &KanbanScreenHeader::viewModeChosen, this, [this](ProjectViewMode mode) {
        _scope.notifier(screenViewPreferencesProvider)->setProjectViewMode(mode);
    });
    connect(_header, &KanbanScreenHeader::refreshRequested, this,
        &ProjectsKanbanScreen::invalidateKanban);

    _newProject->setObjectName(u"newProjectButton"_s);
    connect(_newProject, &QAbstractButton::clicked, this, &ProjectsKanbanScreen::showCreateOptions);

    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_header);
    column->addLayout(_bodyLayout, 1);
    auto *shortcuts = new ListShortcutsWrapper(page,
        { .onNewItem =
                [this] {
                    // The button is hidden from users who may not create projects, but the
                    // shortcut can still be pressed, so the right is checked here again.
                    if (canCreateProject())
                        showCreateOptions();
                },
            .onSearch = {},
            .onFilters = [this] { toggleFilters(); },
            .onRefresh = [this] { invalidateKanban(); } });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(shortcuts);

    // These sources affect the body, the header or the button, and a plain render picks them up.
    const auto rerender = [this](const auto &) { scheduleRender(); };
    _subscriptions.push_back(state::watch(_scope, kanbanStagesListProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, projectsByKanbanStageProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, optimisticKanbanProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, kanbanFiltersProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, screenViewPreferencesProvider, this, rerender));
    _subscriptions.push_back(state::watch(_scope, signedInCompanyProvider, this, rerender));
    // These sources also affect how cards are drawn. The flag makes the next board update read the
    // card preferences again, which plain renders skip.
    const auto restyle = [this](const auto &) {
        _cardPreferencesStale = true;
        scheduleRender();
    };
    _subscriptions.push_back(state::watch(_scope, userSettingsProvider, this, restyle));
    _subscriptions.push_back(state::watch(_scope, financialVisibilityProvider, this, restyle));
    _subscriptions.push_back(state::watch(_scope, crmWorkflowSettingsProvider, this, restyle));
    _subscriptions.push_back(state::watch(_scope, kanbanCardFieldsProvider, this, restyle));
    _subscriptions.push_back(state::watch(_scope, kanbanCardStylesProvider, this, restyle));
    _subscriptions.push_back(state::watch(_scope, projectFulfillmentProvider, this, restyle));
    _subscriptions.push_back(state::watch(_scope, activityTypeLookupProvider, this, restyle));
    render();
}

ProjectsKanbanScreen::~ProjectsKanbanScreen()
{
    _polling->stop();
    // The flat body hands the views back to this page; it goes first.
    delete _body;
}

// Says no while no company is signed in, so anything that depends on a permission stays hidden
// until the company is known.
bool ProjectsKanbanScreen::may(const QString &permission) const
{
    static const PermissionDependencies dependencies;
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    return company && company->hasPermission(permission, dependencies);
}

bool ProjectsKanbanScreen::canCreateProject() const
{
    return may(u"projects.create"_s);
}

// Empty until the stages have loaded. The cancelled filter decides whether cancelled stages are
// among them, for the board's columns and for the context menu's targets alike.
QList<KanbanStage> ProjectsKanbanScreen::visibleStages() const
{
    const auto stages = _scope.read(kanbanStagesListProvider);
    if (!stages.hasValue())
        return {};
    return visibleKanbanStages(stages.value(), _scope.read(kanbanFiltersProvider).showCancelled);
}

void ProjectsKanbanScreen::scheduleRender()
{
    // Rebuilt on the next turn, never inside the click of a button being replaced.
    _renderSoon.request();
}

// Works in a fixed order: choose the kind, replace the body if needed, then fill it. The fill
// steps use the body pointers that replaceBody() sets, so they can't come first. Stages are judged
// before the grouping, so if both have failed the page shows the stages' error.
void ProjectsKanbanScreen::render()
{
    const auto stages = _scope.read(kanbanStagesListProvider);
    const auto grouping = _scope.read(projectsByKanbanStageProvider);
    const KanbanFilters filters = _scope.read(kanbanFiltersProvider);
    const ProjectViewMode mode = _scope.read(screenViewPreferencesProvider).projectViewMode;
    _header->setState({ filters, mode, _filtersShown });

    // A read that failed takes the board's place until a retry brings it; one asked again
    // shows the loader, and a refresh with the board shown keeps it.
    const auto failed = [](const auto &read) {
        // A null exception pointer means "no failure" and tests as false in the conditions below.
        // An error being retried counts as no failure, which sends the page to the loader.
        return read.hasError() && !read.isLoading() ? read.error() : std::exception_ptr();
    };
    BodyKind kind = BodyKind::loading;
    std::exception_ptr failure;
    if ((failure = failed(stages))) {
        kind = BodyKind::stagesError;
    } else if (stages.hasValue() && (failure = failed(grouping))) {
        kind = BodyKind::groupingError;
    } else if (stages.hasValue() && !stages.hasError() && grouping.hasValue()
        && !grouping.hasError()) {
        // Reached only when both reads have a value and no error. List and table share one kind,
        // so switching between them keeps the body and changes just the view set further down.
        kind = mode == ProjectViewMode::kanban ? BodyKind::board : BodyKind::flat;
    }
    // The filters panel is built together with the body, so toggling it takes a new one. The
    // loader and the error bodies have no panel, and a toggle leaves them alone.
    const bool filtersChanged
        = (kind == BodyKind::board || kind == BodyKind::flat) && _bodyFiltersShown != _filtersShown;
    // Exception pointers are equal only when they refer to the same exception object, so a new
    // failure of the same read also gets a new error body.
    if (kind != _kind || failure != _failure || filtersChanged)
        replaceBody(kind, failure);
    if (kind == BodyKind::board)
        updateBoardBody();
    if (kind == BodyKind::flat)
        _views->setView(
            mode == ProjectViewMode::table ? ProjectFlatView::table : ProjectFlatView::list);
    // Given in each mode, also while the board hides the views, so that "Move to..." has the
    // current stages when they show again.
    _views->setStages(stages.valueOr({}));
    updateSummary();
    updateNewProjectButton();
}

// The members set at the end record what this body was built from, and render() compares against
// them next time. The card preferences are marked stale because a new board has been given none
// yet.
void ProjectsKanbanScreen::replaceBody(BodyKind kind, const std::exception_ptr &failure)
{
    if (_body) {
        _bodyLayout->removeWidget(_body);
        // Deleted before the next body is built: a list body hands the views back as it goes.
        delete _body;
    }
    _body = buildBody(kind, failure);
    _bodyLayout->addWidget(_body, 1);
    _kind = kind;
    _failure = failure;
    _bodyFiltersShown = _filtersShown;
    _cardPreferencesStale = true;
}

// Both body pointers are cleared first, so at most one is set afterwards. With a loader or an
// error both stay null, which is how updateSummary() knows there is no bar to fill.
QWidget *ProjectsKanbanScreen::buildBody(BodyKind kind, const std::exception_ptr &failure)
{
    _boardBody = nullptr;
    _flatBody = nullptr;
    switch (kind) {
    case BodyKind::none:
    // Both kinds leave the switch and get the loader built at the end.
    case BodyKind::loading:
        break;
    case BodyKind::stagesError: {
        auto *area = new HolderArea(u"kanbanStages"_s);
        area->showError(failure, [this] { invalidateKanban(); });
        return area;
    }
    case BodyKind::groupingError: {
        // The columns are grouped from the company's projects: those are what is read again.
        auto *area = new HolderArea(u"kanbanProjects"_s);
        area->showError(failure, [this] { invalidateKanban(); });
        return area;
    }
    case BodyKind::board:
        _boardBody = buildBoardBody();
        return _boardBody;
    case BodyKind::flat:
        // The page is passed as the keeper, so the views come back to it when this body is
        // deleted.
        _flatBody = new ProjectsFlatBody(_scope, _views, this, _filtersShown);
        connect(_flatBody, &ProjectsFlatBody::projectChosen, this,
            &ProjectsKanbanScreen::openProjectDetail);
        return _flatBody;
    }
    auto *area = new HolderArea(u"kanban"_s);
    area->showLoading();
    return area;
}

KanbanBoardBody *ProjectsKanbanScreen::buildBoardBody()
{
    auto *body = new KanbanBoardBody(_scope, pageTexts(this), _filtersShown);
    KanbanBoard *board = body->board();
    connect(body, &KanbanBoardBody::projectChosen, this, &ProjectsKanbanScreen::openProjectDetail);
    connect(board, &KanbanBoard::projectTapped, this, &ProjectsKanbanScreen::openProjectDetail);
    connect(board, &KanbanBoard::projectMoveRequested, this,
        [this](const Project &project, const KanbanStage &target) {
            // The signal's project and stage are references, so the task takes its own copies, and
            // a copy of the helper with them.
            runForOwner(this, [moves = _moves, project, target] {
                return moves.moveKanbanProject(project, target);
            });
        });
    connect(board, &KanbanBoard::projectReorderRequested, this,
        [this](const KanbanStageRef &stage, int oldIndex, int newIndex) {
            runForOwner(this, [moves = _moves, stage, oldIndex, newIndex] {
                return moves.reorderKanbanProject(stage, oldIndex, newIndex);
            });
        });
    connect(board, &KanbanBoard::projectContextMenuRequested, this,
        &ProjectsKanbanScreen::showProjectContextMenu);
    // A selection begun in the list or table stays on when the user switches to the board. These
    // buttons therefore act on the hidden views, whose handlers read the cards from the providers
    // and don't need any rows.
    ProjectSelectionBar *selection = body->selectionBar();
    connect(selection, &ProjectSelectionBar::selectAllPressed, _views,
        &ProjectsBoardViews::selectAllShown);
    connect(selection, &ProjectSelectionBar::deselectAllPressed, _views,
        &ProjectsBoardViews::deselectAll);
    connect(
        selection, &ProjectSelectionBar::closePressed, _views, &ProjectsBoardViews::closeSelection);
    return body;
}

// Needs `_boardBody`, so render() calls it only for the board kind and after any replacement.
void ProjectsKanbanScreen::updateBoardBody()
{
    const KanbanFilters filters = _scope.read(kanbanFiltersProvider);
    KanbanBoardInputs inputs;
    inputs.stages = visibleStages();
    // The board is given the server's columns, without the optimistic copy that shownColumns()
    // would add.
    inputs.projectsByStage = serverColumns(_scope);
    inputs.showEmptyColumns = true;
    inputs.showWipLimits = filters.wipLimitsEnabled;
    inputs.revealFilledOnStart = true;
    inputs.now = DateTime::fromQDateTime(userNow(_scope));
    KanbanBoard *board = _boardBody->board();
    // Reading the preferences draws on several providers, so it is done only after one of them
    // changed or the board is new. They are set before the inputs, so the cards follow the new
    // preferences from the start.
    if (_cardPreferencesStale) {
        _cardPreferencesStale = false;
        board->setCardPreferences(readKanbanCardPreferences(_scope));
    }
    board->setInputs(inputs);

    const ProjectSelection &selection = _views->selection();
    ProjectSelectionBar *bar = _boardBody->selectionBar();
    // The board body has its own bar, but count and mode come from the views' selection, so both
    // bars tell the same story.
    bar->setVisible(selection.selectionMode);
    bar->setSelection(int(selection.ids.size()),
        selection.coversShown(distinctProjectIds(joinedKanbanCards(shownColumns(_scope)))));
}

void ProjectsKanbanScreen::updateSummary()
{
    // Each body brings its own summary bar, so the one to fill depends on the body now shown.
    KanbanSummaryBar *bar = _boardBody ? _boardBody->summaryBar()
        : _flatBody                    ? _flatBody->summaryBar()
                                       : nullptr;
    if (bar)
        bar->setSummary(kanbanSummary(shownColumns(_scope)), summaryMoney(_scope));
}

// The text goes in before the placing, because the button's size hint depends on it, and so does
// the visibility, because the views' bottom margin does.
void ProjectsKanbanScreen::updateNewProjectButton()
{
    NewProjectButtonInputs inputs;
    inputs.selectionMode = _views->selection().selectionMode;
    inputs.canCreate = canCreateProject();
    inputs.mode = _scope.read(screenViewPreferencesProvider).projectViewMode;
    inputs.stagesLoaded = _scope.read(kanbanStagesListProvider).hasValue();
    inputs.groupingLoaded = _scope.read(projectsByKanbanStageProvider).hasValue();
    inputs.columns = shownColumns(_scope);
    _newProject->setText(texts::newProject(pageTexts(this)));
    _newProject->setVisible(showsNewProjectButton(inputs));
    placeNewProjectButton();
}

// The button floats outside the layouts and is placed by hand, 16 pixels from the right and bottom
// edges. On a page of 1000 by 700 with a button of 140 by 48, its top left corner is at 844, 636.
void ProjectsKanbanScreen::placeNewProjectButton()
{
    constexpr int kMargin = 16;
    const QSize size = _newProject->sizeHint();
    _newProject->setGeometry(width() - size.width() - kMargin, height() - size.height() - kMargin,
        size.width(), size.height());
    // A body built later is stacked above older widgets and would cover the button.
    _newProject->raise();
    // The list and the table end above the button, which then covers none of their rows or
    // scroll bars.
    const bool shown = _newProject->isVisibleTo(this);
    _views->setContentsMargins(
        0, 0, 0, shown ? size.height() + ui::theme().spacing.xxs * kMargin : 0);
}

void ProjectsKanbanScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The header is given the width of the whole window, which can be more than the page's own.
    _header->setWindowWidth(window()->width());
    placeNewProjectButton();
}

void ProjectsKanbanScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Before the page is placed in a window, window() is the page itself or its topmost parent, so
    // the width is passed again now that it is shown.
    _header->setWindowWidth(window()->width());
    // Texts follow the page's language, known once it is placed.
    scheduleRender();
}

// The flag belongs to the page and not to a provider, so no watch reports it and the render has to
// be asked for here.
void ProjectsKanbanScreen::toggleFilters()
{
    _filtersShown = !_filtersShown;
    scheduleRender();
}

void ProjectsKanbanScreen::invalidateKanban()
{
    _moves.invalidateKanbanData();
}

// Opens a location through the page's router and has the kanban data read again once the awaited
// push ends, so that edits made there reach the board. Without a router it does nothing.
void ProjectsKanbanScreen::openOnTop(const QString &location)
{
    const QPointer<router::Router> router = routerOf(this);
    if (!router)
        return;
    const QPointer<ProjectsKanbanScreen> self(this);
    runForOwner(this, [self, router, location]() -> QCoro::Task<> {
        co_await router->push(location);
        // The page may have gone during the wait, so it is reached through the guarded pointer and
        // not through `this`.
        if (self)
            self->invalidateKanban();
    });
}

void ProjectsKanbanScreen::openProjectDetail(const Project &project)
{
    openOnTop(projectDetailLocation(project.id));
}

void ProjectsKanbanScreen::showCreateOptions()
{
    openOnTop(locationOf(routeids::projectCreate));
}

// The menu answers through a callback, by which time the page may be gone; no key means that
// nothing was chosen. The targets are worked out from the visible stages and the column the card
// is in.
void ProjectsKanbanScreen::showProjectContextMenu(
    const Project &project, const KanbanStage &column, QPoint global)
{
    const QPointer<ProjectsKanbanScreen> self(this);
    KanbanContextMenu::show(may(u"projects.delete"_s), this, global,
        kanbanMoveTargets(visibleStages(), column.slug),
        [self, project](std::optional<QString> key) {
            if (self && key)
                self->handleContextChoice(project, *key);
        });
}

void ProjectsKanbanScreen::handleContextChoice(const Project &project, const QString &key)
{
    if (key == u"open") {
        openProjectDetail(project);
    } else if (key == u"open_tab") {
        // If no tab could be opened, the project opens on top of this page instead, so the choice
        // still has an effect.
        if (!openRecordInTab(_scope, this, projectDetailLocation(project.id), project.name()))
            openProjectDetail(project);
    } else if (key == u"delete") {
        runForOwner(this, [this, project] { return confirmDeleteProject(project); });
    } else if (key.startsWith(u"move_"_s)) {
        // Skips the five characters of "move_": the key "move_42" gives the stage id "42".
        const QString stageId = key.mid(5);
        // The stage is looked up again among those visible now. One that went away while the menu
        // was open matches nothing, and the card stays where it is.
        for (const KanbanStage &stage : visibleStages()) {
            if (stage.id == stageId) {
                runForOwner(this, [moves = _moves, project, stage] {
                    return moves.moveKanbanProject(project, stage);
                });
                break;
            }
        }
    }
}

// The project is taken by value, since it has to last through the wait for the dialog.
QCoro::Task<> ProjectsKanbanScreen::confirmDeleteProject(Project project)
{
    const QPointer<ProjectsKanbanScreen> self(this);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<bool> confirmed
        = co_await ConfirmationDialog::ask(this, texts::deleteProject(l10n),
            texts::confirmDeleteProject(l10n), ConfirmationDialog::softDeleteOptions(this));
    // The answer is optional: a dialog left without one and a plain "no" both differ from true, so
    // either ends it here.
    if (!self || confirmed != true)
        co_return;
    // The deletion is started below but not awaited, so this coroutine ends before it does. The
    // action therefore carries its own copy of the helper and the project.
    const KanbanMoveHelper moves = _moves;
    // A refusal names the project that stayed on the board.
    runAction(this,
        [moves, project = std::move(project)] { return moves.deleteKanbanProject(project); },
        { .done
            = [this, l10n] { SnackBarHelper::showSuccess(this, texts::projectDeleted(l10n)); } });
}

void ProjectsKanbanScreen::showWipLimitsSheet()
{
    WipLimitsSheet::show(_scope, this);
}
