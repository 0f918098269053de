/*
 * Holds the ClientsDataSource methods that act on one existing client: purchase-order rule, credit
 * limit, portal access, sign-in links, lock and activation. Each takes an id, sends one request
 * inside apiCall and reads the reply. Most return the client as the backend sends it back, through
 * one shared reader, so callers get the state after the change without a second request. The two
 * sign-in link methods return small JSON objects instead.
 */
#include "data/datasources/clients/clients_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/api_constants.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Unlike the reader behind getClient, this one logs nothing when the record can't be read.
Client readControlledClient(const Json &body)
{
    return Client::fromJson(replyshape::namedRecord(body, "client"));
}

// `reason` when one is given, else an empty object.
Json reasonBody(const std::optional<QString> &reason)
{
    // Starts as an object because a default Json is null, and without a reason null would be sent
    // instead of {}.
    Json body = Json::object();
    given::put(body, "reason", reason);
    return body;
}

// Only a missing `success` is a failure. A reply with success false and message `No email` is
// returned as it is, so the caller has to look at `success`. Other members of the reply are
// dropped.
Json magicLinkEmailResult(const Json &body)
{
    jsonio::requireObject(body, "reply body");
    const std::optional<bool> success = jsonio::readOptionalBool(body, "success");
    if (!success)
        jsonio::failMissing("success");
    return Json { { "success", *success },
        { "message", jsonio::readStringOr(body, "message", QString()) } };
}

// Accepts the link under `data` or at the top of the reply, and copies just the two members.
// Neither has a fallback value here.
Json magicLinkResult(const Json &body)
{
    const Json &link = replyshape::dataOrBody(body);
    return Json { { "url", jsonio::readString(link, "url") },
        { "expires_at", jsonio::readString(link, "expires_at") } };
}

} // namespace

// Goes out as a PUT to the client's own path, with no check or change of `fields`. Unlike
// updateClient, it does not split off the purchase-order rule or the credit limit into their own
// requests.
QCoro::Task<Client> ClientsDataSource::patchClient(QString id, Json fields)
{
    auto call = apiCall([this, &id, &fields]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientById(id);
        const http::Response response = co_await _client->put(path, fields);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

// Sends the wanted state rather than flipping the present one, so the caller has to know which
// value it wants.
QCoro::Task<Client> ClientsDataSource::togglePoRequired(QString id, bool poRequired)
{
    auto call = apiCall([this, &id, poRequired]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientPoRequired(id);
        // The doubled braces matter: a list of pairs becomes a JSON object, while a single pair of
        // braces would make the array ["po_required", true].
        const Json body { { "po_required", poRequired } };
        const http::Response response = co_await _client->post(path, body);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Client> ClientsDataSource::setCreditLimit(
    QString id, double creditLimit, std::optional<QString> notes)
{
    auto call = apiCall([this, &id, creditLimit, &notes]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientCreditLimit(id);
        Json body { { "credit_limit", creditLimit } };
        // Without notes the member is left out; the limit itself is always sent.
        given::put(body, "notes", notes);
        const http::Response response = co_await _client->post(path, body);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

// Same path as setCreditLimit, told apart by the DELETE method. The reply must still hold the
// client, since it is read like the others.
QCoro::Task<Client> ClientsDataSource::removeCreditLimit(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientCreditLimit(id);
        const http::Response response = co_await _client->deleteRequest(path);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

// Switches access on and off through one path, with the state in the body, unlike locking, which
// has a path for each direction.
QCoro::Task<Client> ClientsDataSource::setPortalAccess(QString id, bool enabled)
{
    auto call = apiCall([this, &id, enabled]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientPortalAccess(id);
        const Json body { { "enabled", enabled } };
        const http::Response response = co_await _client->post(path, body);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

// Returns normally even when the backend reports that the mail was not sent, as long as the reply
// says so in `success`.
QCoro::Task<Json> ClientsDataSource::sendMagicLinkEmail(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::clientSendMagicLinkEmail(id);
        const http::Response response = co_await _client->post(path);
        co_return magicLinkEmailResult(response.data);
    });
    co_return co_await std::move(call);
}

// The reply holds a working sign-in link, so nothing here logs it; keep it that way when adding
// debug output.
QCoro::Task<Json> ClientsDataSource::generateMagicLink(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::clientGenerateMagicLink(id);
        const http::Response response = co_await _client->post(path);
        co_return magicLinkResult(response.data);
    });
    co_return co_await std::move(call);
}

// With the reason `late` the body is {"reason":"late"}.
QCoro::Task<Client> ClientsDataSource::lockClient(QString id, std::optional<QString> reason)
{
    auto call = apiCall([this, &id, &reason]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientLock(id);
        const Json body = reasonBody(reason);
        const http::Response response = co_await _client->post(path, body);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

// Undoing a lock takes no reason, so the request has no body.
QCoro::Task<Client> ClientsDataSource::unlockClient(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientUnlock(id);
        const http::Response response = co_await _client->post(path);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

// Sends its optional reason in the same form as lockClient, but to its own path.
QCoro::Task<Client> ClientsDataSource::deactivateClient(QString id, std::optional<QString> reason)
{
    auto call = apiCall([this, &id, &reason]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientDeactivate(id);
        const Json body = reasonBody(reason);
        const http::Response response = co_await _client->post(path, body);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}

// The counterpart of deactivateClient; like unlockClient, it posts without a body.
QCoro::Task<Client> ClientsDataSource::reactivateClient(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientReactivate(id);
        const http::Response response = co_await _client->post(path);
        co_return readControlledClient(response.data);
    });
    co_return co_await std::move(call);
}
