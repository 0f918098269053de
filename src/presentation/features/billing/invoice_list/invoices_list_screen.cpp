#include "presentation/features/billing/invoice_list/invoices_list_screen.h"

#include "core/errors/error_messages.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/list_shortcuts_wrapper.h"
#include "core/utils/file_download_helper.h"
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
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/billing/invoice_list/invoice_list_figures.h"
#include "presentation/features/billing/invoice_list/invoice_status_tiles.h"
#include "presentation/features/billing/invoice_list/invoice_totals_strip.h"
#include "presentation/features/billing/invoice_list/invoices_csv.h"
#include "presentation/features/billing/invoice_list/invoices_table_view.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace invoiceslistscreen {
namespace {

// Below this width the table keeps its number, status and total only.
constexpr int kNarrowBelow = 600;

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
    SearchFilterPanel *panel = _header->addSearch(
        l10n, texts::searchInvoices(l10n), { .hintText = texts::searchInvoices(l10n) });
    connect(
        panel, &SearchFilterPanel::changed, this, [this](const QString &text) { search(text); });
    ui::IconButton *exporting
        = _header->addAction(u"download"_s, u"invoicesExport"_s, texts::exportExcel(l10n));
    connect(exporting, &ui::IconButton::clicked, this, [this] { exportCsv(); });
    if (may(u"invoices.create"_s)) {
        ui::IconButton *add
            = _header->addAction(u"add"_s, u"invoicesAdd"_s, texts::newInvoice(l10n));
        connect(add, &ui::IconButton::clicked, this, [this] { createInvoice(); });
    }
    _stats->setVisible(!narrowed());
    auto *page = new QWidget;
    auto *column
        = ui::column(page, theme.spacing.sm, { _header, panel, _stats, _body }, theme.spacing.page);
    column->setStretchFactor(_body, 1);
    auto *shortcuts = new ListShortcutsWrapper(page,
        { .onNewItem =
                [this] {
                    if (may(u"invoices.create"_s))
                        createInvoice();
                },
            .onSearch = [this] { _header->setSearchOpen(true); },
            .onFilters = {},
            .onRefresh = [this] { refresh(); } });
    ui::column(this, 0, { shortcuts });
    _body->setEmpty({ .icon = u"receipt_long"_s, .title = texts::noInvoicesFound(l10n) });
    const auto again = [this](const auto &) { renderList(); };
    _watches.push_back(state::watch(scope, invoicesFilterProvider, this, again));
    _watches.push_back(state::watch(scope, financialVisibilityProvider, this, again));
    _watches.push_back(state::watch(scope, userSettingsProvider, this, again));
    if (!narrowed()) {
        _watches.push_back(state::watch(
            scope, invoiceStatsProvider, this, [this](const auto &) { renderStats(); }));
    }
    watchList();
}

void InvoicesListScreen::watchList()
{
    _listWatch = state::watch(
        _scope, invoicesProvider(query()), this, [this](const auto &) { renderList(); });
}

void InvoicesListScreen::createInvoice()
{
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
    _scope.invalidate(invoicesProvider(query()));
    if (!narrowed())
        _scope.invalidate(invoiceStatsProvider);
}

InvoicesQuery InvoicesListScreen::query() const
{
    return { _context.status, _context.clientId, _context.projectId };
}

bool InvoicesListScreen::may(const QString &permission) const
{
    static const PermissionDependencies dependencies;
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    return company && company->hasPermission(permission, dependencies);
}

QList<Invoice> InvoicesListScreen::listed() const
{
    const auto invoices = _scope.read(invoicesProvider(query()));
    if (!invoices.hasValue())
        return {};
    return _scope.read(invoicesFilterProvider).apply(invoices.value());
}

void InvoicesListScreen::renderList()
{
    const InvoicesFilter filter = _scope.read(invoicesFilterProvider);
    const auto retry = [this] { _scope.invalidate(invoicesProvider(query())); };
    _body->show<QList<Invoice>>(
        _scope.read(invoicesProvider(query())), retry,
        [filter](const QList<Invoice> &invoices) { return filter.apply(invoices).isEmpty(); },
        [this, filter](
            const QList<Invoice> &invoices) { return buildList(filter.apply(invoices)); });
}

QWidget *InvoicesListScreen::buildList(const QList<Invoice> &invoices)
{
    const InvoiceListFormats formats = invoiceListFormats(_scope);
    auto *list = new QWidget;
    _narrow = width() < invoiceslistscreen::kNarrowBelow;
    auto *table = new InvoicesTableView(invoices, formats, _narrow, this);
    connect(table, &InvoicesTableView::invoiceOpened, this, [this](const Invoice &invoice) {
        pushLocation(this, locationOf(routeids::invoiceDetail, { { u"id", invoice.id } }));
    });
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    connect(table, &InvoicesTableView::invoiceMenuRequested, this,
        [this](const Invoice &invoice, const QPoint &at) { showMenu(invoice, at); });
    column->addWidget(table, 1);
    column->addWidget(new InvoiceTotalsStrip(invoices, formats, this));
    return list;
}

void InvoicesListScreen::showMenu(const Invoice &invoice, const QPoint &globalPosition)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"invoiceActionsMenu"_s);
    menu.addItem(u"open_in_new"_s, texts::open(l10n), u"open"_s);
    if (may(u"invoices.delete"_s)) {
        menu.addSeparator();
        menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), u"delete"_s);
    }
    const QPointer<InvoicesListScreen> alive(this);
    const std::optional<QVariant> chosen = menu.choose(globalPosition);
    if (!alive || !chosen)
        return;
    if (chosen->toString() == u"open"_s)
        pushLocation(this, locationOf(routeids::invoiceDetail, { { u"id", invoice.id } }));
    else
        deleteInvoice(invoice);
}

void InvoicesListScreen::deleteInvoice(const Invoice &invoice)
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<bool> confirmed = ConfirmationDialog::showSoftDelete(
        this, texts::deleteInvoice(l10n), texts::deleteInvoiceConfirmation(l10n));
    if (confirmed != true)
        return;
    // The list hides the invoice at once and shows it again when the deletion is refused.
    const auto actions = _scope.notifier(invoiceActionsProvider);
    runAction(
        this, [actions, id = invoice.id] { return actions->deleteInvoice(id); }, { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::invoiceDeletedSuccess(pageTexts(this)));
        } });
}

void InvoicesListScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if ((width() < invoiceslistscreen::kNarrowBelow) != _narrow && _body->content())
        renderList();
}

void InvoicesListScreen::renderStats()
{
    const auto stats = _scope.read(invoiceStatsProvider);
    const auto retry = [this] { _scope.invalidate(invoiceStatsProvider); };
    const bool none = stats.hasValue() && !stats.isLoading()
        && statusTileFigures(stats.value()).front().count == 0;
    _stats->setVisible(!narrowed() && !none);
    _stats->show<nlohmann::ordered_json>(
        stats, retry, [](const auto &) { return false; },
        [this](const nlohmann::ordered_json &figures) {
            auto *tiles = new InvoiceStatusTiles(
                statusTileFigures(figures), _context.status, invoiceListFormats(_scope), this);
            connect(tiles, &InvoiceStatusTiles::statusChosen, this,
                [this](const std::optional<QString> &status) { chooseStatus(status); });
            return tiles;
        });
}

void InvoicesListScreen::chooseStatus(const std::optional<QString> &status)
{
    if (status == _context.status)
        return;
    _context.status = status;
    watchList();
    renderStats();
}

void InvoicesListScreen::search(const QString &text)
{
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
        const QByteArray bytes = invoicesCsv(listed(), invoiceslistscreen::csvHeaders(l10n));
        const std::optional<QString> saved
            = FileDownloadHelper(
                _scope.read(fileCopiesFolderProvider), _scope.read(fileSaveChooserProvider))
                  .deliverBytes(bytes, invoicesCsvFileName(QDateTime::currentDateTime()));
        if (saved)
            SnackBarHelper::showSuccess(this, texts::exportSuccess(l10n));
    } catch (...) {
        SnackBarHelper::showError(this,
            texts::quickbooksExportError(l10n) + u": "_s
                + friendlyErrorMessage(std::current_exception()));
    }
}
