/*
 * Lists and changes the contacts of one client. Each method starts a request on a path from the
 * clients table, awaits it and reads the reply into Contact records. There is no apiCall wrapper
 * here, so whatever the API client raises reaches the caller as it is.
 */
#include "data/datasources/clients/contact_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/clients/clients_api.h"
#include "data/models/clients/contact.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

using Json = nlohmann::ordered_json;

namespace {

// Builds the same body for creating and updating. A contact `Ann` with just a phone gives
// first_name, phone and the two receive flags; the optional members that are absent are left out,
// not sent as null.
Json contactBody(const ContactFields &contact)
{
    Json body = Json::object();
    body["first_name"] = contact.firstName;
    given::put(body, "last_name", contact.lastName);
    given::put(body, "title", contact.title);
    given::put(body, "email", contact.email);
    given::put(body, "phone", contact.phone);
    given::put(body, "cell", contact.cell);
    body["receive_quotes"] = contact.receiveQuotes;
    body["receive_invoices"] = contact.receiveInvoices;
    given::put(body, "notes", contact.notes);
    return body;
}

} // namespace

ContactDatasource::ContactDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

// A reply without a data object counts as no contacts, not as a failure.
QCoro::Task<QList<Contact>> ContactDatasource::getClientContacts(QString clientId)
{
    auto fetching = _client->get(clientsapi::clientContacts.path(clientId));
    const http::Response response = co_await std::move(fetching);
    // Points into `response`, so the reply must outlive the reading.
    const Json *data = replyshape::optionalDataObject(response.data);
    co_return data ? jsonio::readRecordList<Contact>(*data, "contacts") : QList<Contact> {};
}

QCoro::Task<Contact> ContactDatasource::createContact(QString clientId, ContactFields contact)
{
    auto posting = _client->post(clientsapi::clientContacts.path(clientId), contactBody(contact));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<Contact>(response.data);
}

// The client id comes first in the path, then the contact id.
QCoro::Task<Contact> ContactDatasource::updateContact(
    QString clientId, QString contactId, ContactFields contact)
{
    auto putting = _client->put(
        clientsapi::clientContactById.path(clientId, contactId), contactBody(contact));
    const http::Response response = co_await std::move(putting);
    co_return replyshape::readRecord<Contact>(response.data);
}

// The reply's content is ignored; a refusal shows only as an exception from the await.
QCoro::Task<> ContactDatasource::deleteContact(QString clientId, QString contactId)
{
    auto deleting = _client->deleteRequest(clientsapi::clientContactById.path(clientId, contactId));
    co_await std::move(deleting);
}

// The path names both records, so no body is needed.
QCoro::Task<Contact> ContactDatasource::setPrimaryContact(QString clientId, QString contactId)
{
    auto posting = _client->post(clientsapi::clientContactSetPrimary.path(clientId, contactId));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<Contact>(response.data);
}
