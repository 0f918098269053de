#include "presentation/features/calendar/schedule/week_schedule_screen.h"

#include "core/providers/http_client_provider.h"

#include "../screens/calendar_screen_fixture.h"

#include "presentation/features/calendar/schedule/week_schedule_grid.h"
#include "presentation/features/calendar/schedule/week_schedule_prefs_provider.h"

#include "ui/buttons/checkbox.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include "support/sent_request_log.h"

#include <QLineEdit>

namespace weekschedulescreentest {

using namespace Qt::StringLiterals;
using authtest::Json;
using calendarscreentest::text;

/// The week schedule over an owner and one more member on the backend stand-in.
class WeekScheduleScreenTest : public calendarscreentest::CalendarScreenTest {
protected:
    // Call this before using me or fay; they stay 0 until then. It also signs in, which the
    // requests of the other helpers need.
    void seedTeam()
    {
        signIn();
        me = container.read(authProvider).user->id.toLongLong();
        fay = addMember(u"fay@shop.com"_s, u"member"_s).toLongLong();
    }

    // Returns the id of the new activity, which is also how the grid finds its chip. The type is
    // fixed to install, so tests that need another type send their own request.
    QString addAssigned(int dayOffset, const QString &time, std::optional<qint64> assignee)
    {
        Json fields { { "project_id", project.toStdString() }, { "type", "install" },
            { "status", "scheduled" }, { "scheduled_date", day(dayOffset).toStdString() },
            { "scheduled_time", time.toStdString() }, { "duration_minutes", 60 },
            { "force_schedule", true } };
        // No assignee means the field is not sent, rather than sent as null.
        if (assignee)
            fields["assigned_to"] = *assignee;
        return text(
            testsupport::awaitTask(client()->post(u"/activities"_s, fields)).data["data"]["id"]);
    }

    // The default width is large enough for the week view; a narrow window would turn to the day
    // view. The result can be null, so callers check it.
    WeekScheduleGrid *openSchedule(QSize size = QSize(1600, 900))
    {
        open(u"/calendar/schedule"_s, QLocale(QLocale::English), size);
        return waitForChild<WeekScheduleGrid>(u"weekScheduleGrid"_s);
    }

    /// The grid once it shows the activity.
    bool waitForChip(WeekScheduleGrid *grid, const QString &id)
    {
        return testsupport::waitUntil([&] { return grid->chipRect(id).has_value(); });
    }

    // An empty user id finds the unassigned row. The result is -1 when no row matches, which tests
    // use to tell that a member is hidden. Look the row up again after a reload, as its position
    // may have changed.
    [[nodiscard]] int rowOf(WeekScheduleGrid *grid, std::optional<qint64> userId) const
    {
        const auto &rows = grid->content().rows;
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.at(row).userId == userId)
                return row;
        }
        return -1;
    }

    /// Grabs the chip 10 px into it and lets go in the middle of the cell.
    void dragChip(WeekScheduleGrid *grid, const QString &id, int row, int column)
    {
        // The grid is a scroll area, so its mouse events and the rectangles used here belong to
        // the viewport.
        QWidget *surface = grid->viewport();
        // The chip must already be shown, because its rectangle is read without a check.
        const QPoint from = (grid->chipRect(id)->topLeft() + QPointF(10, 10)).toPoint();
        const QPoint to = grid->cellRect(row, column).center().toPoint();
        QTest::mousePress(surface, Qt::LeftButton, {}, from);
        // A first short move of 12 + 12 = 24 pixels goes past Qt's default drag distance of 10, so
        // the drag is under way before the pointer jumps to the target.
        QTest::mouseMove(surface, from + QPoint(12, 12));
        QTest::mouseMove(surface, to);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    }

    // Reads from the backend and not through the provider, so it shows what was saved and not what
    // the app holds in memory.
    Json storedPrefs()
    {
        return testsupport::awaitTask(client()->get(u"/me/preferences/week-schedule"_s))
            .data["data"];
    }

    // The day as a reader in the United States writes it ("Dec 30, 2026").
    QString usDay(int offset) const
    {
        return QLocale(QLocale::English, QLocale::UnitedStates)
            .toString(monday.addDays(offset), u"MMM d, yyyy"_s);
    }

    // Both are user ids, kept as numbers because rows are looked up by number.
    qint64 me = 0;
    qint64 fay = 0;
};

// Moves a chip from Monday in the owner's row to the third day in Fay's row, then checks the
// stored activity, the notice, the grid and the requests, in that order.
TEST_F(WeekScheduleScreenTest, AChipDraggedToAnotherMemberAndDayMovesThereInOneBatch)
{
    seedTeam();
    const QString id = addAssigned(0, u"09:00"_s, me);
    WeekScheduleGrid *grid = openSchedule();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(waitForChip(grid, id));
    EXPECT_EQ(grid->content().rows.last().name, u"Unassigned"_s);
    // Attached once the grid has loaded, so the log starts with the drag and not with the seeding
    // requests.
    const auto log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    dragChip(grid, id, rowOf(grid, fay), 2);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The date is searched for as text inside the dumped value, so a time part after it would
        // not matter. A missing field falls back to null, which matches neither check, and the
        // wait goes on.
        const Json moved = stored(id);
        return moved.value("scheduled_date", Json()).dump().find(day(2).toStdString())
            != std::string::npos
            && moved.value("assigned_to", Json()).dump() == std::to_string(fay);
    }));
    // A week column carries no hour, so the time must survive the move. Only the first five
    // characters are compared, which leaves out any seconds.
    EXPECT_EQ(text(stored(id)["scheduled_time"]).left(5), u"09:00"_s);
    EXPECT_TRUE(waitForNotice(
        [&](const QString &shown) { return shown == u"Moved to Fay on "_s + usDay(2); }));
    // The change notice reloads the grid: the chip now sits in Fay's row.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto rect = grid->chipRect(id);
        return rect && grid->cellRect(rowOf(grid, fay), 2).contains(rect->center());
    }));
    // The date and the member went together, in one write to the stand-in.
    const auto writes = [&log] {
        QStringList sent;
        for (const auto &request : log->sent) {
            // Reads are skipped because the reload after a move sends them; only requests that can
            // change something count.
            if (request.method != "GET")
                sent.append(QString::fromLatin1(request.method) + u' ' + request.encodedPath);
        }
        return sent;
    };
    const QStringList moved { u"PATCH /api/v1/activities/batch/reschedule"_s };
    EXPECT_EQ(writes(), moved);
    // Dropped on its own cell it stays, and nothing is sent.
    dragChip(grid, id, rowOf(grid, fay), 2);
    // Gives a wrongly queued request the chance to go out before the log is checked again;
    // otherwise the check could pass too early.
    testsupport::runQueuedWork();
    // Still the single write of the first drag.
    EXPECT_EQ(writes(), moved);
}

// The same drag is made twice, first cancelled and then confirmed with a reason, followed by a
// change of member alone.
TEST_F(WeekScheduleScreenTest, ADragToAnotherDayAsksTheReasonTheCompanyRequiresAndSendsIt)
{
    seedTeam();
    // Set before the screen opens, so the rule is in force by the first drag.
    putCalendarSettings(Json { { "require_reschedule_reason", true } });
    const QString id = addAssigned(0, u"09:00"_s, me);
    WeekScheduleGrid *grid = openSchedule();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(waitForChip(grid, id));
    // Cancelled: nothing moves.
    dragChip(grid, id, rowOf(grid, me), 2);
    auto *cancel = waitForChild<QAbstractButton>(u"rescheduleReasonCancel"_s);
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Waiting for the dialog to disappear matters twice: the stored date is checked after the
    // cancel has taken effect, and the next drag is not blocked by it.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"rescheduleReasonDialog"_s) == nullptr; }));
    EXPECT_NE(stored(id).value("scheduled_date", Json()).dump().find(day(0).toStdString()),
        std::string::npos);

    // The cancelled drag left the chip on Monday, so the same move can be tried again.
    dragChip(grid, id, rowOf(grid, me), 2);
    auto *field = waitForChild<ui::TextArea>(u"rescheduleReasonField"_s);
    ASSERT_NE(field, nullptr);
    field->setText(u"  Cabinets arrive late  "_s);
    QTest::mouseClick(
        window->findChild<QAbstractButton *>(u"rescheduleReasonConfirm"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return stored(id).value("scheduled_date", Json()).dump().find(day(2).toStdString())
            != std::string::npos;
    }));
    // The reason is stored without the spaces typed around it.
    EXPECT_EQ(text(stored(id)["change_reason"]), u"Cabinets arrive late"_s);

    // Another member on the same day is no move of the date: no reason is asked.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The next drag starts from the chip's rectangle, so the grid must first show it in its
        // new cell.
        const auto rect = grid->chipRect(id);
        return rect && grid->cellRect(rowOf(grid, me), 2).contains(rect->center());
    }));
    dragChip(grid, id, rowOf(grid, fay), 2);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return stored(id).value("assigned_to", Json()).dump() == std::to_string(fay); }));
    // Checked after the new assignee is stored: the write went through without anyone answering a
    // dialog.
    EXPECT_EQ(window->findChild<QWidget *>(u"rescheduleReasonDialog"_s), nullptr);
}

TEST_F(WeekScheduleScreenTest, InTheDayViewADropOnTheUnassignedNoTimeCellClearsTimeAndAssignee)
{
    seedTeam();
    const QDate today = QDate::currentDate();
    // The day view shows today, so the activity has to be on today's date, given as days after
    // Monday.
    const QString id = addAssigned(int(monday.daysTo(today)), u"10:00"_s, me);
    WeekScheduleGrid *grid = openSchedule();
    ASSERT_NE(grid, nullptr);
    auto *screen = window->findChild<WeekScheduleScreen *>();
    screen->setDayView(true);
    ASSERT_TRUE(waitForChip(grid, id));
    const auto &columns = grid->content().columns;
    // The hourly layout is needed for the drop: in it, column 0 is the one without a time, and the
    // hours begin at 07:00 beside it.
    ASSERT_TRUE(columns.first().hourly);
    EXPECT_FALSE(columns.first().time.has_value());
    EXPECT_EQ(columns.at(1).time, u"07:00"_s);
    // One drop changes two things: the column takes away the time and the row takes away the
    // assignee.
    dragChip(grid, id, rowOf(grid, std::nullopt), 0);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const Json moved = stored(id);
        // The fallback "x" stands for a missing field. It is not null, so only a field that is
        // present and null passes.
        return moved.value("scheduled_time", Json("x")).is_null()
            && moved.value("assigned_to", Json("x")).is_null();
    }));
}

// Narrowed below the switch width the board turns to the day view of today and reads that day;
// widened again it is back to the week. Each way it shows the activity of today from its own read.
TEST_F(WeekScheduleScreenTest, ResizedAcrossTheSwitchWidthItTurnsBetweenTheWeekAndTheDay)
{
    seedTeam();
    const QDate today = QDate::currentDate();
    const QString id = addAssigned(int(monday.daysTo(today)), u"10:00"_s, me);
    // At 1000 pixels the board starts in the week view, which the first check below confirms.
    WeekScheduleGrid *grid = openSchedule(QSize(1000, 800));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(waitForChip(grid, id));
    auto *screen = window->findChild<WeekScheduleScreen *>();
    const QString todayKey = today.toString(u"yyyy-MM-dd"_s);
    // True when grid and screen agree on the view and the chip is there. In the day view all
    // columns are hourly and dated today; in the week view neither holds for all of them.
    const auto shows = [&](bool dayView) {
        const auto &columns = grid->content().columns;
        const bool hourly = std::ranges::all_of(columns, &ScheduleColumn::hourly);
        const bool onlyToday = std::ranges::all_of(
            columns, [&](const ScheduleColumn &column) { return column.date == todayKey; });
        // all_of is true for an empty list, so without the first condition a grid with no columns
        // could pass as the day view.
        return !columns.isEmpty() && hourly == dayView && onlyToday == dayView
            && screen->isDayView() == dayView && grid->chipRect(id).has_value();
    };
    ASSERT_TRUE(shows(false));
    // Narrow first, then wide again, so both directions of the switch are covered in one window.
    for (const auto &[width, narrowed] : { std::pair(500, true), std::pair(1000, false) }) {
        SCOPED_TRACE(width);
        const bool dayView = narrowed; // clang before 16 cannot capture a structured binding
        window->resize(width, 800);
        EXPECT_TRUE(testsupport::waitUntil([&] { return shows(dayView); }));
        // The day view covers a single date, so its range begins and ends on the same day; that of
        // the week does not.
        EXPECT_EQ(screen->range().first == screen->range().second, dayView);
    }
}

TEST_F(WeekScheduleScreenTest, AHiddenMemberAndASavedPresetOutliveTheScreen)
{
    seedTeam();
    WeekScheduleGrid *grid = openSchedule();
    ASSERT_NE(grid, nullptr);
    // Fay's row must be seen first, so that its absence later means she was hidden and not that
    // the grid had yet to load.
    ASSERT_TRUE(testsupport::waitUntil([&] { return rowOf(grid, fay) >= 0; }));
    clickWhenEnabled("weekScheduleTeamFilter");
    // The checkbox name ends in the user id, so it finds the right member whatever the order in
    // the sheet.
    auto *check = waitForChild<ui::Checkbox>(u"teamFilterCheck:"_s + QString::number(fay));
    ASSERT_NE(check, nullptr);
    QTest::mouseClick(check, Qt::LeftButton);
    // The grid behind the sheet drops her at once.
    ASSERT_TRUE(testsupport::waitUntil([&] { return rowOf(grid, fay) < 0; }));
    clickWhenEnabled("teamFilterSavePreset");
    auto *name = waitForChild<ui::TextField>(u"presetNameField"_s);
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name->lineEdit(), u"  Office crew "_s);
    QTest::keyClick(name->lineEdit(), Qt::Key_Return);
    // Hiding and saving a preset are separate changes, so the wait covers both before the details
    // are read.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const Json prefs = storedPrefs();
        return prefs["presets"].size() == 1 && prefs["hidden_user_ids"].size() == 1;
    }));
    EXPECT_EQ(text(storedPrefs()["presets"][0]["name"]), u"Office crew"_s);
    // The preset holds the members visible at that moment: Fay is hidden, so only the owner is in
    // it.
    EXPECT_EQ(storedPrefs()["presets"][0]["user_ids"], Json::array({ me }));

    delete window;
    window = nullptr;
    // Closing the window does not empty the container, so the preferences are dropped here to make
    // the new screen read them from the backend.
    container.invalidate(weekSchedulePrefsProvider);
    grid = openSchedule();
    ASSERT_NE(grid, nullptr);
    // Requiring the owner's row as well keeps an empty, still loading grid from passing as one
    // where Fay is hidden.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return rowOf(grid, me) >= 0 && rowOf(grid, fay) < 0; }));
    auto *team = find<QAbstractButton>("weekScheduleTeamFilter");
    // One of the two members is visible.
    EXPECT_EQ(team->text(), u"Team Members 1/2"_s);
    clickWhenEnabled("weekScheduleTeamFilter");
    EXPECT_NE(waitForChild<QWidget>(u"teamFilterPreset:Office crew"_s), nullptr);
}

TEST_F(WeekScheduleScreenTest, TheTypeFilterNarrowsTheCellsAndIsRememberedByTheInstallation)
{
    seedTeam();
    const QString install = addAssigned(1, u"09:00"_s, me);
    // Sent directly, as the helper creates install activities only. Both activities are on the
    // same day and with the same member, so only the type can separate them.
    const QString delivery = text(testsupport::awaitTask(
        client()->post(u"/activities"_s,
            Json { { "project_id", project.toStdString() }, { "type", "delivery" },
                { "scheduled_date", day(1).toStdString() }, { "scheduled_time", "11:00" },
                { "assigned_to", me }, { "force_schedule", true } }))
                                      .data["data"]["id"]);
    WeekScheduleGrid *grid = openSchedule();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(waitForChip(grid, delivery));
    clickWhenEnabled("typeFilter:install");
    // Waiting for the delivery chip to go shows that the filter has been applied; the install chip
    // is then checked in that same state.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !grid->chipRect(delivery); }));
    EXPECT_TRUE(grid->chipRect(install).has_value());

    delete window;
    window = nullptr;
    grid = openSchedule();
    ASSERT_NE(grid, nullptr);
    // The install chip proves that the new grid has loaded, so the missing delivery chip is the
    // work of the remembered filter.
    ASSERT_TRUE(waitForChip(grid, install));
    EXPECT_FALSE(grid->chipRect(delivery).has_value());
    // Removing the filter brings the delivery back, which shows that it was only kept out of view.
    clickWhenEnabled("typeFilterAll");
    EXPECT_TRUE(waitForChip(grid, delivery));
}

// The expected actions must be listed in the order in which the test looks them up.
struct OfferedCase {
    const char *name;
    const char *status;
    bool withProject;
    QStringList actions;
};

class WeekScheduleActionsOffered : public WeekScheduleScreenTest,
                                   public testing::WithParamInterface<OfferedCase> { };

// The status and the presence of a project decide what the sheet offers; the member and the day
// are the same in each case.
TEST_P(WeekScheduleActionsOffered, TheSheetOffersWhatTheActivitysStateAllows)
{
    seedTeam();
    Json fields { { "type", "install" }, { "status", GetParam().status },
        { "scheduled_date", day(1).toStdString() }, { "scheduled_time", "09:00" },
        { "assigned_to", me }, { "force_schedule", true } };
    // Without a project the field is left out of the request.
    if (GetParam().withProject)
        fields["project_id"] = project.toStdString();
    const QString id
        = text(testsupport::awaitTask(client()->post(u"/activities"_s, fields)).data["data"]["id"]);
    WeekScheduleGrid *grid = openSchedule();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(waitForChip(grid, id));
    // A right click opens the sheet as a tap does.
    QTest::mouseClick(
        grid->viewport(), Qt::RightButton, {}, grid->chipRect(id)->center().toPoint());
    auto *sheet = waitForChild<QWidget>(u"weekScheduleActionsSheet"_s);
    ASSERT_NE(sheet, nullptr);
    QStringList offered;
    // The sheet is asked for each name in turn, so the result follows this list and not the layout
    // of the sheet. An action counts as offered when its widget exists.
    for (const QString &name : { u"actionViewDetails"_s, u"actionEdit"_s, u"actionReschedule"_s,
             u"actionComplete"_s, u"actionProject"_s, u"actionCancel"_s, u"actionDelete"_s }) {
        if (sheet->findChild<QWidget *>(name))
            offered.append(name);
    }
    EXPECT_EQ(offered, GetParam().actions);
}

// A scheduled job with a project offers all seven. A completed one can no longer be completed or
// cancelled, and a cancelled one without a project loses the project action as well.
INSTANTIATE_TEST_SUITE_P(States, WeekScheduleActionsOffered,
    testing::Values(
        OfferedCase { "scheduledWithProject", "scheduled", true,
            { u"actionViewDetails"_s, u"actionEdit"_s, u"actionReschedule"_s, u"actionComplete"_s,
                u"actionProject"_s, u"actionCancel"_s, u"actionDelete"_s } },
        OfferedCase { "completedWithProject", "completed", true,
            { u"actionViewDetails"_s, u"actionEdit"_s, u"actionReschedule"_s, u"actionProject"_s,
                u"actionDelete"_s } },
        OfferedCase { "cancelledWithoutProject", "cancelled", false,
            { u"actionViewDetails"_s, u"actionEdit"_s, u"actionReschedule"_s,
                u"actionDelete"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// An installer's own job offers what he may do with it: see it, its project, complete or cancel
// it; not edit, reschedule or delete it, which the stand-in refuses him.
TEST_F(WeekScheduleScreenTest, AnInstallersOwnJobOffersOnlyWhatHeMayDo)
{
    // Only the sign-in is needed here: the installer is the one added member, and me and fay are
    // not used.
    signIn();
    const QString ivo = addMember(u"ivo@shop.com"_s, u"fabricator"_s);
    // Created before the change of user, while the owner is still signed in, and assigned to the
    // installer so that it is his own job.
    const QString id = text(testsupport::awaitTask(
        client()->post(u"/activities"_s,
            Json { { "type", "install" }, { "status", "scheduled" },
                { "project_id", project.toStdString() }, { "scheduled_date", day(1).toStdString() },
                { "scheduled_time", "09:00" }, { "assigned_to", ivo.toLongLong() },
                { "force_schedule",
                    true } })).data["data"]["id"]);
    // From here on the screen runs as the installer, so the sheet follows his rights.
    signInAs(u"ivo@shop.com"_s);
    WeekScheduleGrid *grid = openSchedule();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(waitForChip(grid, id));
    QTest::mouseClick(
        grid->viewport(), Qt::RightButton, {}, grid->chipRect(id)->center().toPoint());
    auto *sheet = waitForChild<QWidget>(u"weekScheduleActionsSheet"_s);
    ASSERT_NE(sheet, nullptr);
    QStringList offered;
    for (const QString &name : { u"actionViewDetails"_s, u"actionEdit"_s, u"actionReschedule"_s,
             u"actionComplete"_s, u"actionProject"_s, u"actionCancel"_s, u"actionDelete"_s }) {
        if (sheet->findChild<QWidget *>(name))
            offered.append(name);
    }
    // Compared with the seven actions the owner gets for a scheduled job with a project, edit,
    // reschedule and delete are gone.
    EXPECT_EQ(offered,
        (QStringList {
            u"actionViewDetails"_s, u"actionComplete"_s, u"actionProject"_s, u"actionCancel"_s }));
}

} // namespace weekschedulescreentest
