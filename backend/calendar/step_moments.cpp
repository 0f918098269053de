#include "backend/calendar/step_moments.h"

#include "backend/server/json_text.h"

#include <algorithm>

namespace backend {

namespace {

// A moment the device sent, which must carry its offset.
QDateTime givenMoment(const Json &body, const char *key)
{
    const auto given = body.find(key);
    if (given == body.end() || given->is_null())
        return {};
    const QDateTime moment = given->is_string()
        ? QDateTime::fromString(fromStd(given->get<std::string>()), Qt::ISODateWithMs)
        : QDateTime();
    if (!moment.isValid() || moment.timeSpec() == Qt::LocalTime)
        throw ApiError::validation(
            { { key, "The step's moments must be ISO 8601 dates and times with an offset." } });
    return moment.toUTC();
}

} // namespace

QDateTime momentMade(const std::optional<QString> &given, const char *key, const QDateTime &now)
{
    if (!given || given->trimmed().isEmpty())
        return now;
    const QDateTime made = QDateTime::fromString(given->trimmed(), Qt::ISODateWithMs);
    if (!made.isValid() || made.timeSpec() == Qt::LocalTime)
        throw ApiError::validation(
            { { key, "The moment must be an ISO 8601 date and time with an offset." } });
    return std::min(made.toUTC(), now);
}

QDateTime storedMoment(const Json &record, const char *key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_string()
        ? QDateTime::fromString(fromStd(found->get<std::string>()), Qt::ISODateWithMs)
        : QDateTime();
}

QDateTime stepMoment(
    const Json &body, const QDateTime &lastStep, const QDateTime &createdAt, const QDateTime &now)
{
    const QDateTime made = givenMoment(body, "occurred_at");
    const QDateTime sent = givenMoment(body, "sent_at");
    if (!made.isValid())
        return now;
    QDateTime earliest = lastStep.toUTC();
    if (!earliest.isValid() && createdAt.isValid()) {
        // How far the device's clock stands behind ours (ahead, when negative).
        const qint64 behind = sent.isValid() ? sent.msecsTo(now) : 0;
        earliest = createdAt.toUTC().addMSecs(-behind);
    }
    QDateTime moment = std::min(made, now);
    if (earliest.isValid() && moment < earliest)
        moment = std::min(earliest, now);
    return moment;
}

} // namespace backend
