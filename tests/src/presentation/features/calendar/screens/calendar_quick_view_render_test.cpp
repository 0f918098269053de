// Renders the quick view, the schedule sheet and the Google Calendar sheet over the week,
// against the backend stand-in, light and dark, in the three languages, for people to look at:
// build/ui-renders/calendar-quick-*.png. Every text on them must be readable.

#include "calendar_screen_fixture.h"

namespace calendarscreentest {

class CalendarQuickViewRender : public CalendarScreenTest,
                                public testing::WithParamInterface<const char *> {
protected:
    QString seed()
    {
        signIn();
        const QString me = container.read(authProvider).user->id;
        Json fields { { "project_id", project.toStdString() }, { "type", "install" },
            { "scheduled_date", day(1).toStdString() }, { "scheduled_time", "09:00" },
            { "duration_minutes", 90 }, { "assigned_to", me.toLongLong() },
            { "notes", "Bring the **template** jig" }, { "address", "12 Oak Street" },
            { "city", "Porto" }, { "force_schedule", true } };
        return text(
            testsupport::awaitTask(client()->post(u"/activities"_s, fields)).data["data"]["id"]);
    }

    /// Saves the overlay over the week as calendar-quick-`view`-<language>, light and dark.
    void renderOverlay(QDialog *top, const char *view)
    {
        CalendarScreenTest::renderOverlay(top,
            u"calendar-quick-"_s + QString::fromLatin1(view) + u"-"_s
                + QString::fromLatin1(GetParam()));
    }

    void close(QDialog *top)
    {
        top->reject();
        testsupport::waitUntil([&] { return !top->isVisible(); });
    }
};

TEST_P(CalendarQuickViewRender, TheSheetsIntoPngFiles)
{
    const QString id = seed();
    WeekGridCanvas *canvas = openCalendar(QLocale(QString::fromLatin1(GetParam())));
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvasShowing(id), nullptr);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, openingPointOf(canvas, id));
    QDialog *quick = overlay(u"activityQuickViewSheet"_s);
    ASSERT_NE(waitForChild<QLabel>(u"quickViewCreator"_s), nullptr);
    ASSERT_NE(waitForChild<QAbstractButton>(u"quickViewDetails"_s), nullptr);
    renderOverlay(quick, "view");

    QTest::mouseClick(waitForChild<QAbstractButton>(u"quickViewSchedule"_s), Qt::LeftButton);
    QDialog *schedule = overlay(u"scheduleInfoBottomSheet"_s);
    renderOverlay(schedule, "schedule");
    close(schedule);
    close(quick);

    QTest::mouseClick(waitForChild<QAbstractButton>(u"calendarGoogle"_s), Qt::LeftButton);
    renderOverlay(overlay(u"googleConnectBottomSheet"_s), "google");
}

INSTANTIATE_TEST_SUITE_P(Languages, CalendarQuickViewRender, testing::Values("en", "pt_BR", "es"));

} // namespace calendarscreentest
