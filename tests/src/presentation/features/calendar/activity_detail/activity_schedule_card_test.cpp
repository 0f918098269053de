#include "presentation/features/calendar/activity_detail/activity_detail_cards.h"

#include "data/models/calendar/scheduled_activity.h"

#include <QLabel>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace activityschedulecardtest {

bool shows(QWidget *card, const QString &objectName, const QString &text)
{
    const auto *row = card->findChild<QWidget *>(objectName);
    if (!row)
        return false;
    for (const QLabel *label : row->findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    const auto *self = qobject_cast<const QLabel *>(row);
    return self && self->text() == text;
}

// The day and the countdown follow the application's clock, whatever the machine's date.
TEST(ActivityScheduleCard, TodayAndTheCountdownFollowTheApplicationsClock)
{
    const ScheduledActivity activity = ScheduledActivity::fromJson(Json { { "id", "7" },
        { "company_id", "1" }, { "type", "install" }, { "status", "scheduled" },
        { "scheduled_date", "2019-03-04" }, { "scheduled_time", "14:00" } });
    struct Case {
        QDateTime now;
        bool today;
        QString countdown;
    };
    for (const Case &c :
        { Case { QDateTime(QDate(2019, 3, 4), QTime(13, 15)), true, u"Starts in 45 min"_s },
            Case { QDateTime(QDate(2019, 3, 4), QTime(14, 5)), true, u"Overdue by 5 min"_s },
            Case { QDateTime(QDate(2019, 3, 3), QTime(11, 50)), false, u"Starts in 1d 2h"_s } }) {
        SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
        const ActivityCardContext context {
            .activity = activity, .l10n = AppLocalizations(QLocale(QLocale::English)), .now = c.now
        };
        const std::unique_ptr<QWidget> card(activityScheduleCard(context, nullptr, false));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(shows(card.get(), u"activityDateRow"_s, u"Today"_s), c.today);
        EXPECT_TRUE(shows(card.get(), u"activityCountdown"_s, c.countdown));
    }
}

} // namespace activityschedulecardtest
