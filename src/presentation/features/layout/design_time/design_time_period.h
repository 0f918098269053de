#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

/// The periods the design-time report covers.
enum class DesignTimePeriod { week, month, lastMonth, custom };

using DayRange = std::pair<QDate, QDate>;

/// The first and last day (both included) of the period as seen on `today`; weeks start on
/// Monday. The custom period takes `custom`, or today alone before one is picked.
DayRange daysOf(DesignTimePeriod period, QDate today, const std::optional<DayRange> &custom);

/// A day as the backend and the file names read it: "2026-03-18".
QString dayText(QDate day);
