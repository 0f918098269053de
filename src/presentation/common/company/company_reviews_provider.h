#pragma once

#include "data/models/reviews/review.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<Review>> loadCompanyReviews(state::Ref &ref, QString companyId);

/// The reviews of one company, fetched when first watched and dropped when nobody watches.
inline const auto companyReviewsProvider
    = state::futureProviderFamily<QString>(loadCompanyReviews, state::Lifetime::AutoDispose);
