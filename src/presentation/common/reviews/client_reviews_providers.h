#pragma once

#include "data/models/reviews/client_review.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <exception>
#include <optional>

/// Which of the company's client reviews a list holds: one client's, the featured ones, one
/// status. Equal filters share one list; `featured` false asks for what no `featured` asks for,
/// yet is a list of its own.
struct ClientReviewsFilter {
    std::optional<QString> clientId;
    std::optional<bool> featured;
    std::optional<QString> status;

    bool operator==(const ClientReviewsFilter &) const = default;
};
std::size_t qHash(const ClientReviewsFilter &filter, std::size_t seed = 0);

QCoro::Task<QList<ClientReview>> loadClientReviews(state::Ref &ref, ClientReviewsFilter filter);
QCoro::Task<ClientReviewStatistics> loadClientReviewStatistics(state::Ref &ref);

/// The reviews of a filter, in the backend's order; read again after every moderation.
inline const auto clientReviewsProvider
    = state::futureProviderFamily<ClientReviewsFilter>(loadClientReviews);
/// The company's review figures: averages, the rating spread, clicks and conversion; read again
/// after an approval, a rejection, a deletion and a test invitation.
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

/// How the last moderation to finish ended: without a failure, or with the one it threw.
struct ClientReviewActionsOutcome {
    std::exception_ptr failure;

    bool operator==(const ClientReviewActionsOutcome &) const = default;
};

/// Moderation of client reviews and the test invitation. Each throws the failure when refused
/// and then changes nothing shown; after success the change notice of its request reads again
/// the lists and figures it changed.
class ClientReviewActions final : public state::Notifier<ClientReviewActionsOutcome> {
public:
    ClientReviewActionsOutcome build() override { return {}; }

    QCoro::Task<> approve(QString id);
    /// No reason is sent as null, never as an empty text.
    QCoro::Task<> reject(QString id, std::optional<QString> reason);
    /// The backend decides whether the review becomes featured or not.
    QCoro::Task<> toggleFeatured(QString id);
    QCoro::Task<> remove(QString id);
    QCoro::Task<> sendTestInvitation();

private:
    /// Awaits `request` and keeps its outcome; its failure goes on to the caller.
    QCoro::Task<> finish(QCoro::Task<> request);
};
/// Kept for the whole run: a moderation still on its way when the page closes finishes.
inline const auto clientReviewActionsProvider
    = state::notifierProvider<ClientReviewActions>(state::Lifetime::KeepAlive);
