#pragma once

#include "core/errors/app_exception.h"
#include "data/datasources/reviews/company_reviews_datasource.h"

#include <QStringList>

#include <qcoro/qcorotimer.h>

#include <chrono>

namespace companyreviewstest {

/// Answers the reviews the test put in, or fails when told to; counts the requests.
class FakeCompanyReviews final : public CompanyReviewsDataSource {
public:
    FakeCompanyReviews()
        : CompanyReviewsDataSource(nullptr)
    { }

    QCoro::Task<QList<Review>> companyReviews(QString companyId) override
    {
        asked.append(companyId);
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        if (fails)
            throw AppException(QStringLiteral("Boom"));
        co_return reviews;
    }

    QList<Review> reviews;
    bool fails = false;
    QStringList asked;
};

} // namespace companyreviewstest
