#include "presentation/common/quotes/create_order_from_quote.h"

#include "data/datasources/quotes/quote_requests.h"
#include "data/repositories/projects/crm_repository_provider.h"

#include "state/container.h"

QCoro::Task<CreateOrderResult> createOrderFromQuoteAction(
    state::Scope &scope, QString quoteId, OrderFromQuote request)
{
    CreateOrderResult result;
    try {
        result.order = co_await scope.read(crmRepositoryProvider)
                           ->createOrderFromQuote(quoteId, std::move(request));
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
    } catch (const AppException &other) {
        result.errorMessage = other.message();
        result.failure = std::current_exception();
    } catch (const std::exception &broken) {
        result.errorMessage = QString::fromUtf8(broken.what());
        result.failure = std::current_exception();
    }
    co_return result;
}
