/*
 * Turns JSON rows into QueueRow values and works out which order ids are chosen, in free functions
 * that keep no state. Reading tries alternative keys in order and falls back to a default, so a
 * row of the wrong shape still yields an entry. toggledOne and selectableOrderIds add no empty id
 * and no id twice, and allSelected relies on that.
 */
#include "presentation/features/integrations/quickbooks/export_queue/export_queue_rows.h"

#include "core/utils/time/date_time.h"

#include "document_figures/document_figures.h"

#include <nlohmann/json.hpp>

#include <QSet>

#include <initializer_list>

namespace {

QString queueRowText(const nlohmann::ordered_json &row, std::initializer_list<const char *> keys)
{
    // The first key holding a non-empty string wins: an `order_number` of "" or of the number 17
    // is passed over and a `quote_number` of "Q-7" is taken.
    for (const char *key : keys) {
        const auto found = row.find(key);
        if (found != row.end() && found->is_string()
            && !found->get_ref<const std::string &>().empty())
            return QString::fromStdString(found->get<std::string>());
    }
    return {};
}

double queueRowAmount(const nlohmann::ordered_json &row, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const auto found = row.find(key);
        // A number wins even when it is 0, so `amount` is not consulted after a `total` of 0; a
        // `total` of "12.50" is a string and is skipped.
        if (found != row.end() && found->is_number())
            return documentfigures::roundedToCents(found->get<double>());
    }
    return 0;
}

std::optional<QDateTime> queueRowTime(const nlohmann::ordered_json &row)
{
    const QString text = queueRowText(row, { "created_at" });
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<DateTime> moment = DateTime::parse(text);
    if (!moment)
        return std::nullopt;
    return moment->toQDateTime();
}

} // namespace

QueueRow readQueueRow(const nlohmann::ordered_json &row)
{
    // Keeps one entry per input row, here one without an order id and therefore not selectable.
    if (!row.is_object())
        return { .status = QStringLiteral("pending") };
    const QString status = queueRowText(row, { "status" });
    return { .orderId = queueRowText(row, { "order_id" }),
        .title = queueRowText(row, { "order_number", "quote_number" }),
        .clientName = queueRowText(row, { "client_name", "customer_name" }),
        .amount = queueRowAmount(row, { "total", "amount" }),
        .status = status.isEmpty() ? QStringLiteral("pending") : status,
        .createdAt = queueRowTime(row) };
}

QList<QueueRow> readQueueRows(const QList<nlohmann::ordered_json> &rows)
{
    QList<QueueRow> read;
    read.reserve(rows.size());
    for (const nlohmann::ordered_json &row : rows)
        read.append(readQueueRow(row));
    return read;
}

QStringList selectableOrderIds(const QList<QueueRow> &rows)
{
    QStringList ids;
    QSet<QString> seen;
    for (const QueueRow &row : rows) {
        // Two rows naming the same order give its id once, at the first row's place.
        if (!row.orderId.isEmpty() && !seen.contains(row.orderId)) {
            seen.insert(row.orderId);
            ids.append(row.orderId);
        }
    }
    return ids;
}

QStringList keptSelection(const QStringList &selection, const QList<QueueRow> &rows)
{
    QSet<QString> queued;
    for (const QueueRow &row : rows)
        queued.insert(row.orderId);
    // Rows without an order put the empty string in the set; removing it keeps an empty id from
    // matching.
    queued.remove(QString());
    QStringList kept;
    for (const QString &id : selection) {
        if (queued.contains(id))
            kept.append(id);
    }
    return kept;
}

bool allSelected(const QStringList &selection, const QList<QueueRow> &rows)
{
    const QStringList ids = selectableOrderIds(rows);
    // Sizes can be compared because neither side repeats an id, given a selection without repeats.
    // With A and B queued, a selection of A and X keeps 1 of 2. A queue with nothing selectable
    // counts as not all selected.
    return !ids.isEmpty() && keptSelection(selection, rows).size() == ids.size();
}

QStringList toggledAll(const QStringList &selection, const QList<QueueRow> &rows)
{
    return allSelected(selection, rows) ? QStringList() : selectableOrderIds(rows);
}

nlohmann::ordered_json exportOutcomeOf(const nlohmann::ordered_json &reply)
{
    using Json = nlohmann::ordered_json;
    Json orders = reply.is_object() ? reply : Json::object();
    // A `synced` already there stands; a reply of {"created": 3} gains `synced` 3, and one that is
    // no object ends up with 0.
    if (!orders.contains("synced"))
        orders["synced"]
            = orders.contains("exported") ? orders["exported"] : orders.value("created", Json(0));
    return Json { { "orders", orders } };
}

QStringList toggledOne(QStringList selection, const QString &orderId, bool chosen)
{
    if (orderId.isEmpty())
        return selection;
    if (!chosen)
        selection.removeAll(orderId);
    else if (!selection.contains(orderId))
        selection.append(orderId);
    return selection;
}
