#pragma once

#include "data/models/reviews/client_review.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <optional>

/// Which of the company's client reviews a list holds: one client's, the featured ones, one
/// status. Equal filters share one list.
struct ClientReviewsFilter {
    std::optional<QString> clientId;
    std::optional<bool> featured;
    std::optional<QString> status;

    bool operator==(const ClientReviewsFilter &) const = default;
};
std::size_t qHash(const ClientReviewsFilter &filter, std::size_t seed = 0);

QCoro::Task<QList<ClientReview>> loadClientReviews(state::Ref &ref, ClientReviewsFilter filter);
QCoro::Task<ClientReviewStatistics> loadClientReviewStatistics(state::Ref &ref);

/// The reviews of a filter, in the backend's order.
inline const auto clientReviewsProvider
    = state::futureProviderFamily<ClientReviewsFilter>(loadClientReviews);
/// The company's review figures: averages, the rating spread, clicks and conversion.
inline const auto clientReviewStatisticsProvider
    = state::futureProvider(loadClientReviewStatistics);

/// The company's review requests and review panel, as stored.
class ReviewSettingsNotifier final : public state::AsyncNotifier<ReviewSettings> {
public:
    QCoro::Task<ReviewSettings> build() override;
    /// Stores every field of `settings` and reads them back; a refused save throws and leaves
    /// the stored ones as they were.
    QCoro::Task<> updateSettings(ReviewSettings settings);
};
inline const auto reviewSettingsProvider = state::asyncNotifierProvider<ReviewSettingsNotifier>();

/// Moderation of client reviews and the test invitation. Each throws the failure when refused;
/// after success the lists and figures it changed are read again.
class ClientReviewActions final : public state::Notifier<bool> {
public:
    bool build() override;
    QCoro::Task<> approve(QString id);
    QCoro::Task<> reject(QString id, std::optional<QString> reason);
    QCoro::Task<> toggleFeatured(QString id);
    QCoro::Task<> remove(QString id);
    QCoro::Task<> sendTestInvitation();
};
inline const auto clientReviewActionsProvider
    = state::notifierProvider<ClientReviewActions>(state::Lifetime::KeepAlive);
