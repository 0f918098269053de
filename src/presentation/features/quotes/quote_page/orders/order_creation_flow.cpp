/*
 * Runs the making of an order from a quote as a chain of checks, each able to end it: someone to
 * bill, the contract rule, the deposit, and the user's confirmation of the terms. Only then is the
 * request sent, and certain refusals are answered by a further question and a single retry. After
 * each wait the page is tested, because the user may have left it meanwhile. The terms are worked
 * out once and serve the confirmation, the first request and the retry alike.
 */
#include "presentation/features/quotes/quote_page/orders/order_creation_flow.h"

#include "core/errors/app_exception.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "data/models/quotes/quote_requests.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/quotes/create_order_from_quote.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/status/loading_overlay.h"
#include "presentation/features/quotes/quote_page/orders/contract_rule_flow.h"
#include "presentation/features/quotes/quote_page/orders/order_dialogs.h"
#include "presentation/features/quotes/quote_page/orders/order_terms.h"

#include "state/container.h"

#include <QPointer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

/// Whether the order has someone to bill: the quote's client or account, else its project's.
QCoro::Task<bool> orderHasBillTo(state::Scope &scope, Quote quote)
{
    // The cheap sources come first: the client of the project held in the quote, then the quote's
    // own account, given by id or as an object.
    QString clientId = quote.project ? quote.project->clientId : QString();
    bool account = (quote.billToAccountId && !quote.billToAccountId->isEmpty())
        || quote.billToAccount.has_value();
    // The project is fetched only when the quote itself names no one to bill and has a project id.
    if (clientId.isEmpty() && !account && !quote.projectId.isEmpty()) {
        try {
            auto detail = projectDetailProvider(quote.projectId);
            const Project project = co_await readProviderFuture(scope, detail);
            clientId = project.clientId;
            // The project's billing account is looked at first, then its general account; either
            // one is enough.
            account = project.billToAccountId && !project.billToAccountId->isEmpty()
                ? true
                : project.accountId && !project.accountId->isEmpty();
        } catch (...) {
            // A project that cannot be read bills no one.
            co_return false;
        }
    }
    co_return !clientId.isEmpty() || account;
}

// Tells whether invoices wait until the work is completed. A failed read is logged and treated as
// false, so it does not stop the order.
QCoro::Task<bool> deferredInvoices(state::Scope &scope)
{
    try {
        const InvoiceSettings settings
            = co_await readProviderFuture(scope, invoiceSettingsProvider);
        co_return settings.deferInvoiceUntilCompletion;
    } catch (const std::exception &error) {
        // Unknown settings make the invoice with the order.
        debugLog(u"Could not read the invoice settings: "_s + QString::fromUtf8(error.what()));
    }
    co_return false;
}

/// Sends the request under the loading overlay; none when it failed otherwise than by a
/// refusal the flow can answer (the failure is told on the page).
QCoro::Task<std::optional<CreateOrderResult>> requestOrder(
    QWidget *page, state::Scope &scope, QString quoteId, OrderFromQuote request)
{
    // The returned function takes the overlay down again and must be called once the answer is in.
    const auto closeOverlay = showLoadingOverlay(page->window());
    auto asking = createOrderFromQuoteAction(scope, std::move(quoteId), std::move(request));
    auto answered = awaitAction(page, std::move(asking));
    std::optional<CreateOrderResult> result = co_await std::move(answered);
    // The overlay is closed before the result goes back, so a dialog the caller opens next is not
    // beneath it.
    closeOverlay();
    co_return result;
}

// Uses the message that came with the refusal, or a general text when it has none.
QString orderFailureText(const AppLocalizations &l10n, const CreateOrderResult &result)
{
    return texts::orderCreationError(l10n, result.errorMessage.value_or(texts::unknownError(l10n)));
}

// Needs a living page, which the callers check just before. The notice comes first because opening
// the order may lead away from the page.
void orderMade(QWidget *page, const Order &order, const OpenMadeOrder &openOrder)
{
    SnackBarHelper::showSuccess(page, texts::orderCreatedSuccess(pageTexts(page)));
    openOrder(order.id);
}

} // namespace

QCoro::Task<void> createOrderFromQuotePage(QWidget *page, state::Scope &scope, Quote quote,
    QuoteMoneyFormat money, OpenLocation open, OpenMadeOrder openOrder)
{
    // The guarded pointer turns null when the page is destroyed, while the raw `page` would
    // dangle. That is why each use of `page` after a wait follows a test of `alive`.
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    const bool billed = co_await orderHasBillTo(scope, quote);
    if (!alive)
        co_return;
    // Without anyone to bill the order cannot go on, so the user is offered the project page
    // instead. A dismissed dialog gives no value, which does not equal true.
    if (!billed) {
        ConfirmationDialogOptions options;
        options.confirmLabel = texts::viewProject(l10n);
        const std::optional<bool> view = co_await ConfirmationDialog::ask(
            page, texts::createOrder(l10n), texts::orderRequiresClient(l10n), options);
        if (alive && view == true)
            open(locationOf(routeids::projectDetail, { { u"id", quote.projectId } }));
        co_return;
    }
    // Runs before the deposit question, so a user sent off to deal with a contract is not asked
    // about the deposit first.
    const ContractOutcome contract = co_await checkContractForOrder(page, scope, quote, open);
    if (!alive || !contract.canProceed)
        co_return;

    const auto settings = scope.read(pricingSettingsProvider).valueOrNull();
    // Settings that are not loaded count as "not enforced", so the user is not asked here. A
    // deposit refusal from the request is still handled further down.
    const bool depositEnforced = settings && *settings && (*settings)->enforceDepositBeforeOrder;
    bool skipDeposit = false;
    // The question is asked only if the company enforces deposits and this quote still awaits one;
    // declining ends the flow.
    if (depositEnforced && isAwaitingDepositPayment(quote)) {
        skipDeposit = co_await askProceedWithoutDeposit(page);
        if (!alive || !skipDeposit)
            co_return;
    }
    const bool defer = co_await deferredInvoices(scope);
    if (!alive)
        co_return;
    // Computed after the invoice setting is known, since the terms depend on it.
    const OrderTerms terms = orderTermsOf(quote, defer);
    const bool confirmed = co_await confirmOrderCreation(page, scope, quote, terms, money);
    if (!alive || !confirmed)
        co_return;

    OrderFromQuote request = orderRequestOf(terms, contract.skipContract);
    // True only when the user has just agreed to go on without the deposit.
    request.skipDepositRequirement = skipDeposit;
    std::optional<CreateOrderResult> asked = co_await requestOrder(page, scope, quote.id, request);
    // No result means a failure that the page has already been told about, so nothing more is
    // shown.
    if (!alive || !asked)
        co_return;
    CreateOrderResult result = std::move(*asked);
    if (result.order) {
        orderMade(page, *result.order, openOrder);
        co_return;
    }
    // One retry, with only what the refusal asked for.
    OrderFromQuote retry = orderRequestOf(terms, contract.skipContract);
    // The first matching refusal is the one handled. A branch that goes on sets one field of the
    // retry; the others end the flow.
    if (result.poRequired) {
        const std::optional<QString> number = co_await askPurchaseOrderNumber(page);
        if (!alive)
            co_return;
        // Cancelling the number dialog gets an explicit notice that no order was made.
        if (!number) {
            SnackBarHelper::showInfo(page, texts::orderNotCreatedPoRequired(l10n));
            co_return;
        }
        retry.poNumber = number;
    } else if (result.depositFailure) {
        const bool proceed = co_await askProceedWithoutDeposit(page);
        if (!alive || !proceed)
            co_return;
        retry.skipDepositRequirement = true;
    } else if (result.creditLimitFailure) {
        // The dialog is also told whether the signed-in user holds the approval right, and its
        // answer alone decides whether the override is set.
        const bool proceed = co_await askCreditLimitOverride(
            page, *result.creditLimitFailure, money, signedInMay(scope, u"crm.approve_quotes"_s));
        if (!alive || !proceed)
            co_return;
        retry.creditLimitOverride = true;
    } else if (result.existingOrderId) {
        // Kept: the refusal sends no notice, and the quote shows the order it already has.
        scope.invalidate(quoteDetailProvider(quote.id));
        // The action can be pressed after this coroutine has ended, so its handler holds copies of
        // the callback and the order id, and tests the page again before opening.
        SnackBarHelper::showError(page, result.errorMessage.value_or(texts::unknownError(l10n)),
            std::chrono::seconds(6),
            SnackBarAction {
                texts::viewDetails(l10n), [alive, openOrder, order = *result.existingOrderId] {
                    if (alive)
                        openOrder(order);
                } });
        co_return;
    } else {
        // A refusal of any other kind has no question that could resolve it, so it is only
        // reported.
        SnackBarHelper::showError(page, orderFailureText(l10n, result), std::chrono::seconds(5));
        co_return;
    }
    // Reached only from the purchase order, deposit and credit limit branches, once the user has
    // agreed or given a number.
    asked = co_await requestOrder(page, scope, quote.id, retry);
    if (!alive || !asked)
        co_return;
    if (asked->order) {
        orderMade(page, *asked->order, openOrder);
        co_return;
    }
    // A second refusal gets no dialog of its own.
    SnackBarHelper::showError(page, orderFailureText(l10n, *asked), std::chrono::seconds(5));
}
