#pragma once

#include "core/network/api_row.h"

/// The backend operations of client reviews and company reviews.
namespace reviewsapi {

extern const ApiRow companyReviews;
/// Where a company writes its review of another.
extern const ApiRow reviews;
extern const ApiRow clientReviewById;
extern const ApiRow clientReviewApprove;
extern const ApiRow clientReviewReject;
extern const ApiRow clientReviewToggleFeatured;
extern const ApiRow clientReviews;
extern const ApiRow clientReviewStatistics;
extern const ApiRow clientReviewSettings;
extern const ApiRow clientReviewTestInvitation;

} // namespace reviewsapi
