/*
 * Reads pending warnings and puts together their phone and address texts. Each record has a table
 * that pairs a JSON key with a member and a reader; its fromJson checks for an object and then
 * lets readFields work through that table. The address, contact and dates inside a warning go
 * through readPendingObject, which calls the fromJson of the nested record. bestAddressLine then
 * chooses between the two addresses.
 */
#include "data/models/projects/project_pending_warning.h"

#include "core/utils/record_fields.h"

#include <QStringList>

#include <initializer_list>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

bool isPendingTextFilled(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// Takes pointers because an initializer list copies its elements, and whole optional texts would
// be copied with it. The order of the parts is kept and gaps leave no stray separator: city
// "Austin", an empty state and ZIP code "78701" give "Austin, 78701". When no part is filled the
// result is none rather than an empty text, so callers can test for it.
std::optional<QString> joinedPendingParts(
    std::initializer_list<const std::optional<QString> *> parts)
{
    QStringList filled;
    for (const std::optional<QString> *part : parts) {
        if (isPendingTextFilled(*part))
            filled.append(**part);
    }
    if (filled.isEmpty())
        return std::nullopt;
    return filled.join(u", "_s);
}

// A value that is not an object reads as none, like an absent one.
template <typename Record>
std::optional<Record> readPendingObject(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    if (!value || !value->is_object())
        return std::nullopt;
    // The leniency covers only the kind of the value. A failure while reading the object's own
    // fields is not caught here.
    return Record::fromJson(*value);
}

const auto &pendingActionDatesFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PendingActionDates;
    // Built on the first call and shared by the later ones; the language keeps two threads from
    // building it at once. Being static, it outlives the call, so returning a reference is valid.
    static const auto fields
        = describe("PendingActionDates", field("created_at", &R::createdAt, readLenientDateTime),
            field("stage_changed_at", &R::stageChangedAt, readLenientDateTime),
            field("scheduled_installation_at", &R::scheduledInstallationAt, readLenientDateTime));
    return fields;
}

const auto &pendingActionContactFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PendingActionContact;
    static const auto fields = describe("PendingActionContact",
        field("email", &R::email, readOptionalString),
        field("phone", &R::phone, readOptionalString), field("cell", &R::cell, readOptionalString),
        field("address", &R::address, readOptionalString),
        field("city", &R::city, readOptionalString), field("state", &R::state, readOptionalString),
        field("zip_code", &R::zipCode, readOptionalString));
    return fields;
}

const auto &pendingActionAddressFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PendingActionAddress;
    static const auto fields = describe("PendingActionAddress",
        field("address", &R::address, readOptionalString),
        field("city", &R::city, readOptionalString), field("state", &R::state, readOptionalString),
        field("zip_code", &R::zipCode, readOptionalString),
        field("formatted", &R::formatted, readOptionalString),
        field("contact_name", &R::contactName, readOptionalString),
        field("contact_phone", &R::contactPhone, readOptionalString));
    return fields;
}

const auto &projectPendingWarningFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectPendingWarning;
    // Arguments after the reader are passed on to it: `project_name` goes through readStringOr
    // with an empty text to fall back on. The three nested records use readPendingObject, so an
    // address that is, say, a plain string leaves the warning without an address instead of
    // failing it.
    static const auto fields
        = describe("ProjectPendingWarning", field("project_id", &R::projectId, readString),
            field("project_name", &R::projectName, readStringOr, QString()),
            field("client_name", &R::clientName, readOptionalString),
            field("stage_name", &R::stageName, readOptionalString),
            field("stage_color", &R::stageColor, readOptionalString),
            field("warnings", &R::warnings, readRecordList<StageWarning>),
            field("address", &R::address, readPendingObject<PendingActionAddress>),
            field("client_contact", &R::clientContact, readPendingObject<PendingActionContact>),
            field("dates", &R::dates, readPendingObject<PendingActionDates>));
    return fields;
}

} // namespace

PendingActionDates PendingActionDates::fromJson(const Json &json)
{
    // Through readPendingObject the value has already passed this test; the check matters for
    // direct calls.
    jsonio::requireObject(json, "dates");
    return recordfields::readFields(json, pendingActionDatesFields());
}

// An empty phone does not hide the cell phone: phone "" and cell "0199" give "0199". Two empty
// texts give none, not an empty text.
std::optional<QString> PendingActionContact::bestPhone() const
{
    if (isPendingTextFilled(phone))
        return phone;
    if (isPendingTextFilled(cell))
        return cell;
    return std::nullopt;
}

bool PendingActionContact::hasContact() const
{
    // Asks bestPhone instead of testing the two numbers again, so both methods agree on what
    // counts as a phone. The postal address plays no part.
    return isPendingTextFilled(email) || bestPhone().has_value();
}

std::optional<QString> PendingActionContact::oneLineAddress() const
{
    return joinedPendingParts({ &address, &city, &state, &zipCode });
}

PendingActionContact PendingActionContact::fromJson(const Json &json)
{
    jsonio::requireObject(json, "client_contact");
    return recordfields::readFields(json, pendingActionContactFields());
}

std::optional<QString> PendingActionAddress::oneLine() const
{
    // Returned unchanged, without adding the separate parts, even if those say more.
    if (isPendingTextFilled(formatted))
        return formatted;
    return joinedPendingParts({ &address, &city, &state, &zipCode });
}

bool PendingActionAddress::hasAddress() const
{
    // Each text tested here also feeds oneLine, so when this is true oneLine has a value. The
    // reverse does not hold: an address with only the state "TX" gives the line "TX" but counts as
    // no address.
    return isPendingTextFilled(formatted) || isPendingTextFilled(address)
        || isPendingTextFilled(city);
}

PendingActionAddress PendingActionAddress::fromJson(const Json &json)
{
    jsonio::requireObject(json, "address");
    return recordfields::readFields(json, pendingActionAddressFields());
}

std::optional<QString> ProjectPendingWarning::bestAddressLine() const
{
    // hasAddress is asked first because oneLine would also return a lone state or ZIP code, which
    // would then hide a fuller client address. The client's address gets no such test, so its line
    // may be just a state.
    if (address && address->hasAddress())
        return address->oneLine();
    return clientContact ? clientContact->oneLineAddress() : std::nullopt;
}

ProjectPendingWarning ProjectPendingWarning::fromJson(const Json &json)
{
    jsonio::requireObject(json, "pending warning");
    return recordfields::readFields(json, projectPendingWarningFields());
}
