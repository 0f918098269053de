/*
 * Turns contact records from JSON into Contact values and back. One static table of keys, members
 * and readers drives reading, writing, the text form and the hash, so a field added there reaches
 * all four, while equality is defaulted and follows the struct. The remaining methods answer
 * display questions from the members alone.
 */
#include "data/models/clients/contact.h"

#include "core/utils/record_fields.h"
#include "data/models/clients/client_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &contactFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Contact;
    // Built on the first call and shared by later ones. The fallbacks here repeat the member
    // defaults in the struct, so change both together, or a contact read without the key would
    // differ from a default-constructed one.
    static const auto fields = describe("Contact", field("id", &R::id, readString),
        field("client_id", &R::clientId, readOptionalString),
        field("account_id", &R::accountId, readOptionalString),
        field("supplier_id", &R::supplierId, readOptionalString),
        field("company_id", &R::companyId, readString),
        field("first_name", &R::firstName, readString),
        field("last_name", &R::lastName, readOptionalString),
        field("title", &R::title, readOptionalString),
        field("email", &R::email, readOptionalString),
        field("phone", &R::phone, readOptionalString),
        field("phone2", &R::phone2, readOptionalString),
        field("cell", &R::cell, readOptionalString),
        field("contact_type", &R::contactType, readStringOr, u"primary"_s),
        field("is_primary", &R::isPrimary, readBoolOr, false),
        field("receive_quotes", &R::receiveQuotes, readBoolOr, true),
        field("receive_invoices", &R::receiveInvoices, readBoolOr, true),
        field("receive_updates", &R::receiveUpdates, readBoolOr, true),
        field("notes", &R::notes, readOptionalString),
        field("external_id", &R::externalId, readOptionalString),
        field("imported_at", &R::importedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("full_name", &R::fullName, readOptionalString),
        field("contact_type_label", &R::contactTypeLabel, readOptionalString));
    return fields;
}

// Absent and empty values both fail, but nothing is trimmed: a single space passes, for an email
// as for a phone.
bool holdsText(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

} // namespace

Contact Contact::fromJson(const Json &json)
{
    // Stands outside readNamed, so a value that is no object fails here without passing through
    // failNamed.
    jsonio::requireObject(json, "contact");
    return clientread::readNamed(json, contactFields());
}

Json Contact::toJson() const
{
    return recordfields::writeFields(*this, contactFields());
}

QString Contact::toText() const
{
    return recordfields::textFields(*this, contactFields());
}

std::size_t qHash(const Contact &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, contactFields());
}

bool Contact::hasPhone() const
{
    return holdsText(phone) || holdsText(cell) || holdsText(phone2);
}

bool Contact::hasEmail() const
{
    return holdsText(email);
}

QString Contact::displayName() const
{
    if (fullName)
        return *fullName;
    // Trimming drops the joining space when a part is absent: "Ana" without a last name gives
    // "Ana", not "Ana ".
    return (firstName + u' ' + lastName.value_or(QString())).trimmed();
}

Contact::Contact() = default;
Contact::Contact(const Contact &) = default;
Contact::Contact(Contact &&) noexcept = default;
Contact &Contact::operator=(const Contact &) = default;
Contact &Contact::operator=(Contact &&) noexcept = default;
Contact::~Contact() = default;
bool Contact::operator==(const Contact &) const = default;
