#pragma once

#include "core/errors/app_exception.h"
#include "data/datasources/base_datasource.h"
#include "data/models/reviews/review.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The reviews that other companies wrote about a company.
class CompanyReviewsDataSource : public BaseDataSource {
public:
    explicit CompanyReviewsDataSource(std::shared_ptr<ApiClient> client);

    /// The company's reviews as the backend lists them; an entry that cannot be read is left
    /// out, the others are shown.
    virtual QCoro::Task<QList<Review>> companyReviews(QString companyId);
    /// Writes the signed-in company's review of `reviewedCompanyId`; an empty comment is sent as
    /// none. A refusal for whom it is of throws `CompanyReviewRefused`.
    virtual QCoro::Task<Review> createReview(
        QString reviewedCompanyId, qint64 rating, std::optional<QString> comment);

    /// The list inside a reply: a bare list, or the `reviews` member of an object (its `data`
    /// when that member is an object); any other shape is the empty list.
    static QList<Review> readReviews(const Json &body);

    [[nodiscard]] std::exception_ptr mapDioError(const http::Failure &failure) const override;

private:
    std::shared_ptr<ApiClient> _client;
};
