// Renders the calendar's week and month pages with a sample week in the application's themes
// and languages, for people to look at: build/ui-renders/calendar-*.png.

#include "data/models/clients/client.h"
#include "l10n/localization_scope.h"
#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/widgets/calendar_period_nav_bar.h"
#include "presentation/features/calendar/widgets/calendar_view_mode_button.h"
#include "presentation/features/calendar/widgets/month_grid_canvas.h"
#include "presentation/features/calendar/widgets/week_grid_canvas.h"

#include "ui/theme.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <QLocale>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace calendarrendertest {

ScheduledActivity sample(const QString &id, ScheduledActivityType type, QDate day,
    std::optional<QString> time, qint64 minutes, const QString &projectTitle)
{
    ScheduledActivity activity;
    activity.id = id;
    activity.type = type;
    activity.scheduledDate = DateTime::parse(day.toString(Qt::ISODate));
    activity.scheduledTime = time;
    activity.durationMinutes = minutes;
    Project project;
    project.id = u"p"_s + id;
    project.title = projectTitle;
    activity.project = project;
    return activity;
}

// A week with overlaps, an untimed delivery and a crowded Wednesday.
QList<CalendarDay> sampleWeek(QDate monday)
{
    QList<CalendarDay> days;
    for (int i = 0; i < 7; ++i)
        days.append({ monday.addDays(i), {}, i == 3 });
    using T = ScheduledActivityType;
    days[0].activities
        = { sample(u"1"_s, T::Measurement, monday, u"08:00"_s, 90, u"Silva kitchen"_s),
              sample(u"2"_s, T::Install, monday, u"09:00"_s, 240, u"Oak Street remodel"_s) };
    days[1].activities = { sample(
        u"3"_s, T::Delivery, monday.addDays(1), std::nullopt, 60, u"Cabinets for Lima"_s) };
    // Google mirrors the untimed delivery: its card in the strip carries the mark.
    days[1].activities[0].googleHtmlLink = u"https://calendar.google.com/event?eid=d3"_s;
    for (int i = 0; i < 5; ++i)
        days[2].activities.append(
            sample(u"w%1"_s.arg(i), i % 2 ? T::Repair : T::Appointment, monday.addDays(2),
                u"10:%1"_s.arg(i * 10, 2, 10, QLatin1Char('0')), 60, u"Job %1"_s.arg(i + 1)));
    days[3].activities
        = { sample(u"4"_s, T::Inspection, monday.addDays(3), u"13:30"_s, 45, u"Punch list"_s) };
    days[4].activities
        = { sample(u"5"_s, T::Install, monday.addDays(4), u"07:00"_s, 600, u"Full install"_s) };
    // The long install shows every row a card can hold.
    ScheduledActivity &full = days[4].activities[0];
    full.project->code = u"K-2041"_s;
    Client client;
    client.name = u"Dora Lima"_s;
    client.accountName = u"Lima Homes"_s;
    full.project->client = client;
    User rita;
    rita.name = u"Rita Alves"_s;
    full.project->salesperson = rita;
    full.phaseName = u"Base cabinets"_s;
    full.address = u"12 Oak Street"_s;
    full.city = u"Porto"_s;
    User bo;
    bo.id = u"5"_s;
    bo.name = u"Bo Reis"_s;
    full.participants = { bo };
    full.notes = u"Bring the **template jig** and the spare hinges"_s;
    full.hasPendingFollowup = true;
    days[0].activities[1].status = ScheduledActivityStatus::Completed;
    days[0].activities[1].assignedUser = bo;
    days[0].activities[1].assignedTo = 5;
    return days;
}

// The live state of the sample cards, and a participant off on the long install's day.
QHash<QString, calendarcard::CardFacts> sampleFacts()
{
    using S = ActivityCurrentState;
    return { { u"1"_s, { S::Unconfirmed, {} } }, { u"2"_s, { S::Completed, {} } },
        { u"4"_s, { S::InTransit, {} } }, { u"5"_s, { S::Confirmed, u"Bo Reis"_s } },
        { u"w0"_s, { S::Overdue, {} } } };
}

struct RenderCase {
    const char *name;
    const char *language;
    bool dark;
    int width;
    bool month;
};

class CalendarRender : public testing::TestWithParam<RenderCase> {
protected:
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(CalendarRender, PageIntoAPngFile)
{
    const RenderCase &c = GetParam();
    testsupport::applyAppTheme(c.dark);
    QWidget page;
    new LocalizationScope(&page, QLocale(QString::fromLatin1(c.language)));
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, ui::theme().colors.surface);
    page.setPalette(palette);
    const QDate monday = calendarWeekStart(QDate(2026, 3, 2));
    const CalendarViewMode mode = c.month ? CalendarViewMode::Month : CalendarViewMode::Week;
    auto *bar = new CalendarPeriodNavBar(
        new CalendarViewModeButton(mode, { CalendarViewMode::Week, CalendarViewMode::Month }));
    bar->setTitle(c.month ? u"March 2026"_s : u"Mar 2 - Mar 8, 2026"_s);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    if (c.month) {
        auto *month = new MonthGridCanvas;
        const CalendarRange range = calendarRangeFor(mode, QDate(2026, 3, 1));
        QList<CalendarDay> days;
        for (QDate day = range.start; day <= range.end; day = day.addDays(1))
            days.append({ day, {}, day == QDate(2026, 3, 5) });
        const QList<CalendarDay> week = sampleWeek(monday);
        for (const CalendarDay &day : week)
            days[int(range.start.daysTo(day.date))].activities = day.activities;
        month->setDays(QDate(2026, 3, 1), days, { u"w0"_s });
        layout->addWidget(month, 1);
    } else {
        auto *week = new WeekGridCanvas;
        week->setNow(QDateTime(QDate(2026, 3, 5), QTime(11, 20)));
        week->setDays(sampleWeek(monday));
        week->setCardFacts(sampleFacts());
        week->setMembersOff({ {}, {}, {}, {}, { u"Bo Reis"_s, u"Cy Lopes"_s }, {}, {} });
        layout->addWidget(week, 1);
    }
    page.resize(c.width, 800);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    testsupport::runQueuedWork();
    // From the top: the strip, then the hours from 06:00, with the long install from 07:00
    // showing every row a card can hold.
    if (auto *week = page.findChild<WeekGridCanvas *>())
        week->findChild<QScrollBar *>(u"weekGridScrollBar"_s)->setValue(0);
    const QImage image = page.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString file
        = testsupport::renderFolder() + u"/calendar-"_s + QString::fromLatin1(c.name) + u".png"_s;
    ASSERT_TRUE(image.save(file)) << file.toStdString();
    EXPECT_EQ(testsupport::unreadableTexts(&page), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Themes, CalendarRender,
    testing::Values(RenderCase { "week7-en-light", "en", false, 1600, false },
        RenderCase { "week7-en-dark", "en", true, 1600, false },
        RenderCase { "week5-pt-light", "pt", false, 1200, false },
        RenderCase { "week5-pt-dark", "pt", true, 1200, false },
        RenderCase { "week3-es-light", "es", false, 800, false },
        RenderCase { "week3-es-dark", "es", true, 800, false },
        RenderCase { "week1-en-light", "en", false, 420, false },
        RenderCase { "month-en-light", "en", false, 1200, true },
        RenderCase { "month-pt-dark", "pt", true, 1200, true },
        RenderCase { "month-es-light", "es", false, 1200, true }),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace calendarrendertest
