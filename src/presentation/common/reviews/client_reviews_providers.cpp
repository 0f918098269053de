#include "presentation/common/reviews/client_reviews_providers.h"

#include <QHashFunctions>

std::size_t qHash(const ClientReviewsFilter &filter, std::size_t seed)
{
    return qHashMulti(seed, filter.clientId.value_or(QString()), filter.clientId.has_value(),
        filter.featured.has_value() ? int(*filter.featured) : -1, filter.status.value_or(QString()),
        filter.status.has_value());
}

QCoro::Task<QList<ClientReview>> loadClientReviews(state::Ref &, ClientReviewsFilter)
{
    co_return {};
}

QCoro::Task<ClientReviewStatistics> loadClientReviewStatistics(state::Ref &)
{
    co_return {};
}

QCoro::Task<ReviewSettings> ReviewSettingsNotifier::build()
{
    co_return {};
}

QCoro::Task<> ReviewSettingsNotifier::updateSettings(ReviewSettings)
{
    co_return;
}

bool ClientReviewActions::build()
{
    return true;
}

QCoro::Task<> ClientReviewActions::approve(QString)
{
    co_return;
}

QCoro::Task<> ClientReviewActions::reject(QString, std::optional<QString>)
{
    co_return;
}

QCoro::Task<> ClientReviewActions::toggleFeatured(QString)
{
    co_return;
}

QCoro::Task<> ClientReviewActions::remove(QString)
{
    co_return;
}

QCoro::Task<> ClientReviewActions::sendTestInvitation()
{
    co_return;
}
