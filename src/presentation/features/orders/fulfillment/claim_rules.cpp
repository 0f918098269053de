/*
 * Decides which problem lines of a delivery have a claim, which can still be claimed and what a
 * claim contains. `match` feeds both the list on the screen and the claims to create, so the two
 * follow the same rules. The functions hold no state and work only on the records passed in.
 */
#include "presentation/features/orders/fulfillment/claim_rules.h"

#include "core/utils/email_rule.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/fulfillment_marks.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace claims {

namespace {

// Two problem lines in boxes 3 and 7 may share a catalog item; a claim without a box then counts
// for box 3, the first of them, and the line in box 7 stays unclaimed.
std::optional<qint64> lineOf(const ClaimRecord &claim, const DeliveryRecord &delivery)
{
    if (claim.box)
        return claim.box;
    for (const DeliveryItem &item : delivery.problems()) {
        if (item.catalogItemId == claim.catalogItemId)
            return item.box;
    }
    return std::nullopt;
}

} // namespace

std::optional<ClaimRecord> claimOfLine(
    const DeliveryRecord &delivery, const DeliveryItem &item, const QList<ClaimRecord> &claims)
{
    // The first claim that fits wins when several are on the same line.
    for (const ClaimRecord &claim : claims) {
        if (claim.deliveryId == delivery.id && lineOf(claim, delivery) == item.box)
            return claim;
    }
    return std::nullopt;
}

DeliveryClaims match(const OrderFulfillment &fulfillment, const QString &deliveryId)
{
    DeliveryClaims found;
    const DeliveryRecord *delivery = nullptr;
    for (const DeliveryRecord &each : fulfillment.deliveries) {
        if (each.id == deliveryId) {
            delivery = &each;
            break;
        }
    }
    QList<ClaimRecord> ofDelivery;
    for (const ClaimRecord &claim : fulfillment.claims) {
        if (claim.deliveryId == deliveryId)
            ofDelivery << claim;
    }
    for (const ClaimRecord &claim : std::as_const(ofDelivery)) {
        if (claim.status == u"open"_s)
            found.openClaimIds << claim.id;
    }
    if (!delivery)
        return found;
    for (const DeliveryItem &item : delivery->problems()) {
        const ClaimedItem claimed { item, claimOfLine(*delivery, item, ofDelivery) };
        // A line without a catalog item is still listed as a problem but cannot be claimed. With
        // lines A (claimed), B (unclaimed) and C (unclaimed, no catalog item), `problems` holds
        // all three and `toClaim` only B.
        if (!claimed.claim && item.catalogItemId)
            found.toClaim << item;
        found.problems << claimed;
    }
    return found;
}

qint64 affected(const DeliveryItem &item)
{
    // Only an absent count falls back: a count of 0 stays 0, while no count on a line of 4 gives
    // 4.
    return item.qty.value_or(item.orderedQty);
}

StateMark markOf(const ClaimedItem &claimed, const AppLocalizations &l10n)
{
    if (claimed.claim)
        return { texts::ffClaimStatus(l10n, claimed.claim->status),
            stateTone(claimed.claim->status) };
    return { texts::ffCheck(l10n, claimed.item.status), u"danger"_s };
}

Json claimBody(const DeliveryItem &item)
{
    Json body = Json::object();
    body["box"] = item.box;
    body["catalog_item_id"] = item.catalogItemId.value_or(QString()).toStdString();
    body["kind"] = item.status.toStdString();
    body["qty"] = affected(item);
    Json photos = Json::array();
    if (item.photoUrl)
        photos.push_back(item.photoUrl->toStdString());
    body["photos"] = std::move(photos);
    // The key is left out when there is no note, unlike `photos`, which is present even when
    // empty.
    if (item.note)
        body["notes"] = item.note->toStdString();
    return body;
}

std::optional<QString> recipientError(const QString &to, const AppLocalizations &l10n)
{
    if (isEmailAddress(to.trimmed()))
        return std::nullopt;
    return texts::ffInvalidEmail(l10n);
}

std::optional<QString> requiredError(const QString &text, const QString &label)
{
    if (!text.trimmed().isEmpty())
        return std::nullopt;
    // The field's label serves as its error text.
    return label;
}

} // namespace claims
