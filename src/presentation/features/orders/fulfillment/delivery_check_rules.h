#pragma once

#include "data/models/quotes/fulfillment.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

class AppLocalizations;

/// What the check found on one box number of the order; boxes that share a number share it.
struct BoxCheck {
    /// "ok", "missing", "damaged", "wrong" or "not_on_truck"; none until the box is marked.
    std::optional<QString> status;
    /// Boxes of the line affected; none until a problem is chosen.
    std::optional<qint64> affected;
    std::optional<QString> photoUrl;
    bool uploading = false;
    QString note;
};

using BoxChecks = QMap<qint64, BoxCheck>;

namespace deliverycheck {

/// The statuses in the order their segments show.
const QStringList &statuses();
/// Whether the box came otherwise than ordered: what a claim is made on. A box left for a later
/// truck is no problem.
[[nodiscard]] bool isProblem(const QString &status);

/// The boxes still due, in the order's order: each line with what earlier trucks left of it
/// (its `qty` the boxes still due), a line they took whole left out.
[[nodiscard]] QList<OrderBox> dueBoxes(const OrderFulfillment &fulfillment);

/// The boxes affected that the row shows: the chosen number, else every box of the line.
[[nodiscard]] qint64 shownAffected(const BoxCheck &check, const OrderBox &box);
/// Marks the box; a problem or a later truck chosen first takes the whole line, a number once
/// set stays.
void choose(BoxCheck &check, const QString &status, const OrderBox &box);
/// Whether the status names a number of the line's boxes: those a problem affects, or those left
/// for a later truck (the rest of the line came).
[[nodiscard]] bool countsBoxes(const QString &status);
[[nodiscard]] bool canLower(const BoxCheck &check, const OrderBox &box);
[[nodiscard]] bool canRaise(const BoxCheck &check, const OrderBox &box);
/// One box more or fewer, within 1 and the line's quantity.
void step(BoxCheck &check, const OrderBox &box, int delta);
/// Marks "ok" every box not marked yet; the marked keep their status.
void markAllOk(BoxChecks &checks, const QList<OrderBox> &boxes);

/// The boxes of the list without a status.
[[nodiscard]] int unchecked(const BoxChecks &checks, const QList<OrderBox> &boxes);
[[nodiscard]] bool anyProblem(const BoxChecks &checks, const QList<OrderBox> &boxes);
[[nodiscard]] bool anyUploading(const BoxChecks &checks);

[[nodiscard]] QString saveLabel(const AppLocalizations &l10n, int unchecked);
/// The header's line: dealer PO, manufacturer and the count of the boxes checked, those present.
[[nodiscard]] QString summary(
    const AppLocalizations &l10n, const FulfillmentOrder &order, const QList<OrderBox> &boxes);

/// The delivery as recorded: received a minute before `now`, one item per box number in the
/// list's order; a problem box with its count, photo and note, a box left for later with its
/// count, any other with its status only.
[[nodiscard]] nlohmann::ordered_json requestBody(const QList<OrderBox> &boxes,
    const BoxChecks &checks, const QString &receivedBy, const std::optional<QString> &signatureUrl,
    const QDateTime &now);

/// The name a picked photo is stored under: its own when it has an extension, else with ".jpg".
[[nodiscard]] QString photoFileName(const QString &pickedName);

} // namespace deliverycheck
