/*
 * Chooses which order figures to show and turns each into a stat item on one summary card.
 * orderStatsItems settles the keys and their order from the stats and the QuickBooks connection;
 * the constructor walks those keys once and matches each to its value, label, sublabel and colour.
 * The widget keeps no copy of the stats, so its figures stay as they were when it was built.
 */
#include "presentation/features/orders/orders_list/orders_stats_header.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "presentation/common/widgets/cards/stat_item.h"
#include "presentation/common/widgets/cards/stats_summary_card.h"

#include "ui/box_layouts.h"

using namespace Qt::StringLiterals;

// With QuickBooks connected and needsAttention at 2 the keys are month, unpaid, export, attention;
// at 0 the last drops out. Without QuickBooks only the first two remain, whatever needsAttention
// holds.
QStringList orderStatsItems(const OrderStats &stats, bool quickBooksConnected)
{
    QStringList items { u"month"_s, u"unpaid"_s };
    if (quickBooksConnected) {
        items.append(u"export"_s);
        if (stats.needsAttention > 0)
            items.append(u"attention"_s);
    }
    return items;
}

OrdersStatsHeader::OrdersStatsHeader(const AppLocalizations &l10n, const OrderStats &stats,
    const OrderListFormats &formats, bool quickBooksConnected, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"ordersStats"_s);
    // Without a thisMonth a default-constructed month stands in, so the first figure is built
    // either way.
    const OrderMonthStats month = stats.thisMonth.value_or(OrderMonthStats {});
    QList<QWidget *> items;
    for (const QString &key : orderStatsItems(stats, quickBooksConnected)) {
        StatItemOptions options;
        if (key == u"month"_s) {
            options = { .value = formats.wholeAmount(month.revenue),
                .label = texts::thisMonth(l10n),
                .sublabel = texts::ordersCount(l10n, int(month.orders)),
                .color = QColor(fixedcolors::kForest) };
        } else if (key == u"unpaid"_s) {
            options = { .value = QString::number(stats.unpaidCount),
                .label = texts::unpaid(l10n),
                .sublabel = formats.wholeAmount(stats.unpaidAmount),
                .color = QColor(fixedcolors::kBrick) };
        } else if (key == u"export"_s) {
            options = { .value = QString::number(stats.needsExport),
                .label = texts::export_(l10n),
                .sublabel = texts::toQuickBooks(l10n),
                .color = QColor(fixedcolors::kUmber) };
        } else {
            // Takes whatever key the branches above don't match, so a new key in orderStatsItems
            // needs its own branch or it is shown as attention.
            options = { .value = QString::number(stats.needsAttention),
                .label = texts::attention(l10n),
                .sublabel = texts::withError(l10n),
                .color = QColor(fixedcolors::kBrick) };
        }
        auto *item = new StatItem(std::move(options));
        item->setObjectName(u"ordersStat_"_s + key);
        items.append(item);
    }
    ui::column(this, 0, { new StatsSummaryCard(items) });
}
