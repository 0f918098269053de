// The shop-wide unit system: the one value the user's settings set and every screen reads. It
// lives apart from the layout domain, which only ever takes the units as a value.

#include "features/layout/domain/shop_units.h"

#include "core/utils/icu_text.h"
#include "core/utils/numbers/app_currency.h"
#include "data/models/identity/user_settings.h"
#include "l10n/catalogue_units.h"

using namespace Qt::StringLiterals;

namespace layout {

namespace {

ShopUnits &shopWide()
{
    static ShopUnits units;
    return units;
}

} // namespace

const ShopUnits &ShopUnits::current()
{
    return shopWide();
}

void ShopUnits::sync(const UserSettings &settings)
{
    ShopUnits &units = shopWide();
    units.metric = settings.measurementUnit == u"metric"_s;
    units.currencyCode = settings.currency;
    units.decimalComma = AppCurrency::fromCode(settings.currency).usesCommaDecimal();
    catalogue::setMetricShop(units.metric);
}

QString ShopUnits::money(double amount, const QString &localeTag) const
{
    return icutext::formatCurrency(localeTag, currencyCode, amount);
}

} // namespace layout
