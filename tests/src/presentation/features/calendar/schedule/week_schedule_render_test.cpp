// Renders the week schedule against the backend stand-in, light and dark, in the three
// languages, for people to look at: build/ui-renders/week-schedule-*.png. Every text on them
// must be readable.

#include "presentation/features/calendar/schedule/week_schedule_screen.h"

#include "../screens/calendar_screen_fixture.h"

#include "presentation/features/calendar/schedule/week_schedule_grid.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"

#include "ui/theme_controller.h"

#include <QDir>

namespace weekschedulerendertest {

using namespace Qt::StringLiterals;
using authtest::Json;
using calendarscreentest::text;

// The parameter is a locale name; it sets the language of the window and ends each file name, so
// the languages do not overwrite each other's pictures.
class WeekScheduleRender : public calendarscreentest::CalendarScreenTest,
                           public testing::WithParamInterface<const char *> {
protected:
    // Signs in first, because the requests below go out as that user. The activities are spread
    // over both members and the unassigned row, so that each of the three rows has something to
    // show.
    void seed()
    {
        signIn();
        const qint64 me = container.read(authProvider).user->id.toLongLong();
        const qint64 fay = addMember(u"fay@shop.com"_s, u"member"_s).toLongLong();
        testsupport::awaitTask(client()->put(u"/projects/"_s + project,
            Json { { "address", "12 Oak Street" },
                { "formatted_address", "12 Oak Street, Springfield, IL, 62701" } }));
        // Departments turn the type chips into groups and one sheet of the types.
        testsupport::awaitTask(client()->post(u"/departments"_s,
            Json { { "name", "Installers" }, { "color", "#2E7D32" },
                { "activity_types", Json::array({ "install", "delivery" }) },
                { "show_in_filters", true } }));
        const auto add = [&](int dayOffset, const char *type, const char *time,
                             std::optional<qint64> who) {
            Json fields { { "project_id", project.toStdString() }, { "type", type },
                { "scheduled_date", day(dayOffset).toStdString() }, { "scheduled_time", time },
                { "duration_minutes", 90 }, { "force_schedule", true } };
            // Without a member the field is left out altogether, which puts the activity in the
            // unassigned row.
            if (who)
                fields["assigned_to"] = *who;
            testsupport::awaitTask(client()->post(u"/activities"_s, fields));
        };
        add(0, "install", "08:00", me);
        add(0, "measurement", "13:30", me);
        add(1, "delivery", "10:00", fay);
        add(2, "repair", "09:00", std::nullopt);
        // The offset is the number of days from Monday to today, so the day view has an activity
        // on whichever weekday the test runs.
        add(int(monday.daysTo(QDate::currentDate())), "install", "11:00", fay);
    }

    // For example, "week-1280" in Brazilian Portuguese gives week-schedule-week-1280-pt_BR.
    QString name(const char *view) const
    {
        return u"week-schedule-"_s + QString::fromLatin1(view) + u"-"_s
            + QString::fromLatin1(GetParam());
    }

    // Waits for the page to reach its place, right of the window's left edge, and for animations
    // to end, so no half-finished state is pictured. A failed ASSERT leaves only this helper; the
    // calling test carries on.
    void renderSettled(const char *view)
    {
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const QWidget *page = window->findChild<WeekScheduleScreen *>();
            return page && page->mapTo(window, QPoint()).x() > 0;
        }));
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        render(name(view));
    }

    /// A sheet is a window of its own over the page: it is saved from its own pixels.
    void renderSheet(const char *view, const QString &sheetName)
    {
        auto *sheet = waitForChild<QWidget>(sheetName);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(testsupport::finishAnimations(*sheet));
        // Light first, then dark, on the same open sheet.
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // Lets the theme change reach the widgets before their pixels are taken.
            QCoreApplication::processEvents();
            const QString file = name(view) + (dark ? u"-dark.png"_s : u"-light.png"_s);
            EXPECT_TRUE(
                sheet->grab().save(QDir(testsupport::renderFolder()).absoluteFilePath(file)));
            EXPECT_EQ(testsupport::unreadableTexts(sheet), QStringList()) << file.toStdString();
        }
        // Puts the light theme back, so later steps do not inherit the dark one.
        ui::applyTheme(ui::Theme::light());
    }

    // Replaces the window, so grid and sheet pointers from the previous one are no longer valid
    // and callers must use the returned grid. It waits for three rows: two members and the
    // unassigned row. The result can be null, since the check here does not stop the test.
    WeekScheduleGrid *openAt(QSize size)
    {
        delete window;
        window = nullptr;
        open(u"/calendar/schedule"_s, QLocale(QString::fromLatin1(GetParam())), size);
        WeekScheduleGrid *grid = waitForChild<WeekScheduleGrid>(u"weekScheduleGrid"_s);
        EXPECT_TRUE(
            testsupport::waitUntil([&] { return grid && grid->content().rows.size() == 3; }));
        return grid;
    }
};

// The grid paints its header: ink along the inner edges of a header cell is text cut there.
bool headerTextFits(WeekScheduleGrid *grid, int column)
{
    const QImage image = grid->viewport()->grab().toImage();
    const QRect box = grid->headerRect(column).toRect();
    // Takes the background colour from near the corner, where no text is expected; any other
    // colour in the strips below counts as ink.
    const QRgb ground = image.pixel(box.left() + 2, box.top() + 3);
    // Checks two strips four pixels wide, 4 to 7 pixels in from each side. In a box spanning x 0
    // to 119 these are 4 to 7 and 112 to 115. The rows start 6 pixels down and stop 26 short of
    // the bottom.
    for (int y = box.top() + 6; y < box.bottom() - 26; ++y) {
        for (int dx = 4; dx < 8; ++dx) {
            if (image.pixel(box.left() + dx, y) != ground
                || image.pixel(box.right() - dx, y) != ground)
                return false;
        }
    }
    return true;
}

TEST_P(WeekScheduleRender, TheScheduleAndItsSheetsIntoPngFiles)
{
    seed();
    WeekScheduleGrid *grid = openAt(QSize(1280, 720));
    ASSERT_NE(grid, nullptr);
    renderSettled("week-1280");

    clickWhenEnabled("weekScheduleTeamFilter");
    renderSheet("team-filter", u"teamFilterSheet"_s);
    // The sheet must be gone before the chip is clicked, or the click would not be meant for a
    // free grid.
    QTest::keyClick(window->findChild<QWidget *>(u"teamFilterSheet"_s), Qt::Key_Escape);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *sheet = window->findChild<QWidget *>(u"teamFilterSheet"_s);
        return !sheet || !sheet->isVisible();
    }));

    // Relies on the seed: the first row must have work on Monday, otherwise first() has nothing to
    // return.
    const ScheduledActivity first = grid->content().rows.first().byDate.value(day(0)).first();
    const QPoint chip = grid->chipRect(first.id)->center().toPoint();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, chip);
    renderSheet("actions", u"weekScheduleActionsSheet"_s);

    // Opening the narrower window also removes the actions sheet, which was left open in the old
    // one.
    grid = openAt(QSize(900, 720));
    ASSERT_NE(grid, nullptr);
    renderSettled("week-900");
    window->findChild<WeekScheduleScreen *>()->setDayView(true);
    // The grid changes its columns some time after the switch, so the picture waits until they are
    // hourly.
    ASSERT_TRUE(testsupport::waitUntil([&] { return grid->content().columns.first().hourly; }));
    renderSettled("day-900");
    // The column of activities without a time has the longest heading.
    ASSERT_FALSE(grid->content().columns.first().time.has_value());
    EXPECT_TRUE(headerTextFits(grid, 0));
}

// No naming function is given, so the cases are numbered 0 to 2 in this order.
INSTANTIATE_TEST_SUITE_P(Languages, WeekScheduleRender, testing::Values("en", "pt_BR", "es"));

} // namespace weekschedulerendertest
