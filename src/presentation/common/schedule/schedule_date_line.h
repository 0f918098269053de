#pragma once

#include <QDateTime>
#include <QString>

class DateFormatContext;
struct ScheduledActivity;

/// The day of an activity relative to `now` ("Today", "Tomorrow", "Yesterday", else the date)
/// and, when its time is "H:M", "at" and the time; empty for an undated activity.
QString scheduleDateLine(
    const ScheduledActivity &activity, const DateFormatContext &context, const QDateTime &now);
