/*
 * Holds the rules of the delivery check as free functions that work on the boxes and checks passed
 * in, without widgets. dueBoxes() narrows the order to what is still to come; choose(), step() and
 * markAllOk() change the checks; unchecked(), anyProblem() and requestBody() read them for the
 * save. Checks are found by box number, so lines with the same number meet in one check.
 */
#include "presentation/features/orders/fulfillment/delivery_check_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/fulfillment_marks.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace deliverycheck {

namespace {

// A delivery is dated a minute before it is saved, when the boxes were still being looked at.
constexpr int kReceivedBeforeSeconds = 60;

// The one status that counts boxes without being a problem, hence compared by name in several
// rules.
const QString kNotOnTruck = u"not_on_truck"_s;

} // namespace

const QStringList &statuses()
{
    static const QStringList all { u"ok"_s, u"missing"_s, u"damaged"_s, u"wrong"_s, kNotOnTruck };
    return all;
}

// An empty or unknown status is no problem either, as it is not in the list.
bool isProblem(const QString &status)
{
    return status != u"ok"_s && status != kNotOnTruck && statuses().contains(status);
}

// Adds up the counted deliveries by box number and takes the sum from the line. A line of 5 with 2
// boxes on one truck and 1 on another stays due with a `qty` of 2; with 5 delivered it drops out.
QList<OrderBox> dueBoxes(const OrderFulfillment &fulfillment)
{
    QMap<qint64, qint64> delivered;
    // Recorded before the trucks' counts were kept: the line was taken whole.
    QSet<qint64> whole;
    for (const DeliveryRecord &delivery : fulfillment.deliveries) {
        for (const DeliveryItem &item : delivery.items) {
            if (item.deliveredQty)
                delivered[item.box] += *item.deliveredQty;
            else if (item.status != kNotOnTruck)
                whole.insert(item.box);
        }
    }
    QList<OrderBox> due;
    // Taken by value, as `qty` is overwritten with what is left while the fulfillment stays
    // unchanged.
    for (OrderBox box : fulfillment.boxes) {
        const qint64 left = box.qty - delivered.value(box.box);
        if (whole.contains(box.box) || left <= 0)
            continue;
        box.qty = left;
        due << box;
    }
    return due;
}

qint64 shownAffected(const BoxCheck &check, const OrderBox &box)
{
    return check.affected.value_or(box.qty);
}

// Going from "damaged" to "missing" keeps a number already set to 2. "ok" leaves it in the check
// too, where requestBody() does not send it.
void choose(BoxCheck &check, const QString &status, const OrderBox &box)
{
    check.status = status;
    if (countsBoxes(status) && !check.affected)
        check.affected = box.qty;
}

bool countsBoxes(const QString &status)
{
    return isProblem(status) || status == kNotOnTruck;
}

bool canLower(const BoxCheck &check, const OrderBox &box)
{
    return shownAffected(check, box) >= 2;
}

bool canRaise(const BoxCheck &check, const OrderBox &box)
{
    return shownAffected(check, box) < box.qty;
}

// Counts from the number shown, so a first step of -1 on a line of 5 gives 4. std::clamp needs a
// `qty` of at least 1, which dueBoxes() ensures by leaving out lines with nothing left.
void step(BoxCheck &check, const OrderBox &box, int delta)
{
    check.affected = std::clamp(shownAffected(check, box) + delta, qint64(1), box.qty);
}

void markAllOk(BoxChecks &checks, const QList<OrderBox> &boxes)
{
    for (const OrderBox &box : boxes) {
        BoxCheck &check = checks[box.box];
        if (!check.status)
            check.status = u"ok"_s;
    }
}

int unchecked(const BoxChecks &checks, const QList<OrderBox> &boxes)
{
    // value() yields an empty check for a number without an entry, so such a box counts as
    // unchecked and the map does not grow.
    return int(std::ranges::count_if(
        boxes, [&](const OrderBox &box) { return !checks.value(box.box).status.has_value(); }));
}

bool anyProblem(const BoxChecks &checks, const QList<OrderBox> &boxes)
{
    return std::ranges::any_of(boxes, [&](const OrderBox &box) {
        const std::optional<QString> status = checks.value(box.box).status;
        return status && isProblem(*status);
    });
}

bool anyUploading(const BoxChecks &checks)
{
    return std::ranges::any_of(checks, [](const BoxCheck &check) { return check.uploading; });
}

QString saveLabel(const AppLocalizations &l10n, int left)
{
    return left == 0 ? texts::ffSaveCheck(l10n) : texts::ffUnchecked(l10n, left);
}

QString summary(
    const AppLocalizations &l10n, const FulfillmentOrder &order, const QList<OrderBox> &boxes)
{
    QStringList parts;
    // Absent and empty names are skipped, so no separator stands alone.
    for (const std::optional<QString> &part : { order.dealerPo, order.manufacturerName }) {
        if (part && !part->isEmpty())
            parts << *part;
    }
    qint64 count = 0;
    for (const OrderBox &box : boxes)
        count += box.qty;
    parts << texts::ffBoxesCount(l10n, int(count));
    return parts.join(u" · "_s);
}

// Expects every box to be marked, which the save button waits for: an unmarked one would go out
// with an empty status.
Json requestBody(const QList<OrderBox> &boxes, const BoxChecks &checks, const QString &receivedBy,
    const std::optional<QString> &signatureUrl, const QDateTime &now)
{
    Json body = Json::object();
    // A `now` of 10:05:20 UTC is sent as 10:04:20, with the suffix Z.
    body["received_at"]
        = now.addSecs(-kReceivedBeforeSeconds).toUTC().toString(Qt::ISODate).toStdString();
    body["signed_by_name"] = receivedBy.trimmed().toStdString();
    if (signatureUrl)
        body["signature_url"] = signatureUrl->toStdString();
    Json items = Json::array();
    QSet<qint64> listed;
    for (const OrderBox &box : boxes) {
        // Boxes that share a number share one check, recorded once.
        if (listed.contains(box.box))
            continue;
        listed.insert(box.box);
        const BoxCheck check = checks.value(box.box);
        const QString status = check.status.value_or(QString());
        Json item { { "box", box.box }, { "status", status.toStdString() } };
        if (status == kNotOnTruck)
            item["qty"] = shownAffected(check, box);
        if (isProblem(status)) {
            item["qty"] = shownAffected(check, box);
            if (check.photoUrl)
                item["photo_url"] = check.photoUrl->toStdString();
            if (const QString note = check.note.trimmed(); !note.isEmpty())
                item["note"] = note.toStdString();
        }
        items.push_back(std::move(item));
    }
    body["items"] = std::move(items);
    return body;
}

// A dot anywhere in the name counts as an extension: "box" becomes "box.jpg", while "box.png"
// stays.
QString photoFileName(const QString &pickedName)
{
    return pickedName.contains(u'.') ? pickedName : pickedName + u".jpg"_s;
}

} // namespace deliverycheck
