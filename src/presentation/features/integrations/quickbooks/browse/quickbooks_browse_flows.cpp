// What the browse screen's cards ask for: opening a record, and linking or importing it. Each
// flow goes on after a sheet or a request only while the screen is still shown; its write goes
// through `runAction`, whose change notice reloads the shop's lists that show the record.

#include "presentation/features/integrations/quickbooks/browse/quickbooks_browse_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/icu_text.h"
#include "core/utils/provider_future.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quickbooks_browse.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/payments/payments_provider.h"
#include "presentation/common/quickbooks/state/estimate_mappings_notifier.h"
#include "presentation/common/quickbooks/state/invoice_mappings_notifier.h"
#include "presentation/common/quickbooks/state/payment_transaction_mappings_notifier.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/quotes/quote_status_badge.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/integrations/quickbooks/browse/browse_imports_holder.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/entity_detail_sheet.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/invoice_order_match.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_customer_sheet.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_entity_sheet.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_invoice_sheet.h"

#include "router/router.h"
#include "state/container.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using browsevalues::textOf;
using Json = nlohmann::ordered_json;

namespace {

// The candidates a sheet offers; none when they cannot be read, the holder keeping the failure.
template <typename P>
QCoro::Task<std::optional<typename P::Node::Value>> candidatesOf(state::Scope &scope, P provider)
{
    try {
        // A failure while the reading is started and one while it is awaited both end in the catch
        // below.
        auto reading = readProviderFuture(scope, provider);
        co_return co_await std::move(reading);
    } catch (...) {
        // Callers tell this apart from an empty list: the invoice and payment flows stop here,
        // while the customer and estimate flows go on with no candidates.
        co_return std::nullopt;
    }
}

} // namespace

// Entry point for a card's action. The flows that wait for something are coroutines and are
// started through `runForOwner`; importing a customer and opening a client return at once and are
// called directly.
void QuickBooksBrowseScreen::act(BrowseCardAction action, const Json &row)
{
    // The row is copied into the lambda and then passed by value, so each coroutine owns its
    // record. A reference would dangle once the list that sent the action is replaced, since the
    // flow goes on after this call has returned.
    const auto flow = [this, row](QCoro::Task<> (QuickBooksBrowseScreen::*run)(Json)) {
        runForOwner(this, [this, row, run] { return (this->*run)(row); });
    };
    switch (action) {
    case BrowseCardAction::importCustomer:
        importCustomer(row);
        return;
    case BrowseCardAction::linkCustomer:
        flow(&QuickBooksBrowseScreen::showLinkCustomerDialog);
        return;
    case BrowseCardAction::viewClient:
        goToClient(row);
        return;
    case BrowseCardAction::unlinkCustomer:
        flow(&QuickBooksBrowseScreen::unlinkCustomer);
        return;
    case BrowseCardAction::linkInvoice:
        flow(&QuickBooksBrowseScreen::showLinkInvoiceDialog);
        return;
    case BrowseCardAction::linkEstimate:
        flow(&QuickBooksBrowseScreen::showLinkEstimateDialog);
        return;
    case BrowseCardAction::linkPayment:
        flow(&QuickBooksBrowseScreen::showLinkPaymentDialog);
        return;
    }
}

void QuickBooksBrowseScreen::showEntityDetail(const Json &row)
{
    showEntityDetailSheet(_scope, this, currentEntity(), row);
}

void QuickBooksBrowseScreen::goToClient(const Json &row)
{
    // A customer without a linked client has no page to open, so the call does nothing.
    const QString clientId = textOf(row, "linkedClientId");
    if (clientId.isEmpty())
        return;
    // The client page is pushed on top of this screen, and only if a router is found for it.
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::clientDetail, { { u"id", clientId } }));
}

// Asks first, then removes the link. The record's id is read before the question, and a row
// without one ends the flow before any dialog appears.
QCoro::Task<> QuickBooksBrowseScreen::unlinkCustomer(Json row)
{
    const QString id = textOf(row, "id");
    if (id.isEmpty())
        co_return;
    // The screen can be destroyed while the dialog is open. `self` then turns null, and it has to
    // be tested before `this` or a member is used again.
    QPointer self(this);
    const AppLocalizations l10n = pageTexts(this);
    auto asking = ConfirmationDialog::ask(this, texts::unlinkLabel(l10n),
        texts::quickbooksUnlinkConfirm(l10n),
        { .confirmLabel = texts::unlinkLabel(l10n), .type = ConfirmationDialogType::destructive });
    const std::optional<bool> confirmed = co_await std::move(asking);
    // Three answers stop here: the screen is gone, the user declined (false), or the dialog closed
    // without an answer (nullopt), because an empty optional also differs from true.
    if (!self || confirmed != true)
        co_return;
    const auto actions = _scope.notifier(quickBooksActionsProvider);
    // On success the cached pages are dropped and the current one is read again, because the
    // customer's row carries the link.
    runAction(this, [actions, id] { return actions->unlinkCustomer(id); }, { .done = [this, l10n] {
        reloadPages();
        SnackBarHelper::showSuccess(this, texts::quickbooksCustomerUnlinkedSuccess(l10n));
    } });
}

// Runs without a question or a sheet. The name handed to the import is the one with the localized
// fallback, so a row without a name still gives it some text.
void QuickBooksBrowseScreen::importCustomer(const Json &row)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString name = browsecard::nameOr(l10n, row, "name");
    runAction(this, [this, row, name] { return browseimports::importCustomer(_scope, row, name); },
        { .done = [this, l10n] {
            reloadPages();
            SnackBarHelper::showSuccess(this, texts::quickbooksCustomerImportedSuccess(l10n));
        } });
}

// Lets the user pick a client for the customer, then writes the link. Both the wait for the
// clients and the sheet can outlast the screen, hence a check of `self` after each.
QCoro::Task<> QuickBooksBrowseScreen::showLinkCustomerDialog(Json row)
{
    QPointer self(this);
    const AppLocalizations l10n = pageTexts(this);
    const QString name = browsecard::nameOr(l10n, row, "name");
    QList<Client> clients;
    // A list that is already there is used without waiting. One that is being loaded again counts
    // as not known, so the flow waits for the fresh value instead of offering the old one.
    if (const auto known = _scope.read(clientsProvider); known.hasValue() && !known.isLoading())
        clients = known.value();
    else if (auto read = co_await candidatesOf(_scope, clientsProvider))
        clients = std::move(*read);
    // Needed on both paths, though only the second one waits; if the clients could not be read,
    // the sheet opens with an empty list.
    if (!self)
        co_return;
    const std::optional<Client> picked = pickClientToLink(this, name, clients);
    if (!self || !picked)
        co_return;
    // The write captures only the notifier and the two ids, not the picked client or the row.
    const auto actions = _scope.notifier(quickBooksActionsProvider);
    runAction(this,
        [actions, clientId = picked->id, id = textOf(row, "id")] {
            return actions->linkCustomer(clientId, id);
        },
        { .done = [this, l10n] {
            reloadPages();
            SnackBarHelper::showSuccess(this, texts::quickbooksCustomerLinkedSuccess(l10n));
        } });
}

// Offers the quotes as candidates for the estimate. The sheet knows nothing of quotes: it works
// with indexes and asks the callbacks in `rows` for texts and matches.
QCoro::Task<> QuickBooksBrowseScreen::showLinkEstimateDialog(Json row)
{
    QPointer self(this);
    const AppLocalizations l10n = pageTexts(this);
    const QString label = browsecard::numberLabel(row);
    // Unreadable quotes become an empty list here, so the sheet still opens, with a count of 0.
    const QList<Quote> quotes
        = (co_await candidatesOf(_scope, quotesListProvider(QuotesListKey {})))
              .value_or(QList<Quote> {});
    if (!self)
        co_return;
    const browsevalues::Formats formats = browsevalues::formatsOf(_scope);
    // Each callback holds its own copy of `quotes`, which is cheap because QList shares its data.
    // The index it receives is a position in that list, and the picked index is looked up in the
    // same list below, so the list must not be sorted or filtered in between.
    LinkEntityRows rows { .count = static_cast<int>(quotes.size()),
        .title
        = [quotes](int index) { return quotes.at(index).number.value_or(quotes.at(index).id); },
        .subtitle =
            [quotes, formats](int index) {
                // The total goes through the same formats as the amounts on the cards, so a hidden
                // amount is hidden here too.
                const Quote &quote = quotes.at(index);
                return formats.money(Json(quote.total)) + u" • "_s + quoteStatusName(quote.status);
            },
        .matches =
            [quotes](int index, const QString &query) {
                // Only the number is searched, and only it is lowered here: "Q-12" is found by
                // "q-1" but not by "Q-1", so the query has to arrive in lower case. A quote
                // without a number matches no query.
                const auto &number = quotes.at(index).number;
                return number && number->toLower().contains(query);
            },
        .isLinked = [](int) { return false; },
        .linkedLabel = [](int) { return QString(); } };
    const std::optional<int> picked = pickRecordToLink(this, texts::quickbooksLinkToQuote(l10n),
        texts::quickbooksLinkEstimateSubtitle(l10n, label), rows);
    if (!self || !picked)
        co_return;
    // The link is kept as a mapping from quote id to estimate id. No page is read again
    // afterwards, since the estimate card shows nothing of the mapping.
    const auto mappings = _scope.notifier(estimateMappingsProvider);
    runAction(this,
        [mappings, quoteId = quotes.at(*picked).id, id = textOf(row, "id")] {
            return mappings->createMapping(quoteId, id);
        },
        { .done = [this, l10n] {
            SnackBarHelper::showSuccess(this, texts::quickbooksEstimateLinkedSuccess(l10n));
        } });
}

// Ends in one of three ways: the invoice is linked to an existing order, imported as a new one, or
// left alone when the sheet closes with no choice.
QCoro::Task<> QuickBooksBrowseScreen::showLinkInvoiceDialog(Json row)
{
    QPointer self(this);
    const QString label = browsecard::numberLabel(row);
    // Lowered here, once, for matching against the orders; the label keeps its own spelling.
    const QString customer = textOf(row, "customerName").toLower();
    const BrowseRow *total = browsevalues::valueOf(row, "totalAmount");
    const double amount = total ? browsevalues::amountOf(*total).value_or(0) : 0;
    const auto orders = co_await candidatesOf(_scope, ordersProvider(OrderFilters {}));
    // Unreadable orders end the flow without a sheet. An empty list does not: the sheet still
    // opens and can answer with a new order.
    if (!self || !orders)
        co_return;
    const InvoiceOrderChoice choice = pickOrderForInvoice(_scope, this, row, label, customer,
        amount, invoicematch::orderedForInvoice(*orders, customer, amount));
    if (!self)
        co_return;
    // Tested before `order`, because creating one needs no picked order; the import then does its
    // own write and shows its own notice.
    if (choice.createOrder) {
        importInvoiceAsOrder(row);
        co_return;
    }
    if (!choice.order)
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    const auto mappings = _scope.notifier(invoiceMappingsProvider);
    runAction(this,
        [mappings, orderId = choice.order->id, id = textOf(row, "id")] {
            return mappings->createMapping(orderId, id);
        },
        { .done = [this, l10n] {
            reloadPages();
            SnackBarHelper::showSuccess(this, texts::quickbooksInvoiceLinkedSuccess(l10n));
        } });
}

// Creates an order from the invoice. The total is checked before anything is written, and an
// invoice without a readable one ends with an error notice.
void QuickBooksBrowseScreen::importInvoiceAsOrder(const Json &row)
{
    const AppLocalizations l10n = pageTexts(this);
    // The number is used in the notices only; an invoice without a document number is named by its
    // id.
    const QString number = textOf(row, browsecard::has(row, "docNumber") ? "docNumber" : "id");
    const BrowseRow *totalValue = browsevalues::valueOf(row, "totalAmount");
    // Empty in two cases: the row has no such field, or the field's value cannot be read as an
    // amount. A readable 0 is neither and is imported.
    const std::optional<double> total
        = totalValue ? browsevalues::amountOf(*totalValue) : std::nullopt;
    // An order of 0 would stand for an invoice whose amount nobody knows.
    if (!total) {
        SnackBarHelper::showError(this, texts::qbInvoiceTotalUnreadable(l10n, number));
        return;
    }
    const QString customer = browsecard::nameOr(l10n, row, "customerName");
    runAction(this,
        [this, row, customer, total = *total] {
            return browseimports::importInvoice(_scope, row, customer, total);
        },
        { .done = [this, l10n, number] {
            reloadPages();
            SnackBarHelper::showSuccess(this, texts::qbInvoiceImportedAsOrder(l10n, number));
        } });
}

// Same course as the estimate flow, with one difference: if the payments cannot be read, it ends
// without opening the sheet.
QCoro::Task<> QuickBooksBrowseScreen::showLinkPaymentDialog(Json row)
{
    QPointer self(this);
    const AppLocalizations l10n = pageTexts(this);
    const QString customer = browsecard::nameOr(l10n, row, "customerName");
    const browsevalues::Formats formats = browsevalues::formatsOf(_scope);
    const BrowseRow *total = browsevalues::valueOf(row, "totalAmount");
    // Without a total the formatter gets a null value, so the sheet's subtitle is built either
    // way.
    const QString amountText = formats.money(total ? *total : Json());
    const auto payments = co_await candidatesOf(_scope, paymentsProvider(QString()));
    if (!self || !payments)
        co_return;
    // The one list behind all the callbacks and the final lookup, so that an index means the same
    // payment in each.
    const QList<Payment> shown = *payments;
    LinkEntityRows rows { .count = static_cast<int>(shown.size()),
        .title =
            [shown, formats](int index) {
                const Payment &payment = shown.at(index);
                return payment.paymentMethod + u" - "_s + formats.money(Json(payment.amount));
            },
        .subtitle =
            [shown, formats](int index) {
                const Payment &payment = shown.at(index);
                // The skeleton names only the parts; their order and separators follow the locale,
                // so 14 March 2025 reads 3/14/2025 in US English.
                return icutext::formatSkeleton(
                           formats.currency.localeTag, u"yMd"_s, payment.paymentDate.toQDateTime())
                    + u" • "_s + payment.statusLabel();
            },
        // An amount hidden as "***" is not found by searching for it either.
        .matches =
            [shown, amountsShown = formats.moneyShown](int index, const QString &query) {
                const Payment &payment = shown.at(index);
                // The method, the reference or the amount may match. The amount is compared as
                // plain digits with two decimals: 1250.5 becomes "1250.50", which "1250.5" finds
                // and "1,250" does not.
                return payment.paymentMethod.toLower().contains(query)
                    || payment.referenceNumber.value_or(QString()).toLower().contains(query)
                    || (amountsShown && QString::number(payment.amount, 'f', 2).contains(query));
            },
        .isLinked = [](int) { return false; },
        .linkedLabel = [](int) { return QString(); } };
    const std::optional<int> picked = pickRecordToLink(this, texts::linkToPayment(l10n),
        texts::selectPaymentToLink(l10n, customer, amountText), rows);
    if (!self || !picked)
        co_return;
    // The mapping goes from payment id to transaction id. As with estimates, the card does not
    // show it, so the pages stay as they are.
    const auto mappings = _scope.notifier(paymentTransactionMappingsProvider);
    runAction(this,
        [mappings, paymentId = shown.at(*picked).id, id = textOf(row, "id")] {
            return mappings->createMapping(paymentId, id);
        },
        { .done = [this, l10n, customer] {
            SnackBarHelper::showSuccess(this, texts::qbPaymentLinked(l10n, customer));
        } });
}
