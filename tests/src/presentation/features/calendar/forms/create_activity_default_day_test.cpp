#include "presentation/common/calendar/forms/create_activity_dialog.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/company_timezone_provider.h"

#include "state/container.h"

#include "support/wait.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace createactivitydefaultdaytest {

// A dialog opened without a day starts on the user's today: late on a Chicago evening this
// machine's clock (in UTC) has already turned to the next day, and the evening of the day the
// clocks go back lasts an hour longer.
TEST(CreateActivityDefaultDay, IsTheUsersTodayNotTheMachines)
{
    testsupport::awaitTask(TimezoneService::initialize());
    const struct {
        const char *instant;
        QDate day;
    } cases[] = {
        { "2026-11-02T05:30:00Z", QDate(2026, 11, 1) },
        { "2026-11-02T06:00:00Z", QDate(2026, 11, 2) },
        { "2026-03-08T05:59:00Z", QDate(2026, 3, 7) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.instant);
        state::Container container;
        container.overrideWithValue(appClockProvider,
            std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(
                QDateTime::fromString(QString::fromLatin1(c.instant), Qt::ISODate))));
        container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
        QWidget window;
        new LocalizationScope(&window, QLocale(QLocale::English));
        CreateActivityDialog dialog(container, {}, &window);
        EXPECT_EQ(dialog.draft().date, c.day);
    }
}

} // namespace createactivitydefaultdaytest
