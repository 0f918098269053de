/*
 * Defines the routes of client and company reviews, with the methods each accepts and, for some,
 * the backend resources tied to it. The header's `extern` declarations give these constants
 * external linkage; without that include each would be private to this source file.
 */
#include "data/datasources/reviews/reviews_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace reviewsapi {

const ApiRow companyReviews { { "GET" }, u"/companies/{companyId}/reviews"_s };
const ApiRow reviews { { "POST" }, u"/reviews"_s };
// Names in braces are placeholders for an id.
const ApiRow clientReviewById { { "DELETE" }, u"/client-reviews/{reviewId}"_s,
    { res::reviews, res::reviewStatistics } };
const ApiRow clientReviewApprove { { "POST" }, u"/client-reviews/{reviewId}/approve"_s,
    { res::reviews, res::reviewStatistics } };
const ApiRow clientReviewReject { { "POST" }, u"/client-reviews/{reviewId}/reject"_s,
    { res::reviews, res::reviewStatistics } };
// Names the reviews alone, unlike approve, reject and delete, which name the statistics as well.
const ApiRow clientReviewToggleFeatured { { "POST" },
    u"/client-reviews/{reviewId}/toggle-featured"_s, { res::reviews } };
const ApiRow clientReviews { { "GET", "POST" }, u"/client-reviews"_s,
    { res::reviews, res::reviewStatistics } };
const ApiRow clientReviewStatistics { { "GET" }, u"/client-reviews/statistics"_s };
const ApiRow clientReviewSettings { { "GET", "PUT" }, u"/client-reviews/settings"_s,
    { res::reviewSettings } };
// Names the email logs too, but not the reviews themselves.
const ApiRow clientReviewTestInvitation { { "POST" }, u"/client-reviews/send-test-invitation"_s,
    { res::reviewStatistics, res::emailLogs } };

} // namespace reviewsapi

namespace {

// Defined after the rows so that they are constructed before their addresses are registered. A new
// row must be added here as well.
const ApiTableRegistration kReviewsApiTable(u"reviews"_s,
    { &reviewsapi::companyReviews, &reviewsapi::reviews, &reviewsapi::clientReviewById,
        &reviewsapi::clientReviewApprove, &reviewsapi::clientReviewReject,
        &reviewsapi::clientReviewToggleFeatured, &reviewsapi::clientReviews,
        &reviewsapi::clientReviewStatistics, &reviewsapi::clientReviewSettings,
        &reviewsapi::clientReviewTestInvitation });

} // namespace
