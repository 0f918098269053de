#pragma once

#include "core/constants/localization_constants.h"
#include "core/utils/numbers/app_currency.h"

#include <QColor>
#include <QString>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the versions screen writes money: in the user's own currency and locale (dollars in
/// "en-US" while the settings are not loaded), whatever the quotes' own currency.
struct VersionMoney {
    AppCurrency currency;
    LocaleCode locale;

    static VersionMoney of(state::Scope &scope);
    [[nodiscard]] QString format(double amount) const;
};

/// The colour of a version's figure beside the reference's: red when dearer, green when
/// cheaper, none when equal; toned to read on the theme's surfaces.
QColor versionComparisonColor(double value, double reference);
