#pragma once

#include "data/models/quotes/fulfillment.h"
#include "presentation/common/widgets/status/state_mark.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

class AppLocalizations;

/// A problem item of a delivery with the claim made for it, if any.
struct ClaimedItem {
    DeliveryItem item;
    std::optional<ClaimRecord> claim;
};

/// What the claims of one delivery stand at.
struct DeliveryClaims {
    /// The delivery's items that were not "ok", in item order.
    QList<ClaimedItem> problems;
    /// The problem items without a claim that name their catalog item, in item order.
    QList<DeliveryItem> toClaim;
    /// The delivery's claims still open, in claim order.
    QStringList openClaimIds;

    /// Whether there is anything to claim or to send.
    [[nodiscard]] bool offersClaim() const { return !toClaim.isEmpty() || !openClaimIds.isEmpty(); }
};

namespace claims {

/// The claim of `delivery` on the problem line `item`: the claim of that delivery on the line's
/// box. A claim that names no box, stored before claims named their line, is on the first
/// problem line of its catalog item (two absent items count as the same).
[[nodiscard]] std::optional<ClaimRecord> claimOfLine(
    const DeliveryRecord &delivery, const DeliveryItem &item, const QList<ClaimRecord> &claims);
/// Matches the delivery's problem lines to its claims; nothing for a delivery the order does
/// not have.
[[nodiscard]] DeliveryClaims match(const OrderFulfillment &fulfillment, const QString &deliveryId);
/// The boxes affected that an item names: its count, else the boxes ordered on its line.
[[nodiscard]] qint64 affected(const DeliveryItem &item);
/// The mark of an item: its claim's status, else its check in the danger tone.
[[nodiscard]] StateMark markOf(const ClaimedItem &claimed, const AppLocalizations &l10n);
/// The claim made for an item: its line, kind, count, photo (a list, empty without one) and
/// note.
[[nodiscard]] nlohmann::ordered_json claimBody(const DeliveryItem &item);

/// The e-mail form's errors, each field trimmed first; none when the field is good.
[[nodiscard]] std::optional<QString> recipientError(
    const QString &to, const AppLocalizations &l10n);
[[nodiscard]] std::optional<QString> requiredError(const QString &text, const QString &label);

} // namespace claims
