#pragma once

#include <QList>

#include <nlohmann/json.hpp>

#include <optional>

struct QuickBooksConnection;

// The readings of QuickBooks replies, some of them lenient about where the backend put a list.
namespace quickbooksreply {

using Json = nlohmann::ordered_json;

// The connection of a status reply, or none when the company is not connected. `data` may be the
// connection, a list holding only it, or nothing.
std::optional<QuickBooksConnection> readConnection(const Json &body);

// The reply's `data` list, whose elements must be objects.
QList<Json> requiredObjectList(const Json &body);
// The reply's `data` list, none when absent or null; elements objects.
QList<Json> optionalObjectList(const Json &body);

// The rows of a sync-history page: `data` as a list, or the list under `data` of a `data` object.
const Json *historyRows(const Json &body);
// The tax codes of a reply: the body as a list, `data` as a list, or `data.data`.
const Json *taxCodeList(const Json &body);
// The tax codes an import brought: `data.tax_codes`, else `tax_codes`, else `data` as a list.
const Json *importedTaxCodeList(const Json &body);
// The tax-category mappings of a reply: the body or `data` as a list, or the values of a
// `data` object keyed by category, in reply order.
Json taxCategoryList(const Json &body);
// The mappings a replacement gave back: the body or `data` as a list.
const Json *updatedTaxCategoryList(const Json &body);

// The element itself when it is an object; otherwise a type failure.
const Json &elementObject(const Json &element);

// Each element of `list` read as an object into a record, in list order; none reads as empty.
template <typename Record> QList<Record> readObjects(const Json *list)
{
    QList<Record> records;
    if (!list)
        return records;
    for (const Json &element : *list) {
        records.append(Record::fromJson(elementObject(element)));
    }
    return records;
}

} // namespace quickbooksreply
