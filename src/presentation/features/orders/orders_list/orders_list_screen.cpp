/*
 * Shows the orders as a table or as cards below the search, the filter chips and the figures, and
 * carries out what is asked of an order: open it, open or generate its invoice, delete it alone or
 * with others. The data lives in providers of the shared scope. Watches made in the constructor
 * call renderList() and renderStats(), which read the provider again and hand the areas new
 * content instead of patching the old. The screen itself keeps the view mode, the selection and
 * the width class the list was built for. Work that waits for an answer checks afterwards that the
 * screen still exists.
 */
#include "presentation/features/orders/orders_list/orders_list_screen.h"

#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/list_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/feedback/bulk_delete_message.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/orders/order_actions_holder.h"
#include "presentation/common/orders/orders_filter_notifier.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/rows/swipe_to_delete_row.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/orders/orders_list/order_bulk_delete.h"
#include "presentation/features/orders/orders_list/order_list_card.h"
#include "presentation/features/orders/orders_list/orders_filters.h"
#include "presentation/features/orders/orders_list/orders_stats_header.h"
#include "presentation/features/orders/orders_list/orders_table_view.h"
#include "presentation/features/orders/shared/generate_order_invoice_dialog.h"
#include "presentation/features/orders/shared/order_actions_menu.h"
#include "presentation/features/orders/shared/order_list_formats.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/progress/linear_progress.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orderslistscreen {
namespace {

// Below this width cards take their phone layout.
constexpr int kNarrowBelow = 600;

QWidget *contextChip(const QString &icon, const QString &label)
{
    StatusBadgeOptions options;
    options.label = label;
    options.icon = icon;
    options.size = BadgeSize::medium;
    return new StatusBadge(std::move(options));
}

} // namespace
} // namespace orderslistscreen

// The steps build on each other: chips and fields come before the search panel that takes them,
// and the header, figures and list areas before the watches whose callbacks draw into them.
OrdersListScreen::OrdersListScreen(state::Scope &scope, OrdersListContext context, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _context(std::move(context))
    , _header(new ListPageHeader(u"orders"_s, texts::orders(pageTexts(parent))))
    , _stats(new HolderArea(u"orderStats"_s))
    , _body(new HolderArea(u"orders"_s))
{
    setObjectName(u"ordersListScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _header->layout()->setContentsMargins({});
    // The second callback uses _fields, which is only made on the next line. It runs at a tap on
    // the clear chip, so the pointer is set by then.
    _chips = new OrderFilterChips(
        scope, l10n, [this] { return quickBooksConnected(); }, [this] { clearedAll(); }, this);
    _fields = new OrderFilterFields(scope, parent);
    SearchFilterPanel *panel = _header->addSearch(l10n, texts::searchOrders(l10n),
        { .hintText = texts::searchOrders(l10n),
            .filters = _chips->widgets(),
            .extraFilters = _fields,
            .autofocus = true,
            .hasActiveFilters = ordersAwayFromDefaults(scope.read(ordersFilterProvider)) });
    // The filter belongs to the scope and can already hold a search when the page opens. Its text
    // is put in before searchesWith() is given the handler, so that filling the box is not taken
    // for typing.
    panel->searchBox()->setText(scope.read(ordersFilterProvider).search.value_or(QString()));
    _header->searchesWith([this](std::optional<QString> text) {
        _scope.notifier(ordersFilterProvider)->setSearch(std::move(text));
    });
    _viewMode = _header->addAction(u"grid_view"_s, u"ordersViewMode"_s, texts::gridView(l10n));
    // The click hands over the mode on show, because without a stored choice the width picked it
    // and the preferences alone could not tell what to toggle from. _mode itself changes in the
    // mode watch below, not here.
    connect(_viewMode, &ui::IconButton::clicked, this, [this] {
        _scope.notifier(screenViewPreferencesProvider)
            ->toggleListMode(ListViewScreen::orders, _mode);
    });
    ui::IconButton *trash
        = _header->addAction(u"delete"_s, u"ordersViewTrash"_s, texts::viewTrash(l10n));
    connect(trash, &ui::IconButton::clicked, this,
        [this] { pushLocation(this, locationOf(routeids::trash) + u"?tab=orders"_s); });
    _header->addWidget(new RelatedSettingsMenuButton(scope, RelatedSettingsScreen::orders));
    _selectAll = new ui::Button(texts::selectAll(l10n), ui::Button::Variant::Text);
    _selectAll->setObjectName(u"ordersSelectAllButton"_s);
    connect(_selectAll, &ui::Button::clicked, this, [this] {
        // Works on the orders listed now. When the selection covers them all the same button
        // empties it, and renderSelection() sets its label by the same test.
        const QStringList shown = listed().ids();
        if (_selection.coversShown(shown))
            _selection.deselectAll();
        else
            _selection.selectAll(shown);
        renderList();
    });
    _header->addSelectionWidget(_selectAll);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"ordersSelectionClose"_s);
    connect(close, &ui::IconButton::clicked, this, [this] {
        _selection.close();
        renderList();
    });
    _header->addSelectionWidget(close);

    auto *page = new QWidget;
    // The panel was made by the header but is placed here, below the figures. The context chips
    // join only when there is something to name.
    QList<QWidget *> parts { _header };
    if (QWidget *chips = buildContextChips())
        parts.append(chips);
    parts << _stats << panel << _body;
    auto *column = ui::column(page, theme.spacing.sm, parts, theme.spacing.page);
    column->setStretchFactor(_body, 1);
    // No handlers are given for a new item or for the filters. The refresh shortcut runs the same
    // refresh() as pulling the cards down.
    auto *shortcuts = new ListShortcutsWrapper(page,
        { .onNewItem = {},
            .onSearch = [this] { _header->setSearchOpen(!_header->searchOpen()); },
            .onFilters = {},
            .onRefresh = [this] { refresh(); } });
    ui::column(this, 0, { shortcuts });
    _header->setSearchOpen(true, false);

    // The rows are built with finished texts, so a change in who may see amounts or in the user's
    // settings needs a rebuild as much as a change in the orders does.
    const auto again = [this](const auto &) { renderList(); };
    _watches.push_back(state::watch(scope, ordersListProvider, this, again));
    _watches.push_back(state::watch(scope, financialVisibilityProvider, this, again));
    _watches.push_back(state::watch(scope, userSettingsProvider, this, again));
    // Three places took the connection as it was when they were drawn: the QuickBooks chips, the
    // figures and the cards. The chips have to be told, as they watch only the filter.
    _watches.push_back(
        state::watch(scope, quickBooksConnectionProvider, this, [this](const auto &) {
            _chips->refresh();
            renderStats();
            renderList();
        }));
    _watches.push_back(state::watch(scope, ordersFilterProvider, this, [panel](const auto &filter) {
        panel->setHasActiveFilters(ordersAwayFromDefaults(filter));
    }));
    _watches.push_back(
        state::watch(scope, orderStatsProvider, this, [this](const auto &) { renderStats(); }));
    // The project is set once the page is up, so the first read is the company's list.
    if (_context.projectId) {
        // The timer has the screen as its context, so a page closed before the event loop comes
        // round sets no project.
        QTimer::singleShot(0, this,
            [this] { _scope.notifier(ordersFilterProvider)->setProjectId(_context.projectId); });
    }
    // Nothing stored, the width of the window the page is shown in chooses.
    _modeWatch = watchListMode(_scope, this, ListViewScreen::orders, [this](ListViewMode mode) {
        // The mode and the selection are settled before renderList() at the end, which reads both.
        // A selection left open here would be back as soon as the table is.
        _mode = mode;
        // Cards offer no selection.
        if (mode == ListViewMode::cards)
            _selection.close();
        const AppLocalizations l10n = pageTexts(this);
        ListPageHeader::showViewMode(
            _viewMode, mode == ListViewMode::table, texts::gridView(l10n), texts::tableView(l10n));
        renderList();
    });
}

// The filter outlives the page in the scope, so a page opened for a project takes its project out
// again; otherwise the next orders list would still be narrowed to it. A page without a project
// leaves the filter alone. The scope must still exist at this point.
OrdersListScreen::~OrdersListScreen()
{
    if (_context.projectId)
        _scope.notifier(ordersFilterProvider)->setProjectId(std::nullopt);
}

// The chips go by the names in the context, while the filter goes by its projectId, so either can
// be there without the other. With no name to show the result is null, and the caller leaves the
// row out.
QWidget *OrdersListScreen::buildContextChips()
{
    const bool client = _context.clientName && !_context.clientName->isEmpty();
    const bool project = _context.projectTitle && !_context.projectTitle->isEmpty();
    if (!client && !project)
        return nullptr;
    auto *chips = new QWidget;
    chips->setObjectName(u"ordersContextChips"_s);
    QHBoxLayout *row = ui::row(chips, ui::theme().spacing.sm, {});
    if (client)
        row->addWidget(orderslistscreen::contextChip(u"person"_s, *_context.clientName));
    if (project)
        row->addWidget(orderslistscreen::contextChip(u"folder"_s, *_context.projectTitle));
    row->addStretch(1);
    return chips;
}

// Nothing listed: with a filter, the way to clear it; else how orders come to be.
void OrdersListScreen::setEmptyView()
{
    const AppLocalizations l10n = pageTexts(this);
    EmptyStateOptions options { .icon = u"receipt_long"_s };
    if (_scope.read(ordersFilterProvider).hasFilters()) {
        options.title = texts::noOrdersWithFilters(l10n);
        options.message = texts::tryAdjustingFiltersShort(l10n);
        options.actionLabel = texts::clearFilters(l10n);
        options.actionIcon = u"clear_all"_s;
        // Unlike the clear chip, this does not put the search and the project back after
        // clearAll(). The search box and amount texts are emptied first, so that what they write
        // to the filter on the way is covered by the reset that follows.
        options.onAction = [this] {
            _header->search()->searchBox()->clear();
            _fields->clearAmounts();
            _scope.notifier(ordersFilterProvider)->clearAll();
        };
    } else {
        options.title = texts::noOrdersFound(l10n);
        options.message = texts::convertQuoteToOrder(l10n);
    }
    _body->setEmpty(std::move(options));
}

// "Clear all" cleared the chips and fields; the amount texts go with them.
void OrdersListScreen::clearedAll()
{
    // The filter is already reset when this runs, so the dates that clearAmounts() shows again are
    // the cleared ones.
    _fields->clearAmounts();
}

// The figures are invalidated along with the orders so that the two do not drift apart. Nothing is
// drawn here: the watches redraw when the providers change.
void OrdersListScreen::refresh()
{
    _scope.invalidate(ordersProvider);
    _scope.invalidate(orderStatsProvider);
}

// Without a signed-in company the answer is no, so what hangs on a permission stays hidden until
// the company is known. The dependencies are made once, at the first call, and shared by later
// ones.
bool OrdersListScreen::may(const QString &permission) const
{
    static const PermissionDependencies dependencies;
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    return company && company->hasPermission(permission, dependencies);
}

// Two questions in one: whether the provider has a value at all, and whether that value holds a
// connection. While the first answer is still loading this is false, the same as not being
// connected.
bool OrdersListScreen::quickBooksConnected() const
{
    const auto connection = _scope.read(quickBooksConnectionProvider);
    return connection.hasValue() && connection.value().has_value();
}

// An empty list stands in while there is no value, so callers can ask for the ids at any moment
// without testing the state first.
ListedRows<Order> OrdersListScreen::listed() const
{
    return _scope.read(ordersListProvider).valueOr({});
}

// The empty view is prepared first, since show() turns to it when the orders come out empty, and
// its wording depends on the filter of the moment. The same call covers loading and failure, with
// refresh() as the way to try again.
void OrdersListScreen::renderList()
{
    setEmptyView();
    renderSelection();
    _body->show<ListedRows<Order>>(
        _scope.read(ordersListProvider), [this] { refresh(); },
        [](const ListedRows<Order> &orders) { return orders.isEmpty(); },
        [this](const ListedRows<Order> &orders) { return buildList(orders); });
}

void OrdersListScreen::renderSelection()
{
    // Both conditions are needed: the selection has a mode of its own, but only the table can show
    // it, so the header stays in its normal state over cards.
    const bool selecting = _mode == ListViewMode::table && _selection.selectionMode;
    _header->setSelecting(selecting);
    const AppLocalizations l10n = pageTexts(this);
    _selectAll->setText(
        _selection.coversShown(listed().ids()) ? texts::deselectAll(l10n) : texts::selectAll(l10n));
}

QWidget *OrdersListScreen::buildList(const ListedRows<Order> &orders)
{
    // Noted at each build, so resizeEvent() can compare the present width with the one this list
    // was made for.
    _narrow = width() < orderslistscreen::kNarrowBelow;
    const bool table = _mode == ListViewMode::table;
    auto *list = new ListPageBody(u"orders"_s);
    // Both builders hold their own copy of the orders, so they can run after this call has
    // returned. A null bar means that no bulk actions are shown.
    list->show(table ? RowsShownAs::table : RowsShownAs::cards,
        { .cards = [this, orders] { return buildCards(orders); },
            .table = [this, orders] { return buildTable(orders); } },
        table && _selection.selectionMode ? buildBulkBar() : nullptr);
    return list;
}

QWidget *OrdersListScreen::buildTable(const ListedRows<Order> &orders)
{
    auto *table = new OrdersTableView(orders, orderListFormats(_scope), _selection.ids, this);
    connect(table, &OrdersTableView::orderOpened, this, [this](const Order &order) {
        pushLocation(this, locationOf(routeids::orderDetail, { { u"id", order.id } }));
    });
    connect(table, &OrdersTableView::orderMenuRequested, this,
        [this](const Order &order, const QPoint &at) { showMenu(order, at); });
    connect(table, &OrdersTableView::checkChanged, this, [this](const QString &id, bool on) {
        _selection.setChecked(id, on);
        // Queued, because renderList() replaces the table that is sending this signal. Done at
        // once, it could delete the sender in the middle of its own handler. With the screen as
        // context the call is dropped if the screen goes first.
        QMetaObject::invokeMethod(
            this, [this] { renderList(); }, Qt::QueuedConnection);
    });
    // Goes over the orders this table was built with, not over those listed at the time of the
    // click. The contains() test keeps an id from entering twice: with a chosen and a and b
    // listed, the ids become a, b.
    connect(table, &OrdersTableView::allChecked, this, [this, orders](bool on) {
        for (const QString &id : orders.ids()) {
            if (on && !_selection.contains(id))
                _selection.ids.append(id);
            if (!on)
                _selection.ids.removeAll(id);
        }
        _selection.selectionMode = on;
        QMetaObject::invokeMethod(
            this, [this] { renderList(); }, Qt::QueuedConnection);
    });
    return table;
}

// The cards side by side as the list's width allows, in a column that scrolls.
QWidget *OrdersListScreen::buildCards(const ListedRows<Order> &orders)
{
    // The formats, the connection and the permission are read once and shared by the whole grid. A
    // later change reaches the cards by building them again.
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const OrderListFormats formats = orderListFormats(_scope);
    const bool connected = quickBooksConnected();
    const bool mayEdit = may(u"orders.edit"_s);
    // At least 1 even without orders, which the divisions by it below depend on.
    const int columns = orderCardColumns(_body->width(), orders.size());
    auto *grid = new QWidget;
    grid->setObjectName(u"ordersCards"_s);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    layout->setHorizontalSpacing(theme.spacing.md);
    layout->setVerticalSpacing(theme.spacing.md);
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const Order &order = orders.at(i);
        auto *card = new OrderListCard(l10n, order, formats, _narrow, connected);
        // The order is a reference into the list passed in, so the slot copies the id. The next
        // two slots need the whole order and keep a copy of the list with the index instead.
        connect(card, &OrderListCard::opened, this, [this, id = order.id] {
            pushLocation(this, locationOf(routeids::orderDetail, { { u"id", id } }));
        });
        connect(card, &OrderListCard::menuRequested, this,
            [this, orders, i](const QPoint &at) { showMenu(orders.at(i), at); });
        connect(card, &OrderListCard::invoiceChipClicked, this,
            [this, orders, i] { openInvoice(orders.at(i)); });
        QWidget *item = card;
        // Without the right to edit, the card goes into the grid bare, so there is no swipe that
        // would have to be refused.
        if (mayEdit) {
            auto *row = new SwipeToDeleteRow(card);
            connect(row, &SwipeToDeleteRow::dismissed, this,
                [this, row, id = order.id] { swipedAway(row, id); });
            item = row;
        }
        // Fills row by row: with 3 columns the card at index 4 lands in row 1, column 1. Aligned
        // to the top, a short card is not stretched to the height of a taller neighbour.
        layout->addWidget(item, int(i / columns), int(i % columns), Qt::AlignTop);
    }
    // Equal stretch shares the spare width evenly among the columns, whatever their cards hold.
    for (int c = 0; c < columns; ++c)
        layout->setColumnStretch(c, 1);
    // The division rounds up to the number of rows used: 7 orders in 3 columns give (7 + 2) / 3 =
    // 3. Rows count from 0, so row 3 is the empty one below the cards; it takes the spare height
    // and keeps them at the top.
    layout->setRowStretch(int((orders.size() + columns - 1) / columns), 1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"ordersCardsScroll"_s);
    // The grid follows the width of the viewport; without this it would stay at its own preferred
    // size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(grid);
    auto *pull = new ui::PullToRefresh(scroll);
    pull->setObjectName(u"ordersCardsPull"_s);
    connect(pull, &ui::PullToRefresh::refreshRequested, this, &OrdersListScreen::refresh);
    return scroll;
}

// Without the right to edit the bar still shows how many orders are selected but offers no action.
QWidget *OrdersListScreen::buildBulkBar()
{
    const AppLocalizations l10n = pageTexts(this);
    QList<BulkActionMenuItem> items;
    if (may(u"orders.edit"_s))
        items.append({ u"delete"_s, texts::deleteSelected(l10n), u"delete"_s, true });
    return ListPageBody::bulkBar(l10n, u"orders"_s, items, int(_selection.ids.size()),
        [this](const QString &value) { bulkAction(value); });
}

void OrdersListScreen::bulkAction(const QString &value)
{
    if (value != u"delete"_s)
        return;
    // The ids are handed on as they are now. deleteOrdersInBulk() gives nothing when the page went
    // during the run. The two closures after it use the screen directly, so they must not be
    // called in that case.
    runBulkOnSelection(
        this, _selection.ids, BulkDeleteKind::archive,
        [this](QPointer<QWidget> page, QStringList ids) {
            return deleteOrdersInBulk(_scope, std::move(page), std::move(ids));
        },
        [this](const BulkDeleteResult &result) {
            return orderBulkDeleteMessage(result, pageTexts(this));
        },
        [this] {
            _selection.close();
            renderList();
        });
}

void OrdersListScreen::showMenu(const Order &order, const QPoint &globalPosition)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"orderActionsMenu"_s);
    // Which entries there are follows from the order, the two permissions and the connection at
    // this moment. A destructive entry gets a separator before it.
    for (const OrderMenuEntry &entry : orderMenuEntries(order, may(u"orders.edit"_s),
             may(u"invoices.create"_s), quickBooksConnected(), l10n)) {
        if (entry.destructive) {
            menu.addSeparator();
            menu.addDestructiveItem(entry.icon, entry.label, entry.value);
        } else {
            menu.addItem(entry.icon, entry.label, entry.value);
        }
    }
    // choose() returns only once the menu has closed, and the screen can go during that wait. It
    // is tested before a member is touched. Nothing chosen leaves the order alone.
    const QPointer<OrdersListScreen> alive(this);
    const std::optional<QVariant> chosen = menu.choose(globalPosition);
    if (alive && chosen)
        handleAction(order, chosen->toString());
}

// The action names must match the values that orderMenuEntries() gives its entries. A name not
// listed here does nothing.
void OrdersListScreen::handleAction(const Order &order, const QString &action)
{
    if (action == u"generate_invoice"_s) {
        generateInvoice(order);
    } else if (action == u"view_invoice"_s) {
        openInvoice(order);
    } else if (action == u"delete"_s) {
        // Asked again at the moment of acting, as the menu was built from an earlier answer.
        if (may(u"orders.edit"_s))
            deleteOrder(order);
    } else if (action == u"open"_s || action == u"export_qb"_s) {
        // The export is offered on the order's page.
        pushLocation(this, locationOf(routeids::orderDetail, { { u"id", order.id } }));
    }
}

// A tap leads somewhere in each case. An order with invoices opens the first, the same one whose
// status colours the card's chip. Without any, a new one is offered unless the order is cancelled
// or the user may not create invoices; then the order's own page opens.
void OrdersListScreen::openInvoice(const Order &order)
{
    const QList<Invoice> invoices = order.relatedInvoices();
    if (!invoices.isEmpty()) {
        pushLocation(this, locationOf(routeids::invoiceDetail, { { u"id", invoices.first().id } }));
        return;
    }
    if (order.status != OrderStatus::Cancelled && may(u"invoices.create"_s))
        generateInvoice(order);
    else
        pushLocation(this, locationOf(routeids::orderDetail, { { u"id", order.id } }));
}

// open() returns at once, so the rest happens in the accepted handler. WA_DeleteOnClose deletes
// the dialog later through the event loop, which is why the handler can still read the result by
// reference. A cancelled dialog changes nothing here.
void OrdersListScreen::generateInvoice(const Order &order)
{
    auto *dialog = new GenerateOrderInvoiceDialog(_scope, order, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const std::optional<OrderInvoice> &made = dialog->generated();
        if (!made)
            return;
        const AppLocalizations l10n = pageTexts(this);
        // An invoice that was there before is no failure: it gets a neutral message instead of the
        // success one and is opened just the same.
        if (made->alreadyExisted)
            SnackBarHelper::showInfo(this, texts::invoiceAlreadyExists(l10n));
        else
            SnackBarHelper::showSuccess(this, texts::invoiceCreatedSuccessfully(l10n));
        pushLocation(this, locationOf(routeids::invoiceDetail, { { u"id", made->invoice.id } }));
    });
    dialog->open();
}

void OrdersListScreen::deleteOrder(const Order &order)
{
    const AppLocalizations l10n = pageTexts(this);
    // The answer comes after this call has returned, so the id is copied and the order itself not
    // kept. No row is passed to sendDelete(), so a failed deletion has none to bring back.
    ConfirmationDialog::askThen(this, texts::deleteOrder(l10n), texts::confirmDeleteOrder(l10n),
        ConfirmationDialog::softDeleteOptions(this), [this, id = order.id] { sendDelete(id); });
}

// The card swiped away waits for the answer out of sight: a yes deletes it without asking
// again, anything else puts it back.
void OrdersListScreen::swipedAway(SwipeToDeleteRow *row, const QString &orderId)
{
    // Two guards, since either can go while the question is open: the row when the list is
    // rebuilt, the screen when the page is left.
    const QPointer<SwipeToDeleteRow> swiped(row);
    const QPointer<OrdersListScreen> self(this);
    runForOwner(this, [this, self, swiped, orderId]() -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(this);
        auto asking = ConfirmationDialog::ask(this, texts::deleteOrder(l10n),
            texts::confirmDeleteOrder(l10n), ConfirmationDialog::softDeleteOptions(this));
        const std::optional<bool> answer = co_await std::move(asking);
        // Comes before anything else after the wait, because both sendDelete() and the captured
        // this need the screen alive.
        if (!self)
            co_return;
        // Compared with true on purpose: the answer can be no, or missing when the dialog was
        // closed without one. Both bring the card back, if its row still exists.
        if (answer == true)
            sendDelete(orderId, swiped);
        else if (swiped)
            swiped->springBack();
    });
}

// Shared by the menu, which has no row, and by the swipe, which passes its own. The work holds the
// notifier and the id by value, so it does not depend on the caller's order. Success shows a
// message and leaves the list as it is; failure restores the row before the orders are read again.
void OrdersListScreen::sendDelete(const QString &orderId, QPointer<SwipeToDeleteRow> swiped)
{
    const auto actions = _scope.notifier(orderActionsProvider);
    runAction(this, [actions, orderId] { return actions->deleteOrder(orderId); },
        { .done
            = [this] { SnackBarHelper::showSuccess(this, texts::orderDeleted(pageTexts(this))); },
            .failed =
                [this, swiped](std::exception_ptr) {
                    // The list read again answers as before and rebuilds nothing: the card is put
                    // back.
                    if (swiped)
                        swiped->springBack();
                    // Kept: a refused deletion sends no change notice, and the order may have
                    // gone meanwhile; the list is read as the backend has it.
                    _scope.invalidate(ordersProvider);
                } });
}

// Rebuilds only when a limit is crossed, not at each step of a drag. Passing 4 orders, the most
// columns there can be, takes the clamp out, so the width alone counts: from 890 to 910 the cards
// go from 2 columns to 3 and are rebuilt, from 910 to 1100 they are not. Before there is any
// content, a resize draws nothing.
void OrdersListScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool columnsChanged = _mode == ListViewMode::cards
        && orderCardColumns(width(), 4) != orderCardColumns(event->oldSize().width(), 4);
    if (((width() < orderslistscreen::kNarrowBelow) != _narrow || columnsChanged)
        && _body->content())
        renderList();
}

void OrdersListScreen::renderStats()
{
    const auto stats = _scope.read(orderStatsProvider);
    // Only a settled answer of zero orders hides the area. While loading or after a failure it
    // stays visible, so the bar or the error has a place to appear.
    const bool none = stats.hasValue() && !stats.isLoading() && stats.value().totalOrders == 0;
    _stats->setVisible(!none);
    // The figures come in under a thin bar, not the page's loader.
    if (stats.isLoading() && (!stats.hasValue() || stats.hasError())) {
        // Reached at the first load and when loading again after an error. A reload with good
        // figures in hand skips this and leaves them on show.
        auto *bar = new ui::LinearProgress;
        bar->setObjectName(u"orderStatsLoading"_s);
        _stats->showContent(bar);
        return;
    }
    // A failure is shown by the same call, and trying again runs refresh(), which reads the orders
    // anew together with the figures.
    _stats->show<OrderStats>(
        stats, [this] { refresh(); },
        [this](const OrderStats &figures) -> QWidget * {
            return new OrdersStatsHeader(
                pageTexts(this), figures, orderListFormats(_scope), quickBooksConnected());
        });
}
