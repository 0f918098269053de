/*
 * Turns operations on accounts, their contacts, account types and client groupings into HTTP
 * calls, and reads the replies into models. Each method wraps its work in a lambda coroutine
 * handed to apiCall: the lambda builds the path and any body, awaits the client, then picks the
 * record or list out of the reply. Bodies come from crmbody, from the helper below or, for account
 * types, from the method itself. The HTTP client is the only state the methods share, so none of
 * them relies on an earlier call.
 */
#include "data/datasources/clients/accounts_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/numbers/lenient_number.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/clients/client_bodies.h"
#include "data/datasources/clients/clients_api.h"
#include "data/models/clients/account_grouping.h"
#include "data/models/clients/account_type_item.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

#include <utility>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The ids are written even when the list is empty, while the other three keys appear only when
// their value is set. A grouping with two ids and a name but no account gives just `client_ids`
// and `name`, with no null `account_id`.
Json clientGroupingBody(const ClientGrouping &grouping)
{
    Json body = Json::object();
    body["client_ids"] = jsonio::write(grouping.clientIds);
    if (grouping.accountId)
        body["account_id"] = *grouping.accountId;
    if (grouping.name)
        body["name"] = *grouping.name;
    if (grouping.type)
        body["type"] = *grouping.type;
    return body;
}

// `linked` of the reply's `data`, cut to a whole number; `sent` when the reply does not say or
// says a number beyond any count.
int linkedClientCount(const Json &body, int sent)
{
    // The fallback covers missing members only. A reply body that is not an object fails here
    // instead of passing for a silent backend.
    jsonio::requireObject(body, "reply body");
    const Json *data = jsonio::find(body, "data");
    if (!data)
        return sent;
    const Json *linked = jsonio::find(jsonio::requireObject(*data, "data"), "linked");
    if (!linked)
        return sent;
    // The type is checked before the lenient reading, so the leniency extends to how a number is
    // written and not to text or booleans.
    if (!linked->is_number())
        jsonio::failType("linked", "a number");
    const auto count = jsonio::lenientWhole(*linked, "linked", jsonio::numbers::records).value;
    // The range check comes before the cast because a count wider than int would otherwise be cut
    // to an unrelated number. With a 32-bit int, 3000000000 gives `sent`, while 4 gives 4.
    return count && std::in_range<int>(*count) ? int(*count) : sent;
}

} // namespace

AccountsDataSource::AccountsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<Account>> AccountsDataSource::getAccounts()
{
    // The lambda uses this object through a plain `this`, which does not extend its life, so the
    // data source has to outlive the pending call.
    auto call = apiCall([this]() -> QCoro::Task<QList<Account>> {
        const QString path = clientsapi::accounts.path();
        const http::Query pairs { { u"all"_s, u"true"_s } };
        const http::Response response = co_await _client->get(path, pairs);
        co_return replyshape::readEach(
            replyshape::dataListOrEmpty(response.data), Account::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Account> AccountsDataSource::getAccount(QString id)
{
    // Capturing `id` by reference works because it is a by-value parameter held in this method's
    // coroutine frame, and the method awaits the call before that frame ends. Returning the call
    // without awaiting it would leave the reference dangling. The other methods with arguments
    // depend on the same order.
    auto call = apiCall([this, &id]() -> QCoro::Task<Account> {
        const QString path = ApiConstants::accountById(id);
        const http::Response response = co_await _client->get(path);
        // The record is looked up under "account", as it is after creating and updating, so all
        // three build their Account in the same way.
        co_return Account::fromJson(replyshape::namedRecord(response.data, "account"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<Contact>> AccountsDataSource::getAccountContacts(QString accountId)
{
    auto call = apiCall([this, &accountId]() -> QCoro::Task<QList<Contact>> {
        const QString path = ApiConstants::accountContacts(accountId);
        const http::Response response = co_await _client->get(path);
        // Contacts are read from a `contacts` member, unlike the account and account type lists,
        // which are read as the reply's data list itself.
        const Json &data = replyshape::dataOrBody(response.data);
        co_return replyshape::readEach(
            replyshape::memberListOrEmpty(data, "contacts"), Contact::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<AccountTypeItem>> AccountsDataSource::getAccountTypes()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<AccountTypeItem>> {
        const QString path = clientsapi::accountTypes.path();
        const http::Response response = co_await _client->get(path);
        co_return replyshape::readEach(
            replyshape::dataListOrEmpty(response.data), AccountTypeItem::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<AccountGroupingResult> AccountsDataSource::getAccountGroupingSuggestions()
{
    auto call = apiCall([this]() -> QCoro::Task<AccountGroupingResult> {
        const QString path = clientsapi::accountGroupingSuggestions.path();
        const http::Response response = co_await _client->get(path);
        // The whole data object goes to the model, since the result is one record and not a plain
        // list.
        co_return AccountGroupingResult::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

// The returned Account is built from the reply and not from the fields sent, so callers should go
// on with the result instead of their own copy.
QCoro::Task<Account> AccountsDataSource::createAccount(NewAccount account)
{
    auto call = apiCall([this, &account]() -> QCoro::Task<Account> {
        const QString path = clientsapi::accounts.path();
        const Json body = crmbody::newAccount(account);
        const http::Response response = co_await _client->post(path, body);
        co_return Account::fromJson(replyshape::namedRecord(response.data, "account"));
    });
    co_return co_await std::move(call);
}

// The id goes into the path, while the body comes from crmbody::accountUpdate, which compares
// against the opened record when there is one. The request is sent without checking whether
// anything differs.
QCoro::Task<Account> AccountsDataSource::updateAccount(AccountUpdate update)
{
    auto call = apiCall([this, &update]() -> QCoro::Task<Account> {
        const QString path = ApiConstants::accountById(update.id);
        const Json body = crmbody::accountUpdate(update);
        const http::Response response = co_await _client->put(path, body);
        co_return Account::fromJson(replyshape::namedRecord(response.data, "account"));
    });
    co_return co_await std::move(call);
}

// Whatever the delete call yields is dropped, so a caller learns of success only by the task
// finishing without an exception.
QCoro::Task<void> AccountsDataSource::deleteAccount(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::accountById(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<Contact> AccountsDataSource::createAccountContact(
    QString accountId, AccountContactFields contact)
{
    // All three captures refer to parameters in the outer frame. The account is named by the path
    // alone, and the body describes only the contact.
    auto call = apiCall([this, &accountId, &contact]() -> QCoro::Task<Contact> {
        const QString path = ApiConstants::accountContacts(accountId);
        const Json body = crmbody::accountContact(contact);
        const http::Response response = co_await _client->post(path, body);
        co_return Contact::fromJson(replyshape::namedRecord(response.data, "contact"));
    });
    co_return co_await std::move(call);
}

// Uses the same body builder as creating a contact, with no comparison against an earlier state.
// The first name and both receive flags are therefore written on every update, so the caller must
// fill them with the current values even when changing something else.
QCoro::Task<Contact> AccountsDataSource::updateAccountContact(
    QString accountId, QString contactId, AccountContactFields contact)
{
    auto call = apiCall([this, &accountId, &contactId, &contact]() -> QCoro::Task<Contact> {
        const QString path = ApiConstants::accountContactById(accountId, contactId);
        const Json body = crmbody::accountContact(contact);
        const http::Response response = co_await _client->put(path, body);
        co_return Contact::fromJson(replyshape::namedRecord(response.data, "contact"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<int> AccountsDataSource::groupClientsIntoAccount(ClientGrouping grouping)
{
    auto call = apiCall([this, &grouping]() -> QCoro::Task<int> {
        const QString path = clientsapi::accountGroupClients.path();
        const Json body = clientGroupingBody(grouping);
        const http::Response response = co_await _client->post(path, body);
        // The number of ids sent is the fallback, counting repeated ids as often as they occur.
        // With three ids, a reply without `linked` gives 3, and one whose `linked` is 2 gives 2.
        co_return linkedClientCount(response.data, int(grouping.clientIds.size()));
    });
    co_return co_await std::move(call);
}

QCoro::Task<AccountTypeItem> AccountsDataSource::createAccountType(QString name)
{
    auto call = apiCall([this, &name]() -> QCoro::Task<AccountTypeItem> {
        const QString path = clientsapi::accountTypes.path();
        // The inner braces make a key and value pair, so the JSON library builds an object with
        // the one member `name` and not an array.
        const Json body { { "name", name } };
        const http::Response response = co_await _client->post(path, body);
        co_return AccountTypeItem::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

// Both values are handed on as optionals, so no default is filled in here for one the caller
// omits. The request goes out even when neither is given.
QCoro::Task<AccountTypeItem> AccountsDataSource::updateAccountType(
    QString id, std::optional<QString> name, std::optional<bool> isActive)
{
    auto call = apiCall([this, &id, &name, &isActive]() -> QCoro::Task<AccountTypeItem> {
        const QString path = ApiConstants::accountTypeById(id);
        Json body = Json::object();
        given::put(body, "name", name);
        given::put(body, "is_active", isActive);
        const http::Response response = co_await _client->put(path, body);
        co_return AccountTypeItem::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> AccountsDataSource::deleteAccountType(QString id)
{
    // The reference to `id` stays valid because the outer method awaits the call, even though
    // there is no value to return.
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::accountTypeById(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<void> AccountsDataSource::deleteAccountContact(QString accountId, QString contactId)
{
    auto call = apiCall([this, &accountId, &contactId]() -> QCoro::Task<void> {
        // Both ids are plain strings, so the compiler cannot catch a swap: the account comes
        // first, then the contact.
        const QString path = ApiConstants::accountContactById(accountId, contactId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}
