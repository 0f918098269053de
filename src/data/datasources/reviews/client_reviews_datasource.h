#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/reviews/client_review.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The company's client reviews: the moderated list, the dashboard statistics, the review
/// request and widget settings, and moderation.
class ClientReviewsDataSource : public BaseDataSource {
public:
    explicit ClientReviewsDataSource(std::shared_ptr<ApiClient> client);

    /// Each filter is sent only when given; `featured` only when true.
    QCoro::Task<QList<ClientReview>> getReviews(std::optional<QString> clientId = std::nullopt,
        std::optional<bool> featured = std::nullopt, std::optional<QString> status = std::nullopt);
    QCoro::Task<ClientReviewStatistics> getStatistics();
    QCoro::Task<ReviewSettings> getSettings();
    /// Sends every setting the company edits, null ones included.
    QCoro::Task<> updateSettings(ReviewSettings settings);

    QCoro::Task<> approve(QString id);
    /// The reason is always sent, null when there is none.
    QCoro::Task<> reject(QString id, std::optional<QString> reason);
    QCoro::Task<> toggleFeatured(QString id);
    QCoro::Task<> deleteReview(QString id);
    QCoro::Task<> sendTestInvitation();

private:
    std::shared_ptr<ApiClient> _client;
};
