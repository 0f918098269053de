/*
 * Opens the sheet of hidden activities as a user would, by clicking the chip on a week that is too
 * full, then checks what it lists, how its cards react and how it looks. The helper builds
 * everything inside the caller's window and returns null when the window or the chip does not
 * appear, so each test asserts the pointer first. The canvas and the sheet live below that window,
 * which must therefore outlive every use of them. Clicks in the sheet are observed through the
 * canvas's own signal.
 */
#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/widgets/calendar_overflow_sheet.h"
#include "presentation/features/calendar/widgets/week_grid_canvas.h"

#include "l10n/localization_scope.h"

#include "ui/theme.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace calendaroverflowtest {

// A Monday with eight activities at once, more than a column shows side by side.
QList<CalendarDay> crowdedWeek(QDate monday)
{
    QList<CalendarDay> days;
    for (int i = 0; i < 7; ++i)
        days.append({ monday.addDays(i), {}, false });
    // All eight run from 10:00 to 11:00, with the ids "c0" to "c7" that the test later looks up
    // one by one.
    for (int i = 0; i < 8; ++i) {
        ScheduledActivity activity;
        activity.id = u"c%1"_s.arg(i);
        activity.scheduledDate = DateTime::parse(monday.toString(Qt::ISODate));
        activity.scheduledTime = u"10:00"_s;
        activity.durationMinutes = 60;
        Project project;
        project.title = u"Job %1"_s.arg(i);
        activity.project = project;
        days[0].activities.append(activity);
    }
    return days;
}

// The crowded week on a canvas in `window`, its Monday's chip clicked: the sheet it opened.
CalendarOverflowSheet *openOverflow(QWidget &window, WeekGridCanvas *&canvas, const QLocale &locale)
{
    // The language is in place before the canvas is made and asks for its texts.
    new LocalizationScope(&window, locale);
    auto *layout = new QVBoxLayout(&window);
    // The clock stands on Sunday 1 March, the day before the week shown, so none of the seven
    // columns is today.
    canvas = new WeekGridCanvas(QDateTime(QDate(2026, 3, 1), QTime(18, 0)));
    layout->addWidget(canvas);
    canvas->setCanManage(true);
    // 4 March 2026 is a Wednesday, and its week starts on Monday the 2nd, the date in the sheet's
    // title.
    canvas->setDays(crowdedWeek(calendarWeekStart(QDate(2026, 3, 4))));
    window.resize(1600, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    // Scrolls three hours down, because the chip beside the 10:00 cards has to be in view to be
    // clicked.
    canvas->findChild<QScrollBar *>(u"weekGridScrollBar"_s)
        ->setValue(int(3 * canvas->hourHeight()));
    // Column 0 is the Monday; there is no rectangle if the column has no chip.
    const std::optional<QRectF> chip = canvas->overflowChipRect(0);
    if (!chip)
        return nullptr;
    QTest::mouseClick(canvas, Qt::LeftButton, {}, chip->center().toPoint());
    CalendarOverflowSheet *sheet = nullptr;
    // The sheet is looked up anew on each try, since it may appear only some time after the click.
    testsupport::waitUntil([&] {
        sheet = window.findChild<CalendarOverflowSheet *>();
        return sheet && sheet->isVisible();
    });
    return sheet;
}

TEST(CalendarOverflowSheet, TheChipListsTheHiddenCardsWhichActAsOnTheGrid)
{
    QWidget window;
    WeekGridCanvas *canvas = nullptr;
    CalendarOverflowSheet *sheet = openOverflow(window, canvas, QLocale(QLocale::English));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(window.findChild<QLabel *>(u"calendarOverflowTitle"_s)->text(), u"Monday, March 2"_s);
    // Every hidden card is listed, and none that the grid shows.
    OverflowCardList *list = sheet->list();
    QStringList listed;
    // Asks the list for all eight ids, as a card it does not hold has no rectangle.
    for (int i = 0; i < 8; ++i) {
        const QString id = u"c%1"_s.arg(i);
        if (list->cardRect(id)) {
            listed.append(id);
            EXPECT_DOUBLE_EQ(list->cardRect(id)->height(), 52);
        }
    }
    // Without this an empty list would pass the loop below unnoticed, and first() further down
    // needs an entry.
    ASSERT_FALSE(listed.isEmpty());
    for (const QString &id : listed)
        EXPECT_FALSE(canvas->cardRect(id).has_value()) << id.toStdString();
    EXPECT_EQ(window.findChild<QLabel *>(u"calendarOverflowCount"_s)->text(),
        QString::number(listed.size()) + u" Activities"_s);
    // A click on a card's time edits its schedule, as on the grid, and closes the sheet.
    QSignalSpy edits(canvas, &WeekGridCanvas::scheduleEditRequested);
    const std::optional<QRectF> time = list->spotRect(listed.first(), calendarcard::Spot::Time);
    ASSERT_TRUE(time.has_value());
    QTest::mouseClick(list, Qt::LeftButton, {}, time->center().toPoint());
    // The spy watches the canvas while the click goes to the list, so this proves that the sheet
    // hands the action on to the grid.
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits.first().first().value<ScheduledActivity>().id, listed.first());
    // The sheet goes away after the click, not necessarily during it. From here on the sheet and
    // list pointers must not be used.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return window.findChild<CalendarOverflowSheet *>() == nullptr; }));
}

class CalendarOverflowRender : public testing::TestWithParam<std::tuple<const char *, bool>> {
protected:
    // The theme is shared by the whole process, so a dark case must not leave it behind for the
    // next test.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(CalendarOverflowRender, TheSheetIntoAPngFile)
{
    const auto [language, dark] = GetParam();
    testsupport::applyAppTheme(dark);
    QWidget window;
    WeekGridCanvas *canvas = nullptr;
    CalendarOverflowSheet *sheet
        = openOverflow(window, canvas, QLocale(QString::fromLatin1(language)));
    ASSERT_NE(sheet, nullptr);
    // A picture taken in the middle of the opening animation would not show the finished sheet.
    ASSERT_TRUE(testsupport::finishAnimations(*sheet));
    const QString file = testsupport::renderFolder() + u"/calendar-overflow-"_s
        + QString::fromLatin1(language) + (dark ? u"-dark.png"_s : u"-light.png"_s);
    ASSERT_TRUE(sheet->grab().toImage().save(file)) << file.toStdString();
    EXPECT_EQ(testsupport::unreadableTexts(sheet), QStringList());
}

// Three languages in two themes give six pictures, such as calendar-overflow-pt_BR-dark.png.
INSTANTIATE_TEST_SUITE_P(Themes, CalendarOverflowRender,
    testing::Combine(testing::Values("en", "pt_BR", "es"), testing::Bool()));

} // namespace calendaroverflowtest
