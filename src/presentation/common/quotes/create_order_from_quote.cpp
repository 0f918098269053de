/*
 * Runs the quote-to-order write and turns what it throws into fields of one result, so a caller
 * looks at values and needs no handlers for those failures. Either order is set or errorMessage
 * is, not both.
 */
#include "presentation/common/quotes/create_order_from_quote.h"

#include "data/models/quotes/quote_requests.h"
#include "presentation/common/quotes/quote_writes_holder.h"

#include "state/container.h"

QCoro::Task<CreateOrderResult> createOrderFromQuoteAction(
    state::Scope &scope, QString quoteId, OrderFromQuote request)
{
    CreateOrderResult result;
    // Handlers are tried in order, so the particular refusals stand before AppException and
    // std::exception; a base class placed first would take its derived types and leave their
    // fields unset.
    try {
        const auto writes = scope.notifier(quoteWritesProvider);
        result.order = co_await writes->createOrderFromQuote(quoteId, std::move(request));
    } catch (const OrderAlreadyExistsException &exists) {
        result.errorMessage = exists.message();
        result.existingOrderId = exists.orderId();
    } catch (const CreditLimitExceededException &credit) {
        result.errorMessage = credit.message();
        result.creditLimitFailure = CreditFigures { credit.creditLimit(), credit.pendingAmount(),
            credit.availableCredit(), credit.orderTotal() };
    } catch (const PoNumberRequiredException &po) {
        result.errorMessage = po.message();
        result.poRequired = true;
    } catch (const DepositRequiredException &deposit) {
        result.errorMessage = deposit.message();
        result.depositFailure = true;
    } catch (const AppException &failure) {
        result.errorMessage = failure.message();
    } catch (const std::exception &failure) {
        // A reply of another shape.
        result.errorMessage = QString::fromUtf8(failure.what());
    }
    co_return result;
}
