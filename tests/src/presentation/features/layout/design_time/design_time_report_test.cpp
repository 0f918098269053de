/*
 * Tests the parts of the design time report that need no screen: writing a duration, turning a
 * period into its first and last day, and producing the CSV. The first two compare tables of
 * inputs with exact results. The CSV is written to a temporary file and parsed by Python, so the
 * quoting is judged by an independent reader.
 */
#include "presentation/common/layout/project_design_time.h"
#include "presentation/features/layout/design_time/design_time_csv.h"
#include "presentation/features/layout/design_time/design_time_period.h"

#include "l10n/app_localizations.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QFile>

using namespace Qt::StringLiterals;

namespace designtimereporttest {

TEST(DesignTimeFormat, WholeMinutesAndHoursNeverSeconds)
{
    // The pairs sit on either side of each change. Left-over seconds are dropped, not rounded:
    // 3599 is 59 min and 3659 is still 1 h. Zero minutes are left out after whole hours, and hours
    // run past 24 without turning into days, so 90000 / 3600 gives 25 h.
    const std::pair<qint64, const char *> cases[] {
        { 0, "0 min" },
        { 59, "0 min" },
        { 60, "1 min" },
        { 3599, "59 min" },
        { 3600, "1 h" },
        { 3659, "1 h" },
        { 3660, "1 h 1 min" },
        { 3725, "1 h 2 min" },
        { 90000, "25 h" },
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(formatDesignTime(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(DesignTimePeriods, ThePeriodsFollowTheDayTheyAreSeenOn)
{
    struct Case {
        DesignTimePeriod period;
        QDate today;
        QDate first;
        QDate last;
    };
    // 18 March 2026 is a Wednesday, so its week starts on Monday the 16th. The current month and
    // week end on the day itself, while last month runs to its real end: 28 February here, and 31
    // December of the year before when seen in January.
    const Case cases[] {
        { DesignTimePeriod::month, QDate(2026, 3, 18), QDate(2026, 3, 1), QDate(2026, 3, 18) },
        { DesignTimePeriod::week, QDate(2026, 3, 18), QDate(2026, 3, 16), QDate(2026, 3, 18) },
        { DesignTimePeriod::lastMonth, QDate(2026, 3, 18), QDate(2026, 2, 1), QDate(2026, 2, 28) },
        // A Monday is a week of its own; a Sunday closes the week begun on Monday.
        { DesignTimePeriod::week, QDate(2026, 3, 16), QDate(2026, 3, 16), QDate(2026, 3, 16) },
        { DesignTimePeriod::week, QDate(2026, 3, 22), QDate(2026, 3, 16), QDate(2026, 3, 22) },
        { DesignTimePeriod::lastMonth, QDate(2026, 1, 9), QDate(2025, 12, 1), QDate(2025, 12, 31) },
    };
    for (const Case &c : cases) {
        // No picked range is passed, since these periods depend only on the given day.
        const DayRange days = daysOf(c.period, c.today, std::nullopt);
        EXPECT_EQ(days.first, c.first) << c.today.toString().toStdString();
        EXPECT_EQ(days.second, c.last) << c.today.toString().toStdString();
    }
    const DayRange picked { QDate(2026, 2, 3), QDate(2026, 2, 9) };
    // A custom period returns the picked days as they are, even though the 18 March passed as
    // today lies outside them.
    EXPECT_EQ(daysOf(DesignTimePeriod::custom, QDate(2026, 3, 18), picked), picked);
}

TEST(DesignTimeCsv, HostileNamesReadBackAsPlainTextWithPythonsCsvReader)
{
    // The names start with =, + and @, which a spreadsheet may take for a formula, and also hold
    // quotes and a bare carriage return. The second designer has no name and must read as "Former
    // team member". Hours are seconds / 3600 with two decimals: 5400 gives 1.50 and 900 gives
    // 0.25.
    DesignTimeReport report { .companyWide = true,
        .totalSeconds = 6300,
        .sessions = 3,
        .byDesigner
        = { { .id = u"1"_s, .name = u"=HYPERLINK(\"x\")"_s, .seconds = 5400, .sessions = 2 },
            { .id = u"2"_s, .seconds = 900, .sessions = 1 } },
        .byProject
        = { { .id = u"7"_s, .name = u"+Lee \"big\" kitchen"_s, .seconds = 5400, .sessions = 2 },
            { .id = u"8"_s, .name = u"@home\rsecond line"_s, .seconds = 900, .sessions = 1 } } };
    const DayRange days { QDate(2026, 3, 1), QDate(2026, 3, 31) };
    const QByteArray csv = designTimeCsv(AppLocalizations(QLocale(QLocale::English)), report, days);
    // No byte order mark may come first: read as plain utf-8, it would become part of the first
    // cell.
    EXPECT_FALSE(csv.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(csv.endsWith('\n'));
    EXPECT_EQ(designTimeCsvName(days), u"design-time_2026-03-01_2026-03-31.csv"_s);

    testsupport::TemporaryDataFolder folder;
    const QString path = folder.filePath(u"report.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(csv);
    // Closing flushes the bytes to disk before the other program opens the file.
    file.close();
    // newline='' hands line endings to the csv reader untouched, so the carriage return inside a
    // quoted name survives. The rows come back as JSON, which keeps such characters exact. The
    // test needs python3 to be available.
    const testsupport::ProgramRun run = testsupport::runProgram(u"python3"_s,
        { u"-c"_s,
            u"import csv,sys,json; print(json.dumps(list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))))"_s,
            path });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto rows = nlohmann::json::parse(run.out.toStdString());
    // An empty array is a blank line between blocks. The apostrophe before =, + and @ makes a
    // spreadsheet take the cell as text.
    const nlohmann::json expected = nlohmann::json::parse(R"json([
        ["Design time", "2026-03-01", "2026-03-31"],
        [],
        ["Designer", "Hours", "Sessions"],
        ["'=HYPERLINK(\"x\")", "1.50", "2"],
        ["Former team member", "0.25", "1"],
        [],
        ["Project", "Hours", "Sessions"],
        ["'+Lee \"big\" kitchen", "1.50", "2"],
        ["'@home\rsecond line", "0.25", "1"]
    ])json");
    EXPECT_EQ(rows, expected);

    // A report of one's own time carries no designers, even when it lists some.
    report.companyWide = false;
    // Only the flag has changed since the first CSV, so the missing designer block is due to it
    // alone.
    const QString own = QString::fromUtf8(
        designTimeCsv(AppLocalizations(QLocale(QLocale::English)), report, days));
    EXPECT_FALSE(own.contains(u"Designer"_s));
    EXPECT_TRUE(own.contains(u"\"Project\""_s));
}

} // namespace designtimereporttest
