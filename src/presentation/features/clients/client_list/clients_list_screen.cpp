/*
 * Shows the clients as cards or as a table, with search, filter chips, selection, bulk actions and
 * paging. A control changes the paginated clients notifier or `_selection`; a watch or the
 * control's own handler then calls render(), which reads the state again and updates the header,
 * the list and the floating button. To spare work, the rows are extended in place or built again
 * depending on how `_shown`, what they were last drawn from, differs from what is wanted now. Work
 * that waits goes through runForOwner or tests a QPointer, since the page may close meanwhile.
 */
#include "presentation/features/clients/client_list/clients_list_screen.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/feedback/bulk_delete_message.h"

#include "core/constants/app_constants.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/list_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/clock_timer.h"
#include "data/labels/client_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/clients/client_avatar_picker.h"
#include "presentation/common/clients/client_lists_provider.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/widgets/cards/responsive_card_grid.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/filter_chips.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/page/next_page_row.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/features/clients/client_list/client_bulk_delete.h"
#include "presentation/features/clients/client_list/client_card_name_lines.h"
#include "presentation/features/clients/client_list/client_delete_dialog.h"
#include "presentation/features/clients/client_list/client_list_card.h"
#include "presentation/features/clients/client_list/client_list_texts.h"
#include "presentation/features/clients/client_list/client_row_actions.h"
#include "presentation/features/clients/client_list/clients_table_view.h"
#include "presentation/features/clients/client_list/paginated_clients_notifier.h"
#include "presentation/features/clients/shared/list_selection.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The wait started at a change of the search text, before that text is sent to the notifier.
constexpr auto kSearchPause = std::chrono::milliseconds(400);
// Pixels left below the visible part under which the next page is asked for. With a scroll maximum
// of 2000, a value of 1700 leaves 300 and does nothing; 1701 leaves 299 and asks.
constexpr int kClientsLoadMoreDistance = 300;
constexpr int kClientsListBottomRoom = 80;
constexpr int kClientCardMinWidth = 380;
constexpr int kClientCardMaxColumns = 5;

// What a shown list scrolls: the cards' scroll area or the table's body.
QAbstractScrollArea *scrollAreaOf(QWidget *view)
{
    if (auto *grid = qobject_cast<ResponsiveCardGrid *>(view))
        return grid->scrollArea();
    if (auto *table = qobject_cast<ClientsTableView *>(view))
        return table->table()->body();
    // render() and rebuildList() use the result without a check, so a new kind of rows needs its
    // own branch here before it is shown.
    return nullptr;
}

// Covers the clients loaded so far, not the notifier's total, so selecting all marks the loaded
// pages.
QStringList clientIdsOf(const state::PagedItems<Client> &clients)
{
    QStringList ids;
    for (const Client &client : clients)
        ids.append(client.id);
    return ids;
}

/// The same value for a choice tapped twice is no choice.
std::optional<QString> toggledChoice(const std::optional<QString> &current, const QString &value)
{
    // With `inactive` chosen, tapping `inactive` gives no value and tapping `all` gives `all`. An
    // empty choice equals no value, so a first tap sets one.
    return current == value ? std::nullopt : std::optional(value);
}

/// Puts a rebuilt list back where the user had scrolled it, once its rows give it the room.
void keepScrollAt(QScrollBar *bar, int value)
{
    // A new scroll bar starts at the top already, so there is nothing to restore.
    if (value <= 0)
        return;
    // QScrollBar clamps a value to its range: asking for 900 while the maximum is still 0 leaves
    // 0. That is why the value is tried again when the range changes.
    bar->setValue(value);
    // Single shot, so that later range changes, such as a page being added, do not pull the user
    // back to the old place.
    QObject::connect(
        bar, &QScrollBar::rangeChanged, bar,
        [bar, value](int, int maximum) {
            if (maximum >= value)
                bar->setValue(value);
        },
        Qt::SingleShotConnection);
}

} // namespace

// `_nameLines` and `_cardHeights` belong to the page and are shared with each grid that
// buildCards() makes, so what they have gathered outlives a rebuild of the cards.
ClientsListScreen::ClientsListScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _mayCreate(signedInMay(scope, u"crm.create_clients"_s))
    , _mayDelete(signedInMay(scope, u"crm.delete_clients"_s))
    , _nameLines(std::make_shared<ClientCardNameLines>())
    , _cardHeights(std::make_shared<ResponsiveCardKindHeights>())
{
    setObjectName(u"clientsListScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *page = new QWidget;
    _area = new HolderArea(u"clientsList"_s);
    // Meant for an empty list with a blank search box; with text in the box render() has
    // buildNoResults() fill the area instead. Without the right to create clients the action's
    // label stays empty.
    _area->setEmpty({ .icon = u"people"_s,
        .title = texts::noClientsYet(l10n),
        .message = texts::addYourFirstClient(l10n),
        .actionLabel = _mayCreate ? texts::newClient(l10n) : QString(),
        .onAction = [this] { createClient(); } });
    // buildHeader() sets `_header`, which the next element uses. This works because a braced list
    // is evaluated from left to right; ordinary function arguments carry no such promise.
    ui::column(page, 0, { buildHeader(), _header->search(), _area })->setStretchFactor(_area, 1);

    auto *shortcuts = new ListShortcutsWrapper(page,
        { .onNewItem =
                [this] {
                    // The shortcut does not depend on a visible button, so the right is checked
                    // here as well.
                    if (_mayCreate)
                        createClient();
                },
            .onSearch = [this] { _header->setSearchOpen(!_header->searchOpen()); },
            .onFilters = {},
            .onRefresh = [this] { refresh(); } });
    ui::column(this, 0, { shortcuts });

    _fab = new FloatingPageButton(*this, u"add"_s, texts::newClient(l10n), u"clientsListNew"_s);
    connect(
        _fab->button(), &ui::FloatingActionButton::clicked, this, &ClientsListScreen::createClient);

    _searchPause = new ClockTimer(scope.read(appClockProvider), this);
    connect(_searchPause, &ClockTimer::timeout, this, [this] {
        const auto notifier = _scope.notifier(paginatedClientsProvider);
        // Read when the pause ends, not when it began, so the text sent is what the box holds at
        // that moment.
        const QString text = _header->search()->searchBox()->text();
        runForOwner(this, [notifier, text] { return notifier->setSearch(text); });
    });
    // The list and the QuickBooks connection both lead to the same render(), which reads them
    // again, so the values handed to the callbacks are ignored.
    _watch
        = state::watch(scope, paginatedClientsProvider, this, [this](const auto &) { render(); });
    _connection = state::watch(
        scope, quickBooksConnectionProvider, this, [this](const auto &) { render(); });
    // Has to come after the header, the search box, the total, the area and the floating button
    // are built, because render() touches them all.
    render();
    // Nothing stored, the width of the window the page is shown in chooses.
    _modeWatch = watchListMode(_scope, this, ListViewScreen::clients, [this](ListViewMode mode) {
        _mode = mode;
        render();
    });
}

ClientsListScreen::~ClientsListScreen() = default;

QWidget *ClientsListScreen::buildHeader()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const ui::Theme &theme = ui::theme();
    // The total stands beside the title, away from the actions.
    auto *title = new QWidget;
    auto *name = new QLabel(texts::clients(l10n));
    name->setFont(theme.font(theme.text.titleLarge));
    _total = new QLabel;
    _total->setObjectName(u"clientsListTotal"_s);
    keepMutedText(_total);
    ui::row(title, theme.spacing.sm, { name, _total })->addStretch(1);
    _header = new ListPageHeader(u"clientsList"_s, title);
    _header->setObjectName(u"clientsHeader"_s);
    _header->setLeading(AppScaffold::mobileMenuButton(this));

    _viewMode = _header->addAction(u"grid_view"_s, u"clientsViewMode"_s, texts::gridView(l10n));
    // Leaves `_mode` alone: the stored preference is toggled, and the new mode comes back through
    // `_modeWatch`, which sets the field and renders. `_mode` is passed along so that the toggle
    // starts from the mode on screen.
    connect(_viewMode, &ui::IconButton::clicked, this, [this] {
        _scope.notifier(screenViewPreferencesProvider)
            ->toggleListMode(ListViewScreen::clients, _mode);
    });
    buildSearch();
    _refresh = _header->addAction(u"refresh"_s, u"clientsListRefresh"_s, texts::refresh(l10n));
    connect(_refresh, &ui::IconButton::clicked, this, &ClientsListScreen::refresh);
    ui::IconButton *more
        = _header->addAction(u"more_vert"_s, u"clientsListMore"_s, texts::options(l10n));
    connect(more, &ui::IconButton::clicked, this, [this, more] {
        const AppLocalizations shown = pageTexts(this);
        ui::PopupMenu menu(this);
        menu.setObjectName(u"clientsListMoreMenu"_s);
        menu.addItem(u"upload"_s, texts::importCsv(shown), u"import_csv"_s);
        menu.addItem(u"contacts"_s, texts::importFromPhone(shown), u"import_phone"_s);
        menu.addItem(u"delete"_s, texts::viewTrash(shown), u"trash"_s);
        // The page can be destroyed while the menu waits for a choice, so `alive` is tested before
        // a member is used again. A menu dismissed without a choice ends at the same test.
        const QPointer<ClientsListScreen> alive(this);
        const auto chosen = menu.choose(more->mapToGlobal(QPoint(0, more->height())));
        if (!alive || !chosen)
            return;
        if (chosen->toString() == u"import_csv")
            importFrom(routeids::csvImport);
        else if (chosen->toString() == u"import_phone")
            importFrom(routeids::clientContactImport);
        else if (router::Router *router = routerOf(this)) {
            // Setting the query through QUrl gives the trash's location followed by
            // `?tab=clients`.
            QUrl trash(locationOf(routeids::trash));
            trash.setQuery(QUrlQuery { { u"tab"_s, u"clients"_s } });
            pushPage(*router, trash.toString());
        }
    });
    _related = new RelatedSettingsMenuButton(_scope, RelatedSettingsScreen::clients);
    _header->addWidget(_related);

    // The first callback marks or unmarks all loaded clients, the second leaves selection mode. No
    // watch follows `_selection`, so whatever changes it has to call render() itself.
    addSelectionActions(
        *_header, l10n, u"clients"_s,
        [this] {
            toggleAllShown(_selection, clientIdsOf(_clients));
            render();
        },
        [this] {
            _selection.close();
            render();
        });
    return _header;
}

void ClientsListScreen::buildSearch()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    // Among the header's actions, after the view mode.
    _chips = new FilterChips(u"clients"_s);
    // The chips are handed over empty and must exist by now; renderChips() fills them once the
    // search is open.
    SearchFilterPanel *panel = _header->addSearch(l10n, texts::searchClients(l10n),
        { .hintText = texts::searchClients(l10n), .extraFilters = _chips, .autofocus = true });
    panel->setObjectName(u"clientsSearchPanel"_s);
    panel->searchBox()->setObjectName(u"clientsListSearch"_s);
    connect(panel, &SearchFilterPanel::changed, this,
        [this](const QString &) { _searchPause->start(kSearchPause); });
    connect(_header, &ListPageHeader::searchToggled, this, &ClientsListScreen::searchToggled);
}

// Rendering is tied to crossing the mobile breakpoint. Other width changes are left to the
// layouts, so dragging the window's edge does not build the list again at each step.
void ClientsListScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Cards and table rows take their compact forms on narrow windows.
    if (shownRows() && _shown.narrow != AppBreakpoints::isMobile(this))
        render();
}

// The typed search is not counted. This decides the clear-all chip and the mark on the search
// panel; render() looks at the text separately.
bool ClientsListScreen::hasFilters() const
{
    const auto notifier = _scope.notifier(paginatedClientsProvider);
    return notifier->statusFilter() || notifier->typeFilter() || notifier->sourceFilter()
        || !notifier->tagFilters().isEmpty();
}

bool ClientsListScreen::quickBooksConnected() const
{
    // Two levels are tested: the provider may have no answer yet, or it may have answered that
    // there is no connection. Both count as not connected.
    const auto connection = _scope.read(quickBooksConnectionProvider);
    return connection.hasValue() && connection.value().has_value();
}

void ClientsListScreen::renderHeader()
{
    _headerPass.run([this] {
        const AppLocalizations l10n = pageTexts(this);
        const bool selecting = _selection.selectionMode;
        _header->setSelecting(selecting);
        _related->setVisible(!selecting && !_related->offered().isEmpty());
        // On a mobile width the button gives way to pulling the list down, which calls the same
        // refresh().
        _refresh->setVisible(!selecting && !AppBreakpoints::isMobile(this));
        ListPageHeader::showViewMode(
            _viewMode, _mode == ListViewMode::table, texts::gridView(l10n), texts::tableView(l10n));
    });
}

void ClientsListScreen::renderChips()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto notifier = _scope.notifier(paginatedClientsProvider);
    const ClientPageQuery &query = notifier->query();
    // Without loaded options the lists are empty and the source and tag groups are left out. While
    // the search is open, the watch set in searchToggled() calls this method again when the
    // options arrive.
    const ClientFilterOptions options = _scope.read(clientFilterOptionsProvider).valueOr({});
    // Each answer renders the page: the chips are built again only when what they show changed.
    const QStringList shown { l10n.languageCode(), l10n.countryCode(),
        query.status.value_or(QString()), query.type.value_or(QString()),
        query.source.value_or(QString()), query.tags.join(u'\n'), options.sources.join(u'\n'),
        options.tags.join(u'\n') };
    // `shown` has to hold whatever the chips below depend on: language, chosen filters and
    // options. A new filter missing from it would leave the old chips standing with their old
    // marks.
    if (shown == _chipsShown)
        return;
    _chipsShown = shown;
    _chips->clear();
    // A tap does not mark its chip directly. It changes the notifier, and the change comes back
    // through render(), which builds the chips again with the new marks.
    const auto chip = [this](const QString &label, bool selected, const QString &name,
                          std::function<QCoro::Task<>()> change) {
        _chips->addChip(name, label, selected,
            [this, change] { runForOwner(this, [change] { return change(); }); });
    };
    _chips->addGroup(u"toggle_on"_s);
    // With no status chosen neither chip is marked, and tapping the marked one returns to that
    // state.
    for (const auto &[value, label] : { std::pair { u"inactive"_s, texts::inactive(l10n) },
             std::pair { u"all"_s, texts::all(l10n) } }) {
        const QString &status = value; // clang before 16 cannot capture a structured binding
        chip(label, notifier->statusFilter() == status, u"clientStatusChip_"_s + status,
            [notifier, status] {
                // The current filter is read at the tap, not when the chip was built, so a second
                // quick tap toggles against the latest value. The type, source and tag chips do
                // the same.
                return notifier->setStatus(toggledChoice(notifier->statusFilter(), status));
            });
    }
    _chips->addGroup(u"badge"_s);
    for (const ClientType type : { ClientType::Dealer, ClientType::Customer }) {
        // This untranslated name is the filter's value and also ends the chip's object name; the
        // text the user sees comes from clientTypeLabel().
        const QString name = type == ClientType::Dealer ? u"dealer"_s : u"customer"_s;
        chip(clientTypeLabel(type, l10n), notifier->typeFilter() == name,
            u"clientTypeChip_"_s + name, [notifier, name] {
                return notifier->setType(toggledChoice(notifier->typeFilter(), name));
            });
    }
    if (!options.sources.isEmpty()) {
        _chips->addGroup(u"input"_s);
        for (const QString &source : options.sources)
            chip(prettifiedSource(source), notifier->sourceFilter() == source,
                u"clientSourceChip_"_s + source, [notifier, source] {
                    return notifier->setSource(toggledChoice(notifier->sourceFilter(), source));
                });
    }
    if (!options.tags.isEmpty()) {
        _chips->addGroup(u"label"_s);
        for (const QString &tag : options.tags)
            chip(tag, notifier->tagFilters().contains(tag), u"clientTagFilterChip_"_s + tag,
                [notifier, tag] {
                    // Tags add up, unlike the single choices above. With [a, b] chosen, tapping a
                    // leaves [b], and tapping c gives [a, b, c]. removeOne() answers false when
                    // the tag was not in the list, which is the cue to add it.
                    QStringList tags = notifier->tagFilters();
                    if (!tags.removeOne(tag))
                        tags.append(tag);
                    return notifier->setTags(tags);
                });
    }
    if (hasFilters()) {
        _chips->addClearAll(texts::clearAll(l10n), [this, notifier] {
            // False keeps the typed search and drops the chips' filters; hiding the search passes
            // true to drop both.
            runForOwner(this, [notifier] { return notifier->clearFilters(false); });
        });
    }
    // Skipped by the early return above, which does no harm because each filter that hasFilters()
    // looks at is part of `shown`.
    _header->search()->setHasActiveFilters(hasFilters());
}

void ClientsListScreen::render()
{
    renderHeader();
    // Closed, the chips can wait: searchToggled() renders when the search opens, which brings them
    // up to date.
    if (_header->searchOpen())
        renderChips();
    const auto state = _scope.read(paginatedClientsProvider);
    const auto notifier = _scope.notifier(paginatedClientsProvider);
    // Replaced before any rows are touched, since the card builders, shownListNow() and the
    // select-all actions read this member. It is empty while the state has no value.
    _clients = state.valueOr({});
    const int total = notifier->total();
    // Both are asked because a state may still hold its earlier value while it loads again; the
    // total is then left blank until the new answer is in.
    const bool loaded = state.hasValue() && !state.isLoading();
    _total->setText(loaded && total > 0 ? QString::number(total) : QString());
    _total->setToolTip(u"%1 %2"_s.arg(total).arg(texts::resultsFound(pageTexts(this))));
    const bool searching = !_header->search()->searchBox()->text().trimmed().isEmpty();
    // An empty list without a search shows the empty state, which has its own action for a new
    // client, so the floating button steps aside. An empty search result keeps it.
    _fab->button()->setVisible(
        _mayCreate && !_selection.selectionMode && !(loaded && _clients.isEmpty() && !searching));
    // Has to be read before the rows are replaced, because rebuildList() restores it on the new
    // ones. A pass without rows keeps the last value, so the place also survives a spell in which
    // something else filled the area.
    if (QWidget *rows = shownRows())
        _scrolled = scrollAreaOf(rows)->verticalScrollBar()->value();
    if (loaded && !_clients.isEmpty() && _body && _area->content() == _body) {
        // The rows shown follow the list in place.
        renderList();
    } else {
        // The area gets refresh(), a test for the empty page and a builder for the content. An
        // empty list with text in the search box fails that test and so reaches buildNoResults().
        _area->show<state::PagedItems<Client>>(
            state, [this] { refresh(); },
            [searching](const state::PagedItems<Client> &clients) {
                return clients.isEmpty() && !searching;
            },
            [this](const state::PagedItems<Client> &clients) {
                return clients.isEmpty() ? buildNoResults() : buildBody();
            });
    }
    // Over the list's rows while the list shows, over the page otherwise; the button leaves
    // rows shown before while they are still there.
    QWidget *rows = shownRows();
    _fab->floatOver(rows ? scrollAreaOf(rows) : nullptr);
}

QWidget *ClientsListScreen::shownRows() const
{
    // `_body` being set is not enough, since the area may be showing something else, such as the
    // no-results page. Callers test for null before they reach for the scroll area.
    return _body && _area->content() == _body ? _body->rows() : nullptr;
}

QWidget *ClientsListScreen::buildNoResults()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *noResults = new EmptyState({ .icon = u"search_off"_s,
        .title = texts::noResultsFound(l10n),
        .message = texts::tryDifferentSearch(l10n) });
    noResults->setObjectName(u"clientsListNoResults"_s);
    // Pulled like the list it stands for.
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // Lets the message fill the area; otherwise QScrollArea would keep it at its own size.
    area->setWidgetResizable(true);
    area->setWidget(noResults);
    pullToRefresh(area);
    return area;
}

// `_body` and `_nextPage` must both be set before renderList() uses them. A new body has no rows,
// so extendList() refuses and the rows are built even when `_shown` still matches.
QWidget *ClientsListScreen::buildBody()
{
    _body = new ListPageBody(u"clients"_s);
    _nextPage = new NextPageRow(u"clients"_s, [this] {
        const auto notifier = _scope.notifier(paginatedClientsProvider);
        runForOwner(this, [notifier] { return notifier->retryNextPage(); });
    });
    _body->setUnderRows(_nextPage);
    renderList();
    return _body;
}

void ClientsListScreen::renderList()
{
    ShownList wanted = shownListNow();
    if (!extendList(wanted))
        rebuildList(wanted);
    // Stored last, because extendList() and rebuildList() compare `wanted` with what is still on
    // screen.
    _shown = std::move(wanted);
    const auto notifier = _scope.notifier(paginatedClientsProvider);
    // Set on each pass, even when the rows stay as they are: a page that starts loading or fails
    // changes this row without changing the clients.
    _nextPage->setStatus(_clients.nextPage() == state::NextPage::loading,
        _clients.nextPageFailure(), notifier->pagesLeft());
}

ClientsListScreen::ShownList ClientsListScreen::shownListNow() const
{
    const auto notifier = _scope.notifier(paginatedClientsProvider);
    ClientPageQuery filters = notifier->query();
    // The page number is taken out so that loading another page does not look like another filter,
    // which would send a later rebuild back to the top.
    filters.page = 0;
    // `selecting` also counts ids marked outside selection mode, since rows added in place would
    // not redraw those marks. `list` is held weakly, so `_shown` does not keep a replaced notifier
    // alive.
    return { .mode = _mode,
        .filters = std::move(filters),
        .search = _header->search()->searchBox()->text(),
        .selecting = _selection.selectionMode || !_selection.ids.isEmpty(),
        .narrow = AppBreakpoints::isMobile(this),
        .quickBooksConnected = quickBooksConnected(),
        .list = notifier,
        .generation = notifier->generation(),
        .clients = _clients };
}

bool ClientsListScreen::extendList(const ShownList &wanted)
{
    // Only a page added to a list shown the same way, without a selection to mark, is
    // added in place; anything else builds the list again. The list's generation tells a page
    // added from a list loaded again, without comparing the clients already shown.
    const bool sameWay = _shown.mode == wanted.mode && _shown.search == wanted.search
        && !_shown.selecting && !wanted.selecting && _shown.narrow == wanted.narrow
        && _shown.quickBooksConnected == wanted.quickBooksConnected;
    // With 50 clients shown, 100 wanted ones add 50 rows, 50 change nothing and 49 force a
    // rebuild. The clients themselves are not compared, so a change to one already shown must come
    // with a new generation, or its old row stays.
    const bool sameList = _shown.list.lock() == wanted.list.lock()
        && _shown.generation == wanted.generation && wanted.clients.size() >= _shown.clients.size();
    QWidget *rows = _body->rows();
    if (!rows || !sameWay || !sameList)
        return false;
    // True here means that the rows already fit, which keeps renderList() from building them
    // again.
    if (wanted.clients.size() == _shown.clients.size())
        return true;
    // The table is given the whole list, not just the new clients. The grid needs no more than the
    // new count, because its builders look clients up in `_clients` by index.
    if (auto *table = qobject_cast<ClientsTableView *>(rows))
        table->appendClients(wanted.clients);
    else if (auto *grid = qobject_cast<ResponsiveCardGrid *>(rows))
        grid->setItemCount(int(wanted.clients.size()));
    return true;
}

void ClientsListScreen::rebuildList(const ShownList &wanted)
{
    // The place is kept in the same list only: a place in the table is no place among the
    // cards, and another search or filter starts at the top. A reload keeps it too.
    const int scrolled
        = _shown.mode == wanted.mode && _shown.filters == wanted.filters ? _scrolled : 0;
    if (QWidget *old = _body->rows()) {
        // The old rows go once control returns to the event loop, and the clients they showed
        // with them, a list of thousands costing milliseconds to free.
        connect(old, &QObject::destroyed, [shown = _shown.clients] { Q_UNUSED(shown) });
    }
    // The bulk bar is passed only in selection mode with at least one client marked; otherwise the
    // body gets null in its place.
    _body->show(_mode == ListViewMode::table ? RowsShownAs::table : RowsShownAs::cards,
        { .cards = [this] { return buildCards(); }, .table = [this] { return buildTable(); } },
        _selection.selectionMode && !_selection.ids.isEmpty() ? buildBulkBar() : nullptr);
    // The scroll area is new with the rows, so pulling, place and paging are attached again.
    // followScroll() comes last, so the value keepScrollAt() sets at once does not ask for a page;
    // one set later, on the range change, still can.
    QAbstractScrollArea *area = scrollAreaOf(_body->rows());
    pullToRefresh(area);
    keepScrollAt(area->verticalScrollBar(), scrolled);
    followScroll(area->verticalScrollBar());
}

void ClientsListScreen::pullToRefresh(QAbstractScrollArea *area)
{
    auto *pull = new ui::PullToRefresh(area);
    pull->setObjectName(u"clientsListPull"_s);
    connect(pull, &ui::PullToRefresh::refreshRequested, this, &ClientsListScreen::refresh);
}

void ClientsListScreen::followScroll(QScrollBar *bar)
{
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (bar->maximum() - value >= kClientsLoadMoreDistance)
            return;
        const auto notifier = _scope.notifier(paginatedClientsProvider);
        // Each scroll step within the distance calls this again, so loadNextPage() has to bear
        // being repeated while a page is on its way.
        runForOwner(this, [notifier] { return notifier->loadNextPage(); });
    });
}

QWidget *ClientsListScreen::buildCards()
{
    ResponsiveCardGridOptions options;
    options.itemCount = int(_clients.size());
    options.minCardWidth = kClientCardMinWidth;
    options.maxColumns = kClientCardMaxColumns;
    const int gap = ui::theme().spacing.lg;
    options.padding = QMargins(gap, gap, gap, kClientsListBottomRoom);
    // Fixed when the grid is built. Search, selection, width and QuickBooks are also what
    // extendList() compares, so cards that are added to this grid later are built with values that
    // still hold.
    const ClientListCardArgs shared { .search = _header->search()->searchBox()->text(),
        .selectionMode = _selection.selectionMode,
        .narrow = AppBreakpoints::isMobile(this),
        .quickBooksConnected = quickBooksConnected(),
        .country = companyCountryCode(_scope) };
    options.kindHeights = _cardHeights;
    // The kind is worked out from the client and the lines its name takes at this card width,
    // without building the card. The width therefore has to be passed on: a narrower card can wrap
    // the same name differently.
    options.itemKind = [this, shared, names = _nameLines](int index, int cardWidth) {
        const AppLocalizations l10n = pageTexts(this);
        ClientListCardArgs args = shared;
        args.client = _clients.at(index);
        return clientListCardKind(l10n, args, names->linesOf(l10n, args, cardWidth));
    };
    options.itemBuilder = [this, shared](int index) -> QWidget * {
        // A reference into `_clients`, which the next render() replaces. The handlers below copy
        // the client or its id instead, because the card may outlive that list.
        const Client &client = _clients.at(index);
        ClientListCardArgs args = shared;
        args.client = client;
        args.selected = _selection.contains(client.id);
        auto *card = new ClientListCard(pageTexts(this), args);
        connect(card, &ClientListCard::tapped, this, [this, client] {
            // tap() answers whether the selection took the tap. If so the marks are drawn again;
            // if not, the tap opens the client.
            if (_selection.tap(client.id))
                render();
            else
                openClient(client);
        });
        connect(card, &ClientListCard::longPressed, this, [this, id = client.id] {
            // A long press starts the selection. Once it is on, further long presses do nothing
            // and marking is left to taps.
            if (_selection.selectionMode)
                return;
            _selection.longPress(id);
            render();
        });
        connect(card, &ClientListCard::menuRequested, this,
            [this, client](const QPoint &at) { showMenu(client, at); });
        connect(card, &ClientListCard::avatarEditRequested, this,
            [this, client] { editAvatar(client); });
        return card;
    };
    auto *grid = new ResponsiveCardGrid(std::move(options));
    grid->setObjectName(u"clientsCards"_s);
    return grid;
}

QWidget *ClientsListScreen::buildTable()
{
    auto *table = new ClientsTableView(_clients, _selection.ids, quickBooksConnected(),
        AppBreakpoints::isMobile(this), companyCountryCode(_scope));
    connect(table, &ClientsTableView::clientOpened, this, &ClientsListScreen::openClient);
    connect(table, &ClientsTableView::clientMenuRequested, this, &ClientsListScreen::showMenu);
    // The table reports the check and `_selection` keeps it. The render() that follows builds the
    // table again, since extendList() refuses while a selection is, or just was, shown; mode and
    // filters are unchanged, so the scroll place is kept.
    connect(table, &ClientsTableView::checkChanged, this, [this](const QString &id, bool checked) {
        _selection.setChecked(id, checked);
        render();
    });
    connect(table, &ClientsTableView::allChecked, this, [this](bool checked) {
        checkAllShown(_selection, clientIdsOf(_clients), checked);
        render();
    });
    return table;
}

QWidget *ClientsListScreen::buildBulkBar()
{
    const AppLocalizations l10n = pageTexts(this);
    QList<BulkActionMenuItem> items { { u"add_box"_s, texts::newProject(l10n), u"new_project"_s } };
    if (_mayDelete)
        items.append({ u"delete"_s, texts::deleteSelected(l10n), u"delete"_s, true });
    return ListPageBody::bulkBar(l10n, u"clients"_s, items, int(_selection.ids.size()),
        [this](const QString &value) { bulkAction(value); });
}

void ClientsListScreen::searchToggled(bool open)
{
    if (open) {
        // The options are watched while the search is open, and their arrival changes nothing but
        // the chips, so renderChips() alone is enough.
        _options = state::watch(
            _scope, clientFilterOptionsProvider, this, [this](const auto &) { renderChips(); });
        render();
        return;
    }
    // Dropping the watch keeps a late answer from building chips for a closed search.
    _options = {};
    // Hiding the search drops it with every filter; a pause still running would bring the
    // typed search back, so it is stopped too.
    _searchPause->stop();
    const auto notifier = _scope.notifier(paginatedClientsProvider);
    runForOwner(this, [notifier] { return notifier->clearFilters(true); });
    render();
}

// The header button, the shortcut, pulling down and the area's own callback all end here. The rows
// are not touched: the notifier's change renders them through `_watch`.
void ClientsListScreen::refresh()
{
    const auto notifier = _scope.notifier(paginatedClientsProvider);
    runForOwner(this, [notifier] { return notifier->refresh(); });
}

void ClientsListScreen::openClient(const Client &client)
{
    // Where no router is found the request is dropped without a message; the other methods that
    // push a page do the same.
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::clientDetail, { { u"id", client.id } }));
}

void ClientsListScreen::editAvatar(const Client &client)
{
    const QPointer<ClientsListScreen> self(this);
    openClientAvatarPicker(this, _scope, client.name, client.avatarUrl.value_or(QString()),
        [self, client](const std::optional<QString> &url) {
            // The picker may answer after the page has closed, so `self` is tested before its
            // scope is used.
            if (!self)
                return;
            // A chosen picture travels in avatarUrl with clearAvatar false. Without a url the
            // field is empty and clearAvatar is true, which tells a removal apart from a field
            // merely left alone.
            ClientUpdate update { .id = client.id };
            update.fields.name = client.name;
            update.fields.avatarUrl = url;
            update.clearAvatar = !url;
            const auto clients = self->_scope.notifier(clientWritesProvider);
            // The change notice reloads the list, once.
            runAction(self, [clients, update]() -> QCoro::Task<void> {
                auto saving = clients->updateClient(update);
                co_await std::move(saving);
            });
        });
}

void ClientsListScreen::createClient()
{
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::clientCreate));
}

void ClientsListScreen::importFrom(RouteId importPage)
{
    // The imports' change notices reload the lists.
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(importPage));
}

void ClientsListScreen::showMenu(const Client &client, const QPoint &globalPosition)
{
    // The actions object is a temporary that ends with this statement, so work still waiting after
    // showMenu() returns must not lean on it. The callback holds its own copy of the client, whose
    // row may be rebuilt meanwhile.
    ClientRowActions(_scope, this, client, [this, client] {
        openClient(client);
    }).showMenu(globalPosition);
}

void ClientsListScreen::bulkAction(const QString &value)
{
    if (value == u"new_project") {
        // The project page is given a single clientId, so with none or several clients marked
        // nothing opens.
        if (_selection.ids.size() != 1)
            return;
        if (router::Router *router = routerOf(this)) {
            QUrl location(locationOf(routeids::projectCreate));
            location.setQuery(QUrlQuery { { u"clientId"_s, _selection.ids.first() } });
            pushPage(*router, location.toString());
        }
    } else if (value == u"delete") {
        deleteSelected();
    }
}

void ClientsListScreen::deleteSelected()
{
    QPointer self(this);
    // A lambda's captures live in the lambda object, not in the coroutine's frame. `self` is read
    // after each wait, so runForOwner has to keep the lambda until the task ends.
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(this);
        // Copied before the first wait, because the selection can change while a dialog is open
        // and the deletion must act on the clients the user was asked about.
        const QStringList ids = _selection.ids;
        QStringList withProjects;
        int projects = 0;
        // Decides which question is asked. Marked clients with 0, 2 and 1 projects give a sum of 3
        // and two ids in `withProjects`, so the project dialog opens; a sum of 0 leads to the
        // plain confirmation.
        for (const Client &client : _clients) {
            if (!ids.contains(client.id))
                continue;
            projects += int(client.projectsCount);
            if (client.projectsCount > 0)
                withProjects.append(client.id);
        }
        bool detach = false;
        if (projects < 1) {
            auto asking = confirmBulkDelete(this, int(ids.size()), BulkDeleteKind::delete_);
            // The order of the test matters: the wait comes first, and only after it can `self`
            // tell whether the page is still there.
            if (!co_await std::move(asking) || !self)
                co_return;
        } else {
            auto asking = ClientDeleteDialog::show(this, _scope, withProjects,
                texts::deleteClientsWithProjectsQuestion(l10n, projects),
                texts::deleteSelected(l10n));
            const std::optional<ClientDeleteChoice> choice = co_await std::move(asking);
            if (!choice || !self)
                co_return;
            // Stays false after the plain question, where the marked clients have no projects to
            // detach.
            detach = *choice == ClientDeleteChoice::detachProjects;
        }
        auto run = deleteClientsInBulk(_scope, QPointer<QWidget>(self.data()), ids, detach);
        const std::optional<BulkDeleteResult> result = co_await std::move(run);
        // Without a result the selection is left as it was and no message appears.
        if (!self || !result)
            co_return;
        // Closed before render(), which would otherwise draw the bulk bar and the marks of the
        // finished selection again.
        _selection.close();
        render();
        showBulkDeleteMessage(this, clientBulkDeleteMessage(*result, pageTexts(this)));
    });
}
