/*
 * Holds the sales tab's arithmetic and its rules for stages, free of widgets and of state that
 * changes. Stage keys arrive as text; the label, icon and colour functions look them up among the
 * project stages and fall back to a neutral form for other keys. Totals are summed from the report
 * rows, and each division is guarded against an empty period.
 */
#include "presentation/features/reports/reports_page/sales/sales_figures.h"

#include "data/models/projects/project.h"
#include "presentation/features/reports/reports_page/shared/report_colors.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double kGoodRate = 50;
constexpr double kFairRate = 25;
constexpr double kRatePercent = 100;

// Exact, case-sensitive match against the stages' wire names. An empty result is a normal case,
// not an error: the callers below choose their fallback by it.
std::optional<ProjectStage> fixedStage(const QString &key)
{
    for (const auto &entry : kProjectStageNames)
        if (key == QLatin1StringView(entry.wire))
            return entry.value;
    return std::nullopt;
}

} // namespace

SalesTotals salesTotals(const QList<SalespersonReport> &rows)
{
    SalesTotals totals;
    for (const SalespersonReport &row : rows) {
        totals.jobs += row.jobs;
        totals.revenue += row.revenue;
    }
    return totals;
}

double salesShare(double revenue, double totalRevenue)
{
    // The test also covers a negative total, which would turn the shares' signs around.
    return totalRevenue > 0 ? revenue / totalRevenue : 0;
}

const QStringList &reportStageOrder()
{
    static const QStringList order { u"lead"_s, u"design"_s, u"quoted"_s, u"approved"_s,
        u"production"_s, u"installation"_s, u"invoice"_s, u"completed"_s, u"cancelled"_s,
        u"lost"_s };
    return order;
}

QList<std::pair<QString, qint64>> sortedStageCounts(QList<std::pair<QString, qint64>> counts)
{
    // indexOf gives -1 for a key outside the order, which puts it before index 0. The stable sort
    // keeps such keys in their received order: "x", "design", "lead" becomes "x", "lead",
    // "design".
    std::stable_sort(counts.begin(), counts.end(), [](const auto &left, const auto &right) {
        return reportStageOrder().indexOf(left.first) < reportStageOrder().indexOf(right.first);
    });
    return counts;
}

QString reportStageLabel(const QString &key)
{
    // Another key such as "on_hold" becomes "on hold" without a capital, while the fixed "lead"
    // becomes "Lead".
    if (!fixedStage(key))
        return QString(key).replace(u'_', u' ');
    QString label = key;
    label[0] = label[0].toUpper();
    return label;
}

QString reportStageIcon(const QString &key)
{
    const std::optional<ProjectStage> stage = fixedStage(key);
    return stage ? projectStageIcon(*stage) : u"folder_open"_s;
}

QRgb reportStageColor(const QString &key)
{
    const std::optional<ProjectStage> stage = fixedStage(key);
    return stage ? projectStageColor(*stage) : kReportUnknownStage;
}

// The limits are tested from the widest down and include their own value: 899 gives 3 columns, 900
// gives 4. The result is never below 2, so StageGrid can divide by it.
int stageGridColumns(int width)
{
    if (width >= 1200)
        return 5;
    if (width >= 900)
        return 4;
    if (width >= 600)
        return 3;
    return 2;
}

ConversionTotals conversionTotals(const QList<QuoteConversionReport> &rows)
{
    ConversionTotals totals;
    for (const QuoteConversionReport &row : rows) {
        totals.projectsOpened += row.projectsOpened;
        totals.quotesCreated += row.quotesCreated;
        totals.quotesCreatedValue += row.quotesCreatedValue;
        totals.quotesApproved += row.quotesApproved;
        totals.quotesApprovedValue += row.quotesApprovedValue;
    }
    // One approved of 2 opened and one of 8 make 2 of 10, so 20, where averaging the rows would
    // give 31.25. With nothing opened the rate is 0 instead of a division by zero; the casts avoid
    // an integer division.
    totals.rate = totals.projectsOpened < 1
        ? 0
        : double(totals.quotesApproved) / double(totals.projectsOpened) * kRatePercent;
    return totals;
}

QString conversionRateText(double rate)
{
    return QString::number(rate, 'f', 1) + u'%';
}

std::optional<QRgb> conversionRateColor(double rate)
{
    // Both limits are inclusive and compare the unrounded rate, not the text with one decimal.
    if (rate >= kGoodRate)
        return kReportGreen;
    if (rate >= kFairRate)
        return kReportAmber;
    return std::nullopt;
}
