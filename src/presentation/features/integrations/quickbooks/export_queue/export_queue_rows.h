#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// One order of the export queue as a tile shows it. The backend's rows differ in what they
/// carry; what a row leaves out has a stand-in here.
struct QueueRow {
    /// Empty when the row names no order: such a row can be seen but not exported.
    QString orderId;
    /// The order's number, else its quote's; empty when it has neither.
    QString title;
    /// Empty when the row names no client.
    QString clientName;
    double amount = 0;
    QString status;
    std::optional<QDateTime> createdAt;

    bool operator==(const QueueRow &) const = default;
};

/// The row as shown. Texts count only when they are non-empty texts; the amount is `total`,
/// else `amount`, taken only when a number, to the cent; an unreadable time is none.
QueueRow readQueueRow(const nlohmann::ordered_json &row);
QList<QueueRow> readQueueRows(const QList<nlohmann::ordered_json> &rows);

/// The orders that can be chosen, in row order.
QStringList selectableOrderIds(const QList<QueueRow> &rows);

/// The chosen orders still in the queue, in the order they were chosen: an order exported or
/// taken off meanwhile is no longer sent.
QStringList keptSelection(const QStringList &selection, const QList<QueueRow> &rows);

/// Whether every order that can be chosen is chosen.
bool allSelected(const QStringList &selection, const QList<QueueRow> &rows);

/// The select-all box pressed: nothing when all were chosen, else every order in row order.
QStringList toggledAll(const QStringList &selection, const QList<QueueRow> &rows);

/// An export's reply as a sync's result of "orders": the orders that went over count as synced
/// (`exported`, else `created`), beside the reply's failures and their reasons.
nlohmann::ordered_json exportOutcomeOf(const nlohmann::ordered_json &reply);

/// One order chosen or let go; the choice keeps the order of choosing.
QStringList toggledOne(QStringList selection, const QString &orderId, bool chosen);
