#pragma once

#include "data/models/billing/invoice.h"
#include "presentation/common/tables/listed_rows.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// The sums of the listed invoices in one currency: every invoice's total, and the balances of
/// those not cancelled.
struct CurrencyTotals {
    QString currency;
    double total = 0;
    double balance = 0;

    bool operator==(const CurrencyTotals &) const = default;
};

/// One sum per currency, in the order the currencies first appear in the list.
QList<CurrencyTotals> totalsByCurrency(const ListedRows<Invoice> &invoices);

/// One tile of the statistics bar: its status (none for the total) and its figures.
struct StatusTileFigures {
    std::optional<QString> status;
    double amount = 0;
    qint64 count = 0;

    bool operator==(const StatusTileFigures &) const = default;
};

/// The eight tiles in their order: the total, then draft, sent, partially paid, paid,
/// cancelled, outstanding and overdue. A figure the statistics lack counts as 0.
QList<StatusTileFigures> statusTileFigures(const nlohmann::ordered_json &stats);
/// The currency the statistics are summed in, the company's; none when they do not say.
QString statsCurrency(const nlohmann::ordered_json &stats);

/// How many tiles a row of the bar holds at `width`: from 2 to 8, a tile about 150 wide.
int statusTileColumns(int width);
/// Whether a bar of `columns` tiles a row is a grid of every tile rather than a strip that
/// scrolls.
bool statusTilesInGrid(int columns);
