/*
 * Works out the numbers for the list's totals and its statistics bar without touching a widget.
 * The sums come from the listed invoices, the tile figures from the statistics JSON, where a
 * missing or mistyped entry yields 0 or an empty text instead of an exception.
 */
#include "presentation/features/billing/invoice_list/invoice_list_figures.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

using Json = nlohmann::ordered_json;

namespace invoicelistfigures {
namespace {

constexpr int kTileWidth = 150;
constexpr int kTileGap = 4;
constexpr int kGridFrom = 4;
// Upper limit of the columns. It has to match the tiles statusTileFigures() builds: the total plus
// seven statuses.
constexpr int kTiles = 8;

double numberAt(const Json &object, const char *key)
{
    if (!object.is_object())
        return 0;
    // A key that is missing, null or a string such as "12" gives 0, since get<double>() would
    // throw on a string.
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : 0;
}

} // namespace
} // namespace invoicelistfigures

QList<CurrencyTotals> totalsByCurrency(const ListedRows<Invoice> &invoices)
{
    QList<CurrencyTotals> sums;
    for (qsizetype row = 0; row < invoices.size(); ++row) {
        const Invoice &invoice = invoices.at(row);
        auto found = std::find_if(sums.begin(), sums.end(),
            [&invoice](const CurrencyTotals &each) { return each.currency == invoice.currency; });
        if (found == sums.end()) {
            // Appending may reallocate the list, so the iterator is taken again from the new end.
            sums.append({ invoice.currency });
            found = sums.end() - 1;
        }
        found->total += invoice.total;
        // A cancelled invoice still adds to the total: USD 100 with 40 due and a cancelled USD 30
        // give a total of 130 and a balance of 40.
        if (invoice.status != InvoiceStatus::Cancelled)
            found->balance += invoice.balanceDue();
    }
    return sums;
}

QList<StatusTileFigures> statusTileFigures(const Json &stats)
{
    using invoicelistfigures::numberAt;
    static const std::array<const char *, 7> statuses { "draft", "sent", "partially_paid", "paid",
        "cancelled", "outstanding", "overdue" };
    QList<StatusTileFigures> tiles { { std::nullopt, numberAt(stats, "total"),
        qint64(numberAt(stats, "total_invoices")) } };
    // A named object, because the references below bind to it without copying. The contains()
    // checks matter too: operator[] on a const object must not be given a missing key.
    const Json none = Json::object();
    const Json &byStatus
        = stats.is_object() && stats.contains("by_status") ? stats["by_status"] : none;
    for (const char *status : statuses) {
        const Json &entry
            = byStatus.is_object() && byStatus.contains(status) ? byStatus[status] : none;
        tiles.append({ QString::fromLatin1(status), numberAt(entry, "amount"),
            qint64(numberAt(entry, "count")) });
    }
    return tiles;
}

QString statsCurrency(const Json &stats)
{
    if (!stats.is_object() || !stats.contains("currency") || !stats["currency"].is_string())
        return {};
    return QString::fromStdString(stats["currency"].get<std::string>());
}

int statusTileColumns(int width)
{
    using namespace invoicelistfigures;
    // n tiles need n * 150 + (n - 1) * 4, so adding one gap to the width makes the division exact:
    // 612 gives 616 / 154 = 4, 611 gives 3, and 100 gives 0, raised to 2.
    return std::clamp((width + kTileGap) / (kTileWidth + kTileGap), 2, kTiles);
}

bool statusTilesInGrid(int columns)
{
    return columns >= invoicelistfigures::kGridFrom;
}
