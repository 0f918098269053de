/*
 * Checks how the project table orders its rows, writes dates and missing values, and picks its
 * visible columns. The sort cases hand small project lists to the sorting function and compare the
 * resulting ids. Most lists start in an order that differs from the expected one, while the cases
 * for a hidden or absent sort key expect the input order back. The small builders set just the
 * field a case needs.
 */
#include "presentation/common/projects/project_table_columns_helper.h"

#include "l10n/app_localizations.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projecttablesorttest {

// Noon UTC keeps the calendar day the same in time zones less than twelve hours from UTC.
// Milliseconds are multiplied by 1000 to give microseconds: 7 January 2025 becomes
// 1736251200000000.
DateTime date(int year, int month, int day)
{
    return DateTime::fromMicrosecondsSinceEpoch(
        QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch() * 1000, true);
}

// Without an edit the project has nothing but its id, which is how the "none" rows get their
// missing value.
Project row(
    const QString &id, const std::function<void(Project &)> &edit = [](Project &) {})
{
    Project p;
    p.id = id;
    return p.copyWith(edit);
}

Client client(const QString &name)
{
    Client c;
    c.name = name;
    return c;
}

User user(const QString &name)
{
    User u;
    u.name = name;
    return u;
}

QStringList idsOf(const QList<Project> &rows)
{
    QStringList ids;
    for (const Project &p : rows)
        ids.append(p.id);
    return ids;
}

struct SortCase {
    const char *name;
    QList<Project> rows;
    ProjectTableSort sort;
    QStringList expected;
    // The last two fields have defaults, so a case names them only to hide a column or the money.
    // As the struct is filled by position, setting showMoney means writing the columns out as
    // well.
    QStringList visible = defaultProjectTableColumns();
    bool showMoney = true;
};

class ProjectTableSortTest : public testing::TestWithParam<SortCase> { };

TEST_P(ProjectTableSortTest, OrdersRowsByTheColumnsValue)
{
    const SortCase &c = GetParam();
    const auto sorted
        = sortProjectTableRows(AppLocalizations(u"en"_s), c.rows, c.sort, c.visible, c.showMoney);
    EXPECT_EQ(idsOf(sorted), c.expected);
}

const QList<Project> kClients { row(u"none"_s),
    row(u"bea"_s, [](Project &p) { p.client = client(u"bea"_s); }),
    row(u"Ann"_s, [](Project &p) { p.client = client(u"Ann"_s); }) };
const QList<Project> kDeadlines { row(u"none"_s),
    row(u"late"_s, [](Project &p) { p.deadline = date(2025, 3, 1); }),
    row(u"soon"_s, [](Project &p) { p.deadline = date(2025, 1, 7); }) };
// The kanban stage names run against the fixed stages' order.
const QList<Project> kStages { row(u"lost"_s, [](Project &p) { p.stage = ProjectStage::Lost; }),
    row(u"lead"_s, [](Project &p) { p.stage = ProjectStage::Lead; }),
    row(u"production"_s, [](Project &p) { p.stage = ProjectStage::Production; }) };
// "none" stands before "zero" in the input and must stay there, which holds when a missing value
// counts as 0 and equal rows keep their order.
const QList<Project> kValues { row(u"ten"_s, [](Project &p) { p.estimatedValue = 10.0; }),
    row(u"none"_s), row(u"zero"_s, [](Project &p) { p.estimatedValue = 0.0; }),
    row(u"five"_s, [](Project &p) { p.estimatedValue = 5.0; }) };
// The input is also the alphabetical order of the three names, so a sort by name would leave it
// unchanged and fail the case that expects low, high, urgent.
const QList<Project> kPriorities { row(u"high"_s,
                                       [](Project &p) { p.priority = ProjectPriority::High; }),
    row(u"low"_s, [](Project &p) { p.priority = ProjectPriority::Low; }),
    row(u"urgent"_s, [](Project &p) { p.priority = ProjectPriority::Urgent; }) };
// "Zed" against "amy" shows that case is ignored: compared by character code, the capital Z would
// come first. The codes "P-B" and "p-a" below do the same.
const QList<Project> kSalespeople { row(u"none"_s),
    row(u"zed"_s, [](Project &p) { p.salesperson = user(u"Zed"_s); }),
    row(u"amy"_s, [](Project &p) { p.salesperson = user(u"amy"_s); }) };
const QList<Project> kCodes { row(u"none"_s), row(u"b"_s, [](Project &p) { p.code = u"P-B"_s; }),
    row(u"a"_s, [](Project &p) { p.code = u"p-a"_s; }) };

// Descending order reverses the place of the rows without a client too: they move from last to
// first. A sort key is ignored when its column is not in the visible list, or when it is a money
// column and money is hidden; the rows then keep their input order. That is why the salesperson
// case lists its own column as visible.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectTableSortTest,
    testing::Values(SortCase { "ClientAscendingPutsNoClientLast", kClients, { u"client"_s, true },
                        { u"Ann"_s, u"bea"_s, u"none"_s } },
        SortCase { "ClientDescendingPutsNoClientFirst", kClients, { u"client"_s, false },
            { u"none"_s, u"bea"_s, u"Ann"_s } },
        SortCase { "DeadlineAscendingPutsNoDeadlineLast", kDeadlines, { u"deadline"_s, true },
            { u"soon"_s, u"late"_s, u"none"_s } },
        SortCase { "StageFollowsTheFixedStageOrder", kStages, { u"stage"_s, true },
            { u"lead"_s, u"production"_s, u"lost"_s } },
        SortCase { "MissingValueSortsWithZeroFirst", kValues, { u"total_value"_s, true },
            { u"none"_s, u"zero"_s, u"five"_s, u"ten"_s } },
        SortCase { "HiddenMoneyKeepsTheGroupingOrder", kValues, { u"total_value"_s, true },
            { u"ten"_s, u"none"_s, u"zero"_s, u"five"_s }, defaultProjectTableColumns(), false },
        SortCase { "PriorityRunsLowToUrgent", kPriorities, { u"priority"_s, true },
            { u"low"_s, u"high"_s, u"urgent"_s } },
        SortCase { "HiddenColumnKeepsTheGroupingOrder", kPriorities, { u"priority"_s, true },
            { u"high"_s, u"low"_s, u"urgent"_s }, { u"code"_s, u"title"_s } },
        SortCase { "NoKeyKeepsTheGroupingOrder", kPriorities, { std::nullopt, true },
            { u"high"_s, u"low"_s, u"urgent"_s } },
        SortCase { "SalespersonIgnoresCaseAndPutsNoneLast", kSalespeople,
            { u"salesperson"_s, true }, { u"amy"_s, u"zed"_s, u"none"_s }, { u"salesperson"_s } },
        SortCase { "CodeIgnoresCaseAndPutsNoneLast", kCodes, { u"code"_s, true },
            { u"a"_s, u"b"_s, u"none"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectTableColumns, DatesAndMissingValuesReadAsTheTableShowsThem)
{
    // Day and month are written without a leading zero, day first; a missing date or user gives a
    // dash.
    EXPECT_EQ(formatProjectTableDate(date(2025, 1, 7)), u"7/1/2025"_s);
    EXPECT_EQ(formatProjectTableDate(date(2024, 3, 5)), u"5/3/2024"_s);
    EXPECT_EQ(formatProjectTableDate(std::nullopt), u"—"_s);
    EXPECT_EQ(assignedUserText(row(u"a"_s)), u"—"_s);
    EXPECT_EQ(assignedUserText(row(u"a"_s, [](Project &p) { p.assignedUser = user(u"Rui"_s); })),
        u"Rui"_s);
}

TEST(ProjectTableColumns, VisibleColumnsFollowThePreferences)
{
    // No stored preferences and an empty list differ: the first gives the default columns, the
    // second gives no columns at all.
    EXPECT_EQ(visibleProjectTableColumns(std::nullopt), defaultProjectTableColumns());
    EXPECT_TRUE(visibleProjectTableColumns(QList<ProjectTableColumnPref> {}).isEmpty());
    // The result follows the order of the list, not the numbers: deadline has 2 and client has 1,
    // yet deadline comes first. The column marked false is left out.
    const QList<ProjectTableColumnPref> prefs { { u"deadline"_s, true, 2 }, { u"code"_s, false, 0 },
        { u"client"_s, true, 1 } };
    EXPECT_EQ(visibleProjectTableColumns(prefs), (QStringList { u"deadline"_s, u"client"_s }));
    // A key without a known label is shown as it is.
    EXPECT_EQ(projectColumnLabel(AppLocalizations(u"en"_s), u"mystery"_s), u"mystery"_s);
}

} // namespace projecttablesorttest
