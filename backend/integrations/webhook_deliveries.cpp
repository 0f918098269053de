/*
 * Stores webhook calls as rows, sends them from the event loop and writes down how they went.
 * `publish`, `sendTest` and `replay` leave a pending row and hand its id to `schedule`, which
 * waits for the commit and a later turn before `attempt` posts the stored body. Outcomes go
 * through `finish`, which queues the write, and `record`, which updates the delivery and its
 * webhook's failure count. Between these steps only the delivery's id is carried, so each step
 * reads the row again and copes with its having been deleted meanwhile.
 */
#include "backend/integrations/webhook_deliveries.h"

#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QHostAddress>
#include <QMessageAuthenticationCode>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// How long an attempt waits for the receiver's answer.
constexpr int kAttemptTimeoutMs = 10'000;
constexpr std::int64_t kWebhooksPerRead = 100;
constexpr std::int64_t kDeliveriesPerPage = 20;
constexpr std::int64_t kMostDeliveriesPerPage = 100;

// The stand-in calls receivers on this machine only.
bool isLoopbackAddress(const QUrl &url)
{
    const QHostAddress host(url.host());
    return host == QHostAddress(QHostAddress::LocalHost)
        || host == QHostAddress(QHostAddress::LocalHostIPv6);
}

// The port an address names, its scheme's own when it names none.
int portOf(const QUrl &url)
{
    return url.port(url.scheme() == u"https" ? 443 : 80);
}

// A delivery as listed, from a row of `id, webhook_id, event, status, attempts,
// response_status, error, created_at, delivered_at, body`.
Json deliveryOf(Statement &row)
{
    // Columns are read by position, so both SELECTs that feed this must keep the order above. Ids
    // go out as strings, and the three columns that can be empty become JSON null.
    return Json { { "id", std::to_string(row.integer(0)) },
        { "webhook_id", std::to_string(row.integer(1)) }, { "event", toStd(row.text(2)) },
        { "status", toStd(row.text(3)) }, { "attempts", row.integer(4) },
        { "response_status", row.isNull(5) ? Json() : Json(row.integer(5)) },
        { "error", row.isNull(6) ? Json() : Json(toStd(row.text(6))) },
        { "created_at", toStd(row.text(7)) },
        { "delivered_at", row.isNull(8) ? Json() : Json(toStd(row.text(8))) },
        { "body", parseStored(row.bytes(9)) } };
}

} // namespace

// Webhook 7 has its secret under `secrets/webhooks/7`. Whoever stores the secret must use this
// same name, or `attempt` finds none to sign with.
std::string webhookSecretDocument(std::int64_t webhookId)
{
    return "secrets/webhooks/" + std::to_string(webhookId);
}

// The database, the write queue, the records and the box are held by reference and must outlive
// this object.
WebhookDeliveries::WebhookDeliveries(
    Database &db, WaitingWrites &writes, Records &records, const SealedBox &box)
    : _db(db)
    , _writes(writes)
    , _records(records)
    , _box(box)
{
    // Receivers are reached directly, whatever proxy the environment names.
    _network.setProxy(QNetworkProxy::NoProxy);
}

void WebhookDeliveries::publish(std::int64_t companyId, const std::string &event, const Json &data)
{
    // The webhooks are read a page at a time, as every write of the shop may come here.
    ListQuery query;
    query.limit = kWebhooksPerRead;
    // The loop recognises its end by a short page, so no total is asked for.
    query.counted = false;
    for (;; query.offset += query.limit) {
        const auto hooks = _records.list({ companyId, "webhooks", std::nullopt }, query).items;
        for (const Json &hook : hooks) {
            const Json events = hook.value("events", Json::array());
            // A webhook without an `active` field counts as active, but one without `events`
            // subscribes to nothing. Event names must match exactly.
            if (hook.value("active", true) == true
                && std::find(events.begin(), events.end(), Json(event)) != events.end())
                schedule(store(companyId, std::stoll(hook["id"].get<std::string>()), event, data));
        }
        // With 250 webhooks the reads bring 100, 100 and 50, and the last one ends the loop.
        // Exactly 100 cost one more read, which comes back empty.
        if (std::int64_t(hooks.size()) < query.limit)
            return;
    }
}

Response WebhookDeliveries::sendTest(std::int64_t companyId, std::int64_t webhookId)
{
    // Stored for the named webhook directly, without the look at `active` and `events` that
    // `publish` takes, so a paused webhook can be tested too.
    const std::int64_t id = store(companyId, webhookId, "webhook.test",
        Json { { "message", "A test event from Torvanel." } });
    schedule(id);
    // The attempt has not run yet, so the answer is 202 with the delivery still `pending`; its
    // outcome shows up in the list later.
    return Response::ok(delivery(id), 202);
}

// The body contains the delivery's own id, which exists only after the insert. The row therefore
// starts with an empty object as its body and gets the real one in a second statement.
std::int64_t WebhookDeliveries::store(
    std::int64_t companyId, std::int64_t webhookId, const std::string &event, const Json &data)
{
    // Taken once, so that the row and the body it sends carry the same time.
    const std::string created = nowText();
    auto insert = _db.prepare("INSERT INTO webhook_deliveries (company_id, webhook_id, event, "
                              "body, status, created_at) VALUES (?, ?, ?, '{}', 'pending', ?)");
    insert.bind(1, companyId).bind(2, webhookId).bind(3, event).bind(4, created).run();
    // Must follow the insert directly: another insert on this connection would change the last id.
    const std::int64_t id = _db.lastInsertId();
    const Json body { { "id", std::to_string(id) }, { "event", event }, { "created_at", created },
        { "data", data } };
    auto keepBody = _db.prepare("UPDATE webhook_deliveries SET body = ? WHERE id = ?");
    // This text is what `attempt` signs and sends, the first time and on each replay; it is not
    // built again from the data.
    keepBody.bind(1, dumpJson(body)).bind(2, id).run();
    return id;
}

Json WebhookDeliveries::delivery(std::int64_t deliveryId)
{
    auto row = _db.prepare("SELECT id, webhook_id, event, status, attempts, response_status, "
                           "error, created_at, delivered_at, body FROM webhook_deliveries "
                           "WHERE id = ?");
    row.bind(1, deliveryId);
    // A delivery that does not exist gives JSON null.
    return row.step() ? deliveryOf(row) : Json();
}

Response WebhookDeliveries::list(
    std::int64_t companyId, std::int64_t webhookId, const Request &request)
{
    bool ok = false;
    // A missing or unreadable page converts to 0, which `max` lifts to 1, so `ok` needs no look
    // here; the next conversion overwrites it.
    const std::int64_t page
        = std::max<std::int64_t>(1, request.queryValue(u"page"_s).toLongLong(&ok));
    std::int64_t perPage = request.queryValue(u"per_page"_s).toLongLong(&ok);
    // No number gives 20, while 0 becomes 1 and 500 becomes 100.
    perPage
        = ok ? std::clamp<std::int64_t>(perPage, 1, kMostDeliveriesPerPage) : kDeliveriesPerPage;
    auto count = _db.prepare(
        "SELECT count(*) FROM webhook_deliveries WHERE company_id = ? AND webhook_id = ?");
    count.bind(1, companyId).bind(2, webhookId).step();
    const std::int64_t total = count.integer(0);
    auto rows = _db.prepare("SELECT id, webhook_id, event, status, attempts, response_status, "
                            "error, created_at, delivered_at, body FROM webhook_deliveries "
                            "WHERE company_id = ? AND webhook_id = ? ORDER BY id DESC "
                            "LIMIT ? OFFSET ?");
    // Ids grow with each insert, so descending order is newest first. Page 2 at 20 per page skips
    // 20 rows.
    rows.bind(1, companyId).bind(2, webhookId).bind(3, perPage).bind(4, (page - 1) * perPage);
    Json items = Json::array();
    while (rows.step())
        items.push_back(deliveryOf(rows));
    // 41 deliveries at 20 per page give (41 + 19) / 20 = 3 pages, and none at all still give 1.
    return Response::ok(Json { { "data", items }, { "current_page", page },
        { "last_page", std::max<std::int64_t>(1, (total + perPage - 1) / perPage) },
        { "per_page", perPage }, { "total", total } });
}

std::int64_t WebhookDeliveries::requireDelivery(std::int64_t companyId, const QString &deliveryId)
{
    const auto id = parseId(deliveryId);
    auto owner = _db.prepare("SELECT company_id FROM webhook_deliveries WHERE id = ?");
    // The 0 merely fills the parameter when the id did not parse; the test of `id` comes first
    // below, so the query is not run then.
    owner.bind(1, id.value_or(0));
    if (!id || !owner.step() || owner.integer(0) != companyId)
        throw ApiError::notFound();
    return *id;
}

// The same row is used again, so the receiver sees the same delivery id and body and can recognise
// the repeat.
Response WebhookDeliveries::replay(std::int64_t companyId, const QString &deliveryId)
{
    const std::int64_t id = requireDelivery(companyId, deliveryId);
    // Only the status and the error are reset. `attempts` goes on counting, and the last response
    // status stays until the new outcome replaces it.
    auto again = _db.prepare(
        "UPDATE webhook_deliveries SET status = 'pending', error = NULL WHERE id = ?");
    again.bind(1, id).run();
    schedule(id);
    return Response::ok(delivery(id), 202);
}

// An attempt already queued or under way for these rows does no harm: `attempt` and `record` both
// return when the row is gone.
void WebhookDeliveries::forget(std::int64_t companyId, std::int64_t webhookId)
{
    auto remove
        = _db.prepare("DELETE FROM webhook_deliveries WHERE company_id = ? AND webhook_id = ?");
    remove.bind(1, companyId).bind(2, webhookId).run();
}

void WebhookDeliveries::schedule(std::int64_t deliveryId)
{
    // A write rolled back calls nobody.
    _db.afterCommit([this, deliveryId] {
        // The zero timer moves the attempt to a later turn of the event loop, after the current
        // handler has returned. With `_network` as its context, a pending attempt is dropped when
        // this object is destroyed.
        QTimer::singleShot(0, &_network, [this, deliveryId] {
            // Nothing thrown may leave the event loop's handler: it would end the stand-in.
            try {
                attempt(deliveryId);
            } catch (const std::exception &) {
                finish(deliveryId, "failed", std::nullopt, "The delivery could not be sent.");
            }
        });
    });
}

// Sends one stored delivery or settles why it cannot be sent. The webhook, its address and its
// secret are read now and not when the event happened, so a replay goes to the current address and
// is signed with the current secret.
void WebhookDeliveries::attempt(std::int64_t deliveryId)
{
    // Only reads here, which another program's lock never holds up: the attempt is counted when
    // its outcome is written down.
    auto row = _db.prepare(
        "SELECT company_id, webhook_id, event, body FROM webhook_deliveries WHERE id = ?");
    row.bind(1, deliveryId);
    if (!row.step())
        return; // forgotten with its webhook
    const std::int64_t companyId = row.integer(0);
    const std::int64_t webhookId = row.integer(1);
    const QByteArray event = row.text(2).toUtf8();
    const QByteArray body = row.bytes(3);

    const auto hook = _records.find({ companyId, "webhooks", std::nullopt }, webhookId);
    if (!hook)
        return finish(deliveryId, "failed", std::nullopt, "The webhook no longer exists.");
    const QUrl url(fromStd(hook->value("url", std::string())));
    // Both tests must hold. With no ports allowed, the list is empty and nothing is called; a
    // webhook without an address fails the first test.
    if (!isLoopbackAddress(url) || !_loopbackPorts.contains(portOf(url))) {
        return finish(deliveryId, "not_delivered", std::nullopt,
            "Not delivered: the local backend calls only the ports of this machine it was "
            "started with (--webhook-port).");
    }
    const auto stored = loadCompanyDocument(_db, companyId, webhookSecretDocument(webhookId));
    const auto secret = stored && stored->contains("secret")
        ? _box.open(stored->at("secret").get<std::string>())
        : std::nullopt;
    // Covers a missing document, a document without the field and a secret the box could not open.
    // An unsigned call is not sent in its place.
    if (!secret) {
        return finish(deliveryId, "failed", std::nullopt,
            "The webhook has no signing secret; rotate its secret.");
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
    request.setRawHeader("X-Webhook-Event", event);
    request.setRawHeader("X-Webhook-Delivery", QByteArray::number(deliveryId));
    // The hash covers exactly the bytes posted below. A receiver repeats it over the raw body, so
    // any change to `body` between here and the post would break the signature.
    request.setRawHeader("X-Webhook-Signature",
        "sha256="
            + QMessageAuthenticationCode::hash(
                body, QByteArray::fromStdString(*secret), QCryptographicHash::Sha256)
                  .toHex());
    // A redirect could lead off this machine: it is the receiver's answer, not followed.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kAttemptTimeoutMs);
    QNetworkReply *reply = _network.post(request, body);
    // The handler runs after `attempt` has returned, so it captures the id by value. `_network` as
    // context ties the connection to this object's life.
    QObject::connect(reply, &QNetworkReply::finished, &_network, [this, reply, deliveryId] {
        // The reply is still emitting its signal here, so it is deleted from the event loop and
        // not on the spot.
        reply->deleteLater();
        const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status code means no HTTP answer came, as with a refused connection or a time-out
        // before any headers. An error status such as 500 is an answer and is judged below.
        if (!code.isValid())
            return finish(deliveryId, "failed", std::nullopt, "The receiver could not be reached.");
        const int status = code.toInt();
        // 204 succeeds; 302 fails, since redirects are not followed, and so do 404 and 500.
        const bool succeeded = status >= 200 && status < 300;
        finish(deliveryId, succeeded ? "succeeded" : "failed", status,
            succeeded ? std::string() : "The receiver did not take the delivery.");
    });
}

void WebhookDeliveries::finish(std::int64_t deliveryId, const std::string &status,
    std::optional<int> responseStatus, const std::string &error)
{
    // The callbacks may run long after this call, so they own copies of the outcome. The first
    // tries the write and reports whether it was done; the last puts the same outcome in the queue
    // again.
    _writes.add(
        u"the webhook delivery "_s + QString::number(deliveryId),
        [this, deliveryId, status, responseStatus, error] {
            try {
                // One transaction holds the delivery's row and the webhook's counters, so neither
                // is saved without the other.
                return _db.transactionIfFree(
                    [&] { record(deliveryId, status, responseStatus, error); });
            } catch (const std::exception &) {
                // What cannot be written down now is written in a later turn.
                return false;
            }
        },
        // Nobody waits for an answer: the outcome waits its turn again.
        [this, deliveryId, status, responseStatus, error] {
            finish(deliveryId, status, responseStatus, error);
        });
}

// Must run inside the transaction that `finish` opens, as it changes two places that belong
// together.
void WebhookDeliveries::record(std::int64_t deliveryId, const std::string &status,
    std::optional<int> responseStatus, const std::string &error)
{
    auto row = _db.prepare("SELECT company_id, webhook_id FROM webhook_deliveries WHERE id = ?");
    row.bind(1, deliveryId);
    if (!row.step())
        return;
    const std::int64_t companyId = row.integer(0);
    const std::int64_t webhookId = row.integer(1);
    const std::string now = nowText();
    auto update = _db.prepare("UPDATE webhook_deliveries SET status = ?, response_status = ?, "
                              "error = ?, delivered_at = ?, attempts = attempts + 1 WHERE id = ?");
    update.bind(1, status);
    // A delivery that got no answer clears the status a previous attempt may have left.
    if (responseStatus)
        update.bind(2, std::int64_t(*responseStatus));
    else
        update.bindNull(2);
    // Success arrives with an empty text, which is stored as NULL and removes an earlier error.
    if (error.empty())
        update.bindNull(3);
    else
        update.bind(3, error);
    update.bind(4, now).bind(5, deliveryId).run();
    const RecordScope hooks { companyId, "webhooks", std::nullopt };
    const auto hook = _records.find(hooks, webhookId);
    // A `not_delivered` outcome says nothing about the receiver, which was never called, so it
    // leaves the webhook's counters alone.
    if (!hook || status == "not_delivered")
        return;
    if (status == "succeeded") {
        _records.update(
            hooks, webhookId, Json { { "consecutive_failures", 0 }, { "last_success_at", now } });
    } else {
        // Counts failures in a row: fail, fail, success, fail leaves 1, 2, 0, 1. A webhook that
        // has no count yet starts from 0.
        _records.update(hooks, webhookId,
            Json { { "consecutive_failures", hook->value("consecutive_failures", 0) + 1 },
                { "last_failure_at", now } });
    }
}

} // namespace backend
