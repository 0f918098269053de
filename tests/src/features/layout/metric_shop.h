#pragma once

#include "data/models/identity/user_settings.h"
#include "features/layout/domain/shop_units.h"

namespace layout::testing_support {

/// The shop measures in metres (and prices in `currency`) while this lives.
struct MetricShop {
    explicit MetricShop(const QString &currency = QStringLiteral("USD"))
    {
        UserSettings settings;
        settings.measurementUnit = QStringLiteral("metric");
        settings.currency = currency;
        ShopUnits::sync(settings);
    }
    ~MetricShop() { ShopUnits::sync(UserSettings {}); }
    MetricShop(const MetricShop &) = delete;
    MetricShop &operator=(const MetricShop &) = delete;
};

} // namespace layout::testing_support
