/*
 * Reads the warnings about a project's pending actions, along with the address, client contact and
 * dates shown beside them. ProjectPendingWarning::fromJson reads through a field table, and that
 * table calls back into the fromJson of each part. The parts are tolerant: one that is not an
 * object is dropped and the rest of the record is still read. The project id and the warnings go
 * through the ordinary readers without that tolerance.
 */
#include "data/models/project_pending_warning.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// The record under `key` when it is an object; none for anything else.
template <typename Record>
std::optional<Record> readPendingPartOrNone(const Json &object, std::string_view key)
{
    // Takes an object and a key like the library's readers, so it can stand in a field table. A
    // missing key, a null, a text or an array gives no part: "dates": "soon" reads as none. An
    // empty object still gives a part that is present, so callers must test the members as well.
    const Json *value = jsonio::find(object, key);
    if (!value || !value->is_object())
        return std::nullopt;
    // The object test above means that the part's own requireObject always passes on this path; an
    // error inside the part is not caught here.
    return Record::fromJson(*value);
}

const auto &pendingActionDatesFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PendingActionDates;
    // All three dates use the lenient reader, unlike the order and ticket records, which read
    // theirs with readOptionalDateTime.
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
    // Each way to reach the client is read as an optional by itself, so a contact with only a
    // phone is valid.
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
    // Holds the address in separate pieces and as one formatted text. Both are read as sent;
    // neither is built from the other, so one may be there without the other.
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
    // Only the id is read with neither a fallback nor an optional or list reader. The project name
    // falls back to an empty string, while the client and stage names stay optional, so those two
    // can tell missing from empty.
    static const auto fields
        = describe("ProjectPendingWarning", field("project_id", &R::projectId, readString),
            field("project_name", &R::projectName, readStringOr, QString()),
            field("client_name", &R::clientName, readOptionalString),
            field("stage_name", &R::stageName, readOptionalString),
            field("stage_color", &R::stageColor, readOptionalString),
            field("warnings", &R::warnings, readRecordList<StageWarning>),
            field("address", &R::address, readPendingPartOrNone<PendingActionAddress>),
            field("client_contact", &R::clientContact, readPendingPartOrNone<PendingActionContact>),
            field("dates", &R::dates, readPendingPartOrNone<PendingActionDates>));
    return fields;
}

} // namespace

PendingActionDates PendingActionDates::fromJson(const Json &json)
{
    // Stricter than the path through a project warning: called directly, this turns to
    // requireObject for a value that is not an object, where the warning's table would just leave
    // the part out.
    jsonio::requireObject(json, "pending action dates");
    return recordfields::readFields(json, pendingActionDatesFields());
}

PendingActionContact PendingActionContact::fromJson(const Json &json)
{
    jsonio::requireObject(json, "pending action contact");
    return recordfields::readFields(json, pendingActionContactFields());
}

PendingActionAddress PendingActionAddress::fromJson(const Json &json)
{
    jsonio::requireObject(json, "pending action address");
    return recordfields::readFields(json, pendingActionAddressFields());
}

ProjectPendingWarning ProjectPendingWarning::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project pending warning");
    return recordfields::readFields(json, projectPendingWarningFields());
}
