/*
 * Turns a choice of report period into the forms its users need: a hashable filter, tab labels,
 * commission bounds and a range text. A preset travels as a key without dates, while "custom"
 * carries two local midnights. The position in the preset list links keys, labels and tab indexes,
 * so those must change together.
 */
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include "core/constants/localization_constants.h"
#include "core/utils/icu_text.h"
#include "data/models/reports/analytics_reports.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"

#include <QHashFunctions>
#include <QTime>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPickerYearsBack = 5;

// Hashes the instant together with its UTC flag; an absent day gives the fixed value 1.
std::size_t hashOf(const std::optional<DateTime> &day)
{
    return day ? qHashMulti(0, day->microsecondsSinceEpoch(), day->isUtc()) : std::size_t(1);
}

DateTime localMidnight(QDate day)
{
    return DateTime::fromQDateTime(QDateTime(day, QTime(0, 0))).toLocal();
}

QString rangeDayLabel(const QString &localeTag, const DateTime &day)
{
    return icutext::formatSkeleton(localeTag, u"MMMd"_s, day.toLocal().toQDateTime());
}

} // namespace

std::size_t qHash(const ReportFilters &filters, std::size_t seed)
{
    return qHashMulti(seed, filters.period, hashOf(filters.startDate), hashOf(filters.endDate));
}

const QList<QString> &reportPeriodPresets()
{
    // The order must match the cases in reportPresetLabel: index 4 is "quarter" here and has to be
    // the quarter's text there.
    static const QList<QString> presets { u"today"_s, u"yesterday"_s, u"week"_s, u"month"_s,
        u"quarter"_s, u"year"_s, u"6months"_s, u"12months"_s, u"all"_s };
    return presets;
}

QString reportPresetLabel(const AppLocalizations &l10n, qsizetype index)
{
    switch (index) {
    case 0:
        return texts::today(l10n);
    case 1:
        return texts::yesterday(l10n);
    case 2:
        return texts::weekView(l10n);
    case 3:
        return texts::monthView(l10n);
    case 4:
        return texts::quarter(l10n);
    case 5:
        return texts::year(l10n);
    case 6:
        return texts::sixMonths(l10n);
    case 7:
        return texts::twelveMonths(l10n);
    case 8:
        return texts::allTime(l10n);
    default:
        return {};
    }
}

std::optional<qsizetype> reportPresetIndex(const QString &period)
{
    const qsizetype index = reportPeriodPresets().indexOf(period);
    return index < 0 ? std::nullopt : std::optional(index);
}

ReportFilters presetFilters(qsizetype index)
{
    // An index outside the list falls back to "month", the same period a default ReportFilters
    // has.
    return { .period = reportPeriodPresets().value(index, u"month"_s) };
}

ReportFilters customRangeFilters(QDate first, QDate last)
{
    return {
        .period = u"custom"_s, .startDate = localMidnight(first), .endDate = localMidnight(last)
    };
}

bool hasCustomRange(const ReportFilters &filters)
{
    return filters.period == u"custom" && filters.startDate.has_value();
}

CommissionBounds commissionBoundsOf(
    const ReportFilters &filters, const std::optional<AnalyticsReportPeriod> &reportPeriod)
{
    const auto dateOf = [](const std::optional<DateTime> &day) -> std::optional<QString> {
        return day ? std::optional(day->toIsoDate()) : std::nullopt;
    };
    // A custom range ignores the report set's period, and a day that is not set leaves its side
    // unbounded.
    if (filters.period == u"custom")
        return { dateOf(filters.startDate), dateOf(filters.endDate) };
    if (!reportPeriod)
        return {};
    return { reportPeriod->start.toIsoDate(), reportPeriod->end.toIsoDate() };
}

QString reportRangeLabel(const ReportFilters &filters, const LocaleCode &locale)
{
    if (!hasCustomRange(filters))
        return {};
    const QString tag = icutext::languageTag(locale);
    // Without an end the start is used twice, so the label still shows two days. The dereference
    // relies on the hasCustomRange check above.
    const DateTime end = filters.endDate.value_or(*filters.startDate);
    return rangeDayLabel(tag, *filters.startDate) + u" - "_s + rangeDayLabel(tag, end);
}

ReportPickerDays reportPickerDays(QDate today)
{
    // For a today in June 2025 this gives 1 January 2020 to 1 January 2026.
    return { QDate(today.year() - kPickerYearsBack, 1, 1), QDate(today.year() + 1, 1, 1) };
}
