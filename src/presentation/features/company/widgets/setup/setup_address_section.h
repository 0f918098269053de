#pragma once

#include "presentation/features/company/providers/setup_address_fill.h"

#include <QWidget>

#include <functional>

class AddressAutocompleteField;
class AppLocalizations;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class CircularProgress;
class TextField;
} // namespace ui

/// Where the business is: street with suggestions, country, ZIP or postal code with its lookup,
/// city and state, the map position of a chosen suggestion and why it is asked. The compact
/// form (the one-page wizard) has only the street, the country and the city and state.
class SetupAddressSection : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool compact = false;
        /// Whether the company counts as in the United States now.
        std::function<bool()> inUs;
        /// Whether the company counts as in Brazil now: only then is its postal code looked up.
        std::function<bool()> inBrazil;
        /// The company name as typed, for the map's marker.
        std::function<QString()> companyName;
    };

    SetupAddressSection(
        state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    [[nodiscard]] SetupAddress values() const;
    void setValues(const SetupAddress &values);
    /// Follows the country rule: the ZIP keyboard and the state's star.
    void refreshRules();

    [[nodiscard]] AddressAutocompleteField *addressField() const { return _address; }
    [[nodiscard]] ui::TextField *countryField() const { return _country; }
    [[nodiscard]] ui::TextField *zipField() const { return _zip; }
    [[nodiscard]] ui::TextField *cityField() const { return _city; }
    [[nodiscard]] ui::TextField *stateField() const { return _state; }
    [[nodiscard]] bool isLookingUpPostalCode() const { return _lookups > 0; }
    [[nodiscard]] bool showsMap() const { return _map != nullptr; }

signals:
    void countryChanged();

private:
    void chooseAddress(const AddressDetails &chosen);
    void onZipChanged(const QString &text);
    void lookUp(QString code);
    void showAnswer(const CepAddress &answer, PostalLookup kind);
    void showMap();

    state::Scope &_scope;
    Args _args;
    AddressAutocompleteField *_address;
    ui::TextField *_country;
    ui::TextField *_zip = nullptr;
    /// The postal code of a chosen address where the section shows no field for it: the company
    /// keeps it all the same.
    QString _unshownZipCode;
    ui::CircularProgress *_zipLoader = nullptr;
    ui::TextField *_city;
    ui::TextField *_state;
    QVBoxLayout *_mapSlot = nullptr;
    QWidget *_map = nullptr;
    std::optional<double> _latitude;
    std::optional<double> _longitude;
    int _lookups = 0;
};
