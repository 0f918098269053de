#pragma once

#include "data/models/quotes/fulfillment.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// What the manufacturer order screen decides from the fulfillment it shows, and the bodies its
// saves send.

/// The statuses the screen offers once the order is placed, in their order.
const QStringList &placedStatuses();

/// The problems of `delivery` that no claim covers yet: a claim of the same delivery on the
/// same line.
QList<DeliveryItem> unclaimedProblems(
    const DeliveryRecord &delivery, const QList<ClaimRecord> &claims);

/// The claim button of a delivery: "open" while a problem has no claim, else "send" while one
/// of its claims is still open, else none.
enum class ClaimButton { none, open, send };
ClaimButton claimButtonOf(const DeliveryRecord &delivery, const QList<ClaimRecord> &claims);

/// Whether the claims section shows: a claim exists, or a delivery has an unclaimed problem.
bool showsClaims(const OrderFulfillment &fulfillment);

/// Whether the order asks the manufacturer for anything: a box, or a line ordered by its unit.
bool ordersGoods(const OrderFulfillment &fulfillment);

/// The status a claim's menu sets: "resolved" for a claim neither resolved nor closed; back to
/// "submitted" for one that was sent, else "open".
QString nextClaimStatus(const ClaimRecord &claim);

/// The sum of the boxes' quantities.
qint64 boxTotal(const QList<OrderBox> &boxes);

/// A text field's value as sent: trimmed, null when nothing is left.
nlohmann::ordered_json trimmedOrNull(const QString &text);

/// The body of "Mark as ordered": the status, and the dealer PO as typed when it differs from
/// the `stored` one.
nlohmann::ordered_json markOrderedChanges(
    const QString &dealerPo, const std::optional<QString> &stored);

/// Whether `typed` differs from the stored value, an absent one counting as empty (trimmed).
bool differsFromStored(const QString &typed, const std::optional<QString> &stored);

/// The e-mail rule of the distributor field: empty, or an address.
bool isAcceptedSupplierEmail(const QString &text);

/// The line above the order's state: its number and project title, those present, " · " apart.
QString orderHeadline(const FulfillmentOrder &order);

/// Under this width the details form lays out in its narrow form.
inline constexpr int kNarrowFormBelow = 560;
