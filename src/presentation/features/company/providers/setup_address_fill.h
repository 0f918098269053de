#pragma once

#include "core/services/cep_lookup_service.h"

#include <QString>

#include <optional>

struct AddressDetails;

/// The address fields of the setup wizard, with the position that only a chosen address sets.
struct SetupAddress {
    QString address;
    QString city;
    QString state;
    QString zipCode;
    QString country;
    std::optional<double> latitude;
    std::optional<double> longitude;

    [[nodiscard]] bool hasPosition() const { return latitude && longitude; }
};

/// A chosen suggestion overwrites every field it has a value for; the position changes only
/// when it has both coordinates.
void applyChosenAddress(SetupAddress &fields, const AddressDetails &chosen);

/// A postal-code answer fills only the fields still empty, never the country; a CEP is
/// rewritten with its dash.
void applyPostalAnswer(SetupAddress &fields, const CepAddress &answer, PostalLookup kind);

/// Whether the postal code typed is looked up: a CEP (eight digits) of a company in Brazil. No
/// other address is sent to an outside service.
bool looksUpCep(const QString &code, bool companyInBrazil);
