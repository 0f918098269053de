/*
 * Turns one JSON object describing a business into a BusinessCandidate and renders it as text.
 * fromJson leaves absent details unset instead of inventing values, so the two text methods decide
 * for themselves how a gap looks: toText writes the word null, ratingDisplay leaves the part out.
 */
#include "data/models/geocoding/business_candidate.h"

#include "core/utils/json/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

std::optional<qint64> readCandidateRatingsTotal(const Json &json)
{
    const Json *value = jsonio::find(json, "user_ratings_total");
    if (!value)
        return std::nullopt;
    // The check is on the stored kind, not the value: 125 passes, while 125.0 is refused because
    // the JSON library keeps it as a float.
    if (!value->is_number_integer())
        jsonio::failType("user_ratings_total", "a whole number");
    return value->get<qint64>();
}

QString candidateTextOf(const std::optional<QString> &text)
{
    return text.value_or(u"null"_s);
}

} // namespace

BusinessCandidate BusinessCandidate::fromJson(const Json &json)
{
    jsonio::requireObject(json, "BusinessCandidate");
    return BusinessCandidate {
        .placeId = jsonio::readStringOr(json, "place_id", QString()),
        .name = jsonio::readOptionalString(json, "name"),
        .formattedAddress = jsonio::readOptionalString(json, "formatted_address"),
        .rating = jsonio::readOptionalDouble(json, "rating"),
        .userRatingsTotal = readCandidateRatingsTotal(json),
    };
}

QString BusinessCandidate::toText() const
{
    const QString ratingText = rating ? jsonio::realText(*rating) : u"null"_s;
    return u"BusinessCandidate(placeId: "_s + placeId + u", name: "_s + candidateTextOf(name)
        + u", rating: "_s + ratingText + u")"_s;
}

QString BusinessCandidate::ratingDisplay() const
{
    // The count is not shown on its own: without a rating the result is empty even when
    // userRatingsTotal is set.
    if (!rating)
        return {};
    QString shown = QString::number(*rating, 'f', 1) + QStringLiteral(" \u2B50");
    if (userRatingsTotal)
        shown += QStringLiteral(" (%1)").arg(*userRatingsTotal);
    return shown;
}
