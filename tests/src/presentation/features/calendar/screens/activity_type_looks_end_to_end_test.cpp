// A company's own activity type, made on the backend stand-in, shows in its colour, with its
// icon and name, in the calendar's week and on the board's card; recolouring "install" repaints
// an install activity in both while they stay open.

#include "calendar_screen_fixture.h"

#include "presentation/common/calendar/activity_colors_notifier.h"
#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/common/projects/kanban_board/kanban_column_model.h"
#include "presentation/common/projects/kanban_board/kanban_column_view.h"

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
        haul = text(testsupport::awaitTask(
            client()->post(u"/activities"_s,
                Json { { "project_id", project.toStdString() }, { "type", haulKey.toStdString() },
                    { "status", "scheduled" }, { "scheduled_date", day(1).toStdString() },
                    { "scheduled_time", "09:00" }, { "duration_minutes", 120 },
                    { "force_schedule", true } }))
                        .data["data"]["id"]);
        install = addActivity(2, u"10:00"_s, 180);
        // The board's card lists the project's activities as the project record carries them.
        testsupport::awaitTask(client()->patch(u"/projects/"_s + project,
            Json { { "scheduled_activities",
                { { { "id", haul.toStdString() }, { "type", haulKey.toStdString() },
                      { "status", "scheduled" } },
                    { { "id", install.toStdString() }, { "type", "install" },
                        { "status", "scheduled" } } } } }));
    }

    void recolourInstall(const QString &colour)
    {
        TextKeyMap<QString> colours;
        colours.insert(u"install"_s, colour);
        ASSERT_EQ(
            testsupport::awaitTask(container.notifier(activityColorsProvider)->saveColors(colours)),
            std::nullopt);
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
                const QImage painted
                    = column->viewport()->grab(column->visualRect(model->index(row))).toImage();
                int count = 0;
                for (int y = 0; y < painted.height(); ++y)
                    for (int x = 0; x < painted.width(); ++x)
                        count += painted.pixel(x, y) == colour ? 1 : 0;
                return count;
            }
        }
        return -1;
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
    open(u"/projects/kanban"_s, QLocale(QLocale::English), QSize(1280, 800));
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

} // namespace activitytypelooksendtoendtest
