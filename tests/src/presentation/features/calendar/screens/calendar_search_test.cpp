#include "calendar_screen_fixture.h"

#include "presentation/features/calendar/widgets/calendar_search_tile.h"
#include "presentation/features/calendar/widgets/mobile_week_strip.h"

#include "support/windows_shown.h"

#include <QLabel>
#include <QLineEdit>

namespace calendarscreentest {

class CalendarSearchTest : public CalendarScreenTest {
protected:
    /// The calendar through the application's routes, with the search panel open.
    QLineEdit *openSearch()
    {
        open(u"/calendar"_s, QLocale(QLocale::English), QSize(1600, 900));
        auto *button = waitForChild<QAbstractButton>(u"calendarSearch"_s);
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        auto *panel = waitForChild<QWidget>(u"calendarSearchPanel"_s);
        return panel ? panel->findChild<QLineEdit *>() : nullptr;
    }

    CalendarScreen *calendar() const { return window->findChild<CalendarScreen *>(); }

    QStringList headings() const
    {
        QStringList shown;
        for (auto *tile : window->findChildren<CalendarSearchTile *>())
            if (tile->isVisible())
                shown.append(tile->findChild<QLabel *>(u"calendarSearchHeading"_s)->text());
        return shown;
    }
};

TEST_F(CalendarSearchTest, TheTypedTextFindsTheActivityWhichOpensOnAClick)
{
    signIn();
    const QString found = addActivity(1, u"09:00"_s);
    testsupport::awaitTask(
        client()->put(u"/activities/"_s + found, Json { { "notes", "Granito Conceição" } }));
    addActivity(2, u"10:00"_s);
    QLineEdit *field = openSearch();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, u"conceicao"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return headings() == QStringList { u"Kitchen"_s }; }));
    EXPECT_FALSE(calendar()->currentPage()->isVisible());
    QTest::mouseClick(window->findChild<CalendarSearchTile *>(), Qt::LeftButton);
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return location() == u"/calendar/activity/"_s + found; }));
}

TEST_F(CalendarSearchTest, NothingFoundSaysSoAndClosingThePanelBringsTheCalendarBack)
{
    signIn();
    addActivity(1, u"09:00"_s);
    QLineEdit *field = openSearch();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, u"zz"_s);
    ASSERT_NE(waitForChild<QWidget>(u"calendarSearchEmpty"_s), nullptr);
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"calendarSearch"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return calendar()->currentPage()->isVisible(); }));
    EXPECT_FALSE(calendar()->showsSearchResults());
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(CalendarSearchTest, ATextOfOneLetterBetweenBlanksLeavesTheCalendar)
{
    signIn();
    QLineEdit *field = openSearch();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, u" k i"_s);
    ASSERT_NE(waitForChild<QWidget>(u"calendarSearchResults"_s), nullptr);
    QTest::keyClick(field, Qt::Key_Backspace);
    ASSERT_TRUE(testsupport::waitUntil([&] { return calendar()->currentPage()->isVisible(); }));
}

/// Notes, each time the watched widget shows, whether `other` was on screen beside it.
class ShownBeside : public QObject {
public:
    ShownBeside(QWidget *watched, QWidget *other)
        : QObject(watched)
        , _other(other)
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && _other->isVisible())
            ++together;
        return QObject::eventFilter(watched, event);
    }

    int together = 0;

private:
    QWidget *_other;
};

// The actions and the menu they fold into never show together, not even for a moment: showing a
// button lays the window out at once, and the two side by side would widen the window.
TEST_F(CalendarScreenTest, ANarrowWindowFoldsTheHeadersActionsIntoMore)
{
    signIn();
    openCalendar();
    auto *more = window->findChild<QWidget *>(u"calendarMore"_s);
    auto *schedule = window->findChild<QWidget *>(u"calendarWeekSchedule"_s);
    ASSERT_TRUE(more && schedule);
    const auto *scheduleBesideMore = new ShownBeside(schedule, more);
    const auto *moreBesideSchedule = new ShownBeside(more, schedule);
    for (const auto &[windowWidth, folded] :
        { std::pair { 599, true }, std::pair { 600, false } }) {
        const int width = windowWidth; // clang before 16 cannot capture a structured binding
        window->resize(width, 800);
        ASSERT_TRUE(testsupport::waitUntil([&] { return screen->width() == width; }));
        EXPECT_EQ(scheduleBesideMore->together + moreBesideSchedule->together, 0) << width;
        EXPECT_EQ(more->isVisible(), folded) << width;
        EXPECT_EQ(schedule->isVisible(), !folded) << width;
        // The map is a button of the wide header only.
        EXPECT_EQ(window->findChild<QWidget *>(u"calendarMapButton"_s)->isVisible(), !folded)
            << width;
        EXPECT_TRUE(window->findChild<QWidget *>(u"calendarSearch"_s)->isVisible());
        EXPECT_TRUE(window->findChild<QWidget *>(u"userToday"_s)->isVisible());
        // The floating "Activity" stays in the corner, above the page, at either width.
        auto *add = window->findChild<QAbstractButton *>(u"calendarNewActivity"_s);
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->text(), u"Activity"_s);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return add->isVisible() && add->geometry().right() < screen->width()
                && add->geometry().right() > screen->width() - 40
                && screen->childAt(add->geometry().center()) == add;
        })) << width;
    }
}

// The header's actions show inside the page: one shown before the header was placed opened as a
// window of its own for a moment, which on a desktop flashes and takes the focus.
TEST_F(CalendarScreenTest, TheHeadersActionsOpenNoWindowOfTheirOwn)
{
    signIn();
    const testsupport::WindowsShown shown;
    openCalendar();
    ASSERT_NE(waitForChild<QWidget>(u"calendarWeekSchedule"_s), nullptr);
    EXPECT_EQ(shown.names(), QStringList { u"QWidget"_s }) << "only the test's window";
}

TEST_F(CalendarScreenTest, ANarrowDayViewShowsItsWeekWhoseDaysOpenOnAClick)
{
    signIn();
    openCalendar();
    window->resize(500, 800);
    screen->openDay(monday.addDays(2));
    auto *strip = waitForChild<MobileWeekStrip>(u"mobileWeekStrip"_s);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->weekStart(), monday);
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cellRect(4).center().toPoint());
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->focusedDate() == monday.addDays(4); }));
    screen->changeViewMode(CalendarViewMode::Month);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !strip->isVisible(); }));
}

} // namespace calendarscreentest
