#include "presentation/features/clients/accounts/accounts_list_screen.h"

#include "core/errors/error_messages.h"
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
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/widgets/cards/responsive_card_grid.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/common/widgets/tables/bulk_action_bar.h"
#include "presentation/common/widgets/tables/bulk_action_menu.h"
#include "presentation/features/clients/accounts/account_bulk_delete.h"
#include "presentation/features/clients/accounts/account_card.h"
#include "presentation/features/clients/accounts/account_menu.h"
#include "presentation/features/clients/accounts/account_types_notifier.h"
#include "presentation/features/clients/accounts/accounts_table_view.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/button.h"
#include "ui/chip.h"
#include "ui/floating_action_button.h"
#include "ui/flow_layout.h"
#include "ui/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAccountsLoaderSize = 40;
constexpr int kAccountsFabMargin = 16;
constexpr int kAccountsListBottomRoom = 80;

QStringList accountIdsOf(const QList<Account> &accounts)
{
    QStringList ids;
    for (const Account &account : accounts)
        ids.append(account.id);
    return ids;
}

ui::IconButton *headerIcon(const QString &icon, const QString &name, const QString &tip)
{
    auto *button = new ui::IconButton(icon);
    button->setObjectName(name);
    button->setToolTip(tip);
    return button;
}

} // namespace

AccountsListScreen::AccountsListScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"accountsListScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    InfoBanner::Options banner;
    banner.message = texts::accountsDescription(l10n);
    banner.dismissId = u"accounts_description"_s;
    auto *info = new InfoBanner(banner, &scope.read(preferencesSourceProvider)->open());
    info->setObjectName(u"accountsInfoBanner"_s);
    auto *bannerRow = new QHBoxLayout;
    bannerRow->setContentsMargins(16, 0, 16, 8);
    bannerRow->addWidget(info);
    column->addLayout(bannerRow);
    column->addWidget(buildSearchPanel());

    _content = new QStackedLayout;
    _loader = new AppLoader(kAccountsLoaderSize);
    _error = new ErrorState({});
    _error->setObjectName(u"accountsListError"_s);
    _empty = new EmptyState({ .icon = u"business"_s,
        .title = texts::noAccountsYet(l10n),
        .message = texts::addYourFirstAccount(l10n),
        .actionLabel = texts::newAccount(l10n),
        .onAction = [this] { createAccount(); } });
    _empty->setObjectName(u"accountsListEmpty"_s);
    _noneFound = new QLabel(texts::noAccountsFound(l10n));
    _noneFound->setObjectName(u"accountsNoneFound"_s);
    _noneFound->setAlignment(Qt::AlignCenter);
    _listPage = new QWidget;
    _listLayout = new QVBoxLayout(_listPage);
    _listLayout->setContentsMargins(0, 0, 0, 0);
    _listLayout->setSpacing(0);
    for (QWidget *shown : QList<QWidget *> { _loader, _error, _empty, _noneFound, _listPage })
        _content->addWidget(shown);
    column->addLayout(_content, 1);

    auto *shortcuts = new ListShortcutsWrapper(page,
        { .onNewItem = [this] { createAccount(); },
            .onSearch = [this] { toggleSearch(false); },
            .onFilters = {},
            .onRefresh = [this] { refresh(); } });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(shortcuts);

    _fab = new ui::FloatingActionButton(u"add"_s, texts::newAccount(l10n), this);
    _fab->setObjectName(u"accountsNewAccount"_s);
    connect(_fab, &ui::FloatingActionButton::clicked, this, &AccountsListScreen::createAccount);

    _accounts = state::watch(scope, accountsProvider, this, [this](const auto &) { render(); });
    render();
}

AccountsListScreen::~AccountsListScreen() = default;

QList<Account> AccountsListScreen::shownAccounts() const
{
    return filterAccounts(_scope.read(accountsProvider).valueOr({}), _filter);
}

QWidget *AccountsListScreen::buildHeader()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *header = new QWidget;
    header->setObjectName(u"accountsHeader"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 8, 8, 8);
    if (QWidget *menu = AppScaffold::mobileMenuButton(this))
        row->addWidget(menu);
    auto *title = new QLabel(texts::accounts(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    row->addWidget(title, 1);

    ui::IconButton *group = headerIcon(
        u"merge_type"_s, u"accountsGroupContacts"_s, texts::groupImportedContacts(l10n));
    connect(group, &ui::IconButton::clicked, this, &AccountsListScreen::groupContacts);
    _viewMode = headerIcon(u"grid_view"_s, u"accountsViewMode"_s, texts::gridView(l10n));
    connect(_viewMode, &ui::IconButton::clicked, this, [this] {
        _scope.notifier(screenViewPreferencesProvider)
            ->toggleListMode(ListViewScreen::accounts, _mode);
    });
    _searchToggle = headerIcon(u"search"_s, u"accountsSearchToggle"_s, texts::searchAccounts(l10n));
    connect(_searchToggle, &ui::IconButton::clicked, this, [this] { toggleSearch(true); });
    ui::IconButton *reload = headerIcon(u"refresh"_s, u"accountsRefresh"_s, texts::refresh(l10n));
    connect(reload, &ui::IconButton::clicked, this, &AccountsListScreen::refresh);
    _related = new RelatedSettingsMenuButton(_scope, RelatedSettingsScreen::accounts);
    _plainActions = { group, _viewMode, _searchToggle, reload };

    _selectAll = new ui::Button(texts::selectAll(l10n), ui::Button::Variant::Text);
    _selectAll->setObjectName(u"accountsSelectAllAction"_s);
    _selectAll->setIconName(u"select_all"_s);
    connect(_selectAll, &ui::Button::clicked, this, &AccountsListScreen::selectAllShown);
    _closeSelection = headerIcon(u"close"_s, u"accountsCloseSelection"_s, texts::close(l10n));
    connect(_closeSelection, &ui::IconButton::clicked, this, [this] {
        _selection.close();
        render();
    });
    for (QWidget *action : _plainActions)
        row->addWidget(action);
    row->addWidget(_related);
    row->addWidget(_selectAll);
    row->addWidget(_closeSelection);
    return header;
}

QWidget *AccountsListScreen::buildSearchPanel()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _chips = new QWidget;
    _chips->setObjectName(u"accountsFilterChips"_s);
    new ui::FlowLayout(_chips, 6);
    _panel = new SearchFilterPanel(l10n,
        { .hintText = texts::searchAccounts(l10n), .extraFilters = _chips, .autofocus = true });
    _panel->setObjectName(u"accountsSearchPanel"_s);
    _panel->hide();
    connect(_panel, &SearchFilterPanel::changed, this, [this](const QString &text) {
        _filter.search = text;
        render();
    });
    return _panel;
}

void AccountsListScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The mode that nothing stored chooses depends on the width of the window, known once shown.
    if (_modeWatch.active())
        return;
    _modeWatch = watchListMode(_scope, this, ListViewScreen::accounts, [this](ListViewMode mode) {
        _mode = mode;
        render();
    });
}

void AccountsListScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeFab();
}

void AccountsListScreen::placeFab()
{
    const QSize size = _fab->sizeHint();
    _fab->setGeometry(width() - size.width() - kAccountsFabMargin,
        height() - size.height() - kAccountsFabMargin, size.width(), size.height());
    _fab->raise();
}

void AccountsListScreen::toggleSearch(bool clearOnClose)
{
    _panelOpen = !_panelOpen;
    if (_panelOpen) {
        _types = state::watch(
            _scope, accountTypesProvider, this, [this](const auto &) { renderChips(); });
    } else {
        _types = {};
        if (clearOnClose) {
            _panel->searchBox()->clear();
            _filter.search.clear();
        }
    }
    render();
    if (_panelOpen)
        _panel->searchBox()->setFocus();
}

void AccountsListScreen::setTypeFilter(const QString &slug)
{
    _filter.type = _filter.type == slug ? std::nullopt : std::optional(slug);
    render();
}

void AccountsListScreen::setStatusFilter(const QString &status)
{
    _filter.status = _filter.status == status ? std::nullopt : std::optional(status);
    render();
}

void AccountsListScreen::renderChips()
{
    auto *flow = static_cast<ui::FlowLayout *>(_chips->layout());
    while (QLayoutItem *item = flow->takeAt(0)) {
        item->widget()->deleteLater();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    flow->addWidget(SearchFilterPanel::groupIcon(u"business"_s));
    for (const AccountTypeItem &type : _scope.read(accountTypesProvider).valueOr({})) {
        if (!type.isActive)
            continue;
        const QString label = type.isBuiltin ? accountTypeLabel(l10n, type.slug) : type.name;
        ui::Chip *chip = SearchFilterPanel::filterChip(label, _filter.type == type.slug);
        chip->setObjectName(u"accountTypeChip_"_s + type.slug);
        connect(chip, &ui::Chip::clicked, this, [this, slug = type.slug] { setTypeFilter(slug); });
        flow->addWidget(chip);
    }
    flow->addWidget(SearchFilterPanel::groupIcon(u"toggle_on"_s));
    const QList<std::pair<QString, QString>> statuses { { u"active"_s, texts::active(l10n) },
        { u"inactive"_s, texts::inactive(l10n) } };
    for (const auto &[value, label] : statuses) {
        const QString &status = value; // clang before 16 cannot capture a structured binding
        ui::Chip *chip = SearchFilterPanel::filterChip(label, _filter.status == status);
        chip->setObjectName(u"accountStatusChip_"_s + status);
        connect(chip, &ui::Chip::clicked, this, [this, status] { setStatusFilter(status); });
        flow->addWidget(chip);
    }
    if (_filter.hasFilters()) {
        auto *clear = new ui::Chip(texts::clearAll(l10n), ui::Chip::Kind::Action);
        clear->setObjectName(u"accountsClearFilters"_s);
        clear->setIconName(u"clear"_s);
        connect(clear, &ui::Chip::clicked, this, [this] {
            _filter.type.reset();
            _filter.status.reset();
            render();
        });
        flow->addWidget(clear);
    }
    _panel->setHasActiveFilters(_filter.hasFilters());
}

void AccountsListScreen::renderHeader()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool selecting = _selection.selectionMode;
    for (QWidget *action : _plainActions)
        action->setVisible(!selecting);
    _related->setVisible(!selecting && !_related->offered().isEmpty());
    _selectAll->setVisible(selecting);
    _closeSelection->setVisible(selecting);
    const bool table = _mode == ListViewMode::table;
    _viewMode->setIconName(table ? u"grid_view"_s : u"table_rows"_s);
    _viewMode->setToolTip(table ? texts::gridView(l10n) : texts::tableView(l10n));
    _searchToggle->setIconName(_panelOpen ? u"close"_s : u"search"_s);
}

void AccountsListScreen::render()
{
    renderHeader();
    _panel->setVisible(_panelOpen);
    if (_panelOpen)
        renderChips();
    const state::AsyncValue<QList<Account>> state = _scope.read(accountsProvider);
    const bool loaded = state.hasValue() && !state.isLoading() && !state.hasError();
    const QList<Account> all = state.valueOr({});
    _fab->setVisible(!_selection.selectionMode && !(loaded && all.isEmpty()));
    placeFab();
    if (state.isLoading() || (!state.hasValue() && !state.hasError())) {
        _content->setCurrentWidget(_loader);
        return;
    }
    if (state.hasError()) {
        _error->setOptions(
            { .message = friendlyErrorMessage(state.error()), .onRetry = [this] { refresh(); } });
        _content->setCurrentWidget(_error);
        return;
    }
    if (all.isEmpty()) {
        _content->setCurrentWidget(_empty);
        return;
    }
    const QList<Account> shown = filterAccounts(all, _filter);
    if (shown.isEmpty()) {
        _content->setCurrentWidget(_noneFound);
        return;
    }
    renderList(shown);
    _content->setCurrentWidget(_listPage);
}

void AccountsListScreen::renderList(const QList<Account> &shown)
{
    if (_list) {
        _listLayout->removeWidget(_list);
        // A click on the list may be what asked for this render: the old list goes afterwards.
        _list->hide();
        _list->deleteLater();
    }
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_mode == ListViewMode::table ? buildTable(shown) : buildCards(shown), 1);
    if (_selection.selectionMode && !_selection.ids.isEmpty())
        column->addWidget(buildBulkBar());
    _list = list;
    _listLayout->addWidget(_list);
}

QWidget *AccountsListScreen::buildCards(const QList<Account> &shown)
{
    ResponsiveCardGridOptions options;
    options.itemCount = int(shown.size());
    options.padding = QMargins(16, 16, 16, kAccountsListBottomRoom);
    options.itemBuilder = [this, shown](int index) -> QWidget * {
        const Account &account = shown.at(index);
        auto *card = new AccountCard(
            pageTexts(this), account, _selection.contains(account.id), _selection.selectionMode);
        connect(card, &AccountCard::tapped, this, [this, account] {
            if (_selection.tap(account.id))
                render();
            else
                openAccount(account);
        });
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

QWidget *AccountsListScreen::buildTable(const QList<Account> &shown)
{
    auto *table = new AccountsTableView(shown, _selection.ids);
    connect(table, &AccountsTableView::accountOpened, this, &AccountsListScreen::openAccount);
    connect(table, &AccountsTableView::accountMenuRequested, this, &AccountsListScreen::showMenu);
    connect(table, &AccountsTableView::checkChanged, this, [this](const QString &id, bool checked) {
        _selection.setChecked(id, checked);
        render();
    });
    connect(table, &AccountsTableView::allChecked, this,
        [this, shown](bool checked) { setAllChecked(shown, checked); });
    return table;
}

QWidget *AccountsListScreen::buildBulkBar()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *menu = new BulkActionMenu(texts::bulkActions(l10n),
        { { u"delete"_s, texts::deleteSelected(l10n), u"delete"_s, true } },
        [this](const QString &value) { bulkAction(value); });
    menu->setObjectName(u"accountsBulkMenu"_s);
    auto *bar = new BulkActionBar(texts::itemsSelected(l10n, int(_selection.ids.size())), { menu });
    bar->setObjectName(u"accountsBulkBar"_s);
    return bar;
}

void AccountsListScreen::selectAllShown()
{
    const QStringList shown = accountIdsOf(shownAccounts());
    if (_selection.ids.size() == shown.size())
        _selection.deselectAll();
    else
        _selection.selectAll(shown);
    render();
}

void AccountsListScreen::setAllChecked(const QList<Account> &shown, bool checked)
{
    for (const Account &account : shown) {
        if (checked && !_selection.contains(account.id))
            _selection.ids.append(account.id);
        if (!checked)
            _selection.ids.removeAll(account.id);
    }
    _selection.selectionMode = checked;
    render();
}

void AccountsListScreen::refresh()
{
    _scope.invalidate(accountsProvider);
}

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
    QPointer self(this);
    const QString location = locationOf(routeids::accountEdit, { { u"id", account.id } });
    runForOwner(this, [self, router, location]() -> QCoro::Task<> {
        auto pushed = router->push(location);
        const QVariant saved = co_await std::move(pushed);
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
        if (!self || !created.canConvert<Account>())
            co_return;
        self->refresh();
        self->openAccount(created.value<Account>());
    });
}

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
    const QPointer<QWidget> alive(this);
    const std::optional<bool> confirmed = ConfirmationDialog::showDelete(
        this, texts::deleteAccount(l10n), texts::confirmDeleteAccount(l10n));
    if (confirmed != true || !alive)
        return;
    const auto accounts = _scope.notifier(accountsProvider);
    QPointer self(this);
    runForOwner(this, [self, accounts, id = account.id]() -> QCoro::Task<> {
        const bool deleted = co_await accounts->deleteAccount(id);
        if (!self)
            co_return;
        const AppLocalizations shownTexts = pageTexts(self);
        if (deleted)
            SnackBarHelper::showSuccess(self, texts::accountDeletedSuccess(shownTexts));
        else
            SnackBarHelper::showError(self, texts::errorGeneric(shownTexts));
    });
}

void AccountsListScreen::bulkAction(const QString &value)
{
    if (value != u"delete"_s)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const QPointer<QWidget> alive(this);
    const std::optional<bool> confirmed = ConfirmationDialog::showDelete(this,
        texts::deleteSelected(l10n), texts::confirmBatchDelete(l10n, int(_selection.ids.size())));
    if (confirmed != true || !alive)
        return;
    QPointer<QWidget> self(this);
    runForOwner(this, [this, self, ids = _selection.ids]() -> QCoro::Task<> {
        auto run = deleteAccountsInBulk(_scope, self, ids);
        const std::optional<BulkDeleteResult> result = co_await std::move(run);
        if (!self || !result)
            co_return;
        _selection.close();
        render();
        showBulkDeleteMessage(this, accountBulkDeleteMessage(*result, pageTexts(this)));
    });
}
