/*
 * Pins which projects count as upcoming deadlines, how the days to a deadline are counted, and the
 * text and color of project and quote badges. The rules take the current moment as an argument, so
 * a fixed local noon stands in for the clock and every deadline is built around that same day. The
 * day cases pass the counted days on to the project badge, so the count and the badge are checked
 * as a chain, while the quote cases start from day counts already given.
 */
#include "presentation/features/dashboard/deadlines/deadline_rules.h"

#include "core/theme/fixed_colors.h"
#include "data/models/projects/deadline_reminder.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace deadlinerulestest {

// Noon on a Wednesday, local time.
const QDateTime kNow(QDate(2026, 3, 11), QTime(12, 0));

Project due(const char *id, std::optional<QDateTime> deadline,
    ProjectStage stage = ProjectStage::Production)
{
    Project project;
    project.id = QString::fromLatin1(id);
    project.stage = stage;
    // Qt gives milliseconds and the project takes microseconds, hence the factor of 1000; without
    // it a date in 2026 would land in January 1970. With no deadline passed, the project's field
    // stays as constructed.
    if (deadline)
        project.deadline
            = DateTime::fromMicrosecondsSinceEpoch(deadline->toMSecsSinceEpoch() * 1000, false);
    return project;
}

TEST(UpcomingDeadlines, KeepsOpenProjectsDueBeforeAWeekFromNowEarliestFirstFiveAtMost)
{
    const KanbanColumns columns {
        { u"survey"_s,
            { due("late", kNow.addDays(-30)), due("noDeadline", std::nullopt),
                due("justInside", kNow.addSecs(7 * 24 * 3600 - 1)),
                due("atTheLimit", kNow.addDays(7)) } },
        // Closed projects never count, whatever column holds them.
        { u"done"_s,
            { due("completed", kNow, ProjectStage::Completed),
                due("cancelled", kNow, ProjectStage::Cancelled),
                due("lost", kNow, ProjectStage::Lost), due("today", kNow.addSecs(3600)),
                due("tomorrow", kNow.addDays(1)), due("yesterday", kNow.addDays(-1)),
                due("inThreeDays", kNow.addDays(3)) } },
    };
    QStringList kept;
    for (const Project &project : upcomingDeadlineProjects(columns, kNow))
        kept.append(project.id);
    // Both columns are merged before sorting: "late" comes from the first, the other four from the
    // second. Overdue projects stay in and lead the list. "justInside", one second short of seven
    // days away, would sort sixth, so the limit of five leaves it out.
    EXPECT_EQ(kept,
        (QStringList { u"late"_s, u"yesterday"_s, u"today"_s, u"tomorrow"_s, u"inThreeDays"_s }));
}

struct DayCase {
    // Becomes the suffix of the test's name, so GoogleTest needs it unique within the table and
    // made of letters, digits and underscores.
    const char *name;
    QDateTime deadline;
    qint64 days;
    QString badge;
    QRgb color;
};

class DeadlineDays : public testing::TestWithParam<DayCase> { };

TEST_P(DeadlineDays, CountWholeDaysFromTodayAndPickTheBadge)
{
    const DayCase &c = GetParam();
    const qint64 days = daysToDeadline(c.deadline, kNow);
    EXPECT_EQ(days, c.days);
    const DeadlineBadge badge = projectDeadlineBadge(days, AppLocalizations(u"en"_s));
    EXPECT_EQ(badge.text, c.badge);
    // The constant carries its alpha, which fromRgba keeps; the QColor constructor that takes a
    // QRgb would force the color opaque.
    EXPECT_EQ(badge.color, QColor::fromRgba(c.color));
}

// The expected days fit whole 24-hour spans measured from the midnight that starts today and cut
// toward zero. Yesterday 13:00 is 11 hours before it and gives 0; the 9th at 20:00 is 28 hours
// before it and gives -1; tomorrow 09:00 is 33 hours after it and gives 1, though only 21 hours
// from now.
INSTANTIATE_TEST_SUITE_P(Cases, DeadlineDays,
    testing::Values(DayCase { "earlierToday", QDateTime(QDate(2026, 3, 11), QTime(8, 0)), 0,
                        u"Today"_s, fixedcolors::kOrange500 },
        DayCase { "lessThanADayOverdueIsToday", QDateTime(QDate(2026, 3, 10), QTime(13, 0)), 0,
            u"Today"_s, fixedcolors::kOrange500 },
        DayCase { "aDayAndMoreOverdue", QDateTime(QDate(2026, 3, 9), QTime(20, 0)), -1,
            u"1d overdue"_s, fixedcolors::kRed500 },
        DayCase { "tomorrowMorning", QDateTime(QDate(2026, 3, 12), QTime(9, 0)), 1, u"1d"_s,
            fixedcolors::kAmber500 },
        DayCase { "inTwoDays", QDateTime(QDate(2026, 3, 13), QTime(0, 0)), 2, u"2d"_s,
            fixedcolors::kAmber500 },
        DayCase { "inThreeDays", QDateTime(QDate(2026, 3, 14), QTime(23, 0)), 3, u"3d"_s,
            fixedcolors::kGrey500 }),
    [](const auto &info) { return std::string(info.param.name); });

struct QuoteCase {
    const char *name;
    std::optional<qint64> daysUntil;
    std::optional<qint64> daysWithoutResponse;
    // Selects which of the two day counts the badge reads: days without a response when true, days
    // until expiry when false.
    bool followUp;
    QString badge;
    QRgb color;
};

class QuoteBadge : public testing::TestWithParam<QuoteCase> { };

TEST_P(QuoteBadge, ReadsTheDaysItsListGives)
{
    const QuoteCase &c = GetParam();
    SummaryQuote quote;
    quote.daysUntil = c.daysUntil;
    quote.daysWithoutResponse = c.daysWithoutResponse;
    const DeadlineBadge badge = quoteDeadlineBadge(quote, c.followUp, AppLocalizations(u"en"_s));
    EXPECT_EQ(badge.text, c.badge);
    EXPECT_EQ(badge.color, QColor::fromRgba(c.color));
}

// The first two rows set daysUntil to 1 and still expect "9d" and "0d", so a follow-up does not
// fall back to the expiry days. A missing expiry differs from one of zero days: the former reads
// "0d" in grey, the latter "Today" in orange.
INSTANTIATE_TEST_SUITE_P(Cases, QuoteBadge,
    testing::Values(QuoteCase { "followUp", 1, 9, true, u"9d"_s, fixedcolors::kBlue500 },
        QuoteCase { "followUpWithoutDays", 1, std::nullopt, true, u"0d"_s, fixedcolors::kBlue500 },
        QuoteCase { "expired", -2, 4, false, u"Expired"_s, fixedcolors::kRed500 },
        QuoteCase { "expiresToday", 0, std::nullopt, false, u"Today"_s, fixedcolors::kOrange500 },
        QuoteCase { "expiresInTwoDays", 2, std::nullopt, false, u"2d"_s, fixedcolors::kAmber500 },
        QuoteCase { "expiresLater", 5, std::nullopt, false, u"5d"_s, fixedcolors::kGrey500 },
        QuoteCase { "noDays", std::nullopt, std::nullopt, false, u"0d"_s, fixedcolors::kGrey500 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DeadlineBadges, SpeakTheWindowsLanguage)
{
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    EXPECT_EQ(projectDeadlineBadge(0, portuguese).text, u"Hoje"_s);
    // The sign picks the overdue wording and is dropped from the number, so -3 prints as 3.
    EXPECT_EQ(projectDeadlineBadge(-3, portuguese).text, u"3d atrasado"_s);
    EXPECT_EQ(projectDeadlineBadge(-3, AppLocalizations(u"es"_s)).text, u"3 d de retraso"_s);
}

} // namespace deadlinerulestest
