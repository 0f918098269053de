#pragma once

#include <QString>

/// The feed's address with its secret part (the last segment of its path, but for a file
/// extension) hidden, for showing until the user asks to see it.
[[nodiscard]] QString maskedFeedLink(const QString &address);

/// Whether `address` is a calendar subscription (webcal) link to a host, the only kind handed to
/// the calendar program.
[[nodiscard]] bool isCalendarSubscriptionLink(const QString &address);
