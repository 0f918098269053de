#pragma once

#include <QRgb>

/// The pending activities card's colour: teal with none overdue, amber with some.
QRgb pendingActivitiesColor(qint64 overdue);
/// The balance due card's colour: amber while something is owed, green otherwise.
QRgb balanceDueColor(double balance);
