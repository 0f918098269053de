/*
 * Checks what a truck brought against the boxes of an order and follows up the problem lines as
 * claims. A recorded delivery fixes, line by line, how many boxes came off what is due, and the
 * next delivery computes its due counts from those stored entries, so no running total is kept
 * anywhere. A claim copies one problem line of a stored delivery and refers back to it by delivery
 * id and box number. Claims are then previewed as a mail, sent, which marks them submitted, and
 * moved between statuses by hand. Deliveries and claims are both stored per company and order, and
 * requests are checked before anything is written.
 */
#include "backend/quotes/order_deliveries.h"

#include "backend/messaging/outbox.h"
#include "backend/quotes/order_fulfillment.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The kinds `createClaim` accepts from a request body.
constexpr std::array kProblemKinds { "missing", "damaged", "wrong" };
// A box left for a later truck: still due, nothing to claim.
constexpr const char *kNotOnTruck = "not_on_truck";
// The statuses `changeClaim` accepts. The first two are the ones `unresolvedClaims` counts, so a
// new status has to be weighed there as well.
constexpr std::array kClaimStatuses { "open", "submitted", "resolved", "closed" };

// `value` is a `std::string`, so the C strings of the arrays are compared by their text and not by
// their pointers.
bool isAmong(const std::string &value, const auto &values)
{
    return std::ranges::find(values, value) != values.end();
}

bool isAddress(const std::string &text)
{
    static const QRegularExpression address(u"^[^@\\s<>,;]+@[^@\\s<>,;.]+(\\.[^@\\s<>,;.]+)+$"_s);
    return address.match(fromStd(text)).hasMatch();
}

// A path segment that is no id is answered as not found rather than as a validation error.
std::int64_t idFromPath(const QString &segment)
{
    const auto id = parseId(segment);
    if (!id)
        throw ApiError::notFound();
    return *id;
}

// The whole number under `key`, none when it is absent; 422 for anything but a whole number.
std::optional<std::int64_t> wholeCountOf(
    const Json &object, const char *key, const std::string &field)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    // The JSON type decides, not the value: 2 is taken, while 2.0 and "2" are refused.
    if (!found->is_number_integer())
        throw ApiError::validation({ { field, "Give a whole number." } });
    return found->get<std::int64_t>();
}

// The result points into `boxes`, so the caller must keep that array alive and unchanged while
// using it. Null means that no box has the number; a box stored without a number is compared as 0.
const Json *boxNumbered(const Json &boxes, std::int64_t number)
{
    for (const Json &box : boxes) {
        if (box.value("box", std::int64_t(0)) == number)
            return &box;
    }
    return nullptr;
}

// None for an entry without a whole box number, which callers must expect: such an entry adds
// nothing in `deliveredBoxes`, and `lineOf` falls back to the catalog item.
std::optional<std::int64_t> boxOf(const Json &entry)
{
    const auto found = entry.find("box");
    if (found == entry.end() || !found->is_number_integer())
        return std::nullopt;
    return found->get<std::int64_t>();
}

// A line the truck brought otherwise than ordered: what a claim is made on.
bool isProblem(const Json &item)
{
    const std::string status = textOf(item, "status");
    return status != "ok" && status != kNotOnTruck;
}

// The box of the delivery line a claim is on. A claim stored before claims named their line
// names only the catalog item: it is on the first problem line of that item.
std::optional<std::int64_t> lineOf(const Json &claim, const Json &delivery)
{
    if (const auto box = boxOf(claim))
        return box;
    for (const Json &item : delivery.value("items", Json::array())) {
        if (isProblem(item) && textOf(item, "catalog_item_id") == textOf(claim, "catalog_item_id"))
            return boxOf(item);
    }
    return std::nullopt;
}

// The boxes of a line a recorded delivery took off what is due: all that was due for a line it
// checked, but those left for a later truck or missing. An entry recorded before deliveries
// kept it took the whole line, or nothing when it was left for later.
std::int64_t deliveredOf(const Json &item)
{
    const std::string status = textOf(item, "status");
    const std::int64_t ordered = item.value("ordered_qty", std::int64_t(1));
    // A box recorded missing is outstanding until it arrives, whatever an older run kept.
    if (status == "missing") {
        // With 5 due and 2 recorded missing, 3 were delivered. Without a `qty` the whole due count
        // is taken as missing, which gives 0. This branch comes before the look at `delivered_qty`
        // so that a kept value cannot override it.
        const std::int64_t due = item.value("due_qty", ordered);
        return std::max<std::int64_t>(due - item.value("qty", due), 0);
    }
    if (const auto kept = item.find("delivered_qty");
        kept != item.end() && kept->is_number_integer())
        return kept->get<std::int64_t>();
    return status == kNotOnTruck ? 0 : ordered;
}

// `createClaim` stores no kind but the three, so the last return stands for "wrong".
std::string kindWords(const std::string &kind)
{
    if (kind == "missing")
        return "missing";
    if (kind == "damaged")
        return "damaged";
    return "wrong item";
}

} // namespace

// The order id is part of the scope, so a delivery id is looked up only among the deliveries of
// that order.
RecordScope deliveriesScope(std::int64_t companyId, std::int64_t orderId)
{
    return { companyId, "orders/deliveries", orderId };
}

// Claims are grouped by order and not by delivery, so code that works on one delivery must also
// compare the claim's `delivery_id`.
RecordScope claimsScope(std::int64_t companyId, std::int64_t orderId)
{
    return { companyId, "orders/claims", orderId };
}

// Sums `deliveredOf` over the order's deliveries. A line of 5 that got 3 boxes on one truck and 2
// on the next comes to 5. The sum needs the whole collection, since a delivery left out would make
// its boxes look due again. A line that no delivery mentions has no key in the map.
std::map<std::int64_t, std::int64_t> deliveredBoxes(
    Records &records, std::int64_t companyId, std::int64_t orderId)
{
    std::map<std::int64_t, std::int64_t> delivered;
    for (const Json &delivery :
        records.list(deliveriesScope(companyId, orderId), wholeCollection()).items) {
        for (const Json &item : delivery.value("items", Json::array()))
            if (const auto number = boxOf(item))
                delivered[*number] += deliveredOf(item);
    }
    return delivered;
}

std::int64_t unresolvedClaims(Records &records, std::int64_t companyId, std::int64_t orderId)
{
    std::int64_t count = 0;
    for (const Json &claim :
        records.list(claimsScope(companyId, orderId), wholeCollection()).items) {
        // A claim stored without a status counts as open.
        const std::string status = claim.value("status", std::string("open"));
        count += status == "open" || status == "submitted" ? 1 : 0;
    }
    return count;
}

void OrderDeliveries::requireStoredFile(
    std::int64_t companyId, const Json &url, const std::string &field)
{
    // The type test has to come first, because `get<std::string>()` throws on a value that is not
    // a string.
    if (!url.is_string() || !_uploads.holds(companyId, url.get<std::string>()))
        throw ApiError::validation({ { field, "Give the address of a file stored here." } });
}

Response OrderDeliveries::record(
    const Session &session, std::int64_t orderId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json order = requireRecord(_records, scopeOf(companyId, "orders"), orderId);
    const Json body = parseRequiredBody(request.body);
    FieldReader reader(body);
    Json delivery = Json::object();
    if (const auto name = reader.requiredText("signed_by_name"))
        delivery["signed_by_name"] = *name;
    // Two optionals are nested here, and both must hold a value before `**at` is read. Otherwise
    // the time is filled in below with the current one.
    if (const auto at = reader.optionalText("received_at", 40); at && *at) {
        if (!isDateText(**at))
            reader.fail("received_at", "Give the time as ISO 8601.");
        delivery["received_at"] = **at;
    }
    // The name and the time are both read before this point, so the errors of either are gathered
    // first.
    reader.throwIfFailed();
    if (!delivery.contains("received_at"))
        delivery["received_at"] = nowText();
    // Taken from the session, so a request cannot name somebody else as the checker.
    delivery["checked_by_name"] = userName(_db, session.userId);
    if (body.contains("signature_url") && !body["signature_url"].is_null()) {
        requireStoredFile(companyId, body["signature_url"], "signature_url");
        delivery["signature_url"] = body["signature_url"];
    }
    // Must stay alive and unchanged through the loop below, where `box` points into it.
    const Json boxes = _fulfillment.boxesOf(companyId, order);
    const auto given = body.find("items");
    if (given == body.end() || !given->is_array() || given->empty())
        throw ApiError::validation({ { "items", "List the boxes checked." } });
    // What each line still awaits: ordered less what earlier trucks brought.
    std::map<std::int64_t, std::int64_t> delivered = deliveredBoxes(_records, companyId, orderId);
    Json items = Json::array();
    std::set<std::int64_t> seen;
    for (std::size_t index = 0; index < given->size(); ++index) {
        const Json &entry = (*given)[index];
        const std::string field = "items." + std::to_string(index);
        if (!entry.is_object())
            throw ApiError::validation({ { field, "Give each box as an object." } });
        const auto number = wholeCountOf(entry, "box", field + ".box");
        // A missing number and an unknown one both leave `box` null and get the same answer.
        const Json *box = number ? boxNumbered(boxes, *number) : nullptr;
        if (!box)
            throw ApiError::validation({ { field + ".box", "The order has no such box." } });
        // `delivered` holds earlier deliveries only and is not raised inside this loop, so a
        // second entry for the same box would be measured against the full due count again and its
        // boxes would be counted twice.
        if (!seen.insert(*number).second)
            throw ApiError::validation({ { field + ".box", "The box is listed twice." } });
        const std::string status = textOf(entry, "status");
        const std::int64_t ordered = box->value("qty", std::int64_t(1));
        // Of 5 ordered with 3 delivered earlier, 2 are due. A line with no earlier delivery reads
        // as 0 from the map, and the floor at 0 covers a line that has more recorded as delivered
        // than ordered.
        const std::int64_t due = std::max<std::int64_t>(ordered - delivered[*number], 0);
        if (due == 0)
            throw ApiError::validation({ { field + ".box",
                "Every box of this line was recorded on an earlier delivery." } });
        // SKU, description and counts are copied into the delivery, so the entry can be read
        // without the order's box list; `createClaim` later copies them on from here.
        Json item { { "box", *number },
            { "catalog_item_id", box->value("catalog_item_id", Json()) },
            { "sku", box->value("sku", Json()) },
            { "description", box->value("description", Json()) }, { "ordered_qty", ordered },
            { "due_qty", due }, { "status", status } };
        // A problem names the boxes it affects, the rest of the line came as ordered; boxes
        // left for a later truck are named the same way, the rest of the line came.
        const std::int64_t qty = wholeCountOf(entry, "qty", field + ".qty").value_or(due);
        // The range matters only where `qty` enters the result. A line that is "ok" takes all that
        // is due, and a `qty` sent with it is neither range-checked nor stored.
        if (status != "ok" && (qty < 1 || qty > due))
            throw ApiError::validation({ { field + ".qty",
                "Between 1 and the " + std::to_string(due) + " boxes still due on the line." } });
        // Boxes that did not come (left for a later truck, or missing) are still due: their
        // arrival is recorded on a later delivery.
        item["delivered_qty"] = status == kNotOnTruck || status == "missing" ? due - qty : due;
        // For a box left behind, `qty` is the number still to come: 2 of 5 due gives a
        // `delivered_qty` of 3, and the next delivery starts with 2 due. Damaged or wrong boxes
        // did arrive, so they count as delivered and are followed up by a claim instead.
        if (status == kNotOnTruck)
            item["qty"] = qty;
        if (isProblem(item)) {
            item["qty"] = qty;
            if (entry.contains("photo_url") && !entry["photo_url"].is_null()) {
                requireStoredFile(companyId, entry["photo_url"], field + ".photo_url");
                item["photo_url"] = entry["photo_url"];
            }
            // A reader of its own for the entry, since `reader` above works on the whole body.
            FieldReader note(entry);
            if (const auto text = note.optionalText("note", 2000); text && *text)
                item["note"] = **text;
            note.throwIfFailed();
        }
        items.push_back(std::move(item));
    }
    delivery["items"] = std::move(items);
    // The only write of the method, after the last entry has passed: a refusal at any line leaves
    // no part of the delivery stored.
    return Response::ok(_records.insert(deliveriesScope(companyId, orderId), delivery), 201);
}

// Looks up the order within the company first and then the delivery within that order, so a
// delivery cannot be reached through the path of a different order.
Json OrderDeliveries::requireDelivery(
    std::int64_t companyId, std::int64_t orderId, const QString &deliveryId)
{
    requireRecord(_records, scopeOf(companyId, "orders"), orderId);
    return requireRecord(_records, deliveriesScope(companyId, orderId), idFromPath(deliveryId));
}

Response OrderDeliveries::createClaim(
    const Session &session, std::int64_t orderId, const QString &deliveryId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json delivery = requireDelivery(companyId, orderId, deliveryId);
    const Json body = parseRequiredBody(request.body);
    // Claims keep the delivery id as text, and the other methods compare it as text too, so it has
    // to be written in this form.
    const std::string delivered = std::to_string(recordId(delivery));
    const std::vector<Json> stored
        = recordsWhere(_records, claimsScope(companyId, orderId), "delivery_id", delivered);
    // Compares through `lineOf`, so a stored claim that names only a catalog item also blocks the
    // line it belongs to.
    const auto claimed = [&](const Json &line) {
        return std::ranges::any_of(
            stored, [&](const Json &claim) { return lineOf(claim, delivery) == boxOf(line); });
    };
    // The line is named by its box; a caller that names only the catalog item claims the first
    // of its problem lines that has no claim yet.
    const auto number = wholeCountOf(body, "box", "box");
    const std::string itemId = textOf(body, "catalog_item_id");
    std::optional<Json> item;
    for (const Json &entry : delivery.value("items", Json::array())) {
        const bool sameItem = textOf(entry, "catalog_item_id") == itemId;
        // When the body gives both a box and a catalog item, they must agree. When it gives only
        // the item, it must not be empty, or lines without a catalog item would match.
        const bool named = number ? boxOf(entry) == number && (itemId.empty() || sameItem)
                                  : !itemId.empty() && sameItem;
        if (!named || !isProblem(entry))
            continue;
        // The first match is kept and gives way only when it is claimed and the new one is not.
        // With boxes 2, 5 and 7 of one item and a claim on 2, box 5 is chosen and 7 does not
        // replace it. If all three are claimed, box 2 stays and the check below answers 409.
        if (!item || (claimed(*item) && !claimed(entry)))
            item = entry;
    }
    if (!item)
        throw ApiError::validation({ { number ? "box" : "catalog_item_id",
            "Name a box of the delivery that has a problem." } });
    if (claimed(*item))
        throw ApiError(409, "claim_exists", "This box of the delivery is claimed already.");
    const std::string kind = textOf(body, "kind");
    if (!isAmong(kind, kProblemKinds))
        throw ApiError::validation({ { "kind", "The kind must be missing, damaged or wrong." } });
    const std::int64_t ordered = item->value("ordered_qty", std::int64_t(1));
    // Without a `qty` the claim takes the number of affected boxes that the delivery recorded: 2
    // missing of 5 gives a claim for 2.
    const std::int64_t qty = wholeCountOf(body, "qty", "qty").value_or(item->value("qty", ordered));
    if (qty < 1 || qty > ordered)
        throw ApiError::validation({ { "qty", "Between 1 and the boxes ordered on the line." } });
    const Json photos = body.value("photos", Json::array());
    for (const Json &photo : photos)
        requireStoredFile(companyId, photo, "photos");
    FieldReader reader(body);
    const auto notes = reader.optionalText("notes", 2000);
    reader.throwIfFailed();
    // Starts open with no sending data; `send` fills in `sent_at` and `sent_to`.
    Json claim { { "delivery_id", delivered }, { "box", item->value("box", Json()) },
        { "catalog_item_id", item->value("catalog_item_id", Json()) },
        { "sku", item->value("sku", Json()) },
        { "description", item->value("description", Json()) }, { "kind", kind }, { "qty", qty },
        { "photos", photos }, { "notes", notes && *notes ? Json(**notes) : Json() },
        { "status", "open" }, { "sent_at", nullptr }, { "sent_to", nullptr } };
    return Response::ok(_records.insert(claimsScope(companyId, orderId), claim), 201);
}

std::vector<Json> OrderDeliveries::namedClaims(
    std::int64_t companyId, std::int64_t orderId, const Json &delivery, const Json &body)
{
    const Json ids = body.value("claim_ids", Json::array());
    if (!ids.is_array() || ids.empty())
        throw ApiError::validation({ { "claim_ids", "Name the claims of the delivery." } });
    const std::string delivered = std::to_string(recordId(delivery));
    std::vector<Json> claims;
    for (const Json &id : ids) {
        // Ids are expected as text. A JSON number leaves `claimId` empty and is refused like an
        // unknown id.
        const auto claimId = id.is_string() ? parseId(fromStd(id.get<std::string>()))
                                            : std::optional<std::int64_t>();
        const auto claim
            = claimId ? _records.find(claimsScope(companyId, orderId), *claimId) : std::nullopt;
        // The scope covers the whole order, so this comparison keeps out claims raised on another
        // of its deliveries.
        if (!claim || textOf(*claim, "delivery_id") != delivered)
            throw ApiError::validation({ { "claim_ids", "Name the claims of the delivery." } });
        claims.push_back(*claim);
    }
    return claims;
}

// Only composes the mail and stores nothing. `send` does not build the text again: it takes
// recipient, subject and body from its own request.
Response OrderDeliveries::emailPreview(
    const Session &session, std::int64_t orderId, const QString &deliveryId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json delivery = requireDelivery(companyId, orderId, deliveryId);
    const std::vector<Json> claims
        = namedClaims(companyId, orderId, delivery, parseObjectBody(request.body));
    const Json order = requireRecord(_records, scopeOf(companyId, "orders"), orderId);
    const Json placed = order.value("fulfillment", Json::object());
    const std::string po = placed.is_object() ? textOf(placed, "dealer_po") : std::string();
    // The dealer's PO identifies the order to the distributor when there is one: "PO 1042",
    // otherwise "order 77" from the order's own number.
    const std::string reference = po.empty() ? "order " + textOf(order, "number") : "PO " + po;
    std::string body
        = "Hello,\n\nThe delivery of " + reference + " arrived with these problems:\n\n";
    for (const Json &claim : claims) {
        // One line for each claim, for example "- B30 Base cabinet: damaged, 2 box(es). Door
        // dented", with the photo addresses indented below it.
        body += "- " + textOf(claim, "sku") + " " + textOf(claim, "description") + ": "
            + kindWords(textOf(claim, "kind")) + ", "
            + std::to_string(claim.value("qty", std::int64_t(1))) + " box(es)";
        if (!textOf(claim, "notes").empty())
            body += ". " + textOf(claim, "notes");
        body += "\n";
        for (const Json &photo : claim.value("photos", Json::array()))
            body += "  Photo: " + (photo.is_string() ? photo.get<std::string>() : "") + "\n";
    }
    body += "\nPlease tell us how you will put them right.\n\n" + companyName(_db, companyId);
    // Null when the order holds no supplier address; `send` requires a recipient all the same.
    const std::string to = placed.is_object() ? textOf(placed, "supplier_email") : std::string();
    return Response::ok(Json { { "to", to.empty() ? Json() : Json(to) },
        { "subject", "Delivery claim: " + reference }, { "body", body } });
}

Response OrderDeliveries::send(
    const Session &session, std::int64_t orderId, const QString &deliveryId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json delivery = requireDelivery(companyId, orderId, deliveryId);
    const Json body = parseRequiredBody(request.body);
    const std::vector<Json> claims = namedClaims(companyId, orderId, delivery, body);
    FieldReader reader(body);
    const auto to = reader.requiredText("to");
    const auto subject = reader.requiredText("subject");
    const auto text = reader.requiredText("body", 20000);
    // Has to run before the fields are dereferenced, because a required field that was not given
    // leaves its optional empty.
    reader.throwIfFailed();
    if (!isAddress(*to))
        throw ApiError::validation({ { "to", "The address is not valid." } });
    const Json order = requireRecord(_records, scopeOf(companyId, "orders"), orderId);
    Json ids = Json::array();
    for (const Json &claim : claims)
        ids.push_back(claim["id"]);
    // Only the recipient, subject and message are the user's: the sender is the company.
    const Json metadata { { "from", companyName(_db, companyId) },
        { "sent_by_user_name", userName(_db, session.userId) }, { "claim_ids", ids } };
    // The mail is handed over before the claims are touched. If this call throws, they keep their
    // status and are not shown as submitted.
    _outbox.send(companyId,
        OutgoingMail { "claim", *to, *subject, *text, order.value("project_id", Json()),
            order.value("client_id", Json()), Json::array(), Json::array(), metadata });
    // Read once, so the claims of one mail carry the same time.
    const std::string now = nowText();
    Json sent = Json::array();
    for (const Json &claim : claims) {
        sent.push_back(*_records.update(claimsScope(companyId, orderId), recordId(claim),
            Json { { "status", "submitted" }, { "sent_at", now }, { "sent_to", *to } }));
    }
    return Response::ok(Json { { "claims", std::move(sent) } });
}

// Sets the status directly without looking at the present one, so a closed claim can be reopened.
// Moving a claim to resolved or closed takes it out of `unresolvedClaims`, and with it out of the
// open claims shown for the project.
Response OrderDeliveries::changeClaim(const Session &session, std::int64_t orderId,
    const QString &deliveryId, const QString &claimId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json delivery = requireDelivery(companyId, orderId, deliveryId);
    const RecordScope claims = claimsScope(companyId, orderId);
    const Json claim = requireRecord(_records, claims, idFromPath(claimId));
    // The claim was found by order alone; one that belongs to a different delivery than the path
    // names is answered as not found.
    if (textOf(claim, "delivery_id") != std::to_string(recordId(delivery)))
        throw ApiError::notFound();
    const Json body = parseRequiredBody(request.body);
    const std::string status = textOf(body, "status");
    if (!isAmong(status, kClaimStatuses))
        throw ApiError::validation(
            { { "status", "The status must be open, submitted, resolved or closed." } });
    return Response::ok(*_records.update(claims, recordId(claim), Json { { "status", status } }));
}

} // namespace backend
