#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

class AddressAutocompleteField;
class CompanyCurrencyZoneFields;
struct AddressDetails;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class TextField;
}

/// The company's street address, searched or typed, with postal code, city, state and country,
/// and the currency and time zone that go with its country.
class QLabel;
class SectionCard;

class CompanyAddressCard : public QWidget {
    Q_OBJECT
public:
    CompanyAddressCard(
        state::Scope &scope, const AppLocalizations &l10n, QWidget *parent = nullptr);

    /// Writes each non-empty part of a picked address into its field; the position, when the
    /// address has both coordinates, is reported.
    void applyAddress(const AddressDetails &details);

    [[nodiscard]] AddressAutocompleteField *addressSearch() const { return _search; }
    [[nodiscard]] ui::TextField *addressField() const;
    [[nodiscard]] ui::TextField *zipField() const { return _zip; }
    [[nodiscard]] ui::TextField *cityField() const { return _city; }
    [[nodiscard]] ui::TextField *stateField() const { return _state; }
    [[nodiscard]] ui::TextField *countryField() const { return _country; }
    [[nodiscard]] CompanyCurrencyZoneFields *currencyZoneFields() const { return _money; }

signals:
    void positionPicked(double latitude, double longitude);

protected:
    void changeEvent(QEvent *event) override;

private:
    SectionCard *_card = nullptr;
    QLabel *_helper = nullptr;
    AddressAutocompleteField *_search;
    ui::TextField *_zip;
    ui::TextField *_city;
    ui::TextField *_state;
    ui::TextField *_country;
    CompanyCurrencyZoneFields *_money;
};
