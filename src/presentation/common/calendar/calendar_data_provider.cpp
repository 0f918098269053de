#include "presentation/common/calendar/calendar_data_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/json/json_io.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "presentation/common/calendar/calendar_settings_provider.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const ProviderRegistration kCalendarDataRegistration(
    u"calendarDataProvider"_s, calendarDataProvider);
const ProviderRegistration kPaintedCalendarDataRegistration(
    u"paintedCalendarDataProvider"_s, paintedCalendarDataProvider);
const ProviderRegistration kWeekScheduleRegistration(
    u"weekScheduleProvider"_s, weekScheduleProvider);

QString dayKey(QDate date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

// The calendar date a moment holds in its own zone: the backend sends days without a zone.
QDate calendarDay(const DateTime &moment)
{
    return QDate::fromString(moment.toIsoDate(), Qt::ISODate);
}

// Asked once the activities have come. The settings are watched only as they then stand: watched
// while still on their way, their arrival would count as a change and read the activities a
// second time. They are kept for the session, so nothing drops them meanwhile.
QCoro::Task<bool> hidesCancelled(state::Ref &ref)
{
    bool hide = false;
    try {
        const CalendarSettings settings
            = co_await ref.readFuture(calendarSettingsProvider(QString()));
        hide = settings.hideCancelledActivities;
    } catch (...) {
        hide = false;
    }
    // A later change of the settings, or their recovery after a failure, reads them again.
    ref.watch(calendarSettingsProvider(QString()));
    co_return hide;
}

} // namespace

CalendarDataKey calendarDataKey(
    const QStringList &assignedUserIds, QDate start, QDate end, const QStringList &salespersonIds)
{
    return { assignedUserIds, dayKey(start), dayKey(end), salespersonIds };
}

CalendarDays readCalendarDays(const Json &body, bool hideCancelled)
{
    CalendarDays days;
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object())
        return days;
    const auto calendar = data->find("calendar");
    const Json &map = calendar != data->end() && !calendar->is_null() ? *calendar : *data;
    if (!map.is_object())
        return days;
    for (const auto &[key, day] : map.items()) {
        QList<ScheduledActivity> activities;
        const Json *listed = day.is_object() ? jsonio::find(day, "activities") : nullptr;
        // A day whose activities are not a list is a reply that cannot be read, not a free day.
        if (listed && !listed->is_array())
            jsonio::failType("activities", "a list");
        if (listed) {
            activities.reserve(qsizetype(listed->size()));
            for (const Json &item : *listed) {
                ScheduledActivity activity = ScheduledActivity::fromJson(item);
                if (!hideCancelled || activity.status != ScheduledActivityStatus::Cancelled)
                    activities.append(std::move(activity));
            }
        }
        days.insert(QString::fromStdString(key), activities);
    }
    return days;
}

CalendarDays paintCarriedOverDays(CalendarDays days, QDate start, QDate end)
{
    const CalendarDays raw = days;
    for (const QList<ScheduledActivity> &activities : raw) {
        for (const ScheduledActivity &activity : activities) {
            if (!activity.rolledFromDate || !activity.scheduledDate)
                continue;
            const QDate scheduled = calendarDay(*activity.scheduledDate);
            QDate cursor = std::max(calendarDay(*activity.rolledFromDate), start);
            for (; cursor < scheduled && cursor <= end; cursor = cursor.addDays(1)) {
                days[dayKey(cursor)].append(activity.copyWith([cursor](ScheduledActivity &copy) {
                    copy.scheduledDate = DateTime::parse(dayKey(cursor));
                    copy.isCarriedOverDay = true;
                }));
            }
        }
    }
    return days;
}

QCoro::Task<CalendarDays> loadCalendarData(state::Ref &ref, CalendarDataKey key)
{
    ref.reads({ backendresource::activities });
    const auto repository = ref.watch(calendarDatasourceProvider);
    const auto &[assigned, start, end, salespeople] = key;
    // Asked for now, so that they come while the activities do.
    ref.read(calendarSettingsProvider(QString()));
    const Json body = co_await repository->getCalendar(start, end, assigned, salespeople);
    const bool hideCancelled = co_await hidesCancelled(ref);
    co_return readCalendarDays(body, hideCancelled);
}

QCoro::Task<CalendarDays> loadPaintedCalendarData(state::Ref &ref, CalendarDataKey key)
{
    const CalendarDays days = co_await ref.watchFuture(calendarDataProvider(key));
    co_return paintCarriedOverDays(days, QDate::fromString(std::get<1>(key), u"yyyy-MM-dd"_s),
        QDate::fromString(std::get<2>(key), u"yyyy-MM-dd"_s));
}

WeekScheduleRange weekScheduleRange(QDate start, QDate end)
{
    return { dayKey(start), dayKey(end) };
}

QCoro::Task<WeekScheduleData> loadWeekSchedule(state::Ref &ref, WeekScheduleRange range)
{
    ref.reads({ backendresource::activities });
    const auto repository = ref.watch(calendarDatasourceProvider);
    ref.read(calendarSettingsProvider(QString()));
    const Json body = co_await repository->getSchedule(range.first, range.second);
    const WeekScheduleData schedule = WeekScheduleData::fromJson(body);
    const bool hideCancelled = co_await hidesCancelled(ref);
    co_return hideCancelled ? schedule.withoutCancelled() : schedule;
}
