/*
 * Loads client reviews, their statistics and the review settings through one data source, and
 * sends moderation requests to it. Each loader names the backend resource it reads, which is how a
 * change notice leads to a fresh read. The moderation methods therefore update no list themselves:
 * they pass their request to `finish`, which records the outcome as the notifier's state and lets
 * a failure through to the caller.
 */
#include "presentation/common/reviews/client_reviews_providers.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/reviews/client_reviews_datasource.h"
#include "data/datasources/reviews/client_reviews_datasource_provider.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kClientReviewActionsRegistration(
    u"clientReviewActionsProvider"_s, clientReviewActionsProvider);

} // namespace

std::size_t qHash(const ClientReviewsFilter &filter, std::size_t seed)
{
    // Has to agree with the defaulted equality, which tells an unset field from an empty or false
    // one. The has_value flags separate no text from empty text, and `featured` hashes as -1 when
    // unset, 0 for false and 1 for true.
    return qHashMulti(seed, filter.clientId.value_or(QString()), filter.clientId.has_value(),
        filter.featured.has_value() ? int(*filter.featured) : -1, filter.status.value_or(QString()),
        filter.status.has_value());
}

// `filter` is taken by value so that the coroutine owns it while suspended; a reference could
// dangle after the first co_await.
QCoro::Task<QList<ClientReview>> loadClientReviews(state::Ref &ref, ClientReviewsFilter filter)
{
    ref.reads({ backendresource::reviews });
    const auto source = ref.read(clientReviewsDataSourceProvider);
    auto fetching = source->getReviews(filter.clientId, filter.featured, filter.status);
    co_return co_await std::move(fetching);
}

QCoro::Task<ClientReviewStatistics> loadClientReviewStatistics(state::Ref &ref)
{
    ref.reads({ backendresource::reviewStatistics });
    const auto source = ref.read(clientReviewsDataSourceProvider);
    auto fetching = source->getStatistics();
    co_return co_await std::move(fetching);
}

QCoro::Task<ReviewSettings> ReviewSettingsNotifier::build()
{
    reads({ backendresource::reviewSettings });
    const auto source = read(clientReviewsDataSourceProvider);
    auto fetching = source->getSettings();
    co_return co_await std::move(fetching);
}

QCoro::Task<> ReviewSettingsNotifier::updateSettings(ReviewSettings settings)
{
    const auto source = read(clientReviewsDataSourceProvider);
    auto saving = source->updateSettings(std::move(settings));
    // A refused save throws here, so the wait below is skipped and the caller gets the failure at
    // once.
    co_await std::move(saving);
    // The save's notice reads the settings again; the caller finds them stored here.
    co_await readersSettled(backendresource::reviewSettings);
}

QCoro::Task<> ClientReviewActions::finish(QCoro::Task<> request)
{
    try {
        co_await std::move(request);
    } catch (...) {
        // The failure is stored before it is thrown on, so it is already in the state when the
        // awaiting caller handles it.
        setState({ std::current_exception() });
        throw;
    }
    // A success replaces the failure of an earlier request with an empty outcome.
    setState({});
}

QCoro::Task<> ClientReviewActions::approve(QString id)
{
    const auto source = read(clientReviewsDataSourceProvider);
    auto finishing = finish(source->approve(std::move(id)));
    co_await std::move(finishing);
}

QCoro::Task<> ClientReviewActions::reject(QString id, std::optional<QString> reason)
{
    const auto source = read(clientReviewsDataSourceProvider);
    auto finishing = finish(source->reject(std::move(id), std::move(reason)));
    co_await std::move(finishing);
}

QCoro::Task<> ClientReviewActions::toggleFeatured(QString id)
{
    const auto source = read(clientReviewsDataSourceProvider);
    auto finishing = finish(source->toggleFeatured(std::move(id)));
    co_await std::move(finishing);
}

QCoro::Task<> ClientReviewActions::remove(QString id)
{
    const auto source = read(clientReviewsDataSourceProvider);
    auto finishing = finish(source->deleteReview(std::move(id)));
    co_await std::move(finishing);
}

QCoro::Task<> ClientReviewActions::sendTestInvitation()
{
    const auto source = read(clientReviewsDataSourceProvider);
    auto finishing = finish(source->sendTestInvitation());
    co_await std::move(finishing);
}
