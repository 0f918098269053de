// Renders the calendar's day view, its filter sheets, the search and a card's popover,
// against the backend stand-in, light and dark, in the three languages, for people to look at:
// build/ui-renders/calendar-view-*.png. Every text on them must be readable.

#include "calendar_screen_fixture.h"

#include "presentation/common/settings/user_clock.h"
#include "presentation/features/calendar/widgets/activity_hover_popover.h"

#include "support/render_folder.h"
#include "support/wider_than_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

namespace calendarscreentest {

class CalendarViewsRender : public CalendarScreenTest,
                            public testing::WithParamInterface<const char *> {
protected:
    void seed()
    {
        signIn();
        const QString me = container.read(authProvider).user->id;
        putCalendarSettings(Json { { "daily_install_capacity", 12 } });
        const qint64 fay = addMember(u"fay@shop.com"_s, u"member"_s).toLongLong();
        for (const auto &[time, minutes, notes] :
            { std::tuple { "08:00", 90, "Bring the template jig" },
                std::tuple { "09:00", 60, "Gate code 4411" }, std::tuple { "13:30", 120, "" } }) {
            Json fields { { "project_id", project.toStdString() }, { "type", "install" },
                { "scheduled_date", QDate::currentDate().toString(Qt::ISODate).toStdString() },
                { "scheduled_time", time }, { "duration_minutes", minutes },
                { "assigned_to", me.toLongLong() }, { "notes", notes },
                { "address", "12 Oak Street" }, { "participant_ids", Json::array({ fay }) },
                { "force_schedule", true } };
            const http::Response created
                = testsupport::awaitTask(client()->post(u"/activities"_s, fields));
            if (firstId.isEmpty())
                firstId = text(created.data["data"]["id"]);
        }
        testsupport::awaitTask(client()->post(u"/activities"_s,
            Json { { "project_id", project.toStdString() }, { "type", "delivery" },
                { "scheduled_date", QDate::currentDate().toString(Qt::ISODate).toStdString() },
                { "scheduled_time", "11:00" }, { "duration_minutes", 30 },
                { "force_schedule", true } }));
        // A department shown among the filters, whose types the type sheet lists.
        testsupport::awaitTask(client()->post(u"/departments"_s,
            Json { { "name", "Installers" }, { "color", "#4CAF50" },
                { "activity_types", Json::array({ "install", "delivery" }) } }));
    }

    /// Opens a filter sheet by its chip, renders it over the page once `shown` is in it, and
    /// closes it.
    void renderSheet(
        const char *view, const QString &chip, const QString &sheet, const QString &shown)
    {
        QTest::mouseClick(waitForChild<QWidget>(chip), Qt::LeftButton);
        ASSERT_NE(waitForChild<QWidget>(shown), nullptr);
        renderOverlay(overlay(sheet), name(view));
        QTest::keyClick(window->findChild<QWidget *>(sheet), Qt::Key_Escape);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto *open = window->findChild<QWidget *>(sheet);
            return !open || !open->isVisible();
        }));
    }

    QString name(const char *view) const
    {
        return u"calendar-view-"_s + QString::fromLatin1(view) + u"-"_s
            + QString::fromLatin1(GetParam());
    }

    QLocale locale() const { return QLocale(QString::fromLatin1(GetParam())); }

    QString firstId;

    /// Resizes the window to 500 wide twice, the sidebar folding away between: a page that
    /// holds the window wider wins the second time too.
    void shrinkTo500()
    {
        for (int round = 0; round < 2; ++round) {
            window->resize(500, 900);
            testsupport::settleLayouts();
            ASSERT_TRUE(testsupport::finishAnimations(*window));
            testsupport::settleLayouts();
        }
    }

    /// Nothing on the page holds the window wider than 500, scrolls sideways or reaches past its
    /// sides.
    void expectFitsIn500(const char *view)
    {
        EXPECT_EQ(window->width(), 500)
            << view << " " << testsupport::widerthanwindow::widestChain(window, 300).toStdString();
        EXPECT_EQ(testsupport::widerThanWindow(window), QStringList()) << view;
    }

    /// The divider between the people's and the types' chips stands between them on one line,
    /// or not at all where the types' chips start a line of their own.
    void expectDividerBetweenItsGroups(const char *view, std::optional<bool> shown = {})
    {
        const auto *divider = window->findChild<QWidget *>(u"calendarFilterDivider"_s);
        const auto *map = window->findChild<QWidget *>(u"calendarMapChip"_s);
        const auto *all = window->findChild<QWidget *>(u"calendarAllTypes"_s);
        ASSERT_TRUE(map && all) << view;
        const bool oneLine = map->geometry().top() == all->geometry().top();
        const bool visible = divider && divider->isVisible();
        if (shown)
            EXPECT_EQ(visible, *shown) << view;
        if (visible)
            EXPECT_TRUE(oneLine) << view;
    }

    /// Renders once the widgets that later replies added are on screen too.
    void renderSettled(const char *view)
    {
        // The workspace's sidebar slides in beside the page when the window first shows.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const QWidget *page = window->findChild<CalendarScreen *>();
            const QWidget *sidebar = window->findChild<QWidget *>(u"dashboardSidebar"_s);
            return page
                && (!sidebar || !sidebar->isVisible() || page->mapTo(window, QPoint()).x() > 0);
        }));
        // The sheet slides up and its backdrop fades in before the picture is taken.
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto children = window->findChildren<QWidget *>();
            return std::none_of(children.begin(), children.end(),
                [&](QWidget *child) { return child->isVisibleTo(window) && !child->isVisible(); });
        }));
        render(name(view));
    }
};

TEST_P(CalendarViewsRender, TheViewsIntoPngFiles)
{
    seed();
    open(u"/calendar"_s, locale(), QSize(2400, 900));
    auto *screen = waitForChild<CalendarScreen>(u"calendarScreen"_s);
    ASSERT_NE(screen, nullptr);
    screen->openDay(QDate::currentDate());
    ASSERT_NE(waitForChild<QWidget>(u"personBoard"_s), nullptr);
    ASSERT_NE(waitForChild<QWidget>(u"dailyWorkloadStrip"_s), nullptr);
    renderSettled("day");

    renderSheet(
        "person-sheet", u"calendarPersonChip"_s, u"calendarPersonSheet"_s, u"calendarPeopleList"_s);
    renderSheet("salesperson-sheet", u"calendarSalespersonChip"_s, u"calendarSalespersonSheet"_s,
        u"calendarPeopleList"_s);
    renderSheet("type-sheet", u"calendarTypeSheetChip"_s, u"calendarTypeSheet"_s,
        u"calendarTypeOption:install"_s);

    QTest::mouseClick(window->findChild<QAbstractButton *>(u"calendarSearch"_s), Qt::LeftButton);
    auto *field = waitForChild<QWidget>(u"calendarSearchPanel"_s)->findChild<QLineEdit *>();
    QTest::keyClicks(field, u"oak"_s);
    ASSERT_NE(waitForChild<QWidget>(u"calendarSearchTile"_s), nullptr);
    renderSettled("search");
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"calendarSearch"_s), Qt::LeftButton);

    // The popover of a card the mouse rests on, in the week.
    screen->changeViewMode(CalendarViewMode::Week);
    WeekGridCanvas *canvas = canvasShowing(firstId);
    ASSERT_NE(canvas, nullptr);
    canvas->findChild<QScrollBar *>(u"weekGridScrollBar"_s)
        ->setValue(int(2 * canvas->hourHeight()));
    // The mouse comes to rest on the card from outside it.
    QTest::mouseMove(canvas, QPoint(2, canvas->height() - 2));
    ASSERT_TRUE(testsupport::waitUntil([&] { return canvas->cardRect(firstId).has_value(); }));
    QTest::mouseMove(canvas, canvas->cardRect(firstId)->center().toPoint());
    ActivityHoverPopover *popover = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<ActivityHoverPopover *>(top);
                found && found->isVisible())
                popover = found;
        return popover != nullptr;
    }));
    for (const bool dark : { false, true }) {
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        testsupport::settleLayouts();
        const QString file = name("popover") + (dark ? u"-dark.png"_s : u"-light.png"_s);
        EXPECT_TRUE(popover->grab().save(QDir(testsupport::renderFolder()).absoluteFilePath(file)));
        EXPECT_EQ(testsupport::unreadableTexts(popover), QStringList()) << file.toStdString();
    }
    ui::applyTheme(ui::Theme::light());
}

// Day (with its person board), week and month, on a wide window and on a narrow one.
TEST_P(CalendarViewsRender, ThePeriodsAtTwoWidthsIntoPngFiles)
{
    seed();
    open(u"/calendar"_s, locale(), QSize(1280, 800));
    auto *screen = waitForChild<CalendarScreen>(u"calendarScreen"_s);
    ASSERT_NE(screen, nullptr);
    screen->changeViewMode(CalendarViewMode::Week);
    ASSERT_NE(canvasShowing(firstId), nullptr);
    renderSettled("week-1280");
    screen->changeViewMode(CalendarViewMode::Month);
    ASSERT_NE(waitForChild<QWidget>(u"calendarMonthPage"_s), nullptr);
    renderSettled("month-1280");
    screen->openDay(userToday(container));
    ASSERT_NE(waitForChild<QWidget>(u"personBoard"_s), nullptr);
    renderSettled("day-1280");
    expectDividerBetweenItsGroups("day-1280", true);

    shrinkTo500();
    ASSERT_NE(waitForChild<QWidget>(u"mobileWeekStrip"_s), nullptr);
    // The header's actions fold into its menu rather than hold the narrow window wide.
    EXPECT_NE(waitForChild<QWidget>(u"calendarMore"_s), nullptr);
    EXPECT_FALSE(window->findChild<QWidget *>(u"calendarWeekSchedule"_s)->isVisible());
    renderSettled("day-500");
    expectFitsIn500("day");
    screen->changeViewMode(CalendarViewMode::Month);
    ASSERT_NE(waitForChild<QWidget>(u"calendarMonthPage"_s), nullptr);
    shrinkTo500();
    renderSettled("month-500");
    expectFitsIn500("month");
    expectDividerBetweenItsGroups("month-500");
    screen->changeViewMode(CalendarViewMode::Week);
    ASSERT_NE(waitForChild<QWidget>(u"mobileWeekStrip"_s), nullptr);
    shrinkTo500();
    // Scrolled to the morning's activities.
    if (auto *canvas = canvasShowing(firstId))
        canvas->findChild<QScrollBar *>(u"weekGridScrollBar"_s)
            ->setValue(int(2 * canvas->hourHeight()));
    renderSettled("week-500");
    expectFitsIn500("week");
}

INSTANTIATE_TEST_SUITE_P(Languages, CalendarViewsRender, testing::Values("en", "pt_BR", "es"));

} // namespace calendarscreentest
