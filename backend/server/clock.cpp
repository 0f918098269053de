/*
 * Supplies the current UTC time for stamping records and counting days in a stage. A path shared
 * by the whole process may name a file that replaces the system clock. The file is opened again at
 * each call, so an edit to it shows in the next reading.
 */
#include "backend/server/clock.h"

#include <QFile>

namespace backend {

namespace {

QString &clockFilePath()
{
    static QString path;
    return path;
}

QDateTime readClockTime(const std::string &text)
{
    // The form with milliseconds is tried first, then plain ISO; an invalid result tells callers
    // to fall back.
    QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
    return time;
}

} // namespace

void setClockFile(const QString &path)
{
    clockFilePath() = path;
}

QDateTime clockNow()
{
    if (!clockFilePath().isEmpty()) {
        QFile file(clockFilePath());
        if (file.open(QIODevice::ReadOnly)) {
            const QDateTime set = readClockTime(file.readLine().trimmed().toStdString());
            if (set.isValid())
                return set.toUTC();
        }
    }
    return QDateTime::currentDateTimeUtc();
}

std::string nowText()
{
    return clockNow().toString(Qt::ISODateWithMs).toStdString();
}

Json withDaysInStage(Json record)
{
    QDateTime since;
    for (const char *key : { "stage_changed_at", "created_at" }) {
        const auto found = record.find(key);
        if (!since.isValid() && found != record.end() && found->is_string())
            since = readClockTime(found->get<std::string>());
    }
    // Whole days only: 172799 seconds give 1, 172800 give 2.
    const qint64 seconds = since.isValid() ? since.secsTo(clockNow()) : 0;
    record["days_in_stage"] = seconds > 0 ? seconds / 86400 : 0;
    return record;
}

} // namespace backend
