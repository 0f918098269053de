#pragma once

#include <QString>

#include <optional>

struct UserSettings;

namespace layout {

// The shop's unit system as the layout reads it at the moment of use.
struct ShopUnits {
    bool metric = false;
    bool decimalComma = false;
    QString currencyCode = QStringLiteral("USD");

    // The shop-wide value: imperial and US dollars until the user's settings arrive.
    [[nodiscard]] static const ShopUnits &current();
    // Takes the unit system and currency of the settings; the catalogue's hints follow.
    static void sync(const UserSettings &settings);

    // Fixed-point text with trailing zeros and a trailing point dropped.
    [[nodiscard]] QString number(double value, int decimals) const;
    [[nodiscard]] QString metricLength(double inches, bool longForm) const;
    // Whether a size rounds to nothing at the precision the shop cuts to: the whole millimetre
    // in a metric shop, else 1/32 in. Nothing of such a size is cut, drawn or billed.
    [[nodiscard]] bool cutsToNothing(double inches) const;
    // Linear feet: metres in a metric shop, else the feet with one decimal and the foot's
    // symbol in the reader's language (" lf" by default).
    [[nodiscard]] QString linear(
        double feet, const QString &footSymbol = QStringLiteral("lf")) const;
    // The shop's currency in the locale's pattern ("pt-BR"), with its standard decimals.
    [[nodiscard]] QString money(double amount, const QString &localeTag) const;
    [[nodiscard]] static std::optional<double> parseMetric(const QString &text);
};

} // namespace layout
