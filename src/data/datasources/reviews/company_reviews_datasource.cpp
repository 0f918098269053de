/*
 * Lists the reviews written about a company and posts new ones. Listed entries may spell their
 * keys in several ways, so each is first rewritten to one spelling and then read on its own, which
 * lets a bad entry drop out alone. A newly created review is read strictly, without that
 * rewriting. When a request fails, the error mapping turns the two known refusal codes into
 * `CompanyReviewRefused` and leaves everything else to the base class.
 */
#include "data/datasources/reviews/company_reviews_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/debug_log.h"
#include "core/utils/json/json_failures.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/reviews/reviews_api.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

#include <array>

namespace {

using Json = nlohmann::ordered_json;

// Lives at namespace scope because `reviewList` returns it by reference.
const Json kNoReviews = Json::array();

// The result refers into `body` or to `kNoReviews`, so `body` must outlive its use.
const Json &reviewList(const Json &body)
{
    if (body.is_array())
        return body;
    if (!body.is_object())
        return kNoReviews;
    const auto reviews = body.find("reviews");
    if (reviews == body.end())
        return kNoReviews;
    if (reviews->is_array())
        return *reviews;
    if (reviews->is_object()) {
        const auto data = reviews->find("data");
        if (data != reviews->end() && data->is_array())
            return *data;
    }
    return kNoReviews;
}

// The first of `keys` that the entry holds, or none.
const Json *firstReviewKey(const Json &entry, std::initializer_list<const char *> keys)
{
    // The order of `keys` is the order of preference. Presence decides, not value: a key holding
    // null ends the search, and later spellings are not tried.
    for (const char *key : keys) {
        const auto found = entry.find(key);
        if (found != entry.end())
            return &*found;
    }
    return nullptr;
}

// Ids may arrive as numbers: 17 becomes "17", and a string stays as it is. Other kinds become
// their JSON text, so true gives "true".
Json idText(const Json &value)
{
    if (value.is_string())
        return value;
    if (value.is_number_integer())
        return std::to_string(value.get<long long>());
    return value.dump();
}

// Writes the entry's spellings of each key under the one the record reads.
Json normalised(const Json &entry)
{
    // The pointers found below lead into `entry`, never into this copy. `ordered_json` keeps its
    // members in a vector, so adding a key to `review` could move them and leave pointers into it
    // dangling.
    Json review = entry;
    const Json *id = firstReviewKey(entry, { "id" });
    // A missing id and a null id both become the empty string.
    review["id"] = id && !id->is_null() ? idText(*id) : Json("");
    const Json *reviewer
        = firstReviewKey(entry, { "reviewer_company_id", "reviewerCompanyId", "userId" });
    review["reviewer_company_id"] = reviewer ? *reviewer : Json("");
    const Json *reviewed
        = firstReviewKey(entry, { "reviewed_company_id", "reviewedCompanyId", "companyId" });
    review["reviewed_company_id"] = reviewed ? *reviewed : Json("");
    const Json *piece = firstReviewKey(entry, { "piece_id", "pieceId" });
    // Without a piece the key is written as null, whereas the company ids above fall back to the
    // empty string.
    review["piece_id"] = piece ? *piece : Json();
    const Json *approved = firstReviewKey(entry, { "is_approved", "isApproved" });
    review["is_approved"] = approved ? *approved : Json(false);
    const Json *created = firstReviewKey(entry, { "created_at", "createdAt" });
    review["created_at"] = created ? *created : Json();
    const Json *updated = firstReviewKey(entry, { "updated_at", "updatedAt" });
    review["updated_at"] = updated ? *updated : Json();
    // `user` stands in only when the `reviewer` key is absent; a `reviewer` that is null is kept.
    if (!entry.contains("reviewer") && entry.contains("user"))
        review["reviewer"] = entry["user"];
    return review;
}

// Gives nothing for an absent, non-text or unknown code, which leaves the failure to the general
// mapping.
std::optional<CompanyReviewRefused::Reason> refusalOf(const Json &body)
{
    const auto code = body.find("error_code");
    if (code == body.end() || !code->is_string())
        return std::nullopt;
    if (*code == "own_company")
        return CompanyReviewRefused::Reason::ownCompany;
    if (*code == "already_reviewed")
        return CompanyReviewRefused::Reason::alreadyReviewed;
    return std::nullopt;
}

} // namespace

CompanyReviewsDataSource::CompanyReviewsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QList<Review> CompanyReviewsDataSource::readReviews(const Json &body)
{
    QList<Review> reviews;
    for (const Json &entry : reviewList(body)) {
        // One review the backend wrote wrongly would otherwise hide all the others.
        try {
            // An entry that is no object skips `normalised`, because assigning by key to a JSON
            // string or list throws nlohmann's own type error.
            reviews.append(Review::fromJson(entry.is_object() ? normalised(entry) : entry));
        } catch (const JsonReadError &unread) {
            debugLog(
                QStringLiteral("Company review left out: ") + QString::fromUtf8(unread.what()));
        }
    }
    return reviews;
}

std::exception_ptr CompanyReviewsDataSource::mapDioError(const http::Failure &failure) const
{
    const std::optional<http::Response> &response = failure.response();
    if (response && response->data.is_object()) {
        // A reply exists only when the backend answered, so failures without one go straight to
        // the base mapping.
        if (const auto reason = refusalOf(response->data)) {
            const auto message = response->data.find("message");
            // The message is optional: if it is missing or not text, the refusal carries an empty
            // string, and the reason alone tells what happened.
            return std::make_exception_ptr(CompanyReviewRefused(*reason,
                message != response->data.end() && message->is_string()
                    ? QString::fromStdString(message->get<std::string>())
                    : QString(),
                response->statusCode));
        }
    }
    return BaseDataSource::mapDioError(failure);
}

QCoro::Task<QList<Review>> CompanyReviewsDataSource::companyReviews(QString companyId)
{
    co_return co_await apiCall([this, &companyId]() -> QCoro::Task<QList<Review>> {
        const http::Response response
            = co_await _client->get(ApiConstants::companyReviews(companyId));
        co_return readReviews(response.data);
    });
}

QCoro::Task<Review> CompanyReviewsDataSource::createReview(
    QString reviewedCompanyId, qint64 rating, std::optional<QString> comment)
{
    co_return co_await apiCall([this, &reviewedCompanyId, rating,
                                   &comment]() -> QCoro::Task<Review> {
        // nlohmann reads a braced list as an object only when each element is a pair starting with
        // a string; any other element here would turn the whole body into an array.
        const Json body { { "reviewed_company_id", reviewedCompanyId.toStdString() },
            { "rating", rating }, { "comment", comment ? Json(comment->toStdString()) : Json() },
            { "piece_id", nullptr } };
        const http::Response response = co_await _client->post(reviewsapi::reviews.path(), body);
        // On a reply that is no object `find` also gives `end()`, so that case is reported as
        // missing `data` too.
        const auto data = response.data.find("data");
        if (data == response.data.end())
            throw JsonMissingError("data");
        co_return Review::fromJson(*data);
    });
}
