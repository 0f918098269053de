#include "../settings/settings_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "presentation/features/calendar_settings/settings_screen/calendar_scope_selector.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_screen.h"
#include "presentation/features/calendar_settings/work_hours/work_hours_settings_screen.h"

#include "support/wait.h"

#include <QScrollArea>
#include <QScrollBar>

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

} // namespace calendarsettingspicturestest
