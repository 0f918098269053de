#include "presentation/features/calendar/activity_detail/activity_detail_cards.h"

#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/widgets/cards/section_card.h"

#include "support/windows_shown.h"

#include "ui/buttons/icon_button.h"
#include "ui/divider.h"

#include <QLabel>
#include <QTimeZone>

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

// Under the time, how long the activity is planned to last, in the user's language.
TEST(ActivityScheduleCard, TheTimeRowSaysHowManyMinutesArePlanned)
{
    const ScheduledActivity activity
        = ScheduledActivity::fromJson(Json { { "id", "7" }, { "company_id", "1" },
            { "type", "install" }, { "status", "scheduled" }, { "scheduled_date", "2019-03-04" },
            { "scheduled_time", "14:00" }, { "duration_minutes", 90 } });
    for (const auto &[locale, words] : { std::pair { QLocale(QLocale::English), u"90 minutes"_s },
             std::pair { QLocale(QLocale::Portuguese, QLocale::Brazil), u"90 minutos"_s } }) {
        const ActivityCardContext context { .activity = activity,
            .l10n = AppLocalizations(locale),
            .now = QDateTime(QDate(2019, 3, 4), QTime(9, 0)) };
        const std::unique_ptr<QWidget> card(activityScheduleCard(context, nullptr, false));
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(shows(card.get(), u"activityTimeRow"_s, words)) << words.toStdString();
    }
}

// The countdown reads the activity's time in the zone of the clock it is given, here São Paulo
// on the first day of its summer time (UTC-2), not in the machine's.
TEST(ActivityScheduleCard, TheCountdownReadsTheActivitysTimeInTheClocksZone)
{
    const QTimeZone saoPaulo("America/Sao_Paulo");
    const ScheduledActivity activity = ScheduledActivity::fromJson(Json { { "id", "7" },
        { "company_id", "1" }, { "type", "install" }, { "status", "scheduled" },
        { "scheduled_date", "2018-11-05" }, { "scheduled_time", "23:45" } });
    const ActivityCardContext context { .activity = activity,
        .l10n = AppLocalizations(QLocale(QLocale::English)),
        .now = QDateTime(QDate(2018, 11, 5), QTime(23, 30), saoPaulo) };
    const std::unique_ptr<QWidget> card(activityScheduleCard(context, nullptr, false));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(shows(card.get(), u"activityDateRow"_s, u"Today"_s));
    EXPECT_TRUE(shows(card.get(), u"activityCountdown"_s, u"Starts in 15 min"_s));
}

// The confirmation's state shows in the narrow layout for an activity that can be confirmed;
// the departure tile only for a timed, open activity whose crew travels.
TEST(ActivityScheduleCard, ShowsTheConfirmationStateAndTheDepartureWhereTheyApply)
{
    struct Case {
        const char *name;
        Json fields;
        bool embedAddress;
        std::optional<QString> confirmation; // the state shown, none when no row
        bool departure;
    };
    const Json base { { "id", "7" }, { "company_id", "1" }, { "type", "install" },
        { "scheduled_date", "2019-03-04" }, { "scheduled_time", "14:00" } };
    const auto with = [&](Json changes) {
        Json fields = base;
        fields.update(changes);
        return fields;
    };
    for (const Case &c : {
             Case { "unconfirmed", with({ { "status", "scheduled" } }), false, u"Unconfirmed"_s,
                 true },
             Case { "confirmed", with({ { "status", "confirmed" } }), false, u"Confirmed"_s, true },
             Case { "wideShowsNoState", with({ { "status", "scheduled" } }), true, std::nullopt,
                 true },
             Case { "withoutTimeNoDeparture",
                 with({ { "status", "scheduled" }, { "scheduled_time", nullptr } }), false,
                 u"Unconfirmed"_s, false },
             Case { "completedNeither", with({ { "status", "completed" } }), false, std::nullopt,
                 false },
         }) {
        SCOPED_TRACE(c.name);
        const ScheduledActivity activity = ScheduledActivity::fromJson(c.fields);
        ActivityCardContext context { .activity = activity,
            .l10n = AppLocalizations(QLocale(QLocale::English)),
            .now = QDateTime(QDate(2019, 3, 4), QTime(9, 0)) };
        // The tile shows itself as it reads the drive, so it is built where the card holds it.
        context.makeDepartureTile = [](QWidget *card) {
            auto *tile = new QLabel(u"Leave by"_s, card);
            tile->setObjectName(u"activityDepartureTile"_s);
            tile->show();
            return tile;
        };
        const testsupport::WindowsShown windows;
        const std::unique_ptr<QWidget> card(activityScheduleCard(context, nullptr, c.embedAddress));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(windows.names(), QStringList());
        auto *state = card->findChild<QWidget *>(u"activityConfirmationState"_s);
        EXPECT_EQ(state != nullptr, c.confirmation.has_value());
        if (state && c.confirmation) {
            EXPECT_TRUE(shows(card.get(), u"activityConfirmationState"_s, *c.confirmation));
            EXPECT_TRUE(shows(card.get(), u"activityConfirmationState"_s, u"Initial status"_s));
        }
        EXPECT_EQ(card->findChild<QWidget *>(u"activityDepartureTile"_s) != nullptr, c.departure);
    }
}

// In the wide layouts the address closes the schedule card below a line, under its heading with
// the button to the map service, not as a card inside the card; the narrow layout and an
// activity without an address have no such section. The time tracking sits below a line too.
TEST(ActivityScheduleCard, CarriesTheAddressUnderADividerWithItsHeadingInWideLayouts)
{
    struct Case {
        const char *name;
        bool embedAddress;
        const char *address;
        bool section;
    };
    for (const Case &c :
        { Case { "wide", true, "1 Elm St", true }, Case { "narrow", false, "1 Elm St", false },
            Case { "wideWithoutAddress", true, "", false } }) {
        SCOPED_TRACE(c.name);
        const ScheduledActivity activity = ScheduledActivity::fromJson(
            Json { { "id", "7" }, { "company_id", "1" }, { "type", "install" },
                { "status", "scheduled" }, { "scheduled_date", "2019-03-04" },
                { "scheduled_time", "14:00" }, { "address", c.address } });
        ActivityCardContext context { .activity = activity,
            .l10n = AppLocalizations(QLocale(QLocale::English)),
            .now = QDateTime(QDate(2019, 3, 4), QTime(9, 0)) };
        int opened = 0;
        context.onOpenInMaps = [&opened] { ++opened; };
        auto *tracking = new QLabel(u"Time tracking"_s);
        tracking->setObjectName(u"timeTracking"_s);
        const std::unique_ptr<QWidget> card(
            activityScheduleCard(context, tracking, c.embedAddress));
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->findChildren<SectionCard *>().isEmpty()) << "no card inside the card";
        // Each block that closes the card stands below a line of its own.
        const auto lineBefore = [&](QWidget *block) {
            QWidget *previous = nullptr;
            for (QWidget *widget : block->parentWidget()->findChildren<QWidget *>(
                     QString(), Qt::FindDirectChildrenOnly)) {
                if (widget == block)
                    return qobject_cast<ui::Divider *>(previous) != nullptr;
                previous = widget;
            }
            return false;
        };
        EXPECT_TRUE(lineBefore(card->findChild<QWidget *>(u"timeTracking"_s)));
        auto *section = card->findChild<QWidget *>(u"activityScheduleAddress"_s);
        ASSERT_EQ(section != nullptr, c.section);
        if (!section)
            continue;
        EXPECT_TRUE(section->findChild<ui::Divider *>() != nullptr);
        EXPECT_TRUE(shows(section, u"activityScheduleAddressTitle"_s, u"Address"_s));
        EXPECT_TRUE(shows(section, u"activityFullAddress"_s, u"1 Elm St"_s));
        auto *open = section->findChild<ui::IconButton *>(u"activityOpenInMaps"_s);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->toolTip(), u"Open in maps"_s);
        open->click();
        EXPECT_EQ(opened, 1);
    }
}

} // namespace activityschedulecardtest
