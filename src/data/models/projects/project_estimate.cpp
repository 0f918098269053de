/*
 * Turns one JSON object into a ProjectEstimate. Two checks on the whole value come first; after
 * them each key goes through a reader or a small helper that puts a default or none in place of
 * what it cannot use. The helpers share no state, so one odd value does not affect the members
 * beside it.
 */
#include "data/models/projects/project_estimate.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"

#include "core/utils/json/json_io.h"
#include "core/utils/numbers/lenient_number.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The fallback stands in only when the reader gives none. A text that it does give is kept as it
// is, so a status outside the known ones passes through.
QString estimateTextOr(const Json &json, std::string_view key, const QString &fallback)
{
    return jsonio::readOptionalIdText(json, key).value_or(fallback);
}

double estimateAmount(const Json &json, std::string_view key)
{
    return jsonio::readLenientRealOrZero(json, key, jsonio::numbers::records).value;
}

// A text that is no date-time gives none, as does a value of another kind.
std::optional<DateTime> estimateDateTime(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    return value ? DateTime::parse(jsonio::textForm(*value)) : std::nullopt;
}

// An absent key and a value that is not a list both give an empty list. Elements that are not
// objects are dropped, so positions can shift: a list of an object, the number 5 and another
// object gives two lines, and the second line is the third element sent.
QList<OpaqueJson> estimateLineItems(const Json &json)
{
    const Json *items = jsonio::find(json, "line_items");
    QList<OpaqueJson> lines;
    if (!items || !items->is_array())
        return lines;
    for (const Json &item : *items) {
        if (item.is_object())
            lines.append(OpaqueJson(item));
    }
    return lines;
}

// The mapping under its snake_case key, or under the camelCase one when the first is absent.
std::optional<QString> estimateQuickbooksId(const Json &json)
{
    const Json *mapping = jsonio::find(json, "quick_books_mapping");
    if (!mapping)
        mapping = jsonio::find(json, "quickBooksMapping");
    // The camelCase key is tried only when nothing is found under the first one. A snake_case
    // value that is found but is not an object therefore ends in none, even if the other key holds
    // an id.
    if (!mapping || !mapping->is_object())
        return std::nullopt;
    return jsonio::readOptionalIdText(*mapping, "quickbooks_estimate_id");
}

} // namespace

ProjectEstimate ProjectEstimate::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("ProjectEstimate", json, [&]() -> ProjectEstimate {
        using namespace jsonio;
        requireObject(json, "project estimate");
        // Runs on the whole value before the line items are taken over, because their content is
        // kept without being looked at here.
        requireNestingWithin(json, "project estimate");
        return {
            .id = readIdText(json, "id"),
            .projectId = readIdText(json, "project_id"),
            .number = readOptionalIdText(json, "number"),
            .status = estimateTextOr(json, "status", u"draft"_s),
            .currency = estimateTextOr(json, "currency", u"USD"_s),
            .subtotal = estimateAmount(json, "subtotal"),
            .tax = estimateAmount(json, "tax"),
            .total = estimateAmount(json, "total"),
            .lineItems = estimateLineItems(json),
            .notes = readOptionalIdText(json, "notes"),
            .validUntil = estimateDateTime(json, "valid_until"),
            .sentAt = estimateDateTime(json, "sent_at"),
            .acceptedAt = estimateDateTime(json, "accepted_at"),
            .quickbooksEstimateId = estimateQuickbooksId(json),
            .createdAt = estimateDateTime(json, "created_at"),
        };
    });
}
