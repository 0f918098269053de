#pragma once

#include "data/models/identity/user_settings.h"
#include "features/layout/domain/shop_units.h"

namespace layout::testing_support {

/// The shop measures in metres while this lives.
struct MetricShop {
    MetricShop()
    {
        UserSettings settings;
        settings.measurementUnit = QStringLiteral("metric");
        ShopUnits::sync(settings);
    }
    ~MetricShop() { ShopUnits::sync(UserSettings {}); }
    MetricShop(const MetricShop &) = delete;
    MetricShop &operator=(const MetricShop &) = delete;
};

} // namespace layout::testing_support
