#include "presentation/common/company/company_reviews_provider.h"

#include "data/datasources/reviews/company_reviews_datasource_provider.h"

QCoro::Task<QList<Review>> loadCompanyReviews(state::Ref &ref, QString companyId)
{
    // Kept: no write of this application changes a company's reviews; they are read again
    // when the company's page opens.
    const auto source = ref.watch(companyReviewsDataSourceProvider);
    co_return co_await source->companyReviews(companyId);
}
