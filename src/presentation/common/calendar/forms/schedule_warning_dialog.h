#pragma once

#include <QStringList>

#include <qcoro/qcorotask.h>

class QWidget;

// The backend's calendar warnings about a booking; true when the user schedules anyway.
QCoro::Task<bool> showScheduleWarningDialog(QWidget *context, QStringList warnings);
