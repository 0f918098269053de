#pragma once

#include "presentation/features/company/providers/company_currency_zone.h"

#include <QWidget>

#include <optional>

class AppLocalizations;

namespace ui {
class Dropdown;
}

/// The currency a company prices in and the time zone its days are counted in.
/// Until someone picks one, each follows the company's country.
class CompanyCurrencyZoneFields : public QWidget {
    Q_OBJECT
public:
    explicit CompanyCurrencyZoneFields(const AppLocalizations &l10n, QWidget *parent = nullptr);

    /// Offers the zones of `country` (its ISO code, none while unknown) and, for each field no
    /// one picked, shows what the country has (`countryCurrencyAndZone` with `founders`).
    void followCountry(const std::optional<QString> &country, const CurrencyAndZone &founders);
    /// Shows what a stored company has, nothing where it has none, as picked: the country no
    /// longer changes them.
    void showStored(const CurrencyAndZone &stored);
    [[nodiscard]] CurrencyAndZone values() const;

    [[nodiscard]] ui::Dropdown *currencyField() const { return _currency; }
    [[nodiscard]] ui::Dropdown *zoneField() const { return _zone; }

    void retranslate(const AppLocalizations &l10n);

private:
    void offer(const CurrencyAndZone &shown);

    ui::Dropdown *_currency;
    ui::Dropdown *_zone;
    std::optional<QString> _country;
    bool _currencyPicked = false;
    bool _zonePicked = false;
};
