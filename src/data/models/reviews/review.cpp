/*
 * Reads, writes, prints and hashes a review and the company that wrote it, each from one table of
 * fields. A table pairs a JSON key with a member and a reader, and the four operations of a record
 * all go through the same table, so a field added there reaches them together. Equality is
 * separate: the header defaults it over the members, so a member left out of the table still
 * counts there.
 */
#include "data/models/reviews/review.h"

#include "core/utils/record_fields.h"
#include "data/models/clients/client_read.h"
#include "data/models/lenient_ids.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A missing id reads as the text "null", as the backend's own text form of it.
jsonio::Lenient<QString> readReviewPlainId(const Json &object, std::string_view key)
{
    return lenientids::readIdOr(object, key, u"null"_s);
}

const auto &reviewCompanyFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ReviewCompany;
    // Built on the first call and reused by later ones, even when several threads arrive at once.
    // The id has its own reader with a fallback text, while the name goes through the plain string
    // reader.
    static const auto fields = describe("ReviewCompany",
        lenientField("id", &R::id, readReviewPlainId), field("name", &R::name, readString),
        field("trade_name", &R::tradeName, readOptionalString),
        field("logo", &R::logo, readOptionalString));
    return fields;
}

const auto &reviewFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Review;
    // The approval flag falls back to false, so a review that arrives without it counts as not
    // approved. The reviewer is a nested record described by the table above.
    static const auto fields = describe("Review", lenientField("id", &R::id, readReviewPlainId),
        field("reviewer_company_id", &R::reviewerCompanyId, readString),
        field("reviewed_company_id", &R::reviewedCompanyId, readString),
        field("piece_id", &R::pieceId, readOptionalString), field("rating", &R::rating, readInt),
        field("comment", &R::comment, readOptionalString),
        field("is_approved", &R::isApproved, readBoolOr, false),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("reviewer", &R::reviewer, readOptionalRecord<ReviewCompany>));
    return fields;
}

} // namespace

ReviewCompany ReviewCompany::fromJson(const Json &json)
{
    // The name given here is the key under which a review embeds the company, not the name of the
    // type.
    jsonio::requireObject(json, "reviewer");
    return clientread::readNamed(json, reviewCompanyFields());
}

Json ReviewCompany::toJson() const
{
    return recordfields::writeFields(*this, reviewCompanyFields());
}

QString ReviewCompany::toText() const
{
    return recordfields::textFields(*this, reviewCompanyFields());
}

std::size_t qHash(const ReviewCompany &value, std::size_t seed)
{
    // Has to agree with operator==: equal companies must give equal hashes for one seed, or a
    // QHash or QSet would fail to find them.
    return recordfields::hashFields(value, seed, reviewCompanyFields());
}

Review Review::fromJson(const Json &json)
{
    jsonio::requireObject(json, "review");
    return clientread::readNamed(json, reviewFields());
}

Json Review::toJson() const
{
    return recordfields::writeFields(*this, reviewFields());
}

QString Review::toText() const
{
    return recordfields::textFields(*this, reviewFields());
}

std::size_t qHash(const Review &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, reviewFields());
}
