/*
 * Reads the backend's counts from JSON and shows them as four coloured figures.
 * syncSummaryCounts() works without a widget; the card calls it once, on construction, so new
 * numbers need a new card.
 */
#include "presentation/features/integrations/quickbooks/sync_history/sync_summary_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/widgets/cards/stat_item.h"
#include "presentation/common/widgets/cards/stats_summary_card.h"

#include "ui/box_layouts.h"

#include <QLocale>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Anything but a number under `key` counts as 0, a digit string such as "12" included. Numbers are
// read as double and rounded to the nearest whole, so 2.6 gives 3.
long long summaryCount(const nlohmann::ordered_json &summary, const char *key)
{
    if (!summary.is_object())
        return 0;
    const auto found = summary.find(key);
    if (found == summary.end() || !found->is_number())
        return 0;
    return std::llround(found->get<double>());
}

} // namespace

SyncSummaryCounts syncSummaryCounts(const nlohmann::ordered_json &summary)
{
    SyncSummaryCounts counts { .total = summaryCount(summary, "total_syncs"),
        .successful = summaryCount(summary, "successful_syncs"),
        .failed = summaryCount(summary, "failed_syncs") };
    // Pending is derived, not read: 10 total, 7 successful and 1 failed leave 2. Counts that don't
    // add up, such as 5, 4 and 3, would give -2 and are raised to 0.
    counts.pending = std::max(0LL, counts.total - counts.successful - counts.failed);
    return counts;
}

SyncSummaryCard::SyncSummaryCard(
    const AppLocalizations &l10n, const nlohmann::ordered_json &summary, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"syncSummary"_s);
    const SyncSummaryCounts counts = syncSummaryCounts(summary);
    const QLocale locale(l10n.languageCode());
    // Captures `locale` by reference, so it must not outlive this constructor.
    const auto item = [&locale](long long value, const QString &label, QRgb colour) {
        return new StatItem(
            { .value = locale.toString(value), .label = label, .color = argb(colour) });
    };
    ui::column(this, 0,
        { new StatsSummaryCard({
            item(counts.total, texts::total(l10n), fixedcolors::kBlue500),
            item(counts.successful, texts::success(l10n), fixedcolors::kForest),
            item(counts.failed, texts::failed(l10n), fixedcolors::kBrick),
            item(counts.pending, texts::pending(l10n), fixedcolors::kUmber),
        }) });
}
