/*
 * Shows the mappings as tabs of cards and removes one on request. The providers hold the data: a
 * change in either one watched leads to render(), which joins their values and hands them to the
 * body area, and that area gets its content from buildTabs(). A card's request travels back
 * through confirmRemoval() to remove(), which calls the provider's notifier. Whether products take
 * part is settled once in the constructor, and the watching, reloading, reading and tab building
 * all follow that one flag.
 */
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mappings_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/pop_or_go.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/quickbooks/state/customer_mappings_notifier.h"
#include "presentation/common/quickbooks/state/product_mappings_notifier.h"
#include "presentation/common/quickbooks/state/quickbooks_not_connected_error.h"
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mapping_lists.h"
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mappings_tab.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/theme.h"

#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Makes the card texts of all rows, in their order. The maker is passed as a plain function, which
// lets customers and products share this loop.
QList<QuickBooksMappingLines> linesOf(const QList<Json> &rows,
    QuickBooksMappingLines (*lines)(const Json &, const AppLocalizations &),
    const AppLocalizations &l10n)
{
    QList<QuickBooksMappingLines> shown;
    shown.reserve(rows.size());
    for (const Json &row : rows)
        shown.append(lines(row, l10n));
    return shown;
}

} // namespace

QuickBooksMappingsScreen::QuickBooksMappingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _showProducts(isIntegrationAvailable(scope, u"quickbooks_products"_s))
    , _body(new HolderArea(u"quickBooksMappings"_s))
{
    setObjectName(u"quickBooksMappingsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"quickBooksMappings"_s, texts::quickbooksMappings(l10n));
    // The column below already puts the page's margin around the header and the body, so the
    // header's own would add to it.
    header->layout()->setContentsMargins({});
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"quickBooksMappingsBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::quickbooks)); });
    header->setLeading(back);
    ui::IconButton *refresh
        = header->addAction(u"refresh"_s, u"quickBooksMappingsRefresh"_s, texts::refresh(l10n));
    connect(refresh, &ui::IconButton::clicked, this, [this] { reload(); });
    // All the spare height goes to the body; the header keeps its own.
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);

    // The value handed over is ignored: render() needs both lists and reads them afresh, whichever
    // provider changed.
    const auto again = [this](const auto &) { render(); };
    // The subscriptions come last, once the body that render() fills is in place.
    _customers = state::watch(scope, customerMappingsProvider, this, again);
    if (_showProducts)
        _products = state::watch(scope, productMappingsProvider, this, again);
}

// Serves the refresh button, the retry of a failed read and the not-connected view. It only
// invalidates the providers; the drawing follows from the watches. The products are left alone
// where the page doesn't show them, as nothing here watches them then.
void QuickBooksMappingsScreen::reload()
{
    _scope.invalidate(customerMappingsProvider);
    if (_showProducts)
        _scope.invalidate(productMappingsProvider);
}

void QuickBooksMappingsScreen::render()
{
    using Rows = state::AsyncValue<QList<Json>>;
    // None, not an empty list, tells mappingListsOf() that there is no products' read to wait for.
    const std::optional<Rows> products
        = _showProducts ? std::optional(_scope.read(productMappingsProvider)) : std::nullopt;
    const auto lists = mappingListsOf(_scope.read(customerMappingsProvider), products);
    // While a reload runs, the lists still carry the failure from before it. Waiting for the load
    // to end keeps this view from being made anew for an old failure.
    if (!lists.isLoading() && isQuickBooksNotConnectedError(lists.error())) {
        _body->showContent(new QuickBooksNotConnectedView([this] { reload(); }));
        return;
    }
    _body->show<QuickBooksMappingLists>(
        lists, [this] { reload(); },
        [this](const QuickBooksMappingLists &lists) { return buildTabs(lists); });
}

// Builds the whole tabbed card anew for each set of lists. Tabs and pages are added in the same
// order, since one index selects in both: 0 is customers and 1, where present, is products.
QWidget *QuickBooksMappingsScreen::buildTabs(const QuickBooksMappingLists &lists)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *tabBar = new ui::TabBar;
    tabBar->setObjectName(u"quickBooksMappingsTabs"_s);
    tabBar->addTab(texts::quickbooksCustomers(l10n), u"people"_s);
    auto *pages = new QStackedWidget;
    pages->addWidget(new QuickBooksMappingsTab(
        { .name = u"quickBooksCustomerMappings"_s,
            .kind = QuickBooksMappingCard::Kind::customer,
            .emptyIcon = u"people"_s,
            .emptyTitle = texts::quickbooksNoCustomerMappings(l10n),
            .mappings = linesOf(lists.customers, customerMappingLines, l10n),
            .onRemove = [this](const QString &id) { confirmRemoval(false, id); } },
        l10n));
    // Without the product integration the card has the customers' tab alone.
    if (_showProducts) {
        tabBar->addTab(texts::quickbooksProducts(l10n), u"inventory_2"_s);
        pages->addWidget(new QuickBooksMappingsTab(
            { .name = u"quickBooksProductMappings"_s,
                .kind = QuickBooksMappingCard::Kind::product,
                .emptyIcon = u"inventory_2"_s,
                .emptyTitle = texts::quickbooksNoProductMappings(l10n),
                .mappings = linesOf(lists.products, productMappingLines, l10n),
                .onRemove = [this](const QString &id) { confirmRemoval(true, id); } },
            l10n));
    }
    // A reload keeps the tab the user is on.
    _tab = std::min(_tab, pages->count() - 1);
    // The index is set before the signal is connected, so this first selection doesn't run the
    // handler. With two pages a remembered 1 stays 1; with one page it would become 0.
    tabBar->setCurrentIndex(_tab);
    pages->setCurrentIndex(_tab);
    // The connection has the pages as its context and ends with them, so a tab bar from an earlier
    // build can't reach pages already deleted. The index is also stored in the screen, because the
    // next build makes both widgets anew.
    connect(tabBar, &ui::TabBar::currentChanged, pages, [this, pages](int index) {
        _tab = index;
        pages->setCurrentIndex(index);
    });
    return new TabbedListCard(tabBar, pages);
}

// Asks before anything is removed; the removal starts from the dialog's callback. The id is
// captured by value, as the card that gave it may be gone by the time the user answers.
void QuickBooksMappingsScreen::confirmRemoval(bool product, const QString &mappingId)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::quickbooksRemoveMapping(l10n),
        texts::quickbooksRemoveMappingConfirm(l10n),
        { .confirmLabel = texts::remove(l10n),
            .cancelLabel = texts::cancel(l10n),
            .type = ConfirmationDialogType::destructive,
            .iconName = u"delete"_s },
        [this, product, mappingId] { remove(product, mappingId); });
}

// Picks the notifier that owns the mapping and runs its deletion as an action. Nothing is redrawn
// here: the list changes on screen when a watched provider does.
void QuickBooksMappingsScreen::remove(bool product, const QString &mappingId)
{
    // The two notifiers give lambdas of different types, so a std::function holds whichever is
    // chosen. Nothing is deleted until runAction() calls it.
    std::function<QCoro::Task<void>()> removing;
    if (product) {
        removing = [notifier = _scope.notifier(productMappingsProvider), mappingId] {
            return notifier->deleteMapping(mappingId);
        };
    } else {
        removing = [notifier = _scope.notifier(customerMappingsProvider), mappingId] {
            return notifier->deleteMapping(mappingId);
        };
    }
    runAction(this, std::move(removing),
        { .done =
                [this] {
                    SnackBarHelper::showSuccess(
                        this, texts::quickbooksMappingRemovedSuccess(pageTexts(this)));
                },
            .failed =
                [this](const std::exception_ptr &failure) {
                    // In place of the shared failure text: it says what failed first.
                    SnackBarHelper::showError(this,
                        texts::quickbooksErrorRemovingMapping(pageTexts(this)) + u": "_s
                            + friendlyErrorMessage(failure));
                } });
}
