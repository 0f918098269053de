#pragma once

#include "core/utils/time/date_time.h"

#include <QDate>
#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

class AppLocalizations;
struct AnalyticsReportPeriod;
struct LocaleCode;

/// The period the reports show: one of the presets, or "custom" with its first and last day.
struct ReportFilters {
    QString period = QStringLiteral("month");
    std::optional<DateTime> startDate;
    std::optional<DateTime> endDate;

    bool operator==(const ReportFilters &) const = default;
};
std::size_t qHash(const ReportFilters &filters, std::size_t seed = 0);

/// The period keys of the presets, in the order of their tabs.
const QList<QString> &reportPeriodPresets();
/// The label of the preset at `index`.
QString reportPresetLabel(const AppLocalizations &l10n, qsizetype index);
/// The position of `period` among the presets; none for "custom" or an unknown key.
std::optional<qsizetype> reportPresetIndex(const QString &period);

/// The preset at `index`, without dates.
ReportFilters presetFilters(qsizetype index);
/// A custom range from the first to the last picked day, each at its local midnight.
ReportFilters customRangeFilters(QDate first, QDate last);
/// Whether the filters are a custom range with its start set.
bool hasCustomRange(const ReportFilters &filters);

/// The plain dates (year-month-day) the commission summary is bounded by.
struct CommissionBounds {
    std::optional<QString> dateFrom;
    std::optional<QString> dateTo;
    bool operator==(const CommissionBounds &) const = default;
};
/// A custom range bounds the summary by its own days; a preset by the days the backend says the
/// preset covers (the report set's period), or not at all when it named none.
CommissionBounds commissionBoundsOf(
    const ReportFilters &filters, const std::optional<AnalyticsReportPeriod> &reportPeriod);

/// A custom range as its first and last day in the language's month-and-day form, joined by
/// " - ".
QString reportRangeLabel(const ReportFilters &filters, const LocaleCode &locale);

/// The days the range picker offers: from 1 January five years back to 1 January of next year.
struct ReportPickerDays {
    QDate first;
    QDate last;
};
ReportPickerDays reportPickerDays(QDate today);
