#pragma once

#include "data/models/reviews/client_review.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<ClientReview>> loadClientReviews(state::Ref &ref, QString clientId);

/// The reviews one client left for the company, in the backend's order.
inline const auto clientPageReviewsProvider
    = state::futureProviderFamily<QString>(loadClientReviews);
