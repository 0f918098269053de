// Renders the calendar's week and month pages with a sample week in the application's themes
// and languages, for people to look at: build/ui-renders/calendar-*.png.

#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/widgets/calendar_period_nav_bar.h"
#include "presentation/features/calendar/widgets/calendar_view_mode_button.h"
#include "presentation/features/calendar/widgets/calendar_week_page.h"
#include "presentation/features/calendar/widgets/month_grid_canvas.h"
#include "presentation/features/calendar/widgets/week_grid_canvas.h"
#include "presentation/features/calendar/widgets/week_window_dots.h"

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

// The time may be missing but the length may not, so an untimed activity still carries its
// minutes. The project's id is derived from the activity's: "4" gives "p4".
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
    // The flag is set for the fourth day, Thursday 5 March in the tests below, which is also the
    // date given to the week's clock.
    for (int i = 0; i < 7; ++i)
        days.append({ monday.addDays(i), {}, i == 3 });
    using T = ScheduledActivityType;
    // The first runs from 08:00 to 09:30 and the second starts at 09:00, so they share half an
    // hour.
    days[0].activities
        = { sample(u"1"_s, T::Measurement, monday, u"08:00"_s, 90, u"Silva kitchen"_s),
              sample(u"2"_s, T::Install, monday, u"09:00"_s, 240, u"Oak Street remodel"_s) };
    days[1].activities = { sample(
        u"3"_s, T::Delivery, monday.addDays(1), std::nullopt, 60, u"Cabinets for Lima"_s) };
    // Google mirrors the untimed delivery: its card in the strip carries the mark.
    days[1].activities[0].googleHtmlLink = u"https://calendar.google.com/event?eid=d3"_s;
    // Starts at 10:00, 10:10 and so on up to 10:40, an hour each, so the last begins before the
    // first ends and all five overlap. The minutes are padded to two digits, which turns 0 into
    // "10:00" rather than "10:0".
    for (int i = 0; i < 5; ++i)
        days[2].activities.append(
            sample(u"w%1"_s.arg(i), i % 2 ? T::Repair : T::Appointment, monday.addDays(2),
                u"10:%1"_s.arg(i * 10, 2, 10, QLatin1Char('0')), 60, u"Job %1"_s.arg(i + 1)));
    days[3].activities
        = { sample(u"4"_s, T::Inspection, monday.addDays(3), u"13:30"_s, 45, u"Punch list"_s) };
    // Ten hours, from 07:00 to 17:00, which makes a card tall enough for all the rows filled in
    // below.
    days[4].activities
        = { sample(u"5"_s, T::Install, monday.addDays(4), u"07:00"_s, 600, u"Full install"_s) };
    // The long install shows every row a card can hold.
    ScheduledActivity &full = days[4].activities[0];
    // These changes reach the week through a reference into its list, so nothing may be added to
    // or removed from that list while it is in use.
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
    // The id matches the assignedTo of 5 set further down, and the name is the one that the card
    // facts and the list of people off use.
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
    // The keys are the activity ids of the sample week and have to change along with them.
    // Activities without an entry, such as "3" and "w1", are drawn without facts.
    return { { u"1"_s, { S::Unconfirmed, {} } }, { u"2"_s, { S::Completed, {} } },
        { u"4"_s, { S::InTransit, {} } }, { u"5"_s, { S::Confirmed, u"Bo Reis"_s } },
        { u"w0"_s, { S::Overdue, {} } } };
}

// One picture to make. The name becomes part of both the file's name and the test's name, and the
// width is what decides how many days the week shows.
struct RenderCase {
    std::string name;
    const char *language;
    bool dark;
    int width;
    bool month;
};

// The week at each count of days and the month, in each language, light and dark.
std::vector<RenderCase> renderCases()
{
    struct View {
        const char *name;
        int width;
        bool month;
    };
    // The number in a week's name is the count of days expected at that width: 1600 pixels for
    // seven, 420 for one.
    const View views[] = { { "week7", 1600, false }, { "week5", 1200, false },
        { "week3", 800, false }, { "week1", 420, false }, { "month", 1200, true } };
    // Five views in three languages and two themes make 30 cases, named like "week5-pt_BR-dark".
    std::vector<RenderCase> cases;
    for (const View &view : views) {
        for (const char *language : { "en", "pt_BR", "es" }) {
            for (const bool dark : { false, true })
                cases.push_back(
                    { std::string(view.name) + "-" + language + (dark ? "-dark" : "-light"),
                        language, dark, view.width, view.month });
        }
    }
    return cases;
}

class CalendarRender : public testing::TestWithParam<RenderCase> {
protected:
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(CalendarRender, PageIntoAPngFile)
{
    const RenderCase &c = GetParam();
    // Has to come before the widgets and the palette below, which reads the surface colour of the
    // theme in force.
    testsupport::applyAppTheme(c.dark);
    QWidget page;
    new LocalizationScope(&page, QLocale(QString::fromLatin1(c.language)));
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, ui::theme().colors.surface);
    page.setPalette(palette);
    const QDate monday = calendarWeekStart(QDate(2026, 3, 2));
    const CalendarViewMode mode = c.month ? CalendarViewMode::Month : CalendarViewMode::Week;
    // The bar starts without a title, because the week's title depends on the days that fit, known
    // only once the page has its size.
    auto *bar = new CalendarPeriodNavBar(
        new CalendarViewModeButton(mode, { CalendarViewMode::Week, CalendarViewMode::Month }));
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    if (c.month) {
        auto *month = new MonthGridCanvas;
        const CalendarRange range = calendarRangeFor(mode, QDate(2026, 3, 1));
        QList<CalendarDay> days;
        // Both ends of the range are included, and each date gets an entry even if nothing happens
        // on it.
        for (QDate day = range.start; day <= range.end; day = day.addDays(1))
            days.append({ day, {}, day == QDate(2026, 3, 5) });
        const QList<CalendarDay> week = sampleWeek(monday);
        // The position is the number of days since the start of the range: were that 23 February,
        // Monday 2 March would be entry 7. The whole sample week must lie inside the range.
        for (const CalendarDay &day : week)
            days[int(range.start.daysTo(day.date))].activities = day.activities;
        // "w0" is the activity that the week's facts mark as overdue.
        month->setDays(QDate(2026, 3, 1), days, { u"w0"_s });
        layout->addWidget(month, 1);
    } else {
        // Thursday at 11:20, in the middle of the sample week.
        auto *week = new WeekGridCanvas(QDateTime(QDate(2026, 3, 5), QTime(11, 20)));
        week->setDays(sampleWeek(monday));
        week->setCardFacts(sampleFacts());
        // One list per day from Monday on. The fifth is Friday, the day of the long install, whose
        // participant Bo Reis is among those off.
        week->setMembersOff({ {}, {}, {}, {}, { u"Bo Reis"_s, u"Cy Lopes"_s }, {}, {} });
        layout->addWidget(week, 1);
    }
    page.resize(c.width, 800);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Lets the layout settle, since the number of visible days is read right after this.
    testsupport::runQueuedWork();
    // Several days from the top: the strip, then the hours from 06:00, with the long install
    // from 07:00 showing every row a card can hold. Today alone opens at the time.
    const AppLocalizations l10n = AppLocalizations::of(&page);
    // The month page has no week canvas, so a null result here leads to the month's title.
    if (auto *week = page.findChild<WeekGridCanvas *>()) {
        if (week->visibleDays() > 1)
            week->findChild<QScrollBar *>(u"weekGridScrollBar"_s)->setValue(0);
        // The title and the dots of the days that show, as the week page gives them.
        bar->setTitle(weekWindowTitle(l10n, monday.addDays(week->firstVisibleDay()),
            monday.addDays(week->lastVisibleDay()), week->visibleDays()));
        // A full week has nothing outside its window, so the dots are added only when some days
        // are hidden.
        if (week->visibleDays() < 7) {
            auto *dots = new WeekWindowDots;
            dots->setWindow(week->firstVisibleDay(), week->visibleDays());
            bar->setUnderTitle(dots);
        }
    } else {
        bar->setTitle(calendarDateText(l10n, QDate(2026, 3, 1), u"MMMMyyyy"_s));
    }
    // The title and the dots were added after the page was shown and may have moved things, so the
    // layout has to settle once more before the picture.
    testsupport::runQueuedWork();
    const QImage image = page.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString file = testsupport::renderFolder() + u"/calendar-"_s
        + QString::fromStdString(c.name) + u".png"_s;
    ASSERT_TRUE(image.save(file)) << file.toStdString();
    // Checked after saving, so a page that fails here has still left its picture to look at.
    EXPECT_EQ(testsupport::unreadableTexts(&page), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Themes, CalendarRender, testing::ValuesIn(renderCases()), [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in these names, so
        // "week7-en-dark" becomes "week7_en_dark". The picture's file keeps the dashes.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// The colour over which `color` lies when painted at its alpha over `background`.
QColor over(const QColor &color, const QColor &background)
{
    // Each channel is weighted by the alpha and rounded: black at 0.55 over white gives 255 * 0.45
    // = 114.75, so 115. The result is opaque, and the background's own alpha is ignored.
    const double a = color.alphaF();
    const auto mix
        = [a](int top, int below) { return int(std::lround(top * a + below * (1 - a))); };
    return QColor(mix(color.red(), background.red()), mix(color.green(), background.green()),
        mix(color.blue(), background.blue()));
}

// The texts the week paints itself, which the check of widgets' texts cannot see: each against
// what lies behind it, in both themes.
TEST(CalendarRender, TheWeeksPaintedTextsAreReadable)
{
    for (const bool dark : { false, true }) {
        // The pairs have the same names in both themes, so a failure needs this to tell which one
        // it was.
        SCOPED_TRACE(dark ? "dark" : "light");
        testsupport::applyAppTheme(dark);
        const ui::ColorScheme &colors = ui::theme().colors;
        // The contrast is worked out from rgb(), which drops the alpha, so translucent fills are
        // first blended with the surface they are painted on.
        const QColor weekend
            = over(ui::withAlpha(colors.surfaceContainerLow, 0.55), colors.surface);
        const QColor today = over(ui::withAlpha(colors.primary, 0.88), colors.surface);
        struct Pair {
            const char *name;
            QColor text;
            QColor background;
        };
        // The pairs repeat by hand the colours the canvas paints with, so a change of colour there
        // has to be made here too.
        const Pair pairs[] = {
            { "the hours, the weekdays and the strip's label", colors.onSurfaceVariant,
                colors.surface },
            { "a weekend's weekday", colors.onSurfaceVariant, weekend },
            { "today's date", colors.onPrimary, today },
            { "the hover time", colors.onPrimary, colors.primary },
            { "a +N chip", colors.onSurface, colors.surfaceContainerHighest },
        };
        // All of them small text.
        for (const Pair &pair : pairs) {
            EXPECT_GE(testsupport::contrastRatio(pair.text.rgb(), pair.background.rgb()), 4.5)
                << pair.name;
        }
    }
    // This test has no fixture to restore the theme, so it does so itself; the checks above do not
    // stop the test, so a failed pair still gets here.
    ui::applyTheme(ui::Theme::light());
}

} // namespace calendarrendertest
