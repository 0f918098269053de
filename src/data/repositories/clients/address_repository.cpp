#include "data/repositories/clients/address_repository.h"

#include "core/network/api_client.h"
#include "core/network/api_constants.h"
#include "core/utils/json_io.h"
#include "data/datasources/requests/body_members.h"
#include "data/models/clients/address.h"
#include "data/repositories/repository_reply.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

void putContactAndFlags(Json &body, const AddressFields &fields)
{
    crmbody::putGiven(body, "contact_name", fields.contactName);
    crmbody::putGiven(body, "contact_phone", fields.contactPhone);
    crmbody::putGiven(body, "contact_email", fields.contactEmail);
    body["is_primary"] = fields.isPrimary;
    body["is_billing"] = fields.isBilling;
    crmbody::putGiven(body, "notes", fields.notes);
    crmbody::putGiven(body, "access_instructions", fields.accessInstructions);
}

Json newAddressBody(const NewAddress &address)
{
    const AddressFields &fields = address.fields;
    Json body = Json::object();
    body["addressable_type"] = "client";
    body["addressable_id"] = address.clientId;
    body["address_line_1"] = fields.addressLine1;
    body["city"] = fields.city;
    body["type"] = fields.type;
    crmbody::putGiven(body, "label", fields.label);
    crmbody::putGiven(body, "address_line_2", fields.addressLine2);
    crmbody::putGiven(body, "state", fields.state);
    crmbody::putGiven(body, "zip_code", address.zipCode);
    crmbody::putGiven(body, "country", address.country);
    putContactAndFlags(body, fields);
    return body;
}

Json addressUpdateBody(const AddressUpdate &update)
{
    const AddressFields &fields = update.fields;
    Json body = Json::object();
    body["type"] = fields.type;
    crmbody::putGiven(body, "label", fields.label);
    body["address_line_1"] = fields.addressLine1;
    crmbody::putGiven(body, "address_line_2", fields.addressLine2);
    body["city"] = fields.city;
    crmbody::putGiven(body, "state", fields.state);
    body["zip_code"] = update.zipCode;
    body["country"] = update.country;
    putContactAndFlags(body, fields);
    return body;
}

} // namespace

AddressRepository::AddressRepository(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<Address>> AddressRepository::getClientAddresses(QString clientId)
{
    auto fetching = _client->get(ApiConstants::clientAddresses(clientId));
    const http::Response response = co_await std::move(fetching);
    const Json *data = repositoryreply::optionalData(response.data);
    co_return data ? jsonio::readRecordList<Address>(*data, "addresses") : QList<Address> {};
}

QCoro::Task<Address> AddressRepository::createAddress(NewAddress address)
{
    auto posting = _client->post(u"/addresses"_s, newAddressBody(address));
    const http::Response response = co_await std::move(posting);
    co_return repositoryreply::readRecord<Address>(response.data);
}

QCoro::Task<Address> AddressRepository::updateAddress(AddressUpdate update)
{
    auto putting = _client->put(ApiConstants::addressById(update.id), addressUpdateBody(update));
    const http::Response response = co_await std::move(putting);
    co_return repositoryreply::readRecord<Address>(response.data);
}

QCoro::Task<> AddressRepository::deleteAddress(QString addressId)
{
    auto deleting = _client->deleteRequest(ApiConstants::addressById(addressId));
    co_await std::move(deleting);
}

QCoro::Task<Address> AddressRepository::setBillingAddress(QString addressId)
{
    auto posting = _client->post(ApiConstants::addressSetBilling(addressId));
    const http::Response response = co_await std::move(posting);
    co_return repositoryreply::readRecord<Address>(response.data);
}

QCoro::Task<Address> AddressRepository::setPrimaryAddress(QString addressId)
{
    auto posting = _client->post(ApiConstants::addressSetPrimary(addressId));
    const http::Response response = co_await std::move(posting);
    co_return repositoryreply::readRecord<Address>(response.data);
}
