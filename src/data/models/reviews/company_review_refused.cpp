/*
 * Passes the message and status code to the base exception and stores the reason.
 */
#include "data/models/reviews/company_review_refused.h"

CompanyReviewRefused::CompanyReviewRefused(Reason reason, QString message, int statusCode)
    : AppException(std::move(message), statusCode)
    , _reason(reason)
{ }
