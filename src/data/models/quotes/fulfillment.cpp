/*
 * Converts the ten records of a manufacturer order between JSON and structs, and gives their text
 * and hash. Each type has one field table that pairs JSON keys with members and readers, and its
 * four functions just pass that table to the shared helpers. The records nest: an OrderFulfillment
 * holds the order, boxes, lines, deliveries and claims, and a DeliveryRecord holds its items. Only
 * DeliveryRecord::problems adds logic of its own. To add a field, add the member in the header and
 * its entry in the table here.
 */
#include "data/models/quotes/fulfillment.h"

#include "core/utils/record_fields.h"
#include "data/models/billing/billing_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The return type is deduced, so this table, like the others, must be defined above the first
// function that uses it.
const auto &fulfillmentOrderFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = FulfillmentOrder;
    // Only `id` is read without being optional or having a fallback. `eta` is kept as text, unlike
    // the two date-times `sent_at` and `design_responded_at`, so it can't be compared as a date
    // without parsing it first.
    static const auto fields = describe("FulfillmentOrder", field("id", &R::id, readString),
        field("number", &R::number, readOptionalString),
        field("name", &R::name, readOptionalString),
        field("project_id", &R::projectId, readOptionalString),
        field("project_title", &R::projectTitle, readOptionalString),
        field("manufacturer_id", &R::manufacturerId, readOptionalString),
        field("manufacturer_name", &R::manufacturerName, readOptionalString),
        field("dealer_po", &R::dealerPo, readOptionalString),
        field("order_status", &R::orderStatus, readStringOr, u"ordered"_s),
        field("eta", &R::eta, readOptionalString),
        field("sent_at", &R::sentAt, readOptionalDateTime),
        field("supplier_email", &R::supplierEmail, readOptionalString),
        field("design_response", &R::designResponse, readOptionalString),
        field("design_client_name", &R::designClientName, readOptionalString),
        field("design_note", &R::designNote, readOptionalString),
        field("design_responded_at", &R::designRespondedAt, readOptionalDateTime));
    return fields;
}

const auto &orderBoxFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = OrderBox;
    // `box` is given no fallback, unlike `qty`, which falls back to 1 as in the header. Quantities
    // here are whole numbers; lines with fractions belong in OrderedByUnit.
    static const auto fields = describe("OrderBox", field("box", &R::box, readInt),
        field("catalog_item_id", &R::catalogItemId, readOptionalString),
        field("sku", &R::sku, readOptionalString),
        field("description", &R::description, readOptionalString),
        field("qty", &R::qty, readIntOr, 1), field("hinge", &R::hinge, readOptionalString),
        field("mods", &R::mods, readStringList));
    return fields;
}

const auto &orderedByUnitFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = OrderedByUnit;
    // `qty` is read as a real number, so 12.5 feet keeps its fraction. Its fallback is 0, not the
    // 1 used for boxes, so a line that falls back has no quantity rather than one unit.
    static const auto fields = describe("OrderedByUnit", field("line", &R::line, readInt),
        field("description", &R::description, readOptionalString),
        field("sku", &R::sku, readOptionalString), field("qty", &R::qty, readDoubleOr, 0.0),
        field("unit", &R::unit, readStringOr, u"each"_s));
    return fields;
}

const auto &leftOutLineFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = LeftOutLine;
    // `reason` is read as a plain text with no fallback, while `description` may be absent.
    static const auto fields = describe("LeftOutLine", field("line", &R::line, readInt),
        field("description", &R::description, readOptionalString),
        field("reason", &R::reason, readString));
    return fields;
}

const auto &deliveryItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DeliveryItem;
    // The fallbacks describe an item in order: one that falls back on both `ordered_qty` and
    // `status` reads as 1 ordered with status "ok", and problems() leaves it out. `qty` and
    // `delivered_qty` are optional instead, so an absent number stays distinct from 0; test them
    // before doing arithmetic.
    static const auto fields = describe("DeliveryItem", field("box", &R::box, readInt),
        field("catalog_item_id", &R::catalogItemId, readOptionalString),
        field("sku", &R::sku, readOptionalString),
        field("description", &R::description, readOptionalString),
        field("ordered_qty", &R::orderedQty, readIntOr, 1),
        field("status", &R::status, readStringOr, u"ok"_s), field("qty", &R::qty, readOptionalInt),
        field("photo_url", &R::photoUrl, readOptionalString),
        field("note", &R::note, readOptionalString),
        field("delivered_qty", &R::deliveredQty, readOptionalInt));
    return fields;
}

const auto &deliveryRecordFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DeliveryRecord;
    // `items` is a list of nested records, so the keys of an item are set in deliveryItemFields,
    // not here. `photos` belongs to the delivery as a whole; an item has its own single
    // `photo_url`.
    static const auto fields = describe("DeliveryRecord", field("id", &R::id, readString),
        field("received_at", &R::receivedAt, readOptionalDateTime),
        field("checked_by_name", &R::checkedByName, readOptionalString),
        field("signed_by_name", &R::signedByName, readOptionalString),
        field("signature_url", &R::signatureUrl, readOptionalString),
        field("photos", &R::photos, readStringList), field("notes", &R::notes, readOptionalString),
        field("items", &R::items, readRecordList<DeliveryItem>));
    return fields;
}

const auto &claimRecordFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ClaimRecord;
    // `delivery_id` ties the claim to its delivery by text alone; nothing here checks that such a
    // delivery exists. `box` is optional, although the delivery item's `box` is not, so code
    // matching claims to items must handle a claim without one. A claim that falls back on `qty`
    // and `status` counts as 1 and "open".
    static const auto fields = describe("ClaimRecord", field("id", &R::id, readString),
        field("delivery_id", &R::deliveryId, readString), field("box", &R::box, readOptionalInt),
        field("catalog_item_id", &R::catalogItemId, readOptionalString),
        field("sku", &R::sku, readOptionalString),
        field("description", &R::description, readOptionalString),
        field("kind", &R::kind, readString), field("qty", &R::qty, readIntOr, 1),
        field("photos", &R::photos, readStringList), field("notes", &R::notes, readOptionalString),
        field("status", &R::status, readStringOr, u"open"_s),
        field("sent_at", &R::sentAt, readOptionalDateTime),
        field("sent_to", &R::sentTo, readOptionalString));
    return fields;
}

const auto &orderFulfillmentFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = OrderFulfillment;
    // The root of the nested records. `order` is a single record with no default given, while the
    // other five are lists of records, each read by the type named in its template argument.
    static const auto fields
        = describe("OrderFulfillment", field("order", &R::order, readRecord<FulfillmentOrder>),
            field("boxes", &R::boxes, readRecordList<OrderBox>),
            field("ordered_by_unit", &R::orderedByUnit, readRecordList<OrderedByUnit>),
            field("left_out", &R::leftOut, readRecordList<LeftOutLine>),
            field("deliveries", &R::deliveries, readRecordList<DeliveryRecord>),
            field("claims", &R::claims, readRecordList<ClaimRecord>));
    return fields;
}

const auto &claimEmailFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ClaimEmail;
    // `to` is optional, so a prepared message may come without a recipient; subject and body are
    // plain texts.
    static const auto fields = describe("ClaimEmail", field("to", &R::to, readOptionalString),
        field("subject", &R::subject, readString), field("body", &R::body, readString));
    return fields;
}

const auto &projectFulfillmentFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectFulfillment;
    // `order_status` has no fallback here, unlike the "ordered" that FulfillmentOrder uses.
    // `open_claims` falls back to 0.
    static const auto fields
        = describe("ProjectFulfillment", field("order_id", &R::orderId, readString),
            field("order_status", &R::orderStatus, readString),
            field("eta", &R::eta, readOptionalString),
            field("open_claims", &R::openClaims, readIntOr, 0));
    return fields;
}

} // namespace

// Returns copies, so changing the result leaves the record as it was. A delivery without items
// gives an empty list.
QList<DeliveryItem> DeliveryRecord::problems() const
{
    QList<DeliveryItem> found;
    for (const DeliveryItem &item : items) {
        // Both tests must hold, so any text other than these two counts as a problem, including
        // one this program does not know. Items with the statuses "ok", "not_on_truck" and
        // "damaged" give only the third.
        if (item.status != u"ok"_s && item.status != u"not_on_truck"_s)
            found.append(item);
    }
    return found;
}

FulfillmentOrder FulfillmentOrder::fromJson(const Json &json)
{
    return billingread::readNamed(json, fulfillmentOrderFields());
}

// Writing uses the table that reading uses, so the key names can't drift apart between the two
// directions.
Json FulfillmentOrder::toJson() const
{
    return recordfields::writeFields(*this, fulfillmentOrderFields());
}

QString FulfillmentOrder::toText() const
{
    return recordfields::textFields(*this, fulfillmentOrderFields());
}

// Equality is defaulted over all members while the hash follows the table. A member missing from
// the table would still be compared, but it would not be hashed, written or printed.
std::size_t qHash(const FulfillmentOrder &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, fulfillmentOrderFields());
}

OrderBox OrderBox::fromJson(const Json &json)
{
    return billingread::readNamed(json, orderBoxFields());
}

Json OrderBox::toJson() const
{
    return recordfields::writeFields(*this, orderBoxFields());
}

QString OrderBox::toText() const
{
    return recordfields::textFields(*this, orderBoxFields());
}

std::size_t qHash(const OrderBox &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, orderBoxFields());
}

OrderedByUnit OrderedByUnit::fromJson(const Json &json)
{
    return billingread::readNamed(json, orderedByUnitFields());
}

Json OrderedByUnit::toJson() const
{
    return recordfields::writeFields(*this, orderedByUnitFields());
}

QString OrderedByUnit::toText() const
{
    return recordfields::textFields(*this, orderedByUnitFields());
}

std::size_t qHash(const OrderedByUnit &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, orderedByUnitFields());
}

LeftOutLine LeftOutLine::fromJson(const Json &json)
{
    return billingread::readNamed(json, leftOutLineFields());
}

Json LeftOutLine::toJson() const
{
    return recordfields::writeFields(*this, leftOutLineFields());
}

QString LeftOutLine::toText() const
{
    return recordfields::textFields(*this, leftOutLineFields());
}

std::size_t qHash(const LeftOutLine &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, leftOutLineFields());
}

// The fallbacks are applied here, so problems() can compare `status` without handling an absent
// one.
DeliveryItem DeliveryItem::fromJson(const Json &json)
{
    return billingread::readNamed(json, deliveryItemFields());
}

Json DeliveryItem::toJson() const
{
    return recordfields::writeFields(*this, deliveryItemFields());
}

QString DeliveryItem::toText() const
{
    return recordfields::textFields(*this, deliveryItemFields());
}

std::size_t qHash(const DeliveryItem &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, deliveryItemFields());
}

// One call reads the delivery together with its items, through the nested list in the table.
DeliveryRecord DeliveryRecord::fromJson(const Json &json)
{
    return billingread::readNamed(json, deliveryRecordFields());
}

Json DeliveryRecord::toJson() const
{
    return recordfields::writeFields(*this, deliveryRecordFields());
}

QString DeliveryRecord::toText() const
{
    return recordfields::textFields(*this, deliveryRecordFields());
}

std::size_t qHash(const DeliveryRecord &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, deliveryRecordFields());
}

ClaimRecord ClaimRecord::fromJson(const Json &json)
{
    return billingread::readNamed(json, claimRecordFields());
}

Json ClaimRecord::toJson() const
{
    return recordfields::writeFields(*this, claimRecordFields());
}

QString ClaimRecord::toText() const
{
    return recordfields::textFields(*this, claimRecordFields());
}

std::size_t qHash(const ClaimRecord &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, claimRecordFields());
}

// Builds the whole tree from one JSON value: the order, its boxes and lines, the deliveries with
// their items, and the claims. Deliveries and claims stay separate lists, linked only by the
// claim's `deliveryId`.
OrderFulfillment OrderFulfillment::fromJson(const Json &json)
{
    return billingread::readNamed(json, orderFulfillmentFields());
}

Json OrderFulfillment::toJson() const
{
    return recordfields::writeFields(*this, orderFulfillmentFields());
}

QString OrderFulfillment::toText() const
{
    return recordfields::textFields(*this, orderFulfillmentFields());
}

std::size_t qHash(const OrderFulfillment &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, orderFulfillmentFields());
}

ClaimEmail ClaimEmail::fromJson(const Json &json)
{
    return billingread::readNamed(json, claimEmailFields());
}

Json ClaimEmail::toJson() const
{
    return recordfields::writeFields(*this, claimEmailFields());
}

QString ClaimEmail::toText() const
{
    return recordfields::textFields(*this, claimEmailFields());
}

std::size_t qHash(const ClaimEmail &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, claimEmailFields());
}

// Stands apart from OrderFulfillment: `openClaims` is the number received, not a count of
// ClaimRecord entries, so it does not follow changes made to a loaded order.
ProjectFulfillment ProjectFulfillment::fromJson(const Json &json)
{
    return billingread::readNamed(json, projectFulfillmentFields());
}

Json ProjectFulfillment::toJson() const
{
    return recordfields::writeFields(*this, projectFulfillmentFields());
}

QString ProjectFulfillment::toText() const
{
    return recordfields::textFields(*this, projectFulfillmentFields());
}

std::size_t qHash(const ProjectFulfillment &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectFulfillmentFields());
}
