#include "data/datasources/crm_datasource.h"

#include "core/constants/api_constants.h"
#include "core/network/api_client.h"
#include "data/datasources/crm_body_members.h"
#include "data/datasources/crm_replies.h"
#include "data/datasources/reply_members.h"
#include "data/models/account_type_item.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

Client readControlledClient(const Json &body)
{
    return Client::fromJson(crmreply::namedRecord(body, "client"));
}

// `reason` when one is given, else an empty object.
Json reasonBody(const std::optional<QString> &reason)
{
    Json body = Json::object();
    crmbody::putGiven(body, "reason", reason);
    return body;
}

Json magicLinkEmailResult(const Json &body)
{
    jsonio::requireObject(body, "reply body");
    const std::optional<bool> success = jsonio::readOptionalBool(body, "success");
    if (!success)
        jsonio::failMissing("success");
    return Json { { "success", *success },
        { "message", jsonio::readStringOr(body, "message", QString()) } };
}

Json magicLinkResult(const Json &body)
{
    const Json &link = replymembers::dataOrBody(body);
    return Json { { "url", jsonio::readString(link, "url") },
        { "expires_at", jsonio::readString(link, "expires_at") } };
}

} // namespace

QCoro::Task<Client> CrmDataSource::patchClient(QString id, Json fields)
{
    auto call = apiCall([this, &id, &fields]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientById(id);
        const http::Response response = co_await _client->put(path, fields);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Client> CrmDataSource::togglePoRequired(QString id, bool poRequired)
{
    auto call = apiCall([this, &id, poRequired]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientPoRequired(id);
        const Json body { { "po_required", poRequired } };
        const http::Response response = co_await _client->post(path, body);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Client> CrmDataSource::setCreditLimit(
    QString id, double creditLimit, std::optional<QString> notes)
{
    auto call = apiCall([this, &id, creditLimit, &notes]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientCreditLimit(id);
        Json body { { "credit_limit", creditLimit } };
        crmbody::putGiven(body, "notes", notes);
        const http::Response response = co_await _client->post(path, body);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Client> CrmDataSource::removeCreditLimit(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientCreditLimit(id);
        const http::Response response = co_await _client->deleteRequest(path);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Client> CrmDataSource::setPortalAccess(QString id, bool enabled)
{
    auto call = apiCall([this, &id, enabled]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientPortalAccess(id);
        const Json body { { "enabled", enabled } };
        const http::Response response = co_await _client->post(path, body);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Json> CrmDataSource::sendMagicLinkEmail(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::clientSendMagicLinkEmail(id);
        const http::Response response = co_await _client->post(path);
        co_return magicLinkEmailResult(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Json> CrmDataSource::generateMagicLink(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::clientGenerateMagicLink(id);
        const http::Response response = co_await _client->post(path);
        co_return magicLinkResult(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Client> CrmDataSource::lockClient(QString id, std::optional<QString> reason)
{
    auto call = apiCall([this, &id, &reason]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientLock(id);
        const Json body = reasonBody(reason);
        const http::Response response = co_await _client->post(path, body);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Client> CrmDataSource::unlockClient(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientUnlock(id);
        const http::Response response = co_await _client->post(path);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Client> CrmDataSource::deactivateClient(QString id, std::optional<QString> reason)
{
    auto call = apiCall([this, &id, &reason]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientDeactivate(id);
        const Json body = reasonBody(reason);
        const http::Response response = co_await _client->post(path, body);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Client> CrmDataSource::reactivateClient(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientReactivate(id);
        const http::Response response = co_await _client->post(path);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<AccountTypeItem> CrmDataSource::createAccountType(QString name)
{
    auto call = apiCall([this, &name]() -> QCoro::Task<AccountTypeItem> {
        const QString path = u"/account-types"_s;
        const Json body { { "name", name } };
        const http::Response response = co_await _client->post(path, body);
        co_return AccountTypeItem::fromJson(replymembers::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<AccountTypeItem> CrmDataSource::updateAccountType(
    QString id, std::optional<QString> name, std::optional<bool> isActive)
{
    auto call = apiCall([this, &id, &name, &isActive]() -> QCoro::Task<AccountTypeItem> {
        const QString path = ApiConstants::accountTypeById(id);
        Json body = Json::object();
        crmbody::putGiven(body, "name", name);
        crmbody::putGiven(body, "is_active", isActive);
        const http::Response response = co_await _client->put(path, body);
        co_return AccountTypeItem::fromJson(replymembers::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> CrmDataSource::deleteAccountType(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::accountTypeById(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<void> CrmDataSource::deleteAccountContact(QString accountId, QString contactId)
{
    auto call = apiCall([this, &accountId, &contactId]() -> QCoro::Task<void> {
        const QString path = ApiConstants::accountContactById(accountId, contactId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}
