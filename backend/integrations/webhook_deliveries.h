#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/sealed_box.h"
#include "backend/server/waiting_writes.h"

#include <QList>
#include <QNetworkAccessManager>

#include <cstdint>
#include <string>

namespace backend {

/// The company document that keeps a webhook's signing secret, sealed: the deliveries need the
/// secret itself to sign with. No path serves it.
std::string webhookSecretDocument(std::int64_t webhookId);

/// Calls the company's webhooks. A delivery is stored first and sent after the request that
/// caused it has been answered, so that no write waits for a slow receiver; an attempt gives
/// up after a time-out. Only the loopback ports named at the start (127.0.0.1, ::1) are called: a
/// delivery to any other address or port is kept as `not_delivered` and is never attempted, so
/// that no webhook probes this machine's other services. A failed delivery keeps its status
/// and a fixed text, never the receiver's answer or the socket's error. How an attempt went is
/// written down in turn with the writes that wait for the database's lock: another program's
/// lock holds it up, never the stand-in.
///
/// A call is a POST of the JSON body `{"id", "event", "created_at", "data"}` with the headers
/// `X-Webhook-Event` (the event), `X-Webhook-Delivery` (the delivery's id) and
/// `X-Webhook-Signature` (`sha256=` and the hex HMAC-SHA256 of the body with the secret).
class WebhookDeliveries {
public:
    WebhookDeliveries(Database &db, WaitingWrites &writes, Records &records, const SealedBox &box);

    /// The loopback ports deliveries may go to.
    void allowLoopbackPorts(const QList<quint16> &ports) { _loopbackPorts = ports; }

    /// Sends `event` with `data` to each active webhook of the company that subscribed to it.
    void publish(std::int64_t companyId, const std::string &event, const Json &data);

    /// POST /webhooks/{id}/test: a `webhook.test` event for that webhook alone.
    Response sendTest(std::int64_t companyId, std::int64_t webhookId);
    /// GET /webhooks/{id}/deliveries: its deliveries, newest first (`page`, `per_page`).
    Response list(std::int64_t companyId, std::int64_t webhookId, const Request &request);
    /// The id of a delivery of the company (404 for another company's or none).
    std::int64_t requireDelivery(std::int64_t companyId, const QString &deliveryId);
    /// POST /webhooks/deliveries/{id}/replay: the delivery's body sent again.
    Response replay(std::int64_t companyId, const QString &deliveryId);
    /// Forgets the deliveries of a webhook that is removed.
    void forget(std::int64_t companyId, std::int64_t webhookId);

private:
    std::int64_t store(
        std::int64_t companyId, std::int64_t webhookId, const std::string &event, const Json &data);
    Json delivery(std::int64_t deliveryId);
    /// Queues the delivery's next attempt; it starts once the current write has committed and
    /// its request has been answered.
    void schedule(std::int64_t deliveryId);
    void attempt(std::int64_t deliveryId);
    /// Writes down how an attempt went once the delivery's turn among the waiting writes comes.
    void finish(std::int64_t deliveryId, const std::string &status,
        std::optional<int> responseStatus, const std::string &error);
    void record(std::int64_t deliveryId, const std::string &status,
        std::optional<int> responseStatus, const std::string &error);

    Database &_db;
    WaitingWrites &_writes;
    Records &_records;
    const SealedBox &_box;
    QNetworkAccessManager _network;
    QList<quint16> _loopbackPorts;
};

} // namespace backend
