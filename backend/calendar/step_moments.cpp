#include "backend/calendar/step_moments.h"

#include "backend/server/json_text.h"

#include <algorithm>

namespace backend {

namespace {

// A moment the device sent, which must carry its offset.
QDateTime readMoment(const std::optional<QString> &given, const char *key)
{
    if (!given || given->trimmed().isEmpty())
        return {};
    const QDateTime moment = QDateTime::fromString(given->trimmed(), Qt::ISODateWithMs);
    if (!moment.isValid() || moment.timeSpec() == Qt::LocalTime)
        throw ApiError::validation(
            { { key, "The moment must be an ISO 8601 date and time with an offset." } });
    return moment.toUTC();
}

std::optional<QString> bodyText(const Json &body, const char *key)
{
    const auto given = body.find(key);
    if (given == body.end() || given->is_null())
        return std::nullopt;
    if (!given->is_string())
        throw ApiError::validation(
            { { key, "The moment must be an ISO 8601 date and time with an offset." } });
    return fromStd(given->get<std::string>());
}

// The device's moment on our clock, held between the floor and now.
QDateTime onOurClock(
    const QDateTime &made, const QDateTime &sent, const QDateTime &floor, const QDateTime &now)
{
    if (!made.isValid())
        return now;
    const qint64 most = std::chrono::milliseconds(kMostDeviceSkew).count();
    // How far the device's clock stands ahead of ours (behind, when negative), in whole seconds:
    // the moments the request spent on its way are the network's, not the clock's.
    const qint64 measured = sent.isValid() ? now.msecsTo(sent) : 0;
    const qint64 seconds = (measured + (measured < 0 ? -500 : 500)) / 1000;
    const qint64 ahead = std::clamp(seconds * 1000, -most, most);
    QDateTime moment = std::min(made.addMSecs(-ahead), now);
    if (floor.isValid() && moment < floor.toUTC())
        moment = std::min(floor.toUTC(), now);
    return moment;
}

} // namespace

QDateTime momentMade(const std::optional<QString> &given, const char *key,
    const std::optional<QString> &sent, const QDateTime &floor, const QDateTime &now)
{
    return onOurClock(readMoment(given, key), readMoment(sent, "sent_at"), floor, now);
}

QDateTime storedMoment(const Json &record, const char *key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_string()
        ? QDateTime::fromString(fromStd(found->get<std::string>()), Qt::ISODateWithMs)
        : QDateTime();
}

QDateTime laterMoment(const Json &record, const char *first, const char *second)
{
    const QDateTime one = storedMoment(record, first);
    const QDateTime other = storedMoment(record, second);
    if (!one.isValid())
        return other;
    return other.isValid() ? std::max(one, other) : one;
}

QDateTime stepMoment(const Json &body, const QDateTime &floor, const QDateTime &now)
{
    return onOurClock(readMoment(bodyText(body, "occurred_at"), "occurred_at"),
        readMoment(bodyText(body, "sent_at"), "sent_at"), floor, now);
}

} // namespace backend
