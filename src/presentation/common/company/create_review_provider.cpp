/*
 * Sends a review and mirrors its progress in the notifier's state: loading, then the review made
 * or the error.
 */
#include "presentation/common/company/create_review_provider.h"

#include "data/datasources/reviews/company_reviews_datasource.h"
#include "data/datasources/reviews/company_reviews_datasource_provider.h"

QCoro::Task<std::optional<Review>> CreateReview::build()
{
    // Starts with no review, which differs from loading.
    co_return std::nullopt;
}

QCoro::Task<Review> CreateReview::submit(
    std::optional<QString> comment, QString reviewedCompanyId, qint64 rating)
{
    setState(state::AsyncValue<std::optional<Review>>::loading());
    const auto source = ref().read(companyReviewsDataSourceProvider);
    try {
        auto sending
            = source->createReview(std::move(reviewedCompanyId), rating, std::move(comment));
        Review made = co_await std::move(sending);
        setData(made);
        co_return made;
    } catch (const AppException &) {
        // Stores the exception in the state, then rethrows the same one, so watchers and the
        // awaiting caller both learn of it.
        setError(std::current_exception());
        throw;
    }
}
