#include "../settings/settings_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "presentation/features/calendar_settings/settings_screen/calendar_scope_selector.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_form.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_screen.h"
#include "presentation/features/calendar_settings/settings_screen/week_hours_card.h"
#include "presentation/features/calendar_settings/work_hours/work_hours_settings_screen.h"

#include "support/wait.h"

#include "ui/expansion_tile.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace calendarsettingspicturestest {

using settingstest::Json;
using testsupport::waitUntil;

class CalendarSettingsPictures : public settingstest::SettingsScreenTest { };

// Both pages in the three languages, wide and narrow, light and dark: every text readable.
TEST_F(CalendarSettingsPictures, BothPagesReadInEachLanguageAndWidth)
{
    signInToBackend(true);
    for (const char *name : { "North shop", "South shop" })
        postedId(u"/facilities"_s, Json { { "name", name } });
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 720) }) {
            const QString suffix = locale.name().left(2) + u"-"_s + QString::number(size.width());
            open(locationOf(routeids::calendarSettings), locale, size);
            ASSERT_TRUE(waitUntil([this] {
                auto *screen
                    = window->findChild<CalendarSettingsScreen *>(u"calendarSettingsScreen"_s);
                auto *selector = window->findChild<CalendarScopeSelector *>();
                return screen && screen->form() && selector && selector->isVisible();
            }));
            testsupport::finishAnimations(*window);
            // The page alone: the shell around it is pictured by its own tests.
            auto *page = window->findChild<CalendarSettingsScreen *>(u"calendarSettingsScreen"_s);
            render(u"calendar-settings-"_s + suffix, page);
            // And its end: the work hours, the holidays and the way to Google Calendar.
            auto *scroll = page->findChild<QScrollArea *>(u"calendarSettingsScroll"_s);
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            render(u"calendar-settings-end-"_s + suffix, page);

            open(locationOf(routeids::workHoursSettings), locale, size);
            ASSERT_TRUE(waitUntil([this] {
                return window->findChild<WorkHoursSettingsScreen *>(u"workHoursSettingsScreen"_s);
            }));
            testsupport::finishAnimations(*window);
            render(u"work-hours-"_s + suffix,
                window->findChild<WorkHoursSettingsScreen *>(u"workHoursSettingsScreen"_s));
        }
    }
}

// The week's hours with Monday open on its lunch break, in the three languages and both widths:
// the row's hours, its break and its buttons each readable.
TEST_F(CalendarSettingsPictures, TheWeeksHoursReadOpenOnALunchBreak)
{
    signInToBackend(true);
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 900), QSize(500, 900) }) {
            const QString suffix = locale.name().left(2) + u"-"_s + QString::number(size.width());
            open(locationOf(routeids::calendarSettings), locale, size);
            WeekHoursCard *week = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                auto *screen
                    = window->findChild<CalendarSettingsScreen *>(u"calendarSettingsScreen"_s);
                week = screen && screen->form() ? screen->form()->workHours() : nullptr;
                return week != nullptr;
            }));
            ui::ExpansionTile *monday = week->row(u"monday"_s);
            monday->setExpanded(true);
            auto *setBreak = monday->findChild<QAbstractButton *>(u"workHoursBreak_monday"_s);
            QTest::mouseClick(setBreak, Qt::LeftButton, {}, setBreak->rect().center());
            ASSERT_TRUE(waitUntil([&] {
                ui::ExpansionTile *row = week->row(u"monday"_s);
                return row && row->findChild<QWidget *>(u"workHoursBreakStart_monday"_s);
            }));
            testsupport::finishAnimations(*window);
            auto *scroll = window->findChild<QScrollArea *>(u"calendarSettingsScroll"_s);
            scroll->ensureWidgetVisible(week->row(u"monday"_s), 0, 0);
            render(u"calendar-week-hours-"_s + suffix, week);
        }
    }
}

} // namespace calendarsettingspicturestest
