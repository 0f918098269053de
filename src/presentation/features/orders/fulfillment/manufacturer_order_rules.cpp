/*
 * Decides what the order screen shows and sends from the records passed in, keeping no state but
 * one constant list. unclaimedProblems feeds both claimButtonOf and showsClaims, so a delivery's
 * button and the claims section agree on what counts as covered. The save helpers share one
 * trimming rule, so outer spaces alone are neither a change nor a value.
 */
#include "presentation/features/orders/fulfillment/manufacturer_order_rules.h"

#include "core/utils/email_rule.h"
#include "presentation/features/orders/fulfillment/claim_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

const QStringList &placedStatuses()
{
    // A status's position here is also its segment index on the screen, which maps both ways:
    // "in_transit" is segment 2. Reordering the list reorders the segments.
    static const QStringList statuses { u"ordered"_s, u"confirmed"_s, u"in_transit"_s,
        u"delivered"_s };
    return statuses;
}

QList<DeliveryItem> unclaimedProblems(
    const DeliveryRecord &delivery, const QList<ClaimRecord> &claims)
{
    QList<DeliveryItem> open;
    for (const DeliveryItem &item : delivery.problems()) {
        if (!claims::claimOfLine(delivery, item, claims))
            open.append(item);
    }
    return open;
}

ClaimButton claimButtonOf(const DeliveryRecord &delivery, const QList<ClaimRecord> &claims)
{
    if (!unclaimedProblems(delivery, claims).isEmpty())
        return ClaimButton::open;
    // Reached only once each problem has a claim. A delivery whose claims are all past "open",
    // such as one "submitted", therefore gets no button.
    const bool openClaim = std::any_of(claims.begin(), claims.end(),
        [&](const ClaimRecord &c) { return c.deliveryId == delivery.id && c.status == u"open"_s; });
    return openClaim ? ClaimButton::send : ClaimButton::none;
}

bool ordersGoods(const OrderFulfillment &fulfillment)
{
    return !fulfillment.boxes.isEmpty() || !fulfillment.orderedByUnit.isEmpty();
}

bool showsClaims(const OrderFulfillment &fulfillment)
{
    return !fulfillment.claims.isEmpty()
        || std::any_of(fulfillment.deliveries.begin(), fulfillment.deliveries.end(),
            [&](const DeliveryRecord &delivery) {
                return !unclaimedProblems(delivery, fulfillment.claims).isEmpty();
            });
}

QString nextClaimStatus(const ClaimRecord &claim)
{
    if (claim.status != u"resolved"_s && claim.status != u"closed"_s)
        return u"resolved"_s;
    return claim.sentAt ? u"submitted"_s : u"open"_s;
}

qint64 boxTotal(const QList<OrderBox> &boxes)
{
    qint64 total = 0;
    for (const OrderBox &box : boxes)
        total += box.qty;
    return total;
}

Json trimmedOrNull(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? Json(nullptr) : Json(trimmed.toStdString());
}

Json markOrderedChanges(const QString &dealerPo, const std::optional<QString> &stored)
{
    // A PO equal to the stored one is left out of the body, while a cleared one is sent as null.
    Json changes { { "order_status", "ordered" } };
    if (differsFromStored(dealerPo, stored))
        changes["dealer_po"] = trimmedOrNull(dealerPo);
    return changes;
}

bool differsFromStored(const QString &typed, const std::optional<QString> &stored)
{
    // Null and empty strings compare equal, so an absent value against two typed spaces is no
    // difference.
    return typed.trimmed() != stored.value_or(QString()).trimmed();
}

bool isAcceptedSupplierEmail(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || isEmailAddress(trimmed);
}

QString orderHeadline(const FulfillmentOrder &order)
{
    QStringList parts;
    for (const std::optional<QString> &part : { order.number, order.projectTitle }) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    return parts.join(u" · "_s);
}
