/*
 * Shows one project's page: a title bar with a menu over a stack that holds a loader, a failure
 * view or the scrolling cards. render() follows the project bundle and builds the cards once a
 * value arrives; from then on arrange() recomputes their layout when the bundle, the card choice,
 * the rows setting, the company or the viewport's size changes. Cards are built by buildCard()
 * when the view asks for them, and edits go through the shared ProjectPageActions. Refreshing
 * invalidates providers, and the watches bring the new data back.
 */
#include "presentation/features/projects/project_page/project_detail_screen.h"

#include "core/errors/app_exception.h"
#include "core/navigation/company_modules.h"
#include "core/navigation/pop_or_go.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_page.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/chat/floating_project_chat_provider.h"
#include "presentation/common/checklist/project_checklist_card.h"
#include "presentation/common/companycam/companycam_project_panel.h"
#include "presentation/common/email/communication_logs_provider.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/projects/project_children_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/schedule/project_phases_card.h"
#include "presentation/common/schedule/project_schedule_section.h"
#include "presentation/common/schedule/project_tasks_section.h"
#include "presentation/common/schedule/split_phases_dialog.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/detail_layout_provider.h"
#include "presentation/common/widgets/cards/lazy_section.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/cards/tabbed_section_card.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/projects/project_page/customize_cards_dialog.h"
#include "presentation/features/projects/project_page/duplicate_project.h"
#include "presentation/features/projects/project_page/files_card/project_files_card.h"
#include "presentation/features/projects/project_page/project_billing_card.h"
#include "presentation/features/projects/project_page/project_card_slot.h"
#include "presentation/features/projects/project_page/project_cards_view.h"
#include "presentation/features/projects/project_page/project_chat_card.h"
#include "presentation/features/projects/project_page/project_contracts_card.h"
#include "presentation/features/projects/project_page/project_detail_preferences_provider.h"
#include "presentation/features/projects/project_page/project_header_block.h"
#include "presentation/features/projects/project_page/project_notes_card.h"
#include "presentation/features/projects/project_page/project_page_actions.h"
#include "presentation/features/projects/project_page/project_progress_card.h"
#include "presentation/features/projects/project_page/project_visualizer_card.h"
#include "presentation/features/projects/project_page/stage_strip/project_stage_indicator.h"
#include "presentation/features/projects/project_page/stage_warnings_banner.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/page_scroll.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBodyMargin = 16;

// The type behind an exception_ptr can be tested only by throwing it again. The pointer must not
// be null, since rethrowing a null one is undefined.
bool isNotFound(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const NotFoundException &) {
        return true;
    } catch (...) {
        return false;
    }
}

// setQuery() replaces a query the route may already carry, so projectId is the one parameter left.
QString withProjectQuery(RouteId route, const QString &projectId)
{
    QUrl location(locationOf(route));
    location.setQuery(QUrlQuery { { u"projectId"_s, projectId } });
    return location.toString();
}

// The builder runs after the caller has returned, so it must capture its locals by copy. The name
// goes to the wrapper; the card inside is named by its builder.
QWidget *lazy(std::function<QWidget *()> build, const QString &name)
{
    auto *section = new LazySection(std::move(build));
    section->setObjectName(name);
    return section;
}

} // namespace

ProjectDetailScreen::ProjectDetailScreen(
    state::Scope &scope, ProjectDetailArgs args, const router::RouteState &route, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _mayDelete(signedInMay(scope, u"projects.delete"_s))
    , _actions(new ProjectPageActions(
          this, scope, _args.id, [this](bool printing) { setPrinting(printing); }))
{
    setObjectName(u"projectDetailScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // titleBar() creates the menu button and the printing indicator, and render() uses the button,
    // so the bar and the stack must exist before the first render() below.
    layout->addWidget(titleBar());
    _stack = new QStackedLayout;
    layout->addLayout(_stack, 1);

    _bundle = state::watch(
        scope, projectDetailsBundleProvider(_args.id), this, [this](const auto &) { render(); });
    // A changed card choice or rows setting alters where the cards stand but not the project, so
    // these two watches skip render() and go straight to arrange().
    _prefs = state::watch(
        scope, projectDetailPreferencesProvider, this, [this](const auto &) { arrange(); });
    _rows = state::watch(
        scope, detailRowsLayoutProvider(DetailScreen::project), this, [this](bool) { arrange(); });
    // Another company or changed rights can alter the delete entry of the menu and the set of
    // cards switched off. The right is read again before arranging; the menu looks at it each time
    // it opens.
    _company = state::watch(scope, signedInCompanyProvider, this, [this](const auto &) {
        _mayDelete = signedInMay(_scope, u"projects.delete"_s);
        arrange();
    });
    render();
    // From here on, didPopNext() is called when a page opened over this one closes.
    appRouteObserver().subscribe(this, route);
    // Kept: opening the page always fetches fresh data, even over a kept bundle or schedule that
    // no notice marked stale (a change made elsewhere since).
    QTimer::singleShot(0, this, [this] {
        // This runs on the next turn of the event loop, after the constructor has drawn whatever
        // the providers already held. With the screen as context, the call is dropped if the
        // screen is destroyed first.
        _scope.invalidate(projectDetailsBundleProvider(_args.id));
        _scope.invalidate(projectScheduledActivitiesProvider(_args.id));
    });
}

ProjectDetailScreen::~ProjectDetailScreen()
{
    // The observer was given this object's address, so it must forget it before the object goes;
    // otherwise a later return to the route would call into a destroyed screen.
    appRouteObserver().unsubscribe(this);
}

QWidget *ProjectDetailScreen::titleBar()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *bar = new QWidget;
    bar->setObjectName(u"projectDetailBar"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(
        kBodyMargin, ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm);
    auto *title = new QLabel(texts::projectDetails(l10n));
    title->setObjectName(u"projectDetailTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    row->addWidget(title, 1);
    _printingIndicator = new AppLoader(20);
    _printingIndicator->setObjectName(u"projectPrinting"_s);
    // Both the indicator and the menu start hidden: setPrinting() shows the first, and render()
    // shows the second once a project has loaded.
    _printingIndicator->hide();
    row->addWidget(_printingIndicator);
    _menu = new ui::IconButton(u"more_vert"_s);
    _menu->setObjectName(u"projectDetailMenu"_s);
    _menu->hide();
    connect(_menu, &ui::IconButton::clicked, this, &ProjectDetailScreen::openMenu);
    row->addWidget(_menu);
    return bar;
}

void ProjectDetailScreen::render()
{
    const auto bundle = _scope.read(projectDetailsBundleProvider(_args.id));
    // The menu needs a loaded project without an error. A failed reload that still carries the
    // previous value hides the menu while the cards stay.
    _menu->setVisible(bundle.hasValue() && !bundle.hasError());
    if (bundle.hasValue()) {
        // The page is built for the first value alone. Later values just rearrange it, so cards
        // keep what they hold and the scroll area is not replaced.
        if (!_cards)
            showBody(pageView());
        else
            arrange(); // the phases card comes and goes with the project's phases
        openChatOnce(bundle.value().project);
        return;
    }
    // Once the cards stand, a bundle without a value must not swap them for a loader or an error.
    if (_cards)
        return;
    // An error that is being retried counts as loading, so pressing retry brings the loader back
    // in place of the failure view.
    if (bundle.hasError() && !bundle.isLoading())
        showBody(failureView(bundle.error()));
    else
        showBody(new AppLoader(40));
}

void ProjectDetailScreen::showBody(QWidget *body)
{
    // _body remembers the page on show, so that the next swap knows which one it replaces.
    _body = swapStackedPage(_stack, _body, body);
}

QWidget *ProjectDetailScreen::failureView(const std::exception_ptr &failure)
{
    // A missing project gets a way back instead of a retry, as asking again would not bring it
    // into being. Other failures go to the holder area with refreshData() as their retry.
    if (isNotFound(failure)) {
        const AppLocalizations l10n = pageTexts(this);
        auto *view = new EmptyState({ .icon = u"search_off"_s,
            .title = texts::projectNotFound(l10n),
            .message = texts::projectNotFoundDescription(l10n),
            .actionLabel = texts::goBack(l10n),
            .actionIcon = u"arrow_back"_s,
            .onAction = [this] { popOrGo(this, locationOf(routeids::projects)); },
            .iconColor = ui::theme().colors.onSurfaceVariant });
        view->setObjectName(u"projectNotFound"_s);
        return view;
    }
    auto *area = new HolderArea(u"projectLoad"_s);
    area->showError(failure, [this] { refreshData(); });
    return area;
}

QWidget *ProjectDetailScreen::pageView()
{
    _scroll = new ui::PageScrollArea;
    _scroll->setObjectName(u"projectDetailScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    // The header block changes nothing by itself: each callback leads to _actions. Without either
    // of the two rights it receives an empty function for linking a client, which it can test for.
    auto *header = new ProjectHeaderBlock(_scope, _args.id,
        { .editCode = [this](std::optional<QString> code) { _actions->editCode(std::move(code)); },
            .generateCode = [this] { _actions->generateCode(); },
            .changeBillTo =
                [this](QString type, std::optional<QString> account) {
                    _actions->changeBillTo(std::move(type), std::move(account));
                },
            // Changing the client picks among the company's clients and edits the project.
            .linkClient
            = signedInMay(_scope, u"projects.edit"_s) && signedInMay(_scope, u"crm.view_clients"_s)
                ? std::function<void()>([this] { _actions->linkClient(); })
                : std::function<void()>() });
    // A null footer leaves the delete button out for a user without that right. The view keeps the
    // builder and calls it the first time a card is placed, so buildCard() may run long after this
    // method.
    _cards = new ProjectCardsView(
        header, [this](ProjectDetailCardId card) { return buildCard(card); },
        _mayDelete ? deleteButton() : nullptr);
    _cards->setContentsMargins(kBodyMargin, 0, kBodyMargin, 0);
    ui::setScrolledPage(_scroll, _cards);
    // The viewport is watched rather than the screen, because a scroll bar that appears narrows
    // the viewport while the screen keeps its size.
    _scroll->viewport()->installEventFilter(this);
    // _scroll and _cards must both be set by now: arrange() leaves at once without the cards and
    // reads its width from the scroll area.
    arrange();
    return _scroll;
}

QWidget *ProjectDetailScreen::deleteButton()
{
    auto *button = new ui::Button(texts::deleteProject(pageTexts(this)), ui::Button::Variant::Text);
    button->setObjectName(u"projectDeleteButton"_s);
    button->setIconName(u"delete"_s);
    button->setDestructive(true);
    connect(button, &ui::Button::clicked, _actions, &ProjectPageActions::deleteProject);
    return button;
}

// Builds the widget for one card, once, on the view's request. Heavy cards are wrapped by lazy(),
// so their own constructors wait for the section to be built. The others are made at once, and
// those that need the project read the bundle at that moment.
QWidget *ProjectDetailScreen::buildCard(ProjectDetailCardId card)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString label = projectDetailCardLabel(l10n, card);
    const QString name = u"projectCard_"_s + projectDetailCardName(card);
    switch (card) {
    case ProjectDetailCardId::progressTimeline: {
        // The progress card gets a way to make the stage indicator instead of a finished one, so
        // it decides when to build it.
        auto *progress = new ProjectProgressCard(_scope, _args.id,
            { .addNote = [this] { _actions->addNote(); },
                .stageIndicator = [this] { return stageIndicator(); } });
        progress->setObjectName(name);
        return progress;
    }
    case ProjectDetailCardId::billing:
        return lazy(
            [this, name] {
                // The bundle is read when the section is built, so the card gets the project as it
                // is then. Without a value, or for a project with no client or title, the matching
                // fields are empty strings.
                const auto bundle = _scope.read(projectDetailsBundleProvider(_args.id));
                const std::optional<Project> project
                    = bundle.hasValue() ? std::optional(bundle.value().project) : std::nullopt;
                auto *billing = new ProjectBillingCard(_scope,
                    { .projectId = _args.id,
                        .clientId = project ? project->clientId : QString(),
                        .clientName
                        = project && project->client ? project->client->name : QString(),
                        .projectTitle = project ? project->title.value_or(QString()) : QString() });
                billing->setObjectName(name);
                return billing;
            },
            u"lazy_billing"_s);
    case ProjectDetailCardId::contractsSignOffs:
        return lazy(
            [this, name] {
                // ProjectContractsCard takes its texts from its parent while it is being
                // constructed, so the screen is passed instead of leaving the parent null.
                auto *contracts = new ProjectContractsCard(_scope, _args.id, this);
                contracts->setObjectName(name);
                return contracts;
            },
            u"lazy_contracts_signoffs"_s);
    case ProjectDetailCardId::checklists:
        return lazy(
            [this, name] {
                // The words are fetched inside the builder, at the time the tabs are made. The
                // tasks tab carries its own actions widget; the checklist tab has none.
                const AppLocalizations words = pageTexts(this);
                auto *card = new TabbedSectionCard({
                    { texts::projectChecklist(words), u"checklist"_s,
                        new ProjectChecklistCard(_scope, _args.id) },
                    { texts::permGroupTasks(words), u"task_alt"_s,
                        new ProjectTasksSection(_scope, _args.id),
                        new ProjectTasksTabActions(_scope, _args.id) },
                });
                card->setObjectName(name);
                return card;
            },
            u"lazy_"_s + projectDetailCardName(card));
    case ProjectDetailCardId::files:
        return lazy(
            [this, label, name] {
                auto *card = new ProjectFilesCard(_scope, _args.id, label);
                card->setObjectName(name);
                return card;
            },
            u"lazy_"_s + projectDetailCardName(card));
    case ProjectDetailCardId::notes: {
        auto *notes = new ProjectNotesCard(_scope, _args.id);
        notes->setObjectName(name);
        return notes;
    }
    case ProjectDetailCardId::schedule: {
        // The stage's open requirements stand right above the schedule.
        auto *stack = new QWidget;
        stack->setObjectName(name);
        auto *column = new QVBoxLayout(stack);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new StageWarningsBanner(_scope, _args.id, stack));
        auto *section = new SectionCard(
            { .child = new ProjectScheduleSection(_scope, _args.id), .title = {} });
        section->setObjectName(u"projectScheduleCard"_s);
        column->addWidget(section);
        return stack;
    }
    case ProjectDetailCardId::phases: {
        auto *phases = new ProjectPhasesCard(_scope, _args.id, this);
        phases->setObjectName(name);
        return phases;
    }
    case ProjectDetailCardId::aiVisualizer: {
        const auto bundle = _scope.read(projectDetailsBundleProvider(_args.id));
        // Without a loaded bundle the client id is passed as an empty string.
        auto *visualizer = new ProjectVisualizerCard(_scope, _args.id,
            bundle.hasValue() ? bundle.value().project.clientId : QString(), this);
        visualizer->setObjectName(name);
        return visualizer;
    }
    case ProjectDetailCardId::chat: {
        const auto bundle = _scope.read(projectDetailsBundleProvider(_args.id));
        // The chat card is made from a whole Project, so without one an empty slot takes its place
        // under the same object name.
        if (!bundle.hasValue())
            return projectCardSlot(label, {}, name);
        return projectCard(
            label, u"forum"_s, new ProjectChatCard(_scope, bundle.value().project), name);
    }
    case ProjectDetailCardId::companyCam:
        return projectCard(
            label, u"photo_camera"_s, new CompanyCamProjectPanel(_scope, _args.id), name);
    }
    // Each case returns and there is no default branch, so this is reached just by a value that
    // has no case.
    return nullptr;
}

QWidget *ProjectDetailScreen::stageIndicator()
{
    // The indicator reports the chosen stage, its name and the move options; the move itself is
    // made by _actions.
    return new ProjectStageIndicator(_scope, _args.id,
        [this](KanbanStageRef stage, QString name, std::optional<StageMoveOptions> options) {
            _actions->moveToStage(std::move(stage), std::move(name), std::move(options));
        });
}

// Collects the cards this company or user does not get, whatever the user's own choice says. The
// result feeds both the arrangement and the customize dialog, so a card switched off here is
// neither placed nor offered there.
QList<ProjectDetailCardId> ProjectDetailScreen::switchedOffCards() const
{
    QList<ProjectDetailCardId> off;
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    // Without a signed-in company there is nothing to judge by, so no card is switched off; the
    // watch on the company arranges again once one is there.
    if (!company)
        return off;
    // Modules are checked first, and the two later rules add a card only if it is not in the list
    // yet. With the billing module off and no right to view invoices, billing still appears once.
    for (ProjectDetailCardId card : allProjectDetailCards()) {
        if (company->isModuleDisabled(CompanyModules::projectCardKey(projectDetailCardName(card))))
            off.append(card);
    }
    // The CompanyCam card stands only for a company with that integration.
    if (!company->isIntegrationAvailable(u"companycam"_s)
        && !off.contains(ProjectDetailCardId::companyCam))
        off.append(ProjectDetailCardId::companyCam);
    // The billing of the job is for who may see invoices: to another it could only refuse.
    if (!signedInMay(_scope, u"invoices.view"_s) && !off.contains(ProjectDetailCardId::billing))
        off.append(ProjectDetailCardId::billing);
    return off;
}

// Gathers what decides the layout and passes the result to the view. Nothing is remembered between
// calls: each one reads the providers again, so the watches and the resize filter can call it in
// any order.
void ProjectDetailScreen::arrange()
{
    // The watches are set up before the page exists, so a notice may come while a loader or a
    // failure view is on show.
    if (!_cards)
        return;
    const auto bundle = _scope.read(projectDetailsBundleProvider(_args.id));
    // The viewport's width is what the cards can really use. Without a bundle the project counts
    // as having no phases, so the layout does not depend on a value being present.
    const ProjectPageLayoutInput input { .width = double(_scroll->viewport()->width()),
        .rowsLayout = _scope.read(detailRowsLayoutProvider(DetailScreen::project)),
        .prefs = _scope.read(projectDetailPreferencesProvider),
        .switchedOff = switchedOffCards(),
        .hasPhases = bundle.hasValue() && !bundle.value().project.phases.isEmpty() };
    _cards->apply(arrangeProjectPage(input));
}

bool ProjectDetailScreen::eventFilter(QObject *watched, QEvent *event)
{
    // _scroll is null until pageView() has run. The event is only observed: passing it on to the
    // base class lets the viewport handle its own resize.
    if (_scroll && watched == _scroll->viewport() && event->type() == QEvent::Resize)
        arrange();
    return QWidget::eventFilter(watched, event);
}

// The page's refresh: its retry, and its return from a page opened over it. Kept: a page over
// it may have written where no change notice reaches (the project's documents, its e-mails),
// so every part of the page is read again.
void ProjectDetailScreen::refreshData()
{
    // The bundle goes first, as it drives render() and the arrangement. The contract list
    // invalidated below is the one ProjectContractsSection watches, so its rows follow without the
    // screen knowing that card.
    _scope.invalidate(projectDetailsBundleProvider(_args.id));
    // The refresh of the page's other parts, a turn later.
    QTimer::singleShot(0, this, [this] {
        // Runs on a later turn with the screen as context, so leaving the page in between cancels
        // it.
        _scope.invalidate(projectOrdersProvider(_args.id));
        _scope.invalidate(projectInvoicesProvider(_args.id));
        _scope.invalidate(projectPaymentsProvider(_args.id));
        _scope.invalidate(projectContractListProvider(_args.id));
        _scope.invalidate(projectEmailLogsProvider(_args.id));
        _scope.invalidate(projectScheduledActivitiesProvider(_args.id));
    });
}

void ProjectDetailScreen::didPopNext()
{
    // The page that was on top may have changed anything shown here, and this call does not say
    // what, so the whole refresh runs.
    refreshData();
}

// Builds the menu anew at each opening, so the phase label and the delete entry match the present
// state. The last argument of each item is the value that chooseMenuEntry() compares; the two must
// be changed together.
void ProjectDetailScreen::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"projectDetailMenuPopup"_s);
    menu.addItem(u"refresh"_s, texts::refresh(l10n), u"refresh"_s);
    menu.addItem(u"edit"_s, texts::edit(l10n), u"edit"_s);
    menu.addItem(u"content_copy"_s, texts::duplicate(l10n), u"duplicate"_s);
    menu.addItem(u"print"_s, texts::printJobHeader(l10n), u"print_job_header"_s);
    menu.addItem(u"receipt_long"_s, texts::generateInvoice(l10n), u"generate_invoice"_s);
    menu.addItem(u"architecture"_s, texts::layTitle(l10n), u"kitchen_layout"_s);
    menu.addItem(u"checklist"_s, texts::punchTitle(l10n), u"punch_list"_s);
    const auto bundle = _scope.read(projectDetailsBundleProvider(_args.id));
    // Only the label depends on the phases: both wordings carry the value "split_phases" and open
    // the same dialog.
    const bool hasPhases = bundle.hasValue() && !bundle.value().project.phases.isEmpty();
    menu.addItem(u"call_split"_s, hasPhases ? texts::addPhase(l10n) : texts::splitIntoPhases(l10n),
        u"split_phases"_s);
    menu.addItem(u"dashboard_customize"_s, texts::customizeCards(l10n), u"customize_cards"_s);
    if (_mayDelete)
        menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), u"delete"_s);
    // choose() returns when the user has picked or dismissed, and events run in the meantime that
    // may destroy the screen. The guarded pointer turns null in that case, and no member may be
    // touched after it.
    const QPointer<ProjectDetailScreen> alive(this);
    // The point is the lower left corner of the button in screen coordinates, so the menu drops
    // from it.
    const auto chosen = menu.choose(_menu->mapToGlobal(QPoint(0, _menu->height())));
    if (alive && chosen)
        chooseMenuEntry(chosen->toString());
}

void ProjectDetailScreen::chooseMenuEntry(const QString &value)
{
    // The router may be null. The entries that push a page test for it and then do nothing, while
    // the others work without one. A value that matches no branch is ignored too.
    router::Router *router = routerOf(this);
    if (value == u"refresh")
        refreshData();
    else if (value == u"edit" && router)
        pushPage(*router, locationOf(routeids::projectEdit, { { u"id", _args.id } }));
    else if (value == u"duplicate")
        duplicate();
    else if (value == u"print_job_header")
        _actions->printJobHeader();
    else if (value == u"generate_invoice")
        _actions->generateInvoice();
    else if (value == u"kitchen_layout" && router)
        pushPage(*router, withProjectQuery(routeids::layout, _args.id));
    else if (value == u"punch_list" && router)
        pushPage(*router, withProjectQuery(routeids::punchList, _args.id));
    else if (value == u"customize_cards")
        runForOwner(
            this, [this] { return customizeProjectCards(this, _scope, switchedOffCards()); });
    else if (value == u"split_phases")
        openSplitPhases();
    else if (value == u"delete")
        _actions->deleteProject();
}

void ProjectDetailScreen::openSplitPhases()
{
    const auto bundle = _scope.read(projectDetailsBundleProvider(_args.id));
    // The dialog works on a project, so the entry does nothing when none is loaded.
    if (!bundle.hasValue())
        return;
    // The project is copied into the task, so a reload of the bundle while the dialog is open does
    // not change or destroy the one it was given.
    runForOwner(this, [this, project = bundle.value().project] {
        return SplitPhasesDialog::present(this, _scope, project);
    });
}

void ProjectDetailScreen::duplicate()
{
    const auto bundle = _scope.read(projectDetailsBundleProvider(_args.id));
    if (!bundle.hasValue())
        return;
    // A copy for the same reason: the task may outlast the bundle value read above.
    const Project project = bundle.value().project;
    runForOwner(this, [this, project] { return duplicateProject(this, _scope, project); });
}

// Opens the floating chat when the page was reached with a request for it. render() calls this for
// each bundle value, so the two flags keep a reload from opening the chat again after the user has
// closed it.
void ProjectDetailScreen::openChatOnce(const Project &project)
{
    const bool team = _args.openChat && !_chatHandled;
    const bool client = _args.openClientChat && !_clientChatHandled;
    if (!team && !client)
        return;
    // Both requests are marked as done here, before the opening is posted, so another render() in
    // between posts no second one. With both asked for, a single window opens, and `client` being
    // true puts it on the client tab.
    _chatHandled = _chatHandled || _args.openChat;
    _clientChatHandled = _clientChatHandled || _args.openClientChat;
    FloatingProjectChatRequest request { .projectId = project.id,
        .projectTitle = getLocalizedTitle(project, pageTexts(this)),
        .clientId = project.clientId.isEmpty() ? std::nullopt : std::optional(project.clientId),
        .projectCode = project.code,
        .startOnClientTab = client,
        .minimized = false };
    // render() may be running inside the constructor, so the window is opened on a later turn,
    // when that work is finished. The request is copied, as the local one is gone by then.
    QTimer::singleShot(
        0, this, [this, request] { _scope.notifier(floatingProjectChatProvider)->open(request); });
}

void ProjectDetailScreen::setPrinting(bool printing)
{
    // _actions receives this callback before the title bar is built, so it must not report
    // printing until the constructor has created the indicator.
    _printingIndicator->setVisible(printing);
}
