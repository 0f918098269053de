/*
 * Checks how a chosen report period becomes keys, labels, request dates and commission bounds,
 * without any widget or server. A filter is either a preset, known by its place among the tabs, or
 * a custom range with a start and an end. Presets send their name alone and leave the days to the
 * server; ranges send their own days. The remaining tests cover equality and hashing of filters,
 * the range's label and the days the picker offers.
 */
#include "core/constants/localization_constants.h"
#include "data/datasources/reports/analytics_requests.h"
#include "data/models/reports/analytics_reports.h"
#include "l10n/app_localizations.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"
#include "presentation/features/reports/reports_page/state/reports_providers.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace Qt::StringLiterals;

namespace reportfilterstest {

// The text must be a date DateTime can parse, as the result is used without a check.
DateTime at(const char *text)
{
    return *DateTime::parse(QString::fromLatin1(text));
}

TEST(ReportPresets, AreTheNineKeysInTabOrderWithTheirLabels)
{
    const AppLocalizations english(u"en"_s);
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    // The order matters: a key's place here is the index that presetFilters, reportPresetLabel and
    // reportPresetIndex work with, so 3 is the month.
    const QStringList keys { u"today"_s, u"yesterday"_s, u"week"_s, u"month"_s, u"quarter"_s,
        u"year"_s, u"6months"_s, u"12months"_s, u"all"_s };
    const QStringList labels { u"Today"_s, u"Yesterday"_s, u"Week"_s, u"Month"_s, u"Quarter"_s,
        u"Year"_s, u"6 months"_s, u"12 months"_s, u"All time"_s };
    // Stops on a difference, since the loop reads labels by the same index.
    ASSERT_EQ(reportPeriodPresets(), keys);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(reportPresetLabel(english, i), labels[i]) << i;
        EXPECT_FALSE(reportPresetLabel(portuguese, i).isEmpty()) << i;
        EXPECT_EQ(reportPresetIndex(keys[i]), i);
    }
    EXPECT_EQ(reportPresetLabel(portuguese, 3), u"Mês"_s);
    // A custom range belongs to no preset, which is told by nullopt and not by some index.
    EXPECT_EQ(reportPresetIndex(u"custom"_s), std::nullopt);
    EXPECT_EQ(ReportFilters {}.period, u"month"_s);
}

// A choice of period, the days the server reported for it if there are some, and what must be
// sent.
struct QueryCase {
    const char *name;
    ReportFilters filters;
    std::optional<AnalyticsReportPeriod> presetDays; // the report set's period
    std::optional<QString> start; // start_date sent
    std::optional<QString> end;
    CommissionBounds commission;
};

class ReportQueries : public testing::TestWithParam<QueryCase> { };

TEST_P(ReportQueries, SendThePeriodAndTheCommissionBounds)
{
    const QueryCase &c = GetParam();
    const ReportPeriod period = reportPeriodOf(c.filters);
    EXPECT_EQ(period.period, c.filters.period);
    // Compared as ISO text, with a missing date kept as nullopt, so a preset that sent an empty
    // date would fail.
    EXPECT_EQ(period.start ? std::optional(period.start->toIso8601()) : std::nullopt, c.start);
    EXPECT_EQ(period.end ? std::optional(period.end->toIso8601()) : std::nullopt, c.end);
    // A custom range gives its own days as bounds, a preset takes the server's, and without either
    // there are no bounds.
    EXPECT_EQ(commissionBoundsOf(c.filters, c.presetDays), c.commission);
}

// Used both where it must count, for the month preset, and where it must be ignored, beside a
// range in November.
const AnalyticsReportPeriod kMarch { at("2027-03-01"), at("2027-03-31") };

// Range dates are sent as local midnight without a zone, and the end is the start of the last day,
// so a one-day range sends the same instant twice. The bounds are bare days. The all-time ones
// pass through as wide as the server gave them, 1970-01-01 to 9999-12-31.
INSTANTIATE_TEST_SUITE_P(Periods, ReportQueries,
    testing::Values(QueryCase { "monthPreset", presetFilters(3), kMarch, {}, {},
                        { u"2027-03-01"_s, u"2027-03-31"_s } },
        QueryCase { "presetWithoutServerPeriod", presetFilters(0), std::nullopt, {}, {}, {} },
        QueryCase { "allTimeWithWideBounds", presetFilters(8),
            AnalyticsReportPeriod { at("1970-01-01"), at("9999-12-31") }, {}, {},
            { u"1970-01-01"_s, u"9999-12-31"_s } },
        QueryCase { "marchRange", customRangeFilters(QDate(2027, 3, 1), QDate(2027, 3, 31)),
            std::nullopt, u"2027-03-01T00:00:00.000"_s, u"2027-03-31T00:00:00.000"_s,
            { u"2027-03-01"_s, u"2027-03-31"_s } },
        QueryCase { "rangeIgnoresTheServerPeriod",
            customRangeFilters(QDate(2026, 11, 2), QDate(2026, 11, 9)), kMarch,
            u"2026-11-02T00:00:00.000"_s, u"2026-11-09T00:00:00.000"_s,
            { u"2026-11-02"_s, u"2026-11-09"_s } },
        QueryCase { "oneDayRange", customRangeFilters(QDate(2027, 2, 28), QDate(2027, 2, 28)),
            std::nullopt, u"2027-02-28T00:00:00.000"_s, u"2027-02-28T00:00:00.000"_s,
            { u"2027-02-28"_s, u"2027-02-28"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReportFiltersValue, EqualAndHashedByPeriodAndInstants)
{
    const ReportFilters march = customRangeFilters(QDate(2027, 3, 1), QDate(2027, 3, 31));
    EXPECT_EQ(march, customRangeFilters(QDate(2027, 3, 1), QDate(2027, 3, 31)));
    // Equal filters must hash alike, or a lookup by filter in a hash would miss.
    EXPECT_EQ(qHash(march), qHash(customRangeFilters(QDate(2027, 3, 1), QDate(2027, 3, 31))));
    EXPECT_NE(march, customRangeFilters(QDate(2027, 3, 1), QDate(2027, 3, 30)));
    ReportFilters utc = march;
    // The same instant told in UTC: the two filters still count as different, so equality looks at
    // more than the moment.
    utc.startDate = march.startDate->toUtc();
    EXPECT_NE(march, utc);
    EXPECT_NE(presetFilters(3), presetFilters(4));
    EXPECT_TRUE(hasCustomRange(march));
    EXPECT_FALSE(hasCustomRange(presetFilters(3)));
}

TEST(ReportRangeLabel, JoinsTheDaysInTheLanguagesShortForm)
{
    const ReportFilters march = customRangeFilters(QDate(2027, 3, 1), QDate(2027, 3, 31));
    EXPECT_EQ(reportRangeLabel(march, LocaleCode::parse(u"en-US"_s)), u"Mar 1 - Mar 31"_s);
    // Only the month's letters and the joining dash are checked in Portuguese, not the exact form.
    const QString portuguese = reportRangeLabel(march, LocaleCode::parse(u"pt-BR"_s));
    EXPECT_TRUE(portuguese.contains(u"mar"_s)) << portuguese.toStdString();
    EXPECT_TRUE(portuguese.contains(u" - "_s));
    // A preset has no days of its own to show, so its label is empty.
    EXPECT_EQ(reportRangeLabel(presetFilters(3), LocaleCode::parse(u"en-US"_s)), QString());
}

TEST(ReportPickerDays, RunFromJanuaryFiveYearsBackToJanuaryNextYear)
{
    // Only the year of today counts: from 29 February 2028 the picker runs from 1 January 2023 to
    // 1 January 2029. The first and last days of a year are the places where a slip by one would
    // show.
    for (const QDate today : { QDate(2027, 1, 1), QDate(2027, 12, 31), QDate(2028, 2, 29) }) {
        const ReportPickerDays days = reportPickerDays(today);
        EXPECT_EQ(days.first, QDate(today.year() - 5, 1, 1));
        EXPECT_EQ(days.last, QDate(today.year() + 1, 1, 1));
    }
}

} // namespace reportfilterstest
