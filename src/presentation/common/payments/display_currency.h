#pragma once

#include "data/models/identity/user_settings.h"

#include <QString>

#include <optional>

/// The currency the user reads amounts in: its code, its symbol and the locale that writes it.
struct DisplayCurrency {
    QString code = QStringLiteral("USD");
    QString symbol = QStringLiteral("$");
    QString localeTag = QStringLiteral("en-US");

    /// The amount as money in this currency, with two decimals.
    [[nodiscard]] QString format(double amount) const;
};

/// From the user's settings; US dollars in US English without them.
DisplayCurrency displayCurrencyOf(const std::optional<UserSettings> &settings);
/// A document's own currency `code` as the user's locale writes it; the user's currency when the
/// document names none.
DisplayCurrency displayCurrencyOf(const std::optional<UserSettings> &settings, const QString &code);
