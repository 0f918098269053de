// Renders the quick view, the schedule sheet and the Google Calendar sheet over the week,
// against the backend stand-in, light and dark, in the three languages, for people to look at:
// build/ui-renders/calendar-quick-*.png. Every text on them must be readable.

#include "calendar_screen_fixture.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"

#include "ui/theme.h"

#include <QDialog>
#include <QDir>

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

    /// The open sheet or dialog named `name`, once it has slid in and its replies are shown.
    QDialog *overlay(const QString &name)
    {
        QDialog *found = waitForChild<QDialog>(name);
        if (!found)
            return nullptr;
        testsupport::waitUntil([&] { return testsupport::animationsEnded(*found); });
        // Rows that a later reply rebuilt show on the next turn of the event loop.
        testsupport::waitUntil([&] {
            const auto children = found->findChildren<QWidget *>();
            return std::none_of(children.begin(), children.end(),
                [&](QWidget *child) { return child->isVisibleTo(found) && !child->isVisible(); });
        });
        return found;
    }

    /// Saves the overlay as it covers the window, light and dark, and checks its texts.
    void renderOverlay(QDialog *top, const char *view)
    {
        ASSERT_NE(top, nullptr) << view;
        const QString file = u"calendar-quick-"_s + QString::fromLatin1(view) + u"-"_s
            + QString::fromLatin1(GetParam());
        // Dark first: on the offscreen platform the quick view's first picture, before any
        // change of theme, came out without its rows.
        for (const bool dark : { true, false }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            testsupport::settleLayouts();
            const QString name = file + (dark ? u"-dark.png"_s : u"-light.png"_s);
            EXPECT_TRUE(top->grab().save(QDir(testsupport::renderFolder()).absoluteFilePath(name)));
            const QStringList unreadable = testsupport::unreadableTexts(top);
            EXPECT_TRUE(unreadable.isEmpty()) << name.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
        }
        ui::applyTheme(ui::Theme::light());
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
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->cardRect(id)->center().toPoint());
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
