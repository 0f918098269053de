#pragma once

#include "core/utils/date_time.h"

#include <QString>
#include <QUrl>

#include <optional>

/// A default discount as the account's page shows it: a whole number without decimals, any
/// other with one, then "%".
[[nodiscard]] QString accountDiscountText(double percentage);

/// The address a website row opens: "https://" put in front of a bare name; none for another
/// scheme than http or https, or for a text that is no address.
[[nodiscard]] std::optional<QUrl> accountWebsiteUrl(const QString &website);

/// Day, month and full year, day first, as the record holds the date.
[[nodiscard]] QString accountDateText(const DateTime &date);
