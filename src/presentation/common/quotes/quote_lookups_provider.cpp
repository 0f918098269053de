/*
 * Loads quotes for the providers declared in the header: a filtered list, a single quote and its
 * approval history. Each loader names the backend resources it reads and watches the repository
 * before it first suspends, then awaits the request. Failures are not caught here, so they reach
 * whoever awaits the task.
 */
#include "presentation/common/quotes/quote_lookups_provider.h"

#include "core/network/backend_resources.h"
#include "core/services/app_review_provider.h"
#include "core/utils/provider_registry.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "data/repositories/projects/crm_repository_provider.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kQuotesListRegistration(u"quotesListProvider"_s, quotesListProvider);

} // namespace

// Absent and empty ids hash alike although `==` tells them apart. That is allowed: equal keys must
// share a hash, and a collision only costs a comparison.
std::size_t qHash(const QuotesListKey &key, std::size_t seed)
{
    return qHashMulti(seed, key.clientId.value_or(QString()), key.projectId.value_or(QString()));
}

QCoro::Task<QList<Quote>> loadQuotesList(state::Ref &ref, QuotesListKey key)
{
    ref.reads({ backendresource::quotes });
    const auto repository = ref.watch(crmRepositoryProvider);
    QuoteFilters filters;
    filters.clientId = key.clientId;
    filters.projectId = key.projectId;
    const QuoteList list = co_await repository->getQuotes(filters);
    co_return list.quotes;
}

QCoro::Task<Quote> loadQuoteDetail(state::Ref &ref, QString quoteId)
{
    // The deposit's payment link is the company's portal address.
    ref.reads({ backendresource::quotes, backendresource::payments, backendresource::company });
    const auto repository = ref.watch(crmRepositoryProvider);
    // Made before the await and used after it, once the quote shows whether its deposit is paid.
    // Each load of a paid quote reports it again.
    const ReviewMoments reviewMoments(ref);
    Quote quote = co_await repository->getQuote(quoteId);
    // Falls back to the requested id when the loaded quote carries none.
    if (isDepositPaid(quote))
        reviewMoments.depositPaid(quote.id.isEmpty() ? quoteId : quote.id);
    co_return quote;
}

QCoro::Task<QList<QuoteApprovalHistory>> loadQuoteApprovalHistory(state::Ref &ref, QString quoteId)
{
    ref.reads({ backendresource::quotes });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getQuoteApprovalHistory(quoteId);
}
