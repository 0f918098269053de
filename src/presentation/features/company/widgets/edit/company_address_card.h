#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

#include <optional>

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

class QLabel;
class SectionCard;

/// The company's street address, searched or typed, with postal code, city, state and country,
/// and the currency and time zone that go with its country; the postal code and the state are
/// labelled as the country typed names them.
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
    /// The country the country field names (a two-letter code), if it names one.
    [[nodiscard]] std::optional<QString> countryCode() const;

signals:
    void positionPicked(double latitude, double longitude);
    /// The country field names another country (or none).
    void countryChanged(const std::optional<QString> &country);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showCountryLabels(const AppLocalizations &l10n);

    SectionCard *_card = nullptr;
    QLabel *_helper = nullptr;
    AddressAutocompleteField *_search;
    ui::TextField *_zip;
    ui::TextField *_city;
    ui::TextField *_state;
    ui::TextField *_country;
    CompanyCurrencyZoneFields *_money;
    std::optional<QString> _shownCountry;
};
