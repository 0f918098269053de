#pragma once

#include <QtGlobal>

// Money on the quote page is worked out in whole cents, halves rounded away from zero as the
// decimal amount reads, so that 5.005 gives 5.01 whatever its binary form.

/// The amount in whole cents, to the nearest.
[[nodiscard]] qint64 toCents(double amount);
[[nodiscard]] double fromCents(qint64 cents);
/// `percent` of an amount in cents, to the cent.
[[nodiscard]] qint64 percentOfCents(qint64 cents, double percent);
/// The amount rounded to the cent.
[[nodiscard]] double roundToCents(double amount);
