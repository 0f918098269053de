/*
 * Reads, writes, prints and hashes an address from one table of its fields, and builds the line
 * shown to the user. The table ties each JSON key to a member and a reader, so a new field needs
 * one entry there to take part in all four. Comparison does not use the table: it is defaulted and
 * goes by the members themselves.
 */
#include "data/models/clients/address.h"

#include "core/utils/record_fields.h"
#include "data/models/clients/client_read.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The return type is deduced from the table, so this must stay above the functions that use it.
// The table is built on the first call and then shared by reference.
const auto &addressFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Address;
    // Key and member are paired by hand: swapping two members of the same type, such as companyId
    // and addressableId, would still compile. A value after the reader is the fallback for that
    // field.
    static const auto fields = describe("Address", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("addressable_type", &R::addressableType, readString),
        field("addressable_id", &R::addressableId, readString),
        field("type", &R::type, readStringOr, u"primary"_s),
        field("label", &R::label, readOptionalString),
        field("address_line_1", &R::addressLine1, readString),
        field("address_line_2", &R::addressLine2, readOptionalString),
        field("city", &R::city, readString), field("state", &R::state, readOptionalString),
        field("zip_code", &R::zipCode, readOptionalString),
        field("country", &R::country, readOptionalString),
        field("contact_name", &R::contactName, readOptionalString),
        field("contact_phone", &R::contactPhone, readOptionalString),
        field("contact_email", &R::contactEmail, readOptionalString),
        field("is_primary", &R::isPrimary, readBoolOr, false),
        field("is_billing", &R::isBilling, readBoolOr, false),
        lenientField("latitude", &R::latitude, readLenientReal, numbers::records),
        lenientField("longitude", &R::longitude, readLenientReal, numbers::records),
        field("notes", &R::notes, readOptionalString),
        field("access_instructions", &R::accessInstructions, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("formatted_address", &R::formattedAddress, readOptionalString),
        field("type_label", &R::typeLabel, readOptionalString));
    return fields;
}

} // namespace

Address Address::fromJson(const Json &json)
{
    jsonio::requireObject(json, "address");
    return clientread::readNamed(json, addressFields());
}

Json Address::toJson() const
{
    return recordfields::writeFields(*this, addressFields());
}

QString Address::toText() const
{
    return recordfields::textFields(*this, addressFields());
}

// Must agree with operator==: equal addresses need equal hashes. A member missing from the table
// would merely let unequal addresses collide.
std::size_t qHash(const Address &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, addressFields());
}

QString Address::displayAddress() const
{
    // An empty text counts as no formatted address, so the parts are used instead.
    if (formattedAddress && !formattedAddress->isEmpty())
        return *formattedAddress;
    // The first line and the city go in without a test, and the optional parts only when filled.
    // "5 Oak St", "Austin", "TX", "78701" and "US" give "5 Oak St, Austin, TX, 78701".
    QStringList parts { addressLine1 };
    const auto addIfFilled = [&parts](const std::optional<QString> &part) {
        if (part && !part->isEmpty())
            parts.append(*part);
    };
    addIfFilled(addressLine2);
    parts.append(city);
    addIfFilled(state);
    addIfFilled(zipCode);
    // An empty country also differs from "US" and gets into this branch, where addIfFilled drops
    // it. The match is exact, so "USA" is shown.
    if (country != u"US"_s)
        addIfFilled(country);
    return parts.join(u", "_s);
}

Address::Address() = default;
Address::Address(const Address &) = default;
Address::Address(Address &&) noexcept = default;
Address &Address::operator=(const Address &) = default;
Address &Address::operator=(Address &&) noexcept = default;
Address::~Address() = default;
// Compares unread as well, so two addresses with the same readable fields can still differ.
bool Address::operator==(const Address &) const = default;
