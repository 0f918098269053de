/*
 * Draws the accounts page and keeps it in step with accountsProvider. The header, chips, cards and
 * table change _filter or _selection and then call render(), which builds the list anew from the
 * provider's current value passed through filterAccounts(). _mode takes another way: the header
 * button writes the stored preference, and the watch on that preference brings the new mode back.
 * Pages for editing, creating and grouping are pushed and awaited, and refresh() then invalidates
 * the provider, whose watch renders again. These flows and the bulk deletion run as coroutines
 * started through runForOwner and look at a QPointer to the screen after each wait, because the
 * screen may be gone by then.
 */
#include "presentation/features/clients/accounts/accounts_list_screen.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/feedback/bulk_delete_message.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/list_shortcuts_wrapper.h"
#include "core/storage/preferences_source.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/accounts/account_type_label.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/widgets/cards/responsive_card_grid.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/page/filter_chips.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/clients/accounts/account_bulk_delete.h"
#include "presentation/features/clients/accounts/account_card.h"
#include "presentation/features/clients/accounts/account_menu.h"
#include "presentation/features/clients/accounts/account_types_notifier.h"
#include "presentation/features/clients/accounts/accounts_table_view.h"
#include "presentation/features/clients/shared/list_selection.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Bottom padding of the card grid in pixels; its other three sides take the theme's lg gap, and
// the table does not use it.
constexpr int kAccountsListBottomRoom = 80;

// The selection helpers work on ids, not on accounts. The ids come in the order of the list, and
// an empty list gives no ids.
QStringList accountIdsOf(const QList<Account> &accounts)
{
    QStringList ids;
    for (const Account &account : accounts)
        ids.append(account.id);
    return ids;
}

} // namespace

// The order here matters: render() uses _header, _related, _viewMode, _chips, _area and _fab
// without null checks, so all of them must exist before the first render() and before either watch
// can call it.
AccountsListScreen::AccountsListScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"accountsListScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *page = new QWidget;
    InfoBanner::Options banner;
    banner.message = texts::accountsDescription(l10n);
    banner.dismissId = u"accounts_description"_s;
    auto *info = new InfoBanner(banner, &scope.read(preferencesSourceProvider)->open());
    info->setObjectName(u"accountsInfoBanner"_s);
    auto *bannerRow = new QWidget;
    ui::row(bannerRow, 0, { info }, { theme.spacing.lg, 0, theme.spacing.lg, theme.spacing.sm });
    _area = new HolderArea(u"accountsList"_s);
    _area->setEmpty({ .icon = u"business"_s,
        .title = texts::noAccountsYet(l10n),
        .message = texts::addYourFirstAccount(l10n),
        .actionLabel = texts::newAccount(l10n),
        .onAction = [this] { createAccount(); } });
    // The braces fix the order from left to right: buildHeader() sets _header before
    // _header->search() reads it. Passed as plain function arguments, the two could run in either
    // order.
    ui::column(page, 0, { buildHeader(), bannerRow, _header->search(), _area })
        ->setStretchFactor(_area, 1);

    auto *shortcuts = new ListShortcutsWrapper(page,
        { .onNewItem = [this] { createAccount(); },
            // The shortcut keeps what was typed; the header's toggle drops it.
            .onSearch = [this] { _header->setSearchOpen(!_header->searchOpen(), false); },
            .onFilters = {},
            .onRefresh = [this] { refresh(); } });
    ui::column(this, 0, { shortcuts });

    // Kept as a member because each render() decides anew whether the button shows.
    _fab
        = new FloatingPageButton(*this, u"add"_s, texts::newAccount(l10n), u"accountsNewAccount"_s);
    connect(_fab->button(), &ui::FloatingActionButton::clicked, this,
        &AccountsListScreen::createAccount);

    // The callback ignores the value it gets, since render() reads the provider itself. The
    // subscription is held in a member so that the watch lasts as long as the screen.
    _accounts = state::watch(scope, accountsProvider, this, [this](const auto &) { render(); });
    render();
    // Nothing stored, the width of the window the page is shown in chooses.
    _modeWatch = watchListMode(_scope, this, ListViewScreen::accounts, [this](ListViewMode mode) {
        // _mode is set nowhere else. Code that wants another mode has to change the stored
        // preference and let it come back through here.
        _mode = mode;
        render();
    });
}

AccountsListScreen::~AccountsListScreen() = default;

// Reads the provider at each call instead of keeping a copy. Without a loaded value the result is
// empty, so selecting all then works on no ids.
QList<Account> AccountsListScreen::shownAccounts() const
{
    return filterAccounts(_scope.read(accountsProvider).valueOr({}), _filter);
}

// Runs once, from the constructor, and fills _header, _viewMode, _chips and _related on the way.
// The texts come from the parent widget, as in the constructor.
QWidget *AccountsListScreen::buildHeader()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _header = new ListPageHeader(u"accounts"_s, texts::accounts(l10n));
    _header->setLeading(AppScaffold::mobileMenuButton(this));
    ui::IconButton *group = _header->addAction(
        u"merge_type"_s, u"accountsGroupContacts"_s, texts::groupImportedContacts(l10n));
    connect(group, &ui::IconButton::clicked, this, &AccountsListScreen::groupContacts);
    _viewMode = _header->addAction(u"grid_view"_s, u"accountsViewMode"_s, texts::gridView(l10n));
    // The mode on screen is handed over because the preference may hold nothing yet, in which case
    // the window's width chose it. _mode itself stays as it is until the watch reports the change.
    connect(_viewMode, &ui::IconButton::clicked, this, [this] {
        _scope.notifier(screenViewPreferencesProvider)
            ->toggleListMode(ListViewScreen::accounts, _mode);
    });
    // Starts without chips; renderChips() fills it once the search is open.
    _chips = new FilterChips(u"accounts"_s);
    SearchFilterPanel *panel = _header->addSearch(l10n, texts::searchAccounts(l10n),
        { .hintText = texts::searchAccounts(l10n), .extraFilters = _chips, .autofocus = true });
    // Filtering happens on the loaded accounts, so each change of the text only renders and asks
    // the provider for nothing new.
    connect(panel, &SearchFilterPanel::changed, this, [this](const QString &text) {
        _filter.search = text;
        render();
    });
    connect(_header, &ListPageHeader::searchToggled, this, &AccountsListScreen::searchToggled);
    ui::IconButton *reload
        = _header->addAction(u"refresh"_s, u"accountsRefresh"_s, texts::refresh(l10n));
    connect(reload, &ui::IconButton::clicked, this, &AccountsListScreen::refresh);
    _related = new RelatedSettingsMenuButton(_scope, RelatedSettingsScreen::accounts);
    _header->addWidget(_related);
    // The first callback selects the shown accounts, the second ends the selection mode. Both
    // render afterwards, as _selection does not redraw anything by itself.
    addSelectionActions(
        *_header, l10n, u"accounts"_s, [this] { selectAllShown(); },
        [this] {
            _selection.close();
            render();
        });
    return _header;
}

void AccountsListScreen::searchToggled(bool open)
{
    // Closed by its toggle, the search forgets its text; closed by the shortcut, it keeps it.
    _filter.search = _header->search()->searchBox()->text();
    // Only the chips need the account types, so they are watched only while the search is open;
    // assigning an empty subscription lets the earlier one go. The chosen type and status stay in
    // _filter after closing, so the list can remain filtered with no chips in view.
    _types = open
        ? state::watch(_scope, accountTypesProvider, this, [this](const auto &) { renderChips(); })
        : state::Subscription();
    render();
}

void AccountsListScreen::setTypeFilter(const QString &slug)
{
    // An empty optional equals no slug, so the first tap always sets the type. A tap on the chosen
    // type empties it again, and a tap on another one replaces it.
    _filter.type = _filter.type == slug ? std::nullopt : std::optional(slug);
    render();
}

// Works like the type: with "active" chosen, a tap on "inactive" gives "inactive", and a second
// tap on "inactive" leaves no status, which lets both through.
void AccountsListScreen::setStatusFilter(const QString &status)
{
    _filter.status = _filter.status == status ? std::nullopt : std::optional(status);
    render();
}

// Builds all chips anew, because their marks depend on _filter and their number on the loaded
// types. It runs from render() while the search is open and from the watch on the types; until
// those have loaded, only the status chips appear.
void AccountsListScreen::renderChips()
{
    _chips->clear();
    const AppLocalizations l10n = pageTexts(this);
    _chips->addGroup(u"business"_s);
    for (const AccountTypeItem &type : _scope.read(accountTypesProvider).valueOr({})) {
        // A type that was chosen and then made inactive loses its chip but stays in _filter.type.
        // hasFilters() is still true then, so the chip that clears all remains and can reset it.
        if (!type.isActive)
            continue;
        // Built-in types are named in the user's language by their slug; the company's own types
        // show the name stored with them.
        const QString label = type.isBuiltin ? accountTypeLabel(l10n, type.slug) : type.name;
        _chips->addChip(u"accountTypeChip_"_s + type.slug, label, _filter.type == type.slug,
            [this, slug = type.slug] { setTypeFilter(slug); });
    }
    _chips->addGroup(u"toggle_on"_s);
    const QList<std::pair<QString, QString>> statuses { { u"active"_s, texts::active(l10n) },
        { u"inactive"_s, texts::inactive(l10n) } };
    for (const auto &[value, label] : statuses) {
        const QString &status = value; // clang before 16 cannot capture a structured binding
        _chips->addChip(u"accountStatusChip_"_s + status, label, _filter.status == status,
            [this, status] { setStatusFilter(status); });
    }
    // Clears type and status only; the search text stays and goes on filtering.
    if (_filter.hasFilters()) {
        _chips->addClearAll(texts::clearAll(l10n), [this] {
            _filter.type.reset();
            _filter.status.reset();
            render();
        });
    }
    _header->search()->setHasActiveFilters(_filter.hasFilters());
}

// Sets the parts of the header that depend on the selection and the mode. It touches neither the
// chips nor the list, so render() calls it first and does those itself.
void AccountsListScreen::renderHeader()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool selecting = _selection.selectionMode;
    _header->setSelecting(selecting);
    // The button stays hidden when it has no settings to offer, not only during a selection.
    _related->setVisible(!selecting && !_related->offered().isEmpty());
    ListPageHeader::showViewMode(
        _viewMode, _mode == ListViewMode::table, texts::gridView(l10n), texts::tableView(l10n));
}

// The one place where the page is redrawn: any change of _filter, _selection or _mode must be
// followed by a call, or the screen goes on showing the old state.
void AccountsListScreen::render()
{
    renderHeader();
    if (_header->searchOpen())
        renderChips();
    const state::AsyncValue<QList<Account>> state = _scope.read(accountsProvider);
    // A value alone is not enough: during a reload or after an error the provider can still hold
    // the earlier accounts.
    const bool loaded = state.hasValue() && !state.isLoading() && !state.hasError();
    // Hidden during a selection, and when the loaded list is empty, because the empty state has
    // its own button for a new account. While loading or after an error it stays visible.
    _fab->button()->setVisible(!_selection.selectionMode && !(loaded && state.value().isEmpty()));
    // A change of this side (the selection, a filter) while the list reloads shows the
    // accounts kept until the new ones come.
    const bool keptShown = state.isLoading() && state.hasValue() && !state.hasError()
        && _area->shown() == HolderArea::Shown::content;
    // Emptiness is judged on the accounts before filtering. With 0 accounts the area shows its
    // invitation to add the first one; with 5 accounts of which the filter lets through none,
    // buildList() runs and says that none was found. Wrapping the kept accounts as data makes the
    // area treat a reload as a finished load.
    _area->show<QList<Account>>(
        keptShown ? state::AsyncValue<QList<Account>>::data(state.value()) : state,
        [this] { refresh(); }, [](const QList<Account> &all) { return all.isEmpty(); },
        [this](const QList<Account> &all) { return buildList(filterAccounts(all, _filter)); });
    _fab->place();
}

QWidget *AccountsListScreen::buildList(const QList<Account> &shown)
{
    if (shown.isEmpty()) {
        auto *noneFound = new QLabel(texts::noAccountsFound(pageTexts(this)));
        noneFound->setObjectName(u"accountsNoneFound"_s);
        noneFound->setAlignment(Qt::AlignCenter);
        return noneFound;
    }
    auto *body = new ListPageBody(u"accounts"_s);
    // Both builders hold their own copy of the list, so they do not depend on this call's
    // argument. The bulk bar needs at least one selected id; selection mode with nothing ticked
    // gets none.
    body->show(_mode == ListViewMode::table ? RowsShownAs::table : RowsShownAs::cards,
        { .cards = [this, shown] { return buildCards(shown); },
            .table = [this, shown] { return buildTable(shown); } },
        _selection.selectionMode && !_selection.ids.isEmpty() ? buildBulkBar() : nullptr);
    return body;
}

// Cards are made one at a time, by index, when the grid asks for them.
QWidget *AccountsListScreen::buildCards(const QList<Account> &shown)
{
    ResponsiveCardGridOptions options;
    options.itemCount = int(shown.size());
    const int gap = ui::theme().spacing.lg;
    options.padding = QMargins(gap, gap, gap, kAccountsListBottomRoom);
    // The list is captured by value because the grid keeps the builder after this method has
    // returned. QList shares its data, so the copy is cheap.
    options.itemBuilder = [this, shown](int index) -> QWidget * {
        const Account &account = shown.at(index);
        auto *card = new AccountCard(
            pageTexts(this), account, _selection.contains(account.id), _selection.selectionMode);
        // tap() returns true when the selection has used the tap, and the cards are then redrawn;
        // otherwise the tap opens the account.
        connect(card, &AccountCard::tapped, this, [this, account] {
            if (_selection.tap(account.id))
                render();
            else
                openAccount(account);
        });
        // A long press only starts a selection. During one it is ignored, and taps do the ticking.
        connect(card, &AccountCard::longPressed, this, [this, id = account.id] {
            if (_selection.selectionMode)
                return;
            _selection.longPress(id);
            render();
        });
        connect(card, &AccountCard::menuRequested, this,
            [this, account](const QPoint &at) { showMenu(account, at); });
        return card;
    };
    auto *grid = new ResponsiveCardGrid(std::move(options));
    grid->setObjectName(u"accountsCards"_s);
    return grid;
}

// The table gets a copy of the selected ids and never changes the selection itself: its signals
// come back here, _selection is updated, and render() builds a new table.
QWidget *AccountsListScreen::buildTable(const QList<Account> &shown)
{
    auto *table = new AccountsTableView(shown, _selection.ids, companyCountryCode(_scope));
    connect(table, &AccountsTableView::accountOpened, this, &AccountsListScreen::openAccount);
    connect(table, &AccountsTableView::accountMenuRequested, this, &AccountsListScreen::showMenu);
    connect(table, &AccountsTableView::checkChanged, this, [this](const QString &id, bool checked) {
        _selection.setChecked(id, checked);
        render();
    });
    // The header box acts on the rows this table was built with, so accounts hidden by the filter
    // are not among the ids passed on.
    connect(table, &AccountsTableView::allChecked, this, [this, shown](bool checked) {
        checkAllShown(_selection, accountIdsOf(shown), checked);
        render();
    });
    return table;
}

// Counts all selected ids, also those the filter now hides, since a change of filter leaves
// _selection alone. With 3 ticked and 2 of them filtered out, the bar still gets 3, and
// bulkAction() deletes the same 3.
QWidget *AccountsListScreen::buildBulkBar()
{
    const AppLocalizations l10n = pageTexts(this);
    return ListPageBody::bulkBar(l10n, u"accounts"_s,
        { { u"delete"_s, texts::deleteSelected(l10n), u"delete"_s, true } },
        int(_selection.ids.size()), [this](const QString &value) { bulkAction(value); });
}

void AccountsListScreen::selectAllShown()
{
    toggleAllShown(_selection, accountIdsOf(shownAccounts()));
    render();
}

// Does not render here; the watch on accountsProvider does so when the provider's state changes.
void AccountsListScreen::refresh()
{
    _scope.invalidate(accountsProvider);
}

// Pushes the page without waiting for an answer, so coming back does not reload the list. Outside
// a router nothing happens.
void AccountsListScreen::openAccount(const Account &account)
{
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::accountDetail, { { u"id", account.id } }));
}

void AccountsListScreen::editAccount(const Account &account)
{
    const QPointer<router::Router> router = routerOf(this);
    if (!router)
        return;
    // The edit page can stay open for a long time, so the coroutine holds a guarded pointer and no
    // bare reference to the screen or the account.
    QPointer self(this);
    const QString location = locationOf(routeids::accountEdit, { { u"id", account.id } });
    runForOwner(this, [self, router, location]() -> QCoro::Task<> {
        auto pushed = router->push(location);
        const QVariant saved = co_await std::move(pushed);
        // Reloads only when the page answers true. Left without an answer, it gives an invalid
        // QVariant, whose toBool() is false.
        if (self && saved.toBool())
            self->refresh();
    });
}

void AccountsListScreen::createAccount()
{
    const QPointer<router::Router> router = routerOf(this);
    if (!router)
        return;
    QPointer self(this);
    runForOwner(this, [self, router]() -> QCoro::Task<> {
        auto pushed = router->push(locationOf(routeids::accountCreate));
        const QVariant created = co_await std::move(pushed);
        // The create page answers with the new account itself; any other answer counts as
        // cancelled and leaves the list alone.
        if (!self || !created.canConvert<Account>())
            co_return;
        // The reload is asked for before the detail page covers the list.
        self->refresh();
        self->openAccount(created.value<Account>());
    });
}

// The answer of the grouping page is not read, so the list is reloaded whichever way the user
// leaves it.
void AccountsListScreen::groupContacts()
{
    const QPointer<router::Router> router = routerOf(this);
    if (!router)
        return;
    QPointer self(this);
    runForOwner(this, [self, router]() -> QCoro::Task<> {
        auto pushed = router->push(locationOf(routeids::accountGroupContacts));
        co_await std::move(pushed);
        if (self)
            self->refresh();
    });
}

// The actions hold copies of the account, because the card or row that asked for the menu can be
// replaced by a render() while the menu is open.
void AccountsListScreen::showMenu(const Account &account, const QPoint &globalPosition)
{
    showAccountMenu(this, globalPosition,
        { .remove = [this, account] { deleteAccount(account); },
            .edit = [this, account] { editAccount(account); },
            .view = [this, account] { openAccount(account); } });
}

void AccountsListScreen::deleteAccount(const Account &account)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::deleteAccount(l10n), texts::confirmDeleteAccount(l10n),
        ConfirmationDialog::deleteOptions(this), [this, account] {
            // The action captures the notifier and the id, not the screen. No refresh() follows; a
            // change of the list arrives through the watch on accountsProvider.
            const auto accounts = _scope.notifier(accountsProvider);
            runAction(this, [accounts, id = account.id] { return accounts->deleteAccount(id); },
                { .done = [this] {
                    SnackBarHelper::showSuccess(
                        this, texts::accountDeletedSuccess(pageTexts(this)));
                } });
        });
}

void AccountsListScreen::bulkAction(const QString &value)
{
    if (value != u"delete"_s)
        return;
    QPointer<QWidget> self(this);
    // The ids are copied when the flow starts, so the number asked about and the accounts deleted
    // are the same even if the selection changes in between.
    runForOwner(this, [this, self, ids = _selection.ids]() -> QCoro::Task<> {
        auto asking = confirmBulkDelete(this, int(ids.size()), BulkDeleteKind::delete_);
        // The wait comes first in the condition, so self is looked at after the dialog has closed,
        // not before it opened.
        if (!co_await std::move(asking) || !self)
            co_return;
        auto run = deleteAccountsInBulk(_scope, self, ids);
        const std::optional<BulkDeleteResult> result = co_await std::move(run);
        // Without a result the selection stays as it was and no message appears.
        if (!self || !result)
            co_return;
        // The selection is closed before rendering, so that the ticks and the bulk bar go in the
        // same redraw.
        _selection.close();
        render();
        showBulkDeleteMessage(this, accountBulkDeleteMessage(*result, pageTexts(this)));
    });
}
