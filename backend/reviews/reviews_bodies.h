#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// The bodies of the reviews: of one company by another, and of the company by its clients.

/// POST /reviews: one company's review of another.
const BodyShape &peerReviewBody();
/// POST /client-reviews: a review a client gave, typed in by the company.
const BodyShape &clientReviewBody();
/// PUT and PATCH /client-reviews/settings: how reviews are asked for and shown.
const BodyShape &clientReviewSettingsBody();

} // namespace backend
