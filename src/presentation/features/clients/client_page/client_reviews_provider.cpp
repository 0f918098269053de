/*
 * Fetches one client's reviews from the watched data source, after declaring to the state layer
 * that the result reads the backend's reviews resource.
 */
#include "presentation/features/clients/client_page/client_reviews_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/reviews/client_reviews_datasource.h"
#include "data/datasources/reviews/client_reviews_datasource_provider.h"

QCoro::Task<QList<ClientReview>> loadClientReviews(state::Ref &ref, QString clientId)
{
    ref.reads({ backendresource::reviews });
    const auto source = ref.watch(clientReviewsDataSourceProvider);
    co_return co_await source->getReviews(clientId);
}
