#include "presentation/common/company/company_reviews_provider.h"

#include "data/datasources/reviews/company_reviews_datasource_provider.h"

QCoro::Task<QList<Review>> loadCompanyReviews(state::Ref &ref, QString companyId)
{
    // Kept: the one write of this application to a company's reviews is a new review, which
    // waits for approval; the reviews are read again when a page that shows them opens.
    const auto source = ref.watch(companyReviewsDataSourceProvider);
    co_return co_await source->companyReviews(companyId);
}
