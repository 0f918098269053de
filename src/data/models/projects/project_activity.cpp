/*
 * Turns one activity log entry from JSON into a ProjectActivity and back, and gives each kind of
 * entry a colour and an icon name. One field table, built on first use, drives reading, writing,
 * the text form and hashing, so a new member needs a row there to take part in the four. Reading
 * first requires an object and then walks the table, where the kind has its own reader because it
 * may not be left out. The colour and icon lookups stand apart from the table and depend on the
 * enum value alone.
 */
#include "data/models/projects/project_activity.h"

#include "core/utils/record_fields.h"
#include "data/models/record_maps.h"

using jsonio::Json;

namespace {

// The text form of any identifier; empty when absent or null.
QString readActivityIdText(const Json &json, std::string_view key)
{
    return jsonio::textFormOrEmpty(json, key);
}

// The kind is required: an absent one names the kinds it could have been.
ProjectActivityType readProjectActivityType(const Json &json, std::string_view key)
{
    // Tested before readEnum so that a missing key gets the message built here, with the accepted
    // names in it; once the key is found, judging its value is left to readEnum.
    if (!jsonio::find(json, key)) {
        std::string supported;
        // The first name goes in bare and each later one behind a comma, because supported is
        // empty on the first pass alone: "project_created", then "project_created,
        // project_approved", and so on in table order.
        for (const auto &name : kProjectActivityTypeNames)
            supported += supported.empty() ? name.wire : std::string(", ") + name.wire;
        throw JsonArgumentError(
            "'" + std::string(key) + "': A value must be provided. Supported values: " + supported);
    }
    return jsonio::readEnum(json, key, kProjectActivityTypeNames);
}

const auto &projectActivityFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectActivity;
    // Each row ties a JSON key to a member and its reader. The keys are the wire format: a member
    // can be renamed freely, a key cannot. The static is initialised once, on the first call, even
    // when several threads arrive together. The type row takes its names from the same array that
    // its reader uses.
    static const auto fields = describe("ProjectActivity", field("id", &R::id, readActivityIdText),
        field("project_id", &R::projectId, readActivityIdText),
        field("user_id", &R::userId, readOptionalIdText),
        field("user", &R::user, readOptionalRecord<User>),
        field("type", &R::type, readProjectActivityType)
            .as(enumNames("ProjectActivityType", kProjectActivityTypeNames)),
        field("title", &R::title, readString),
        field("description", &R::description, readOptionalString),
        field("metadata", &R::metadata, recordmaps::readObjectOrEmpty).as(recordmaps::MapForm {}),
        field("icon", &R::icon, readOptionalString), field("color", &R::color, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime));
    return fields;
}

} // namespace

quint32 projectActivityTypeColor(ProjectActivityType type)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // kind added without a colour.
    switch (type) {
    case ProjectActivityType::ProjectCreated:
    case ProjectActivityType::QuoteSent:
        return 0xFF2196F3;
    case ProjectActivityType::ProjectApproved:
    case ProjectActivityType::QuoteApproved:
    case ProjectActivityType::ActivityReinstated:
        return 0xFF3B6E4D;
    case ProjectActivityType::StageChange:
        return 0xFF9C27B0;
    case ProjectActivityType::Note:
    case ProjectActivityType::FileUploaded:
        return 0xFF9E9E9E;
    case ProjectActivityType::DrawingAdded:
    case ProjectActivityType::DrawingUpdated:
        return 0xFFFFC107;
    case ProjectActivityType::QuoteCreated:
        return 0xFF8F5E0F;
    case ProjectActivityType::QuoteRejected:
    case ProjectActivityType::ActivityCancelled:
        return 0xFFA63A2B;
    case ProjectActivityType::MeasurementScheduled:
    case ProjectActivityType::InstallationScheduled:
        return 0xFF009688;
    case ProjectActivityType::PriorityChanged:
        return 0xFFFFEB3B;
    case ProjectActivityType::Assigned:
        return 0xFF3F51B5;
    }
    // Reached for a value outside the enumerators, such as one made by a cast; it gets the same
    // grey as Note.
    return 0xFF9E9E9E;
}

// Each result is a string literal, so the pointer stays valid for the whole run and the caller
// must not free it.
const char *projectActivityTypeIconName(ProjectActivityType type)
{
    switch (type) {
    case ProjectActivityType::ProjectCreated:
        return "folder_open";
    case ProjectActivityType::ProjectApproved:
        return "check_circle_outline";
    case ProjectActivityType::StageChange:
        return "arrow_forward";
    case ProjectActivityType::Note:
        return "chat_bubble_outline";
    case ProjectActivityType::DrawingAdded:
        return "architecture";
    case ProjectActivityType::DrawingUpdated:
        return "edit";
    case ProjectActivityType::QuoteCreated:
        return "receipt_long";
    case ProjectActivityType::QuoteSent:
        return "send";
    case ProjectActivityType::QuoteApproved:
        return "check_circle";
    case ProjectActivityType::QuoteRejected:
    case ProjectActivityType::ActivityCancelled:
        return "cancel";
    case ProjectActivityType::MeasurementScheduled:
        return "calendar_today";
    case ProjectActivityType::InstallationScheduled:
        return "home_repair_service";
    case ProjectActivityType::ActivityReinstated:
        return "restart_alt";
    case ProjectActivityType::PriorityChanged:
        return "flag";
    case ProjectActivityType::Assigned:
        return "person_add";
    case ProjectActivityType::FileUploaded:
        return "attach_file";
    }
    // A value outside the enumerators gets the same icon as Note.
    return "chat_bubble_outline";
}

ProjectActivity ProjectActivity::fromJson(const Json &json)
{
    // Comes before readFields, which looks the keys up in an object.
    jsonio::requireObject(json, "project activity");
    return recordfields::readFields(json, projectActivityFields());
}

Json ProjectActivity::toJson() const
{
    return recordfields::writeFields(*this, projectActivityFields());
}

QString ProjectActivity::toText() const
{
    return recordfields::textFields(*this, projectActivityFields());
}

std::size_t qHash(const ProjectActivity &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectActivityFields());
}
