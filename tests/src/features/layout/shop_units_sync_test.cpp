/*
 * Passes user settings to ShopUnits::sync and checks that the current units, their number formats
 * and the catalogue's metric flag all follow. The units are state shared by the whole process, so
 * a test syncs first and reads afterwards.
 */
#include "features/layout/domain/shop_units.h"

#include "data/models/identity/user_settings.h"
#include "l10n/catalogue_units.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace shopunitssynctest {

using layout::ShopUnits;

class ShopUnitsSync : public testing::Test {
protected:
    // Syncing default settings keeps one test's metric units from reaching the next.
    void TearDown() override { ShopUnits::sync(UserSettings {}); }
};

TEST_F(ShopUnitsSync, TheSettingsSetTheUnitsTheSeparatorAndTheCatalogueHints)
{
    UserSettings settings;
    settings.measurementUnit = u"metric"_s;
    settings.currency = u"BRL"_s;
    ShopUnits::sync(settings);

    const ShopUnits &units = ShopUnits::current();
    EXPECT_TRUE(units.metric);
    EXPECT_TRUE(catalogue::isMetricShop());
    // The 2 is the most decimals shown, not a fixed count: 2.5 gets no trailing zero.
    EXPECT_EQ(units.number(2.5, 2), u"2,5"_s);
    // 10 ft are 3.048 m, shown as 3 m.
    EXPECT_EQ(units.linear(10), u"3 m"_s);
    EXPECT_EQ(units.money(1234.5, u"pt-BR"_s), u"R$\u00a01.234,50"_s);

    settings.measurementUnit = u"imperial"_s;
    settings.currency = u"brl"_s; // codes are matched exactly: not one of ours, so dollars' point
    ShopUnits::sync(settings);
    EXPECT_FALSE(ShopUnits::current().metric);
    EXPECT_FALSE(catalogue::isMetricShop());
    EXPECT_EQ(ShopUnits::current().number(2.5, 2), u"2.5"_s);
}

} // namespace shopunitssynctest
