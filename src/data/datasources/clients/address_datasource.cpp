/*
 * Sends the address operations of a client over HTTP and reads the replies into Address records.
 * Creating and updating have separate body builders, which share one helper for the contact
 * details and flags. Each method starts its request as a named task, awaits it and only then reads
 * the reply, keeping no state between calls.
 */
#include "data/datasources/clients/address_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/clients/clients_api.h"
#include "data/models/clients/address.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

using Json = nlohmann::ordered_json;

namespace {

// Both builders call this last, and since ordered_json keeps insertion order, these members end
// the body. The two flags are assigned directly, so a false is stated outright and not left to a
// default.
void putContactAndFlags(Json &body, const AddressFields &fields)
{
    given::put(body, "contact_name", fields.contactName);
    given::put(body, "contact_phone", fields.contactPhone);
    given::put(body, "contact_email", fields.contactEmail);
    body["is_primary"] = fields.isPrimary;
    body["is_billing"] = fields.isBilling;
    given::put(body, "notes", fields.notes);
    given::put(body, "access_instructions", fields.accessInstructions);
}

Json newAddressBody(const NewAddress &address)
{
    const AddressFields &fields = address.fields;
    Json body = Json::object();
    // The owner is given as a type and id pair. Only creation writes it, so an update cannot move
    // an address to another client.
    body["addressable_type"] = "client";
    body["addressable_id"] = address.clientId;
    body["address_line_1"] = fields.addressLine1;
    body["city"] = fields.city;
    body["type"] = fields.type;
    given::put(body, "label", fields.label);
    given::put(body, "address_line_2", fields.addressLine2);
    given::put(body, "state", fields.state);
    given::put(body, "zip_code", address.zipCode);
    given::put(body, "country", address.country);
    putContactAndFlags(body, fields);
    return body;
}

// The address id is left to the path. Zip code and country are assigned directly here, so both
// keys are in every update body, whereas creation passes them through given::put.
Json addressUpdateBody(const AddressUpdate &update)
{
    const AddressFields &fields = update.fields;
    Json body = Json::object();
    body["type"] = fields.type;
    given::put(body, "label", fields.label);
    body["address_line_1"] = fields.addressLine1;
    given::put(body, "address_line_2", fields.addressLine2);
    body["city"] = fields.city;
    given::put(body, "state", fields.state);
    body["zip_code"] = update.zipCode;
    body["country"] = update.country;
    putContactAndFlags(body, fields);
    return body;
}

} // namespace

AddressDatasource::AddressDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<Address>> AddressDatasource::getClientAddresses(QString clientId)
{
    auto fetching = _client->get(clientsapi::clientAddresses.path(clientId));
    const http::Response response = co_await std::move(fetching);
    const Json *data = replyshape::optionalDataObject(response.data);
    // A null pointer means there is no data object to read, which counts as a client without
    // addresses and gives an empty list.
    co_return data ? jsonio::readRecordList<Address>(*data, "addresses") : QList<Address> {};
}

QCoro::Task<Address> AddressDatasource::createAddress(NewAddress address)
{
    auto posting = _client->post(clientsapi::addresses.path(), newAddressBody(address));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<Address>(response.data);
}

QCoro::Task<Address> AddressDatasource::updateAddress(AddressUpdate update)
{
    auto putting = _client->put(clientsapi::addressById.path(update.id), addressUpdateBody(update));
    const http::Response response = co_await std::move(putting);
    co_return replyshape::readRecord<Address>(response.data);
}

// The task carries no value, so finishing without an exception is the only sign of success.
QCoro::Task<> AddressDatasource::deleteAddress(QString addressId)
{
    auto deleting = _client->deleteRequest(clientsapi::addressById.path(addressId));
    co_await std::move(deleting);
}

// The path alone says which address is meant, so no body is passed. Only that one address comes
// back, and a list fetched earlier is not updated.
QCoro::Task<Address> AddressDatasource::setBillingAddress(QString addressId)
{
    auto posting = _client->post(clientsapi::addressSetBilling.path(addressId));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<Address>(response.data);
}

QCoro::Task<Address> AddressDatasource::setPrimaryAddress(QString addressId)
{
    auto posting = _client->post(clientsapi::addressSetPrimary.path(addressId));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<Address>(response.data);
}
