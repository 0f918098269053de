#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

#include <cstdint>
#include <map>

namespace backend {

class Database;
class OrderFulfillment;
class Outbox;
class Uploads;
struct Session;

/// The deliveries of an order's boxes as checked on arrival, kept under the order.
RecordScope deliveriesScope(std::int64_t companyId, std::int64_t orderId);
/// The claims raised on those deliveries, one per problem line, kept under the order.
RecordScope claimsScope(std::int64_t companyId, std::int64_t orderId);
/// How many boxes of each line (by box number) the order's recorded deliveries brought.
std::map<std::int64_t, std::int64_t> deliveredBoxes(
    Records &records, std::int64_t companyId, std::int64_t orderId);
/// The claims of the order that are still waiting for the manufacturer (open or sent).
std::int64_t unresolvedClaims(Records &records, std::int64_t companyId, std::int64_t orderId);

/// Records the deliveries of a manufacturer order and the claims raised on them, and sends the
/// claims to the order's distributor. Every photo and signature named must be a file the
/// company stored here.
class OrderDeliveries {
public:
    OrderDeliveries(Database &db, Records &records, OrderFulfillment &fulfillment, Uploads &uploads,
        Outbox &outbox)
        : _db(db)
        , _records(records)
        , _fulfillment(fulfillment)
        , _uploads(uploads)
        , _outbox(outbox)
    { }

    /// POST /orders/{id}/deliveries: answers the stored delivery with its id. Each box of the
    /// order is listed once at most (422); a box "not_on_truck" is still due.
    Response record(const Session &session, std::int64_t orderId, const Request &request);
    /// POST .../deliveries/{delivery}/claims: a claim for one problem line of the delivery,
    /// named by its `box`; a second claim for the same line is refused (409).
    Response createClaim(const Session &session, std::int64_t orderId, const QString &deliveryId,
        const Request &request);
    /// POST .../claims/email-preview: the e-mail that would carry the named claims.
    Response emailPreview(const Session &session, std::int64_t orderId, const QString &deliveryId,
        const Request &request);
    /// POST .../claims/send: the e-mail goes out from the company; the claims are submitted.
    Response send(const Session &session, std::int64_t orderId, const QString &deliveryId,
        const Request &request);
    /// PATCH .../claims/{claim}: moves the claim between open, submitted, resolved and closed.
    Response changeClaim(const Session &session, std::int64_t orderId, const QString &deliveryId,
        const QString &claimId, const Request &request);

private:
    Json requireDelivery(std::int64_t companyId, std::int64_t orderId, const QString &deliveryId);
    /// The delivery's claims that `claim_ids` of the body names, in the body's order; 422 for
    /// an empty list or an id of no claim of the delivery.
    std::vector<Json> namedClaims(
        std::int64_t companyId, std::int64_t orderId, const Json &delivery, const Json &body);
    void requireStoredFile(std::int64_t companyId, const Json &url, const std::string &field);

    Database &_db;
    Records &_records;
    OrderFulfillment &_fulfillment;
    Uploads &_uploads;
    Outbox &_outbox;
};

} // namespace backend
