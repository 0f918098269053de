#pragma once

#include <QString>

#include <optional>

namespace layout {

// The shop's unit system as the layout reads it at the moment of use.
struct ShopUnits {
    bool metric = false;
    bool decimalComma = false;

    // Fixed-point text with trailing zeros and a trailing point dropped.
    [[nodiscard]] QString number(double value, int decimals) const;
    [[nodiscard]] QString metricLength(double inches, bool longForm) const;
    [[nodiscard]] static std::optional<double> parseMetric(const QString &text);
};

} // namespace layout
