#pragma once

#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

// The backend's calendar warnings about a booking; true when the user schedules anyway.
QCoro::Task<bool> showScheduleWarningDialog(QWidget *context, QStringList warnings);

// How the calendar's warnings about a booking are answered: true to book it anyway.
using CalendarWarningAnswer = std::function<QCoro::Task<bool>(QStringList warnings)>;

// A booking written from `owner`: `write` is sent unforced, and when the calendar refuses it
// with warnings, `answer` decides whether it goes again with `force` set. Any other failure
// shows the one failure text. True once it is booked; false when refused, declined, or when
// `owner` is gone.
QCoro::Task<bool> bookPastWarnings(
    QWidget *owner, std::function<QCoro::Task<>(bool force)> write, CalendarWarningAnswer answer);
// The same, answered by the warning dialog above.
QCoro::Task<bool> bookPastWarnings(QWidget *owner, std::function<QCoro::Task<>(bool force)> write);
