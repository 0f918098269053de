/*
 * Carries activities still unconfirmed at their check time over to a later day, catching up on
 * every check that passed since the last run. A stage's entry and an activity's stored config
 * share three keys, so unconfirmedBumpOf reads either and autoActionConfigOf writes what it can
 * read back. bumpUnconfirmedActivities steps each due activity forward check by check and saves
 * the result in one update. A second run at the same moment moves nothing, because the new day's
 * check still lies ahead.
 */
#include "backend/calendar/unconfirmed_bump.h"

#include "backend/quotes/sales_support.h"
#include "backend/reports/report_days.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <string>

namespace backend {

namespace {

constexpr int kMostBumpDays = 30;

// "HH:MM" as minutes after midnight; none when it is not a time of day.
std::optional<int> bumpMinutesOf(const std::string &time)
{
    const QTime read = QTime::fromString(fromStd(time), u"HH:mm");
    if (!read.isValid())
        return std::nullopt;
    return read.hour() * 60 + read.minute();
}

QString bumpTimeText(int minutes)
{
    return QTime(minutes / 60, minutes % 60).toString(u"HH:mm");
}

QDateTime bumpCheckOn(const QDate &day, int minutes, const QTimeZone &zone)
{
    return QDateTime(day, QTime(minutes / 60, minutes % 60), zone);
}

bool stillUnconfirmed(const Json &activity)
{
    const Json confirmed = activity.value("confirmed_at", Json());
    // A missing, null or empty confirmed_at all mean that nobody has confirmed yet.
    return textOf(activity, "status") == "scheduled" && (confirmed.is_null() || confirmed == "");
}

QDateTime stampedAt(const Json &activity, const char *key)
{
    return QDateTime::fromString(fromStd(textOf(activity, key)), Qt::ISODateWithMs);
}

} // namespace

std::optional<UnconfirmedBump> unconfirmedBumpOf(const Json &entry)
{
    // Only a JSON true switches the bump on; the text "true" or the number 1 does not.
    if (entry.value("bump_enabled", Json(false)) != Json(true))
        return std::nullopt;
    UnconfirmedBump bump;
    bump.checkTime = bumpMinutesOf(textOf(entry, "bump_check_time")).value_or(bump.checkTime);
    const Json days = entry.value("bump_days", Json(1));
    // The clamp works on the double, before the cast, so a huge number cannot overflow int: 0
    // gives 1, 2.9 gives 2 and 45 gives 30. The lower bound also lets the loop in
    // bumpUnconfirmedActivities end, since a step of 0 would test the same day for ever.
    if (days.is_number())
        bump.days = int(std::clamp<double>(days.get<double>(), 1, kMostBumpDays));
    return bump;
}

Json autoActionConfigOf(const UnconfirmedBump &bump)
{
    return Json { { "bump_enabled", true },
        { "bump_check_time", toStd(bumpTimeText(bump.checkTime)) }, { "bump_days", bump.days } };
}

void bumpUnconfirmedActivities(Database &db, Records &records, std::int64_t companyId)
{
    const QTimeZone zone = companyZone(db, companyId);
    const QDateTime now = clockNow();
    const RecordScope scope { companyId, "activities", std::nullopt };
    // Only a day that has come can have had its check: the calendar's reads stay cheap.
    ListQuery due = wholeCollection();
    due.statusIn = { "scheduled" };
    due.scheduledBetween = ListQuery::Days { "0001-01-01",
        toStd(now.toTimeZone(zone).date().toString(Qt::ISODate)) };
    due.counted = false;
    for (const Json &activity : records.list(scope, due).items) {
        const Json config = activity.value("auto_action_config", Json());
        const std::optional<UnconfirmedBump> bump
            = config.is_object() ? unconfirmedBumpOf(config) : std::nullopt;
        if (!bump || !stillUnconfirmed(activity))
            continue;
        QDate day = QDate::fromString(
            fromStd(textOf(activity, "scheduled_date").substr(0, 10)), Qt::ISODate);
        const QDateTime booked = stampedAt(activity, "created_at");
        if (!day.isValid() || !booked.isValid())
            continue;
        int bumps = 0;
        QDateTime check = bumpCheckOn(day, bump->checkTime, zone);
        QDateTime last;
        // With a 03:00 check, 2 days a step, a day of 1 June booked on 30 May and now 4 June
        // 10:00, the checks of 1 and 3 June pass and the day becomes 5 June, with two bumps and
        // the last on 3 June. If the first check is not later than the booking, the loop never
        // starts.
        while (check <= now && check > booked) {
            last = check;
            day = day.addDays(bump->days);
            check = bumpCheckOn(day, bump->checkTime, zone);
            ++bumps;
        }
        if (bumps == 0)
            continue;
        records.update(scope, recordId(activity),
            Json { { "scheduled_date", toStd(day.toString(Qt::ISODate)) },
                { "bump_count", activity.value("bump_count", 0) + bumps },
                { "last_bump_at", toStd(last.toUTC().toString(Qt::ISODateWithMs)) } });
    }
}

} // namespace backend
