#pragma once

#include "data/models/geocoding/address_details.h"
#include "presentation/common/maps/address_autocomplete_field.h"

#include <QWidget>

#include <functional>
#include <memory>

class AppClock;
class GeocodingDataSource;
class AppLocalizations;

namespace ui {
class Button;
class TextField;
} // namespace ui

/// An address search on top of a collapsible group of manual address fields that a picked
/// address fills: street, city, state, postal code and country.
class AddressFormSection : public QWidget {
    Q_OBJECT
public:
    struct Address {
        QString street;
        QString city;
        QString state;
        QString postalCode;
        QString country;
    };

    /// The manual fields start with `address` and show at once when it has a street, city or
    /// state; `onCoordinates` receives the latitude and longitude of a picked address.
    AddressFormSection(std::shared_ptr<GeocodingDataSource> geocoding,
        std::shared_ptr<const AppClock> clock, const AppLocalizations &l10n, const Address &address,
        std::function<void(double, double)> onCoordinates, QWidget *parent = nullptr);
    /// The same, its search on the geocoding of `scope`.
    AddressFormSection(state::Scope &scope, const AppLocalizations &l10n, const Address &address,
        std::function<void(double, double)> onCoordinates, QWidget *parent = nullptr);

    [[nodiscard]] Address address() const;
    [[nodiscard]] bool manualFieldsShown() const;
    [[nodiscard]] ui::Button *toggle() const { return _toggle; }
    [[nodiscard]] AddressAutocompleteField *search() const { return _search; }

    /// Spreads a picked address over the manual fields and shows them; absent values leave their
    /// field as it is.
    void onAddressSelected(const AddressDetails &details);
    /// Tells `onPicked` of every address picked, after its fields are filled.
    void setOnPicked(std::function<void(const AddressDetails &)> onPicked);

private:
    using SearchMaker = std::function<AddressAutocompleteField *(AddressAutocompleteField::Args)>;
    AddressFormSection(const SearchMaker &makeSearch, const AppLocalizations &l10n,
        const Address &address, std::function<void(double, double)> onCoordinates, QWidget *parent);
    QWidget *buildManualFields(const AppLocalizations &l10n, const Address &address);
    void setManualFieldsShown(bool shown);

    std::function<void(double, double)> _onCoordinates;
    std::function<void(const AddressDetails &)> _onPicked;
    AddressAutocompleteField *_search;
    QWidget *_manual;
    ui::Button *_toggle;
    QString _showText;
    QString _hideText;
    ui::TextField *_street;
    ui::TextField *_city;
    ui::TextField *_state;
    ui::TextField *_postalCode;
    ui::TextField *_country;
};
