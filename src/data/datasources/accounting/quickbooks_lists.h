#pragma once

#include <QList>

#include <nlohmann/json.hpp>

#include <optional>

struct QuickBooksConnection;

// Where QuickBooks replies put their lists and their connection: readings this area alone needs,
// some lenient about the place of a list. A list they do not find reads as empty.
namespace quickbookslists {

using Json = nlohmann::ordered_json;

// The connection of a status reply, or none when the company is not connected. `data` may be the
// connection, a list holding only it, or nothing; any other reply is unreadable and throws.
std::optional<QuickBooksConnection> readConnection(const Json &body);

// Each element of `list`, which must be an object, as it is.
QList<Json> objectRows(const Json &list);

// The rows of a sync-history page: `data` as a list, or the list under `data` of a `data` object.
const Json &historyRows(const Json &body);
// The tax codes of a reply: the body as a list, `data` as a list, or `data.data`.
const Json &taxCodeList(const Json &body);
// The tax codes an import brought: `data.tax_codes`, else `tax_codes`, else `data` as a list.
const Json &importedTaxCodeList(const Json &body);
// The tax-category mappings of a reply: the body or `data` as a list, or the values of a
// `data` object keyed by category, in reply order.
Json taxCategoryList(const Json &body);
// The mappings a replacement gave back: the body or `data` as a list.
const Json &updatedTaxCategoryList(const Json &body);

} // namespace quickbookslists
