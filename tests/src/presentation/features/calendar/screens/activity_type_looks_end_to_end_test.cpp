// A company's own activity type, made on the backend stand-in, shows in its colour, with its
// icon and name, in the calendar's week and day, on the board's card and in the project's
// schedule; recolouring "install" repaints an install activity in each while it stays open.

#include "calendar_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "presentation/common/calendar/activity_colors_notifier.h"
#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/common/projects/kanban_board/kanban_column_model.h"
#include "presentation/common/projects/kanban_board/kanban_column_view.h"
#include "presentation/common/schedule/schedule_activity_row.h"
#include "presentation/features/calendar/widgets/person_board_canvas.h"

#include "support/wait.h"

#include <QImage>
#include <QLabel>
#include <QTest>

namespace activitytypelooksendtoendtest {

using namespace Qt::StringLiterals;
using authtest::Json;
using calendarscreentest::text;
using testsupport::waitUntil;

constexpr QRgb kHaulColour = 0xFF8E24AA;

class ActivityTypeLooks : public calendarscreentest::CalendarScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(signIn());
        const Json type
            = testsupport::awaitTask(client()->post(u"/company-activity-types"_s,
                                         Json { { "name", "Haul away" }, { "color_hex", "#8E24AA" },
                                             { "icon_name", "inventory" } }))
                  .data["data"];
        haulKey = text(type["key"]);
        haul = addHaul(1);
        install = addActivity(2, u"10:00"_s, 180);
        // The board's card lists the project's activities as the project record carries them.
        testsupport::awaitTask(client()->patch(u"/projects/"_s + project,
            Json { { "scheduled_activities",
                { { { "id", haul.toStdString() }, { "type", haulKey.toStdString() },
                      { "status", "scheduled" } },
                    { { "id", install.toStdString() }, { "type", "install" },
                        { "status", "scheduled" } } } } }));
    }

    QString addHaul(int dayOffset)
    {
        return text(testsupport::awaitTask(
            client()->post(u"/activities"_s,
                Json { { "project_id", project.toStdString() }, { "type", haulKey.toStdString() },
                    { "status", "scheduled" }, { "scheduled_date", day(dayOffset).toStdString() },
                    { "scheduled_time", "09:00" }, { "duration_minutes", 120 },
                    { "force_schedule", true } }))
                        .data["data"]["id"]);
    }

    void recolourInstall(const QString &colour)
    {
        TextKeyMap<QString> colours;
        colours.insert(u"install"_s, colour);
        ASSERT_EQ(
            testsupport::awaitTask(container.notifier(activityColorsProvider)->saveColors(colours)),
            std::nullopt);
    }

    /// How many pixels of the widget's `area`, as it paints, have `colour`.
    static int pixelsOf(QWidget *widget, const QRect &area, QRgb colour)
    {
        const QImage painted = widget->grab(area).toImage();
        int count = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                count += painted.pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    /// How many pixels of the project's card, as the board paints it, have `colour`; -1 while
    /// the card is not on the board.
    int cardPixelsOf(QRgb colour) const
    {
        for (auto *column : window->findChildren<KanbanColumnView *>()) {
            const auto *model = qobject_cast<const KanbanColumnModel *>(column->model());
            for (int row = 0; model && row < model->rowCount(); ++row) {
                if (model->project(row).id != project)
                    continue;
                return pixelsOf(column->viewport(), column->visualRect(model->index(row)), colour);
            }
        }
        return -1;
    }

    /// The day's board once it shows the unassigned stop.
    PersonBoardCanvas *boardShowing(const QString &activityId) const
    {
        PersonBoardCanvas *shown = nullptr;
        waitUntil([&] {
            for (auto *board : window->findChildren<PersonBoardCanvas *>())
                if (board->isVisible() && board->chipRect(activityId, QString()))
                    shown = board;
            return shown != nullptr;
        });
        return shown;
    }

    static int stopPixelsOf(PersonBoardCanvas *board, const QString &activityId, QRgb colour)
    {
        const auto chip = board->chipRect(activityId, QString());
        return chip ? pixelsOf(board, chip->toAlignedRect(), colour) : -1;
    }

    /// The project's schedule row of the activity once it shows.
    ScheduleActivityRow *scheduleRowOf(const QString &activityId) const
    {
        ScheduleActivityRow *shown = nullptr;
        waitUntil([&] {
            for (auto *row : window->findChildren<ScheduleActivityRow *>())
                if (row->isVisible() && row->activity().id == activityId)
                    shown = row;
            return shown != nullptr;
        });
        return shown;
    }

    static int rowPixelsOf(ScheduleActivityRow *row, QRgb colour)
    {
        return pixelsOf(row, row->rect(), colour);
    }

    QString haulKey;
    QString haul;
    QString install;
};

TEST_F(ActivityTypeLooks, ShowInTheWeekAndOnTheBoardAndFollowARecolour)
{
    WeekGridCanvas *canvas = openCalendar();
    ASSERT_NE(canvas, nullptr);
    canvas = canvasShowing(haul);
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvasShowing(install), nullptr);
    EXPECT_TRUE(waitUntil([&] { return canvas->shownColor(haul).rgba() == kHaulColour; }));
    EXPECT_TRUE(waitUntil([&] { return canvas->shownColor(install).rgba() == 0xFF3B82F6; }));

    // The card opens its quick view, which names the type.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, openingPointOf(canvas, haul));
    QDialog *quick = overlay(u"activityQuickViewSheet"_s);
    ASSERT_NE(quick, nullptr);
    const auto labels = quick->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
        [](const QLabel *label) { return label->text() == u"Haul away"_s; }));
    quick->reject();
    ASSERT_TRUE(waitUntil([&] { return !quick->isVisible(); }));

    ASSERT_NO_FATAL_FAILURE(recolourInstall(u"#E53935"_s));
    EXPECT_TRUE(waitUntil([&] { return canvas->shownColor(install).rgba() == 0xFFE53935; }));
    EXPECT_EQ(canvas->shownColor(haul).rgba(), kHaulColour);

    // The board paints each activity's icon in its type's colour...
    open(locationOf(routeids::projectsKanban), QLocale(QLocale::English), QSize(1280, 800));
    EXPECT_TRUE(waitUntil([&] { return cardPixelsOf(kHaulColour) > 0; }));
    EXPECT_TRUE(waitUntil([&] { return cardPixelsOf(0xFFE53935) > 0; }));
    // ...and names it as the company does.
    const auto *board = window->findChild<KanbanBoard *>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->cardPreferences().activityTypes.activityTypeLabelFor(
                  AppLocalizations(u"en"_s), ScheduledActivityType::Custom, haulKey),
        u"Haul away"_s);
    ASSERT_NO_FATAL_FAILURE(recolourInstall(u"#00897B"_s));
    EXPECT_TRUE(waitUntil([&] { return cardPixelsOf(0xFF00897B) > 0; }));
    EXPECT_EQ(cardPixelsOf(0xFFE53935), 0);
}

TEST_F(ActivityTypeLooks, ShowInTheDayAndOnTheProjectsScheduleAndFollowARecolour)
{
    const QString sameDay = addActivity(1, u"13:00"_s, 60);
    openCalendar();
    screen->openDay(monday.addDays(1));
    PersonBoardCanvas *board = boardShowing(haul);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(boardShowing(sameDay), nullptr);
    EXPECT_TRUE(waitUntil([&] { return stopPixelsOf(board, haul, kHaulColour) > 0; }));
    EXPECT_TRUE(waitUntil([&] { return stopPixelsOf(board, sameDay, 0xFF3B82F6) > 0; }));
    const auto stop = std::ranges::find_if(board->board().unassigned,
        [&](const ScheduledActivity &activity) { return activity.id == haul; });
    ASSERT_NE(stop, board->board().unassigned.end());
    EXPECT_EQ(
        personStopTexts(AppLocalizations(u"en"_s), *stop, board->board()).type, u"Haul away"_s);
    ASSERT_NO_FATAL_FAILURE(recolourInstall(u"#E53935"_s));
    EXPECT_TRUE(waitUntil([&] { return stopPixelsOf(board, sameDay, 0xFFE53935) > 0; }));
    EXPECT_EQ(stopPixelsOf(board, sameDay, 0xFF3B82F6), 0);

    // The project's schedule badges each coming row in its type's colour (a late one shows the
    // warning sign) and names it so.
    const QString comingHaul = addHaul(8);
    const QString comingInstall = addActivity(9, u"10:00"_s, 180);
    open(locationOf(routeids::projectDetail, { { u"id"_s, project } }), QLocale(QLocale::English),
        QSize(1280, 800));
    // The section builds its rows again when the lookup changes: each look finds its row anew.
    ASSERT_NE(scheduleRowOf(comingHaul), nullptr);
    EXPECT_TRUE(waitUntil([&] {
        ScheduleActivityRow *row = scheduleRowOf(comingHaul);
        return row && rowPixelsOf(row, kHaulColour) > 0;
    }));
    ScheduleActivityRow *haulRow = scheduleRowOf(comingHaul);
    ASSERT_NE(haulRow, nullptr);
    auto *typeName = haulRow->findChild<QLabel *>(u"scheduleRowType"_s);
    ASSERT_NE(typeName, nullptr);
    EXPECT_EQ(typeName->text(), u"Haul away"_s);
    EXPECT_TRUE(waitUntil([&] {
        ScheduleActivityRow *row = scheduleRowOf(comingInstall);
        return row && rowPixelsOf(row, 0xFFE53935) > 0;
    }));
    ASSERT_NO_FATAL_FAILURE(recolourInstall(u"#00897B"_s));
    EXPECT_TRUE(waitUntil([&] {
        ScheduleActivityRow *row = scheduleRowOf(comingInstall);
        return row && rowPixelsOf(row, 0xFF00897B) > 0;
    }));
}

} // namespace activitytypelooksendtoendtest
