/*
 * Stores and lists the ratings companies give one another, kept as rows of the shared records
 * table that belong to the reviewing company and name the reviewed one inside their JSON data.
 * Creating a review collects the field errors first, then applies the two rules that need valid
 * fields, and inserts last. The duplicate check and the listing both find reviews by comparing the
 * reviewed company's id as text inside that JSON, so they depend on the form in which the insert
 * writes it.
 */
#include "backend/reviews/peer_reviews.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const std::string kCollection = "peer-reviews";

// Takes the id as a JSON integer or as a string. A missing key or another type gives nothing,
// which create reports just like an id no company has.
std::optional<std::int64_t> reviewedCompanyOf(const Json &body)
{
    const auto found = body.find("reviewed_company_id");
    if (found == body.end())
        return std::nullopt;
    if (found->is_number_integer())
        return found->get<std::int64_t>();
    if (found->is_string())
        return parseId(fromStd(found->get<std::string>()));
    return std::nullopt;
}

// Only a JSON integer passes: 4 is taken, while 4.0, "4" in quotes, 0 and 6 all give nothing.
std::optional<std::int64_t> ratingOf(const Json &body)
{
    const auto found = body.find("rating");
    if (found == body.end() || !found->is_number_integer())
        return std::nullopt;
    const auto rating = found->get<std::int64_t>();
    return rating >= 1 && rating <= 5 ? std::optional(rating) : std::nullopt;
}

} // namespace

Response PeerReviews::create(const Session &session, const Request &request)
{
    const std::int64_t reviewer = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto reviewed = reviewedCompanyOf(body);
    if (!reviewed || !companyExists(*reviewed))
        reader.fail("reviewed_company_id", "The reviewed company does not exist.");
    const auto rating = ratingOf(body);
    if (!rating)
        reader.fail("rating", "The rating is a whole number from 1 to 5.");
    const auto comment = reader.optionalText("comment");
    // The field errors end the request here, so the lines below may dereference `reviewed` and
    // `rating`.
    reader.throwIfFailed();
    if (*reviewed == reviewer)
        throw ApiError(422, "own_company", "You cannot review your own company.");
    if (hasReviewed(reviewer, *reviewed))
        throw ApiError(422, "already_reviewed", "You have already reviewed this company.");

    // The id is stored as text even when the body sent a number: hasReviewed and list bind text,
    // and SQLite would not find the number 7 equal to the text '7'.
    Json fields { { "reviewed_company_id", std::to_string(*reviewed) }, { "rating", *rating },
        { "comment", comment && *comment ? Json(**comment) : Json() }, { "piece_id", nullptr },
        { "is_approved", false } };
    Json stored = _records.insert({ reviewer, kCollection, std::nullopt }, fields);
    // Added after the insert, so the reviewer's name and logo go into the answer but not into the
    // stored data; list looks them up afresh too.
    stored["reviewer_company_id"] = std::to_string(reviewer);
    stored["reviewer"] = reviewerOf(reviewer);
    return Response::ok(stored, 201);
}

Response PeerReviews::list(const QString &company)
{
    const auto found = parseId(company);
    if (!found || !companyExists(*found))
        throw ApiError::notFound();
    const std::int64_t companyId = *found;
    auto read = _db.prepare("SELECT id, company_id, data, created_at, updated_at FROM records "
                            "WHERE collection = ? AND deleted_at IS NULL "
                            "AND json_extract(data, '$.reviewed_company_id') = ? ORDER BY id DESC");
    read.bind(1, kCollection).bind(2, std::to_string(companyId));
    Json reviews = Json::array();
    while (read.step()) {
        Json review = parseStored(read.bytes(2));
        review["id"] = std::to_string(read.integer(0));
        review["reviewer_company_id"] = std::to_string(read.integer(1));
        review["created_at"] = read.text(3).toStdString();
        review["updated_at"] = read.text(4).toStdString();
        reviews.push_back(std::move(review));
    }
    // The reviewers are looked up once the listing has been read to its end, one query per review.
    // The id parsed here was written from an integer above, so the conversion cannot fail.
    for (Json &review : reviews)
        review["reviewer"]
            = reviewerOf(std::stoll(review["reviewer_company_id"].get<std::string>()));
    // The list stands beside `success`, where the client looks for it.
    Response answer;
    answer.body = Json { { "success", true }, { "reviews", std::move(reviews) } };
    return answer;
}

bool PeerReviews::companyExists(std::int64_t companyId)
{
    auto read = _db.prepare("SELECT 1 FROM companies WHERE id = ?");
    read.bind(1, companyId);
    const bool found = read.step();
    // A statement that gave a row is still in progress and is finished here; one that gave none
    // has already ended.
    if (found)
        read.run();
    return found;
}

// Deleted reviews do not count, so a company can review the same one again once its earlier review
// is deleted.
bool PeerReviews::hasReviewed(std::int64_t reviewerId, std::int64_t reviewedId)
{
    auto read = _db.prepare("SELECT 1 FROM records WHERE company_id = ? AND collection = ? "
                            "AND deleted_at IS NULL "
                            "AND json_extract(data, '$.reviewed_company_id') = ?");
    read.bind(1, reviewerId).bind(2, kCollection).bind(3, std::to_string(reviewedId));
    const bool found = read.step();
    if (found)
        read.run();
    return found;
}

// Only what the card of a review shows: the reviewing company's id, names and logo.
Json PeerReviews::reviewerOf(std::int64_t companyId)
{
    auto read = _db.prepare("SELECT data FROM companies WHERE id = ?");
    read.bind(1, companyId);
    if (!read.step())
        return nullptr;
    const Json data = parseStored(read.bytes(0));
    read.run();
    Json reviewer { { "id", std::to_string(companyId) } };
    // A field the company's data lacks is left out of the answer rather than sent as null.
    for (const char *field : { "name", "trade_name", "logo" }) {
        if (data.contains(field))
            reviewer[field] = data[field];
    }
    return reviewer;
}

} // namespace backend
