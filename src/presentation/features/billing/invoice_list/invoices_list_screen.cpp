/*
 * Shows the invoice list with its search, filters, status figures, selection, menus and export.
 * Providers hold the invoices and the filter, while the chosen status, the view mode and the
 * selection live in this widget. Changes in watched providers call renderList, which filters the
 * read invoices and builds the table or the cards anew; changes to the selection must call it by
 * hand. The status is part of the query, so choosing one watches another list, whereas filters
 * work on the invoices already read. Deletion, export and navigation are handed to shared helpers.
 */
#include "presentation/features/billing/invoice_list/invoices_list_screen.h"
#include "presentation/common/feedback/bulk_delete_message.h"

#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/list_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/file_download_helper.h"
#include "core/utils/time/app_clock.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/invoices/invoice_actions_holder.h"
#include "presentation/common/invoices/invoices_filter_notifier.h"
#include "presentation/common/invoices/invoices_provider.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/quickbooks/quickbooks_address.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/rows/labeled_icon_action.h"
#include "presentation/features/billing/invoice_list/invoice_bulk_delete.h"
#include "presentation/features/billing/invoice_list/invoice_list_card.h"
#include "presentation/features/billing/invoice_list/invoice_list_figures.h"
#include "presentation/features/billing/invoice_list/invoice_list_filters.h"
#include "presentation/features/billing/invoice_list/invoice_status_tiles.h"
#include "presentation/features/billing/invoice_list/invoice_totals_strip.h"
#include "presentation/features/billing/invoice_list/invoices_csv.h"
#include "presentation/features/billing/invoice_list/invoices_table_view.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace invoiceslistscreen {
namespace {

// Below this width the table keeps its number, status and total only.
constexpr int kNarrowBelow = 600;

// The labels stand in the order in which rowOf in invoices_csv.cpp writes its cells. A column
// added or moved in one place must be changed in the other, or values end up under the wrong
// heading.
QStringList csvHeaders(const AppLocalizations &l10n)
{
    return { texts::invoiceNumberLabel(l10n), texts::issueDateLabel(l10n),
        texts::dueDateLabel(l10n), texts::client(l10n), texts::account(l10n), texts::project(l10n),
        texts::projectStage(l10n), texts::salesperson(l10n), texts::status(l10n),
        texts::subtotal(l10n), texts::discount(l10n), texts::tax(l10n), texts::total(l10n),
        texts::totalPaid(l10n), texts::paidExcludingTax(l10n), texts::balanceDue(l10n) };
}

} // namespace
} // namespace invoiceslistscreen

InvoicesListScreen::InvoicesListScreen(
    state::Scope &scope, InvoicesListContext context, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _context(std::move(context))
    , _header(new ListPageHeader(u"invoices"_s, texts::invoices(pageTexts(parent))))
    , _stats(new HolderArea(u"invoiceStats"_s))
    , _body(new HolderArea(u"invoices"_s))
{
    setObjectName(u"invoicesListScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _header->layout()->setContentsMargins({});
    // The status lives in _context and not in the filter, so the chips are given a function that
    // tells whether one is chosen and another that clears it along with the rest.
    _sortChips = new InvoiceSortChips(
        scope, [this] { return _context.status.has_value(); }, [this] { clearedAll(); });
    _filterFields = new InvoiceFilterFields(scope, parent);
    SearchFilterPanel *panel = _header->addSearch(l10n, texts::searchInvoices(l10n),
        { .hintText = texts::searchInvoices(l10n),
            .filters = { _sortChips },
            .extraFilters = _filterFields });
    _viewMode = _header->addAction(u"grid_view"_s, u"invoicesViewMode"_s, texts::gridView(l10n));
    connect(_viewMode, &ui::IconButton::clicked, this, [this] {
        _scope.notifier(screenViewPreferencesProvider)
            ->toggleListMode(ListViewScreen::invoices, _mode);
    });
    // An absent search text is handled as an empty one, which clears the search.
    _header->searchesWith(
        [this](std::optional<QString> text) { search(text.value_or(QString())); });
    _exporting = _header->addAction(u"download"_s, u"invoicesExport"_s, texts::exportExcel(l10n));
    connect(_exporting, &ui::IconButton::clicked, this, [this] { exportCsv(); });
    _refresh = _header->addAction(u"refresh"_s, u"invoicesRefresh"_s, texts::refresh(l10n));
    connect(_refresh, &ui::IconButton::clicked, this, [this] { refresh(); });
    _trash = new LabeledIconAction(u"delete"_s, texts::viewTrash(l10n), [this] { openTrash(); });
    _trash->setObjectName(u"invoicesViewTrash"_s);
    _header->addWidget(_trash);
    // Asked once, while the header is built: the button exists only if the permission was there at
    // that moment. The shortcut for a new item asks again each time it is used.
    if (may(u"invoices.create"_s)) {
        ui::IconButton *add
            = _header->addAction(u"add"_s, u"invoicesAdd"_s, texts::newInvoice(l10n));
        connect(add, &ui::IconButton::clicked, this, [this] { createInvoice(); });
    }
    _options = _header->addAction(u"more_vert"_s, u"invoicesOptions"_s, texts::options(l10n));
    connect(_options, &ui::IconButton::clicked, this, [this] { showOptions(); });
    // Creates _selectAll, which renderHeader uses without a null check, so it has to come before
    // the watches below, whose callbacks lead there through renderList.
    addSelectionActions(l10n);
    auto *page = new QWidget;
    auto *column
        = ui::column(page, theme.spacing.sm, { _header, panel, _stats, _body }, theme.spacing.page);
    // The figures come from a provider that takes no query. They would not describe a narrowed
    // list, so there they are hidden, not watched and not refreshed.
    _stats->setVisible(!narrowed());
    // The list takes all spare height; the header, the search panel and the figures keep their
    // own.
    column->setStretchFactor(_body, 1);
    auto *shortcuts = new ListShortcutsWrapper(page,
        { .onNewItem =
                [this] {
                    // The shortcut is installed for everyone, so the permission is checked at the
                    // key press.
                    if (may(u"invoices.create"_s))
                        createInvoice();
                },
            .onSearch = [this] { _header->setSearchOpen(true); },
            .onFilters = {},
            .onRefresh = [this] { refresh(); } });
    ui::column(this, 0, { shortcuts });
    // The filter, the financial visibility and the user's settings all affect how the rows look or
    // which are shown, so a change in any of them draws the list again with the same callback.
    const auto again = [this](const auto &) { renderList(); };
    _watches.push_back(state::watch(scope, invoicesFilterProvider, this, again));
    _watches.push_back(state::watch(scope, financialVisibilityProvider, this, again));
    _watches.push_back(state::watch(scope, userSettingsProvider, this, again));
    if (!narrowed()) {
        _watches.push_back(state::watch(
            scope, invoiceStatsProvider, this, [this](const auto &) { renderStats(); }));
    }
    watchList();
    // Nothing stored, the width of the window the page is shown in chooses.
    _modeWatch = watchListMode(_scope, this, ListViewScreen::invoices, [this](ListViewMode mode) {
        // Stored before renderList runs below, since buildList chooses between table and cards by
        // this member.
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

// Nothing listed: with a filter or a status, the way to clear them; else the way to a first
// invoice, for those who may create one.
void InvoicesListScreen::setEmptyView(const InvoicesFilter &filter)
{
    const AppLocalizations l10n = pageTexts(this);
    EmptyStateOptions options { .icon = u"receipt_long"_s, .title = texts::noInvoicesFound(l10n) };
    // The status is not part of the filter and has to be asked for separately. Without this an
    // empty "paid" list would invite the user to create a first invoice.
    if (filter.hasFilters() || _context.status) {
        options.message = texts::tryAdjustingFiltersShort(l10n);
        options.actionLabel = texts::clearFilters(l10n);
        options.actionIcon = u"clear_all"_s;
        options.onAction = [this] {
            _scope.notifier(invoicesFilterProvider)->clearAll();
            _scope.set(invoiceListSearchProvider, std::nullopt);
            chooseStatus(std::nullopt);
        };
    } else {
        options.message = texts::createFirstInvoice(l10n);
        // Without the permission the message stands alone, with no button.
        if (may(u"invoices.create"_s)) {
            options.actionLabel = texts::newInvoice(l10n);
            options.onAction = [this] { createInvoice(); };
        }
    }
    _body->setEmpty(std::move(options));
}

// "Clear all" cleared the filter; the status and the search text go with it.
void InvoicesListScreen::clearedAll()
{
    _header->search()->searchBox()->clear();
    _filterFields->clearAmounts();
    _scope.notifier(invoicesFilterProvider)->clearAll();
    _scope.set(invoiceListSearchProvider, std::nullopt);
    // Clearing the filter does not reach the status, so it is lifted here. When none was chosen
    // chooseStatus returns at once and the list is not watched anew.
    chooseStatus(std::nullopt);
}

// While rows are selected the header offers select all (or deselect all) and close instead.
void InvoicesListScreen::addSelectionActions(const AppLocalizations &l10n)
{
    _selectAll = new ui::Button(texts::selectAll(l10n), ui::Button::Variant::Text);
    _selectAll->setObjectName(u"invoicesSelectAllAction"_s);
    connect(_selectAll, &ui::Button::clicked, this, [this] {
        // Reads what is listed at the time of the click, after the filter, so invoices that the
        // filter hides are not selected. An id that stands in more than one row is taken once.
        QStringList shown = listed().ids();
        shown.removeDuplicates();
        // Works as a toggle: once every shown id is selected, the next click clears the selection;
        // until then a click selects all shown ids.
        if (_selection.coversShown(shown))
            _selection.deselectAll();
        else
            _selection.selectAll(shown);
        // The selection is a plain member that no provider watch reports on, so each change to it
        // must ask for the redraw itself.
        renderList();
    });
    _header->addSelectionWidget(_selectAll);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"invoicesCloseSelection"_s);
    close->setToolTip(texts::close(l10n));
    connect(close, &ui::IconButton::clicked, this, [this] {
        _selection.close();
        renderList();
    });
    _header->addSelectionWidget(close);
}

// From 600 wide the view mode, the export, the refresh and the trash stand in the header;
// below, the options menu holds the view mode, the export and the trash.
void InvoicesListScreen::renderHeader()
{
    _headerPass.run([this] {
        const AppLocalizations l10n = pageTexts(this);
        // Measured on the window, while the list's own layout goes by this widget's width. The two
        // can disagree when something else stands beside the page, for example a window of 700
        // with a page of 500 keeps the full header over a narrow list.
        const bool roomy = window()->width() >= invoiceslistscreen::kNarrowBelow;
        const bool plain = !_selection.selectionMode;
        _header->setSelecting(!plain);
        _selectAll->setText(
            _selection.ids.isEmpty() ? texts::selectAll(l10n) : texts::deselectAll(l10n));
        _selectAll->setIconName(_selection.ids.isEmpty() ? u"select_all"_s : u"deselect"_s);
        // These and the options button exclude each other: a plain header shows one set or the
        // other by width, and during a selection both are hidden.
        for (QWidget *wide :
            std::initializer_list<QWidget *> { _viewMode, _exporting, _refresh, _trash })
            wide->setVisible(plain && roomy);
        _options->setVisible(plain && !roomy);
    });
}

void InvoicesListScreen::showOptions()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool table = _mode == ListViewMode::table;
    ui::PopupMenu menu(this);
    menu.setObjectName(u"invoicesOptionsMenu"_s);
    menu.addItem(table ? u"grid_view"_s : u"table_rows"_s,
        table ? texts::gridView(l10n) : texts::tableView(l10n), u"view"_s);
    menu.addItem(u"download"_s, texts::exportExcel(l10n), u"export"_s);
    menu.addItem(u"delete"_s, texts::viewTrash(l10n), u"trash"_s);
    const QPointer<InvoicesListScreen> alive(this);
    const std::optional<QVariant> chosen
        = menu.choose(_options->mapToGlobal(QPoint(0, _options->height())));
    if (!alive || !chosen)
        return;
    // The values are the strings given to addItem above. The trash is the remaining case, so a new
    // menu item needs its own branch before the last one.
    const QString value = chosen->toString();
    if (value == u"view"_s)
        _scope.notifier(screenViewPreferencesProvider)
            ->toggleListMode(ListViewScreen::invoices, _mode);
    else if (value == u"export"_s)
        exportCsv();
    else
        openTrash();
}

void InvoicesListScreen::openTrash()
{
    // The query opens the trash on its invoices tab.
    QUrl trash(locationOf(routeids::trash));
    trash.setQuery(QUrlQuery { { u"tab"_s, u"invoices"_s } });
    pushLocation(this, trash.toString());
}

void InvoicesListScreen::watchList()
{
    // The provider is chosen by the query, and the query contains the status. The watch is
    // therefore tied to the status of this moment, and watchList has to be called again after
    // _context.status changes; the new watch replaces the one held.
    _listWatch = state::watch(
        _scope, invoicesProvider(query()), this, [this](const auto &) { renderList(); });
}

void InvoicesListScreen::createInvoice()
{
    // Passes on what the list is narrowed to, so the new invoice can start from it. With only a
    // project "p7" the location ends in "?projectId=p7"; with neither, the query stays empty.
    QUrlQuery query;
    if (_context.clientId)
        query.addQueryItem(u"clientId"_s, *_context.clientId);
    if (_context.projectId)
        query.addQueryItem(u"projectId"_s, *_context.projectId);
    QUrl location(locationOf(routeids::invoiceCreate));
    location.setQuery(query);
    pushLocation(this, location.toString());
}

void InvoicesListScreen::refresh()
{
    // Only the list on show is invalidated here, not those of other statuses.
    _scope.invalidate(invoicesProvider(query()));
    if (!narrowed())
        _scope.invalidate(invoiceStatsProvider);
}

InvoicesQuery InvoicesListScreen::query() const
{
    // The one place where the provider's key is put together. Watching, reading, retrying and
    // refreshing must all use it, or they would act on different lists.
    return { _context.status, _context.clientId, _context.projectId };
}

bool InvoicesListScreen::may(const QString &permission) const
{
    // Built on the first call and shared by all later ones.
    static const PermissionDependencies dependencies;
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    // Without a signed-in company nothing is permitted.
    return company && company->hasPermission(permission, dependencies);
}

ListedRows<Invoice> InvoicesListScreen::listed() const
{
    const auto invoices = _scope.read(invoicesProvider(query()));
    // A read that is pending or has failed, and so holds no value, counts as no rows. A caller
    // that must tell this from an empty list has to check the read itself, as exportCsv does.
    if (!invoices.hasValue())
        return {};
    return _scope.read(invoicesFilterProvider).apply(invoices.value());
}

void InvoicesListScreen::renderList()
{
    // The header shows the state of the selection and is brought up to date with every redraw of
    // the list.
    renderHeader();
    const InvoicesFilter filter = _scope.read(invoicesFilterProvider);
    const auto read = _scope.read(invoicesProvider(query()));
    // Set before show is called below, so that an empty result is presented with the texts and the
    // action that fit the current filter.
    setEmptyView(filter);
    // Given the invoices before filtering. Taken from the filtered rows, the choice would shrink
    // to the one salesperson already picked.
    _filterFields->offerSalespeople(read.hasValue() ? read.value() : QList<Invoice> {});
    const auto retry = [this] { _scope.invalidate(invoicesProvider(query())); };
    // Filtered once for the empty check and the list alike.
    const ListedRows<Invoice> shown
        = read.hasValue() ? filter.apply(read.value()) : ListedRows<Invoice> {};
    // Both lambdas leave their argument aside and use the captured rows, so the check for
    // emptiness and the list that is built cannot differ.
    _body->show<QList<Invoice>>(
        read, retry, [shown](const QList<Invoice> &) { return shown.isEmpty(); },
        [this, shown](const QList<Invoice> &) { return buildList(shown); });
}

QWidget *InvoicesListScreen::buildList(const ListedRows<Invoice> &invoices)
{
    // Remembers which layout the list was built for; resizeEvent compares against it to decide
    // whether a rebuild is due.
    _narrow = width() < invoiceslistscreen::kNarrowBelow;
    // Selection mode with no id chosen does not count: the totals stay until a first row is
    // ticked.
    const bool selecting = _selection.selectionMode && !_selection.ids.isEmpty();
    auto *list = new ListPageBody(u"invoices"_s);
    list->show(_mode == ListViewMode::table ? RowsShownAs::table : RowsShownAs::cards,
        { .cards = [this, invoices] { return buildCards(invoices); },
            .table = [this, invoices] { return buildTable(invoices); } },
        selecting ? buildBulkBar() : nullptr);
    // The totals of the rows shown stand where the bulk bar stands while rows are selected.
    if (!selecting)
        list->setUnderRows(new InvoiceTotalsStrip(invoices, invoiceListFormats(_scope), this));
    return list;
}

QWidget *InvoicesListScreen::buildTable(const ListedRows<Invoice> &invoices)
{
    // Without the right to delete, the table gets no set of ticked ids at all. Deleting is the
    // only bulk action, so a selection would lead nowhere.
    auto *table = new InvoicesTableView(invoices, invoiceListFormats(_scope),
        _scope.read(appClockProvider), invoiceTableLayout(width()),
        may(u"invoices.delete"_s) ? std::optional(_selection.ids) : std::nullopt, this);
    connect(table, &InvoicesTableView::invoiceOpened, this, [this](const Invoice &invoice) {
        pushLocation(this, locationOf(routeids::invoiceDetail, { { u"id", invoice.id } }));
    });
    connect(table, &InvoicesTableView::invoiceMenuRequested, this,
        [this](const Invoice &invoice, const QPoint &at) { showMenu(invoice, at); });
    connect(table, &InvoicesTableView::checkChanged, this, [this](const QString &id, bool on) {
        _selection.setChecked(id, on);
        // Queued, because renderList builds a new table in place of the one whose signal is being
        // handled. Run directly, it could remove the sender while its code is still on the stack.
        QMetaObject::invokeMethod(
            this, [this] { renderList(); }, Qt::QueuedConnection);
    });
    connect(table, &InvoicesTableView::allChecked, this, [this, invoices](bool on) {
        for (const QString &id : invoices.ids()) {
            // An id already held is skipped, so none is entered twice: with a and b selected and
            // a, b and c listed, only c is added.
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
QWidget *InvoicesListScreen::buildCards(const ListedRows<Invoice> &invoices)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const InvoiceListFormats formats = invoiceListFormats(_scope);
    const int columns = invoiceCardColumns(width(), invoices.size());
    const std::shared_ptr<const AppClock> clock = _scope.read(appClockProvider);
    auto *grid = new QWidget;
    grid->setObjectName(u"invoicesCards"_s);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    layout->setHorizontalSpacing(theme.spacing.md);
    layout->setVerticalSpacing(theme.spacing.md);
    for (qsizetype i = 0; i < invoices.size(); ++i) {
        const Invoice &invoice = invoices.at(i);
        auto *card
            = new InvoiceListCard(l10n, invoice, formats, invoice.isOverdue(*clock), _narrow);
        // The id is copied into the lambda, as the reference to the invoice must not be used after
        // this method has returned.
        connect(card, &InvoiceListCard::opened, this, [this, id = invoice.id] {
            pushLocation(this, locationOf(routeids::invoiceDetail, { { u"id", id } }));
        });
        // Keeps a copy of the listed rows and an index, and looks the invoice up when the signal
        // comes; the parameter itself is gone by then.
        connect(card, &InvoiceListCard::quickBooksOpened, this,
            [this, invoices, i] { openInQuickBooks(invoices.at(i)); });
        connect(card, &InvoiceListCard::menuRequested, this,
            [this, invoices, i](const QPoint &at) { showMenu(invoices.at(i), at); });
        // Filled row by row: with three columns the card at index 7 goes to row 2, column 1.
        // Aligned to the top, a short card keeps its height beside a taller one.
        layout->addWidget(card, int(i / columns), int(i % columns), Qt::AlignTop);
    }
    for (int c = 0; c < columns; ++c)
        layout->setColumnStretch(c, 1);
    // The division rounds up to the number of rows used: 7 cards in 3 columns give (7 + 2) / 3 =
    // 3, filling rows 0 to 2. Row 3 is empty and takes the spare height, which keeps the cards at
    // the top.
    layout->setRowStretch(int((invoices.size() + columns - 1) / columns), 1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"invoicesCardsScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(grid);
    return scroll;
}

QWidget *InvoicesListScreen::buildBulkBar()
{
    const AppLocalizations l10n = pageTexts(this);
    // Stays empty without the right to delete; the bar then offers no action.
    QList<BulkActionMenuItem> items;
    if (may(u"invoices.delete"_s))
        items.append({ u"delete"_s, texts::deleteSelected(l10n), u"delete"_s, true });
    return ListPageBody::bulkBar(l10n, u"invoices"_s, items, int(_selection.ids.size()),
        [this](const QString &value) { bulkAction(value); });
}

void InvoicesListScreen::bulkAction(const QString &value)
{
    // The value is the one set in buildBulkBar. Anything else is ignored, so a new bulk action
    // needs its own case here.
    if (value != u"delete"_s)
        return;
    // Three steps are handed over: the deletion, the message made from its result, and the
    // clean-up of the page.
    runBulkOnSelection(
        this, _selection.ids, BulkDeleteKind::delete_,
        [this](QPointer<QWidget> page, QStringList ids) {
            return deleteInvoicesInBulk(_scope, std::move(page), std::move(ids));
        },
        [this](const BulkDeleteResult &result) {
            return invoiceBulkDeleteMessage(result, pageTexts(this));
        },
        [this] {
            // Closed before the redraw, so that renderList finds no selection and puts the totals
            // back in place of the bulk bar.
            _selection.close();
            renderList();
        });
}

void InvoicesListScreen::showMenu(const Invoice &invoice, const QPoint &globalPosition)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"invoiceActionsMenu"_s);
    menu.addItem(u"open_in_new"_s, texts::open(l10n), u"open"_s);
    menu.addItem(u"picture_as_pdf"_s, texts::preview(l10n), u"preview"_s);
    menu.addItem(u"download"_s, texts::downloadPdf(l10n), u"download"_s);
    // The separator is added together with its item, so no line is left hanging when the invoice
    // has no counterpart in QuickBooks.
    if (invoice.isSyncedToQuickBooks()) {
        menu.addSeparator();
        menu.addItem(u"open_in_new"_s, texts::openInQuickBooks(l10n), u"quickbooks"_s);
    }
    if (may(u"invoices.delete"_s)) {
        menu.addSeparator();
        menu.addDestructiveItem(u"delete"_s, texts::deleteInvoice(l10n), u"delete"_s);
    }
    const QPointer<InvoicesListScreen> alive(this);
    const std::optional<QVariant> chosen = menu.choose(globalPosition);
    if (!alive || !chosen)
        return;
    const QString value = chosen->toString();
    // The preview and the download are the invoice page's.
    if (value == u"open"_s || value == u"preview"_s || value == u"download"_s)
        pushLocation(this, locationOf(routeids::invoiceDetail, { { u"id", invoice.id } }));
    else if (value == u"quickbooks"_s)
        openInQuickBooks(invoice);
    else if (value == u"delete"_s)
        deleteInvoice(invoice);
}

void InvoicesListScreen::openInQuickBooks(const Invoice &invoice)
{
    // Without a stored id there is no address to build and the call does nothing. The leading "::"
    // is needed because this method hides the free function of the same name.
    if (invoice.quickbooksInvoiceId)
        ::openInQuickBooks(this, _scope, u"invoice?txnId="_s + *invoice.quickbooksInvoiceId);
}

void InvoicesListScreen::deleteInvoice(const Invoice &invoice)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::deleteInvoice(l10n),
        texts::deleteInvoiceConfirmation(l10n), ConfirmationDialog::softDeleteOptions(this),
        [this, invoice] {
            // The list hides the invoice at once and shows it again when the deletion is refused.
            const auto actions = _scope.notifier(invoiceActionsProvider);
            // The action captures the notifier and the id by value and so needs no member of this
            // page; only the success message uses the page.
            runAction(this, [actions, id = invoice.id] { return actions->deleteInvoice(id); },
                { .done = [this] {
                    SnackBarHelper::showSuccess(
                        this, texts::invoiceDeletedSuccess(pageTexts(this)));
                } });
        });
}

void InvoicesListScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Compares the layouts before and after the resize. The cards are counted as 4 for both
    // widths, so that only the width can make the results differ.
    const bool columnsChanged = _mode == ListViewMode::cards
        ? invoiceCardColumns(width(), 4) != invoiceCardColumns(event->oldSize().width(), 4)
        : invoiceTableLayout(width()) != invoiceTableLayout(event->oldSize().width());
    // Rebuilding the list on every resize would be costly, so it happens only when the layout
    // changes: going from 620 to 590 crosses the limit of 600 and rebuilds. Otherwise, or while
    // the body has no content, only the header is adjusted, as it follows the window's width.
    if (((width() < invoiceslistscreen::kNarrowBelow) != _narrow || columnsChanged)
        && _body->content())
        renderList();
    else
        renderHeader();
}

void InvoicesListScreen::renderStats()
{
    const auto stats = _scope.read(invoiceStatsProvider);
    const auto retry = [this] { _scope.invalidate(invoiceStatsProvider); };
    // The figures count as empty only once they are read and no reload is running. While they load
    // or after a failure the area stays visible, so that its state and the retry can be seen.
    const bool none = stats.hasValue() && !stats.isLoading()
        && statusTileFigures(stats.value()).front().count == 0;
    _stats->setVisible(!narrowed() && !none);
    _stats->show<nlohmann::ordered_json>(
        stats, retry, [this](const nlohmann::ordered_json &figures) {
            // Made anew for each render, because the tiles take the chosen status only in their
            // constructor.
            auto *tiles = new InvoiceStatusTiles(statusTileFigures(figures), _context.status,
                invoiceListFormats(_scope), statsCurrency(figures), this);
            connect(tiles, &InvoiceStatusTiles::statusChosen, this,
                [this](const std::optional<QString> &status) { chooseStatus(status); });
            return tiles;
        });
}

void InvoicesListScreen::chooseStatus(const std::optional<QString> &status)
{
    // Nothing to do for the status already chosen; this spares a new watch and new tiles.
    if (status == _context.status)
        return;
    // Must be set first: watchList builds its query from it and renderStats marks the chosen tile
    // by it.
    _context.status = status;
    watchList();
    renderStats();
}

void InvoicesListScreen::search(const QString &text)
{
    // The filter gets the text as typed, while the shared search value is trimmed and absent when
    // nothing is left: " 12 " is stored as "12", and three spaces as no search at all.
    _scope.notifier(invoicesFilterProvider)->setSearch(text);
    const QString trimmed = text.trimmed();
    _scope.set(
        invoiceListSearchProvider, trimmed.isEmpty() ? std::nullopt : std::optional(trimmed));
}

void InvoicesListScreen::exportCsv()
{
    const AppLocalizations l10n = pageTexts(this);
    // Only a list that was read can be exported: a failed or pending read is no empty file.
    if (!_scope.read(invoicesProvider(query())).hasValue())
        return;
    try {
        // Exports the rows the filter leaves, in either view mode and whatever is selected.
        const QByteArray bytes
            = invoicesCsv(listed().copied(), invoiceslistscreen::csvHeaders(l10n));
        const std::optional<QString> saved
            = FileDownloadHelper(
                _scope.read(fileCopiesFolderProvider), _scope.read(fileSaveChooserProvider))
                  .deliverBytes(bytes, invoicesCsvFileName(userNow(_scope)));
        // Without a result nothing was saved, and no success is reported.
        if (saved)
            SnackBarHelper::showSuccess(this, texts::exportSuccess(l10n));
    } catch (...) {
        // Every exception ends here as a message. This runs as the handler of a click, and Qt does
        // not support exceptions passing from a slot through its event loop.
        SnackBarHelper::showError(this,
            texts::quickbooksExportError(l10n) + u": "_s
                + friendlyErrorMessage(std::current_exception()));
    }
}
