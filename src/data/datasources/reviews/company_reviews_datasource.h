#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/reviews/review.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

/// The reviews that other companies wrote about a company.
class CompanyReviewsDataSource : public BaseDataSource {
public:
    explicit CompanyReviewsDataSource(std::shared_ptr<ApiClient> client);

    /// The company's reviews as the backend lists them; an entry that cannot be read fails the
    /// whole list.
    virtual QCoro::Task<QList<Review>> companyReviews(QString companyId);

    /// The list inside a reply: a bare list, or the `reviews` member of an object (its `data`
    /// when that member is an object); any other shape is the empty list.
    static QList<Review> readReviews(const Json &body);

private:
    std::shared_ptr<ApiClient> _client;
};
