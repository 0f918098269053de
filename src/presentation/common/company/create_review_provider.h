#pragma once

#include "data/models/reviews/review.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The submission of the signed-in company's review of another: no review at first, loading
/// while one is sent, then the review made or the failure.
class CreateReview final : public state::AsyncNotifier<std::optional<Review>> {
public:
    QCoro::Task<std::optional<Review>> build() override;
    /// Sends the review and gives the one made; a refusal throws (`CompanyReviewRefused` when
    /// it is of the own company or of one reviewed already) and is kept as the state.
    QCoro::Task<Review> submit(
        std::optional<QString> comment, QString reviewedCompanyId, qint64 rating);
};

inline const auto createReviewProvider = state::asyncNotifierProvider<CreateReview>();
