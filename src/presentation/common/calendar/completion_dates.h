#pragma once

#include <QDate>

// The first day after `day` that is neither a Saturday nor a Sunday; holidays are not known.
[[nodiscard]] QDate nextWorkdayAfter(QDate day);

// The day the paperwork of a return visit is asked for: the day before the visit, but never
// before `today`.
[[nodiscard]] QDate paperworkDateFor(QDate returnDate, QDate today);
