/*
 * Shows projects as a paged grid of tiles, narrowed by an optional client, a typed search and a
 * status. User input never edits the list directly: each filter change or reload goes to the
 * notifier behind paginatedProjectsProvider, and the watch on that provider calls render(). There
 * extendGrid() first tries to keep the grid on screen and add to it; if it declines, the page body
 * is given the value and buildGrid() makes a new grid. Both paths share _shown, the list the tiles
 * are built from, and _shownGeneration. The provider is watched only after the first turn of the
 * event loop, once filters have been applied.
 */
#include "presentation/features/projects/board/projects_list_screen.h"

#include "core/constants/localization_constants.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/list_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/numbers/currency_formatter.h"
#include "data/labels/project_labels.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/project_list_rows.h"
#include "presentation/common/projects/projects_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/responsive_card_grid.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/page/next_page_row.h"
#include "presentation/common/widgets/rows/labeled_icon_action.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/projects/board/paginated_projects_notifier.h"

#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Each keystroke restarts this wait, so four letters typed 100 ms apart lead to one request, 400
// ms after the last of them.
constexpr int kSearchDebounceMs = 400;
// Pixels left below the visible part at which the next page is asked for.
constexpr int kLoadMoreDistance = 300;
// Below this page width the header's refresh button is hidden.
constexpr int kCompactWidth = 600;
constexpr int kFloatingButtonRoom = 80;

/// Turns a secondary click on a tile into its context menu before the tile sees it as a tap.
class TileMenuFilter final : public QObject {
public:
    // The parent owns the filter. Passing the tile itself makes the filter, and the callback it
    // holds, go away together with the tile.
    explicit TileMenuFilter(std::function<void(const QPoint &)> onMenu, QObject *parent)
        : QObject(parent)
        , _onMenu(std::move(onMenu))
    { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only the release of the right button is swallowed, by returning true; the press and all
        // other events still reach the tile, so an ordinary left click works as before.
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton) {
                _onMenu(mouse->globalPosition().toPoint());
                return true;
            }
        }
        return false;
    }

private:
    std::function<void(const QPoint &)> _onMenu;
};

} // namespace

// Builds the page without its list. The order matters: buildHeader() sets _filter and _refresh,
// and _add has to exist before render() uses it. The search hint stays blank until the deferred
// step at the end, when the page's language can be looked up.
ProjectsListScreen::ProjectsListScreen(
    state::Scope &scope, std::optional<QString> clientId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _search(new SearchField(QString()))
    , _debounce(new QTimer(this))
    , _body(new HolderArea(u"projects"_s))
{
    setObjectName(u"projectsListScreen"_s);
    const ui::Spacing &spacing = ui::theme().spacing;
    _search->setObjectName(u"projectsSearch"_s);
    _debounce->setSingleShot(true);
    _debounce->setInterval(kSearchDebounceMs);
    connect(_debounce, &QTimer::timeout, this, &ProjectsListScreen::applyFilters);
    connect(_search, &ui::TextField::textChanged, this, [this](const QString &text) {
        _debounce->stop();
        // The clear button asks at once; typing waits for a pause.
        if (text.isEmpty())
            applyFilters();
        else
            _debounce->start();
    });

    // The search stays open above the list: typing in it is the page's first filter.
    auto *searchRow = new QWidget;
    ui::row(searchRow, 0, { _search }, { spacing.lg, 0, spacing.lg, spacing.sm });
    auto *page = new QWidget;
    // The body takes all the height that the header and the search row leave.
    ui::column(page, 0, { buildHeader(), searchRow, _body })->setStretchFactor(_body, 1);

    // The shortcut works even while the add button is hidden, so it checks the permission itself;
    // createProject() does not. The search and filter shortcuts are given no action here.
    auto *shortcuts = new ListShortcutsWrapper(page,
        { .onNewItem =
                [this] {
                    if (may(u"projects.create"_s))
                        createProject();
                },
            .onSearch = {},
            .onFilters = {},
            .onRefresh = [this] { refresh(); } });
    ui::column(this, 0, { shortcuts });

    _add = new FloatingPageButton(*this, u"add"_s, QString(), u"projectsAddButton"_s);
    connect(_add->button(), &QAbstractButton::clicked, this, &ProjectsListScreen::createProject);

    // With _initialised still false this draws the loading state and does not read the provider.
    render();
    // A list the paginated state kept from an earlier visit is never shown: the filters are
    // applied afresh once the first frame is drawn.
    QTimer::singleShot(0, this, [this] {
        // Set before the watch starts, because render() stays on the loading state for as long as
        // this is false. The filters are also sent before the watch, so the first request already
        // carries the client given to the constructor.
        _initialised = true;
        _search->setHint(texts::search(pageTexts(this)));
        applyFilters();
        _projects = state::watch(
            _scope, paginatedProjectsProvider, this, [this](const auto &) { render(); });
    });
}

ProjectsListScreen::~ProjectsListScreen() = default;

// Returns the header with its title and tooltips still blank. The two icon buttons are kept in
// members because openStatusMenu() opens below one and resizeEvent() hides the other.
QWidget *ProjectsListScreen::buildHeader()
{
    auto *title = new QLabel;
    title->setObjectName(u"projectsTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    auto *header = new ListPageHeader(u"projects"_s, title);
    _filter = header->addAction(u"filter_list"_s, u"projectsStatusFilter"_s, QString());
    connect(_filter, &ui::IconButton::clicked, this, &ProjectsListScreen::openStatusMenu);
    _refresh = header->addAction(u"refresh"_s, u"projectsRefresh"_s, QString());
    connect(_refresh, &ui::IconButton::clicked, this, &ProjectsListScreen::refresh);
    // Texts are set once the header is inside the page's language.
    QTimer::singleShot(0, header, [this, header, title] {
        // The header is the timer's context object, so this step is dropped if the header is
        // destroyed first. The labelled actions are created here rather than above because they
        // take their text in the constructor.
        const AppLocalizations l10n = pageTexts(this);
        title->setText(texts::projects(l10n));
        _filter->setToolTip(texts::filter(l10n));
        _refresh->setToolTip(texts::refresh(l10n));
        auto *jobMap = new LabeledIconAction(u"map"_s, texts::jobMap(l10n),
            [this] { pushLocation(this, locationOf(routeids::jobMap)); });
        jobMap->setObjectName(u"projectsJobMap"_s);
        header->addWidget(jobMap);
        auto *trash = new LabeledIconAction(u"delete"_s, texts::viewTrash(l10n),
            [this] { pushLocation(this, locationOf(routeids::trash) + u"?tab=projects"_s); });
        trash->setObjectName(u"projectsViewTrash"_s);
        header->addWidget(trash);
        header->addWidget(new RelatedSettingsMenuButton(_scope, RelatedSettingsScreen::projects));
    });
    return header;
}

// Answers no when there is no signed-in company, so everything that depends on a permission stays
// hidden until one is known. The dependency table is built once and shared by all calls.
bool ProjectsListScreen::may(const QString &permission) const
{
    static const PermissionDependencies dependencies;
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    return company && company->hasPermission(permission, dependencies);
}

// Sends client, search and status together, so changing one keeps the other two. The search is
// read from the field at this moment: "  roof " is sent as "roof", and a text of spaces alone
// becomes no search.
void ProjectsListScreen::applyFilters()
{
    const QString text = _search->text().trimmed();
    const std::optional<QString> search = text.isEmpty() ? std::nullopt : std::optional(text);
    const auto notifier = _scope.notifier(paginatedProjectsProvider);
    runForOwner(this, [notifier, clientId = _clientId, search, status = _status] {
        return notifier->setFilters(clientId, search, status);
    });
}

// Reached from the header button, the shortcut, the pull gesture and the page body's callback. It
// sends no filters, and a search still waiting for its pause keeps waiting.
void ProjectsListScreen::refresh()
{
    const auto notifier = _scope.notifier(paginatedProjectsProvider);
    runForOwner(this, [notifier] { return notifier->refresh(); });
}

void ProjectsListScreen::chooseStatus(const std::optional<QString> &status)
{
    _status = status;
    // applyFilters() picks up whatever has been typed so far, so a pending search goes out with
    // the new status. Left running, the timer would send the same filters a second time.
    _debounce->stop();
    applyFilters();
}

void ProjectsListScreen::openStatusMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"projectsStatusMenu"_s);
    menu.addItem({}, texts::all(l10n), QString());
    menu.addItem({}, texts::statusDraft(l10n), u"draft"_s);
    menu.addItem({}, texts::orderStatusActive(l10n), u"active"_s);
    menu.addItem({}, texts::orderStatusCompleted(l10n), u"completed"_s);
    menu.addItem({}, texts::statusCancelled(l10n), u"cancelled"_s);
    const QPointer<ProjectsListScreen> alive(this);
    // The menu opens at the lower left corner of the filter button.
    const auto chosen = menu.choose(_filter->mapToGlobal(QPoint(0, _filter->height())));
    if (!alive || !chosen)
        return;
    const QString value = chosen->toString();
    // The entry for all statuses clears the filter. Dismissing the menu is a different case: it
    // has returned above and leaves _status as it was.
    chooseStatus(value.isEmpty() ? std::nullopt : std::optional(value));
}

// Draws the current state; it runs once from the constructor and then on each change of the
// watched provider.
void ProjectsListScreen::render()
{
    const AppLocalizations l10n = pageTexts(this);
    bool emptyList = false;
    if (!_initialised) {
        _body->showLoading();
    } else {
        // The empty state is handed over on each pass, ahead of the list, so its button follows
        // the current permission. Without the right to create, it has a text but no button.
        EmptyStateOptions empty;
        empty.icon = u"folder_open"_s;
        empty.title = texts::noProjectsYet(l10n);
        empty.message = texts::createYourFirstProject(l10n);
        if (may(u"projects.create"_s)) {
            empty.actionLabel = texts::newProject(l10n);
            empty.onAction = [this] { createProject(); };
        }
        _body->setEmpty(std::move(empty));
        const auto value = _scope.read(paginatedProjectsProvider);
        // Tried first because handing the value to the body builds a new grid and loses the scroll
        // position.
        if (!extendGrid(value))
            _body->show<state::PagedItems<Project>>(
                value, [this] { refresh(); },
                [&emptyList](const state::PagedItems<Project> &projects) {
                    emptyList = projects.isEmpty();
                    return emptyList;
                },
                [this](const state::PagedItems<Project> &projects) { return buildGrid(projects); });
    }
    // An empty list offers its own create button, so the floating one is hidden then. When
    // extendGrid() has done the work emptyList is still false, which is right because it refuses
    // empty lists.
    _add->button()->setVisible(may(u"projects.create"_s) && !emptyList);
    _add->place();
}

// Returns true when the grid on screen has been brought up to date and false when the caller has
// to build one. Comparing the body's content with the grid's parent makes sure the grid is what
// the body shows now, not a leftover behind another view.
bool ProjectsListScreen::extendGrid(const state::AsyncValue<state::PagedItems<Project>> &value)
{
    // A page added to the list shown, or its next page loading or failed, leaves the tiles built
    // and the place scrolled to as they are; anything else builds the grid again.
    if (!_grid || _body->content() != _grid->parentWidget() || !value.hasValue()
        || value.isLoading() || value.hasError())
        return false;
    const state::PagedItems<Project> &projects = value.value();
    const quint64 generation = _scope.notifier(paginatedProjectsProvider)->generation();
    // The size alone cannot tell a longer list from a different one, so the generation must also
    // match the one buildGrid() noted. A list that shrank is built again, since tiles are only
    // ever added here.
    if (generation != _shownGeneration || projects.size() < _shown->size() || projects.isEmpty())
        return false;
    // Has to be worked out before the shown list is overwritten. With 20 tiles shown and 40
    // projects arriving, the list is replaced first and the count raised to 40 after, so the
    // builder finds items 20 to 39. At equal size only the row below the grid changes.
    const bool grew = projects.size() > _shown->size();
    *_shown = projects;
    if (grew)
        _grid->setItemCount(int(projects.size()));
    showNextPage(projects);
    return true;
}

// Used for new and extended grids alike, so the row below the tiles follows loading, failure and
// pages left without a rebuild. _nextPage must already exist.
void ProjectsListScreen::showNextPage(const state::PagedItems<Project> &projects)
{
    const auto notifier = _scope.notifier(paginatedProjectsProvider);
    _nextPage->setStatus(projects.nextPage() == state::NextPage::loading,
        projects.nextPageFailure(), notifier->pagesLeft());
}

QWidget *ProjectsListScreen::buildGrid(const state::PagedItems<Project> &projects)
{
    const ui::Spacing &spacing = ui::theme().spacing;
    // Each grid its own: a grid on its way out builds no tile of the next one's projects.
    _shown = std::make_shared<state::PagedItems<Project>>(projects);
    // Noted together with _shown; extendGrid() accepts later values only while this number still
    // matches.
    _shownGeneration = _scope.notifier(paginatedProjectsProvider)->generation();
    ResponsiveCardGridOptions options;
    options.itemCount = int(projects.size());
    // The builder holds the shared list itself rather than reading the member. extendGrid() writes
    // into that same list, which is how new items reach a grid already built.
    options.itemBuilder = [this, shown = _shown](int index) { return buildTile(shown->at(index)); };
    options.minCardWidth = 380;
    options.maxColumns = 5;
    options.padding = QMargins(spacing.lg, spacing.lg, spacing.lg, spacing.lg);
    // The last row stays clear of the floating button on a narrow window.
    options.mobilePadding = QMargins(spacing.lg, spacing.sm, spacing.lg, kFloatingButtonRoom);
    options.spacing = spacing.sm;
    auto *grid = new ResponsiveCardGrid(options);
    grid->setObjectName(u"projectsGrid"_s);
    _grid = grid;
    _nextPage = new NextPageRow(u"projects"_s, [this] {
        const auto notifier = _scope.notifier(paginatedProjectsProvider);
        runForOwner(this, [notifier] { return notifier->retryNextPage(); });
    });
    // The grid must stay a direct child of the widget returned here: extendGrid() compares the
    // grid's parent with the body's content, and a further wrapper in between would make it
    // rebuild every time.
    auto *box = new QWidget;
    ui::column(box, 0, { grid, _nextPage })->setStretchFactor(grid, 1);
    showNextPage(projects);
    // Pulling to refresh and loading on scroll both need the scroll area; without one neither is
    // connected.
    if (QScrollArea *scroll = grid->scrollArea()) {
        auto *pull = new ui::PullToRefresh(scroll);
        connect(pull, &ui::PullToRefresh::refreshRequested, this, &ProjectsListScreen::refresh);
        QScrollBar *bar = scroll->verticalScrollBar();
        // While the handle is dragged the position is ignored and checked once on release, so a
        // quick drag past the end does not ask for pages on the way. Wheel and keyboard scrolling
        // go through the handler below.
        connect(bar, &QScrollBar::sliderReleased, this,
            [this, bar] { loadMoreIfNearEnd(bar->value(), bar->maximum()); });
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
            if (!bar->isSliderDown())
                loadMoreIfNearEnd(value, bar->maximum());
        });
    }
    return box;
}

void ProjectsListScreen::loadMoreIfNearEnd(int value, int maximum)
{
    // With a maximum of 2000, position 1700 leaves exactly 300 and does nothing, while 1750 leaves
    // 250 and asks for the next page.
    if (maximum - value >= kLoadMoreDistance)
        return;
    const auto notifier = _scope.notifier(paginatedProjectsProvider);
    runForOwner(this, [notifier] { return notifier->loadNextPage(); });
}

// Reads the settings once, while building; nothing here updates a finished tile when they change
// later.
QWidget *ProjectsListScreen::buildTile(const Project &project)
{
    const auto workflow = _scope.read(crmWorkflowSettingsProvider);
    const bool valuesHidden = workflow.hasValue() && workflow.value().hideProjectValues;
    const auto settings = _scope.read(userSettingsProvider);
    ProjectRowMoney money;
    money.amountsShown = _scope.read(financialVisibilityProvider);
    money.format = CurrencyFormatter::resolve(LocaleCode::parse(pageTexts(this).languageCode()),
        settings.hasValue() ? std::optional(settings.value()) : std::nullopt);
    // The tile names the project by its localized title; with the company hiding project
    // values no amount shows at all.
    Project shown = project.copyWith(
        [&](Project &p) { p.title = getLocalizedTitle(project, pageTexts(this)); });
    // Only the copy given to the tile loses its amount; the menu below receives the project
    // unchanged.
    if (valuesHidden)
        shown.totalValue.reset();
    auto *tile = new ProjectDashboardRow(pageTexts(this), shown, money);
    tile->setObjectName(u"projectTile_"_s + project.id);
    // The project is captured by value, so the menu does not depend on the list item the tile was
    // built from, which extendGrid() may overwrite.
    tile->installEventFilter(new TileMenuFilter(
        [this, project, tile](const QPoint &at) { showTileMenu(project, at, tile); }, tile));
    connect(tile, &ProjectDashboardRow::tapped, this,
        [this, id = project.id] { pushLocation(this, projectDetailLocation(id)); });
    return tile;
}

void ProjectsListScreen::showTileMenu(
    const Project &project, const QPoint &globalPosition, QWidget *tile)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"projectTileMenu"_s);
    // The last argument of each entry is the key compared after the menu closes, so the two have
    // to be changed together.
    menu.addItem(u"open_in_new"_s, texts::open(l10n), u"open"_s);
    if (may(u"projects.edit"_s))
        menu.addItem(u"edit"_s, texts::edit(l10n), u"edit"_s);
    // The right to delete is not enough: a project that is still open gets no trash entry.
    if (may(u"projects.delete"_s) && project.isClosed()) {
        menu.addSeparator();
        menu.addDestructiveItem(u"delete"_s, texts::moveToTrash(l10n), u"trash"_s);
    }
    const QPointer<QWidget> alive(tile);
    const auto chosen = menu.choose(globalPosition);
    if (!chosen)
        return;
    const QString value = chosen->toString();
    if (value == u"open")
        pushLocation(this, projectDetailLocation(project.id));
    else if (value == u"edit" && alive)
        pushLocation(this, projectEditLocation(project.id));
    else if (value == u"trash" && alive)
        confirmTrash(project, tile);
}

void ProjectsListScreen::confirmTrash(const Project &project, QWidget *tile)
{
    const AppLocalizations l10n = pageTexts(this);
    // Title and id are taken now and captured by value, because the answer may come after the
    // project reference has ended.
    const QString title = getLocalizedTitle(project, l10n);
    ConfirmationDialogOptions options = ConfirmationDialog::deleteOptions(this);
    options.confirmLabel = texts::moveToTrash(l10n);
    const QPointer<QWidget> alive(tile);
    ConfirmationDialog::askThen(this, texts::moveToTrashQuestion(l10n),
        texts::confirmMoveToTrash(l10n, title), options, [this, alive, title, id = project.id] {
            // If the grid was rebuilt while the question was open, the tile is gone and a
            // confirmation is dropped without deleting anything.
            if (!alive)
                return;
            const auto projects = _scope.notifier(projectsProvider);
            // The delete's change notice reloads the shown list; the delete waits for it.
            runAction(this,
                [projects, id]() -> QCoro::Task<void> { co_await projects->deleteProject(id); },
                { .done = [this, alive, title] {
                    if (alive)
                        SnackBarHelper::showSuccess(
                            this, texts::movedToTrash(pageTexts(this), title));
                } });
        });
}

// Does not check the permission; the callers offer it only to those who may create. On a client's
// list the client goes along in the query, encoded: an id "a b" gives "?clientId=a%20b".
void ProjectsListScreen::createProject()
{
    QString location = locationOf(routeids::projectCreate);
    if (_clientId) {
        QUrlQuery query;
        query.addQueryItem(u"clientId"_s, *_clientId);
        location += u"?"_s + query.toString(QUrl::FullyEncoded);
    }
    pushLocation(this, location);
}

void ProjectsListScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At 599 pixels the button is hidden and at 600 it is shown. The shortcut does not depend on
    // the width.
    if (_refresh)
        _refresh->setVisible(width() >= kCompactWidth);
}
