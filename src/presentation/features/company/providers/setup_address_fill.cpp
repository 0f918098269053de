/*
 * Merges address data from two sources into the wizard's fields with different precedence. A
 * chosen address replaces what is there, while a postal code answer only fills gaps.
 */
#include "presentation/features/company/providers/setup_address_fill.h"

#include "data/models/geocoding/address_details.h"

using namespace Qt::StringLiterals;

namespace {

void overwrite(QString &field, const std::optional<QString> &value)
{
    if (value)
        field = *value;
}

void fillEmpty(QString &field, const QString &value)
{
    // The test does not trim, so a field holding only blanks counts as filled.
    if (field.isEmpty())
        field = value;
}

} // namespace

void applyChosenAddress(SetupAddress &fields, const AddressDetails &chosen)
{
    overwrite(fields.address, chosen.street);
    overwrite(fields.city, chosen.city);
    overwrite(fields.state, chosen.state);
    overwrite(fields.zipCode, chosen.postalCode);
    overwrite(fields.country, chosen.country);
    // The coordinates change as a pair, so a new latitude never meets an old longitude.
    if (chosen.latitude && chosen.longitude) {
        fields.latitude = chosen.latitude;
        fields.longitude = chosen.longitude;
    }
}

void applyPostalAnswer(SetupAddress &fields, const CepAddress &answer, PostalLookup kind)
{
    // Unlike the other fields, a CEP replaces a filled zip code; for other kinds the code stays as
    // typed.
    if (kind == PostalLookup::Cep)
        fields.zipCode = CepLookupService::formatCep(answer.postalCode);
    fillEmpty(fields.address, answer.fullStreet());
    fillEmpty(fields.city, answer.city);
    fillEmpty(fields.state, answer.state);
}

bool looksUpCep(const QString &code, bool companyInBrazil)
{
    return companyInBrazil && CepLookupService::lookupKind(code, false) == PostalLookup::Cep;
}
