/*
 * Stores each client's addresses in a scope of their own, made of the company, the collection and
 * the client's id. A path that gives just an address id says nothing of the client, so find()
 * searches the company's clients for it, and the scope it returns is the one the update or removal
 * then works in. After a write that may raise a flag, keepFlagsUnique() clears that flag on the
 * client's other addresses.
 */
#include "backend/clients/client_addresses.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr const char *kClientAddressCollection = "clients/addresses";
const char *const kClientAddressFlags[] = { "is_primary", "is_billing" };

ListQuery everyClientAddress()
{
    ListQuery query;
    query.limit = 100000;
    return query;
}

} // namespace

void ClientAddresses::requireAddress(std::int64_t companyId, const QString &addressId)
{
    const auto id = parseId(addressId);
    if (!id)
        throw ApiError::notFound();
    find(companyId, *id);
}

Response ClientAddresses::setFlag(std::int64_t companyId, std::int64_t addressId, const char *flag)
{
    // find() throws for an unknown address, and the dereference of the update's result relies on
    // that.
    const Found found = find(companyId, addressId);
    const Json saved = *_records.update(found.scope, addressId, Json { { flag, true } });
    keepFlagsUnique(found.scope, saved);
    return Response::ok(saved);
}

Response ClientAddresses::change(
    std::int64_t companyId, std::int64_t addressId, const Request &request)
{
    const Found found = find(companyId, addressId);
    Json changes = parseObjectBody(request.body);
    // The scope found above decides which client and which record are written, so these two keys
    // of the body are dropped.
    changes.erase("client_id");
    changes.erase("id");
    const Json saved = *_records.update(found.scope, addressId, changes);
    keepFlagsUnique(found.scope, saved);
    return Response::ok(saved);
}

Response ClientAddresses::remove(const Session &session, std::int64_t addressId)
{
    const Found found = find(requireCompany(session), addressId);
    _records.remove(found.scope, addressId, session.userId);
    return Response::ok(Json { { "id", found.address["id"] } });
}

Response ClientAddresses::add(std::int64_t companyId, const Json &body)
{
    // The address names its client as an addressable record, or by its id.
    const bool ofClient
        = textOf(body, "addressable_type").empty() || textOf(body, "addressable_type") == "client";
    // A body that has client_id is judged by it alone, even when addressable_id holds a usable id.
    const auto clientId
        = body.contains("client_id") ? idOf(body, "client_id") : idOf(body, "addressable_id");
    if (!ofClient || !clientId || !_records.find(scopeOf(companyId, "clients"), *clientId))
        throw refusal("client_id", "Choose a client of the company.");
    FieldReader reader(body);
    reader.requiredText("address_line_1", 500);
    reader.throwIfFailed();
    const RecordScope scope { companyId, kClientAddressCollection, *clientId };
    // The address names its owner either way, as the client reads it.
    Json address = body;
    address.erase("client_id");
    address["addressable_type"] = "client";
    address["addressable_id"] = std::to_string(*clientId);
    const Json saved = _records.insert(scope, address);
    // This has to follow the insert: the stored record's id is what tells the new address from its
    // siblings.
    keepFlagsUnique(scope, saved);
    return Response::ok(saved, 201);
}

void ClientAddresses::keepFormAddress(std::int64_t companyId, const Json &client)
{
    const std::optional<std::int64_t> clientId = idOf(client, "id");
    const std::string street
        = QString::fromStdString(textOf(client, "address")).trimmed().toStdString();
    if (!clientId || street.empty())
        return;
    const RecordScope scope { companyId, kClientAddressCollection, *clientId };
    // Just the total is read, so one item is enough.
    ListQuery any;
    any.limit = 1;
    if (_records.list(scope, any).total > 0)
        return;
    Json address { { "addressable_type", "client" },
        { "addressable_id", std::to_string(*clientId) }, { "type", "primary" },
        { "address_line_1", street }, { "city", textOf(client, "city") } };
    for (const char *key : { "address_line_2", "state", "zip_code", "country", "latitude",
             "longitude", "place_id", "formatted_address" }) {
        if (const auto value = client.find(key); value != client.end() && !value->is_null())
            address[key] = *value;
    }
    address["is_primary"] = true;
    address["is_billing"] = false;
    // The scope was empty until now, so no sibling can hold a flag that needs clearing.
    _records.insert(scope, address);
}

ClientAddresses::Found ClientAddresses::find(std::int64_t companyId, std::int64_t addressId)
{
    for (const Json &client :
        _records.list(scopeOf(companyId, "clients"), everyClientAddress()).items) {
        const RecordScope scope { companyId, kClientAddressCollection, idOf(client, "id") };
        if (std::optional<Json> address = _records.find(scope, addressId))
            return { scope, std::move(*address) };
    }
    throw ApiError::notFound();
}

void ClientAddresses::keepFlagsUnique(const RecordScope &scope, const Json &address)
{
    for (const char *flag : kClientAddressFlags) {
        // Lowering a flag touches no other address. If A is primary and B is then made primary, B
        // is saved as true first and A is set to false here; if B later gives the flag up, A does
        // not get it back.
        if (address.value(flag, false) != true)
            continue;
        for (const Json &other : _records.list(scope, everyClientAddress()).items) {
            if (other["id"] != address["id"] && other.value(flag, false) == true)
                _records.update(scope, *idOf(other, "id"), Json { { flag, false } });
        }
    }
}

} // namespace backend
