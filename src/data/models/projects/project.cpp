/*
 * Reads and writes projects, their facility and their activity summaries through one field table
 * per type, and holds the rules of the fixed pipeline: the look of each stage and the moves
 * between them. Each fromJson checks for an object and then hands its table to the shared record
 * functions, which toJson, toText and qHash use as well. Activity types need extra steps, because
 * a company's own type has no enum value of its own and survives only as text beside the enum. The
 * stage functions keep no state; currentStageOf links a project's fixed stage to the company's own
 * kanban stages.
 */
#include "data/models/projects/project.h"

#include "core/utils/record_fields.h"
#include "data/models/shared_reading.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// What an activity summary without a type is: an appointment, under that type's own key, as it
// reads back once written.
constexpr ScheduledActivityType kUntypedSummaryType = ScheduledActivityType::Appointment;

// A text outside the list is a company's own type.
ScheduledActivityType readActivityType(const Json &json, std::string_view key)
{
    // The same key is read a second time into typeKey, so what is lost here by turning text into
    // an enum value is still at hand there.
    const Json *value = jsonio::find(json, key);
    if (!value)
        return kUntypedSummaryType;
    // Has to come before the loop, as get_ref to a string refuses a value of any other type.
    if (!value->is_string())
        jsonio::failType(key, "a text");
    for (const auto &entry : kScheduledActivityTypeNames) {
        if (value->get_ref<const std::string &>() == entry.wire)
            return entry.value;
    }
    // Not an error: a text that matches no wire name exactly becomes Custom, and the text itself
    // stays in typeKey.
    return ScheduledActivityType::Custom;
}

// The activity type by its wire text; the text form names a company's own type by its value name
// rather than by its wire marker.
struct ActivityTypeForm {
    // For Custom this gives only the general marker from the name list;
    // ProjectActivitySummary::toJson puts the real text in its place afterwards.
    [[nodiscard]] Json write(ScheduledActivityType type) const
    {
        return jsonio::writeEnum(kScheduledActivityTypeNames, type);
    }
    [[nodiscard]] QString text(ScheduledActivityType type) const
    {
        // Handled before enumText, which would otherwise take the name from the list and show the
        // marker.
        if (type == ScheduledActivityType::Custom)
            return u"ScheduledActivityType.custom"_s;
        return TextForm::enumText("ScheduledActivityType", type, kScheduledActivityTypeNames);
    }
};

// Built once, on the first call, and shared by the four functions of ProjectFacility that need it.
// The struct has no unread member to hold a value that was not understood, so its rows are all
// strict ones.
const auto &projectFacilityFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectFacility;
    static const auto fields = describe("ProjectFacility", field("id", &R::id, readString),
        field("name", &R::name, readString), field("code", &R::code, readOptionalString),
        field("city", &R::city, readOptionalString), field("state", &R::state, readOptionalString),
        field("is_main", &R::isMain, readBoolOr, false));
    return fields;
}

const auto &projectActivitySummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectActivitySummary;
    // Two rows read "type": the first gives the enum value, the second the raw text. The second is
    // not written, or the key would be set twice, and it carries the name typeKey to tell the two
    // apart. With the key absent both fall back to the same constant, so type and typeKey agree on
    // an appointment.
    static const auto fields = describe("ProjectActivitySummary", field("id", &R::id, readString),
        field("type", &R::type, readActivityType).as(ActivityTypeForm {}),
        field("type", &R::typeKey, readStringOr,
            QString::fromLatin1(wireName(kScheduledActivityTypeNames, kUntypedSummaryType)))
            .named("typeKey")
            .notWritten(),
        enumField("status", &R::status,
            enumNames("ScheduledActivityStatus", kScheduledActivityStatusNames),
            ScheduledActivityStatus::NotStarted),
        field("scheduled_date", &R::scheduledDate, readOptionalDateTime),
        field("assigned_user", &R::assignedUser, readOptionalRecord<User>),
        field("participants", &R::participants, readRecordList<User>));
    return fields;
}

// The one place that ties a member of Project to its key, its reader and its default. A member
// added to the struct alone would be copied and compared, but never read from JSON or written to
// it. Defaults given here, such as Draft, Lead, Medium and "client", match the initialisers in the
// struct and have to change together with them.
const auto &projectFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Project;
    // The kind of row decides what bad input does. Lenient rows, used for the numbers, the drawing
    // list and the stage, leave a value they cannot understand to unread, so that saving the
    // project does not lose it. A localField has no JSON key at all: activePhase is set by the
    // program and not by parsing. The box_count row is read but left out when writing.
    static const auto fields = describe("Project", field("id", &R::id, readString),
        field("code", &R::code, readOptionalString), field("company_id", &R::companyId, readString),
        field("client_id", &R::clientId, textFormOrEmpty),
        field("pricing_tier_id", &R::pricingTierId, readOptionalString),
        field("surcharge_override", &R::surchargeOverride, readOptionalBool),
        field("project_types", &R::projectTypes, readRecordList<ProjectType>),
        field("title", &R::title, readOptionalString),
        field("custom_title", &R::customTitle, readOptionalString),
        field("custom_type_name", &R::customTypeName, readOptionalString),
        field("description", &R::description, readOptionalString),
        field("internal_notes", &R::internalNotes, readOptionalString),
        lenientField("length_cm", &R::lengthCm, readLenientReal, numbers::records),
        lenientField("width_cm", &R::widthCm, readLenientReal, numbers::records),
        lenientField("height_cm", &R::heightCm, readLenientReal, numbers::records),
        lenientField("thickness_cm", &R::thicknessCm, readLenientReal, numbers::records),
        field("measurements", &R::measurements, readOptionalObject),
        field("drawing_url", &R::drawingUrl, readOptionalString),
        lenientField("drawing_urls", &R::drawingUrls, readLenientTextList),
        field("latest_drawing_thumbnail", &R::latestDrawingThumbnail, readOptionalString),
        enumField("status", &R::status, enumNames("ProjectStatus", kProjectStatusNames),
            ProjectStatus::Draft),
        lenientEnumField(
            "stage", &R::stage, enumNames("ProjectStage", kProjectStageNames), ProjectStage::Lead),
        field("kanban_stage_id", &R::kanbanStageId, readOptionalString),
        field("kanban_stage", &R::kanbanStage, readSharedRecord<KanbanStage>),
        field("phases", &R::phases, readRecordList<ProjectPhase>),
        localField("activePhase", &R::activePhase),
        lenientField("kanban_order", &R::kanbanOrder, readLenientWholeOrZero, numbers::records),
        field("stage_label", &R::stageLabel, readOptionalString),
        field("stage_changed_at", &R::stageChangedAt, readOptionalDateTime),
        lenientField("days_in_stage", &R::daysInStage, readLenientWholeOrZero, numbers::records),
        lenientField(
            "pending_tasks_count", &R::pendingTasksCount, readLenientWholeOrZero, numbers::records),
        field("has_overdue_tasks", &R::hasOverdueTasks, readBoolOr, false),
        lenientField(
            "checklist_completion", &R::checklistCompletion, readLenientWhole, numbers::records),
        enumField("priority", &R::priority, enumNames("ProjectPriority", kProjectPriorityNames),
            ProjectPriority::Medium),
        field("priority_label", &R::priorityLabel, readOptionalString),
        field("source", &R::source, readOptionalString),
        lenientField("estimated_value", &R::estimatedValue, readLenientReal, numbers::records),
        lenientField("total_value", &R::totalValue, readLenientReal, numbers::records),
        field("assigned_to", &R::assignedTo, readOptionalIdText),
        field("assigned_user", &R::assignedUser, readSharedRecord<User>),
        field("salesperson_id", &R::salespersonId, readOptionalIdText),
        field("salesperson", &R::salesperson, readSharedRecord<User>),
        field("tags", &R::tags, readStringList), field("address", &R::address, readOptionalString),
        field("address_line_2", &R::addressLine2, readOptionalString),
        field("city", &R::city, readOptionalString), field("state", &R::state, readOptionalString),
        field("zip_code", &R::zipCode, readOptionalString),
        field("country", &R::country, readOptionalString),
        field("facility_id", &R::facilityId, readOptionalString),
        field("facility", &R::facility, readOptionalRecord<ProjectFacility>),
        lenientField("latitude", &R::latitude, readLenientReal, numbers::records),
        lenientField("longitude", &R::longitude, readLenientReal, numbers::records),
        field("place_id", &R::placeId, readOptionalString),
        field("formatted_address", &R::formattedAddress, readOptionalString),
        field("contact_name", &R::contactName, readOptionalString),
        field("contact_phone", &R::contactPhone, readOptionalString),
        field("site_contacts", &R::siteContacts, readObjectList),
        field("purchase_order", &R::purchaseOrder, readOptionalString),
        field("bill_to_type", &R::billToType, readStringOr, u"client"_s),
        field("bill_to_account_id", &R::billToAccountId, readOptionalString),
        field("bill_to_account_name", &R::billToAccountName, readOptionalString),
        field("account_id", &R::accountId, readOptionalString),
        field("account_name", &R::accountName, readOptionalString),
        field("scheduled_measurement_at", &R::scheduledMeasurementAt, readOptionalDateTime),
        field("scheduled_installation_at", &R::scheduledInstallationAt, readOptionalDateTime),
        field("quoted_at", &R::quotedAt, readOptionalDateTime),
        field("approved_at", &R::approvedAt, readOptionalDateTime),
        field("production_started_at", &R::productionStartedAt, readOptionalDateTime),
        field("installed_at", &R::installedAt, readOptionalDateTime),
        field("completed_at", &R::completedAt, readOptionalDateTime),
        field("deadline", &R::deadline, readOptionalDateTime),
        field("production_deadline", &R::productionDeadline, readOptionalDateTime),
        field("design_deadline", &R::designDeadline, readOptionalDateTime),
        field("deadline_notes", &R::deadlineNotes, readOptionalString),
        lenientField(
            "days_until_deadline", &R::daysUntilDeadline, readLenientWhole, numbers::records),
        field("is_overdue", &R::isOverdue, readBoolOr, false),
        field("is_deadline_approaching", &R::isDeadlineApproaching, readBoolOr, false),
        field("deadline_status", &R::deadlineStatus, readOptionalString),
        field("deadline_status_label", &R::deadlineStatusLabel, readOptionalString),
        field("reminder_settings", &R::reminderSettings, readOptionalObject),
        field("last_reminder_sent_at", &R::lastReminderSentAt, readOptionalDateTime),
        lenientField("quotes_count", &R::quotesCount, readLenientWholeOrZero, numbers::records),
        lenientField("drawings_count", &R::drawingsCount, readLenientWholeOrZero, numbers::records),
        lenientField("reserved_pieces_count", &R::reservedPiecesCount, readLenientWholeOrZero,
            numbers::records),
        field("editing_user_id", &R::editingUserId, readOptionalIdText),
        field("editing_user_name", &R::editingUserName, readOptionalString),
        field("editing_heartbeat_at", &R::editingHeartbeatAt, readOptionalDateTime),
        field("is_being_edited", &R::isBeingEdited, readBoolOr, false),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("client", &R::client, readSharedRecord<Client>),
        field("latest_countertop_drawing", &R::latestCountertopDrawing,
            readOptionalRecord<DrawingSummary>),
        field("box_count", &R::boxCount, readOptionalInt).notWritten(),
        field("scheduled_activities", &R::scheduledActivities,
            readRecordList<ProjectActivitySummary>));
    return fields;
}

// The icon points at a string literal, which lives as long as the program, so the struct owns
// nothing and can be returned by value.
struct StageLook {
    std::uint32_t color;
    const char16_t *icon;
};

// The switch has no default label, so a compiler that warns about unhandled enum values can point
// here when a stage is added.
StageLook stageLook(ProjectStage stage)
{
    switch (stage) {
    case ProjectStage::Lead:
        return { 0xFF2196F3, u"person_add" };
    case ProjectStage::Design:
        return { 0xFFFFC107, u"architecture" };
    case ProjectStage::Quoted:
        return { 0xFFFF9800, u"request_quote" };
    case ProjectStage::Approved:
        return { 0xFF3B6E4D, u"check_circle" };
    case ProjectStage::Production:
        return { 0xFF7B1FA2, u"precision_manufacturing" };
    // Shares its blue with Lead; only the icon tells the two apart, so colour alone does not
    // identify a stage.
    case ProjectStage::Installation:
        return { 0xFF2196F3, u"home_repair_service" };
    case ProjectStage::Completed:
        return { 0xFF9E9E9E, u"done_all" };
    case ProjectStage::Cancelled:
        return { 0xFFA63A2B, u"cancel" };
    case ProjectStage::Lost:
        return { 0xFF616161, u"sentiment_dissatisfied" };
    }
    // Reached only by a value outside the enum, for instance one made by a cast; it looks like
    // Lead.
    return { 0xFF2196F3, u"person_add" };
}

} // namespace

std::uint32_t projectStageColor(ProjectStage stage)
{
    return stageLook(stage).color;
}

QString projectStageIcon(ProjectStage stage)
{
    // Reads up to the terminating zero of the literal and copies the text, so the result does not
    // depend on the table.
    return QString::fromUtf16(stageLook(stage).icon);
}

// High has the orange of the Quoted stage and Urgent the red of Cancelled, so a priority shown
// beside a stage can have the same colour.
std::uint32_t projectPriorityColor(ProjectPriority priority)
{
    switch (priority) {
    case ProjectPriority::Low:
        return 0xFF9E9E9E;
    case ProjectPriority::Medium:
        return 0xFF2196F3;
    case ProjectPriority::High:
        return 0xFFFF9800;
    case ProjectPriority::Urgent:
        return 0xFFA63A2B;
    }
    // A value outside the enum is coloured like Medium, which is also the priority a project
    // starts with.
    return 0xFF2196F3;
}

// Goes through the list up to twice, so an id match anywhere wins over a slug match that stands
// earlier. Where several stages fit, the first in list order is taken. The result is a copy and
// stays valid when the list changes.
std::optional<KanbanStage> currentStageOf(const QList<KanbanStage> &stages, const Project &project)
{
    // An id that is not on the list is no dead end. If the project names stage "7", the list has
    // no "7" and the fixed stage is Quoted, the search goes on for the slug "quoted".
    if (project.kanbanStageId) {
        for (const KanbanStage &stage : stages) {
            if (stage.id == *project.kanbanStageId)
                return stage;
        }
    }
    // This works only while the company's slugs equal the wire names of the fixed stages; a stage
    // with a slug of its own is found by id alone.
    const QString slug = QString::fromLatin1(jsonio::wireName(kProjectStageNames, project.stage));
    for (const KanbanStage &stage : stages) {
        if (stage.slug == slug)
            return stage;
    }
    return std::nullopt;
}

// Covers the fixed stages only and is separate from KanbanStage::allowedTransitions, which lists
// ids. An empty result here means no move, whereas a kanban stage without a list allows every
// move. No stage lists itself, so a caller that accepts staying in place has to check for that on
// its own.
QList<ProjectStage> allowedTransitions(ProjectStage stage)
{
    using S = ProjectStage;
    switch (stage) {
    // The first stage has nothing to go back to, so its one step forward is followed directly by
    // the two ways out.
    case S::Lead:
        return { S::Design, S::Cancelled, S::Lost };
    case S::Design:
        return { S::Quoted, S::Lead, S::Cancelled, S::Lost };
    case S::Quoted:
        return { S::Approved, S::Design, S::Cancelled, S::Lost };
    case S::Approved:
        return { S::Production, S::Quoted, S::Cancelled, S::Lost };
    case S::Production:
        return { S::Installation, S::Approved, S::Cancelled, S::Lost };
    case S::Installation:
        return { S::Completed, S::Production, S::Cancelled, S::Lost };
    // Can only be reopened, one step back. Cancelling finished work takes two moves: to
    // Installation first, and from there to Cancelled.
    case S::Completed:
        return { S::Installation };
    // Both ways out lead back to the start. The stage held before is not remembered here, so a
    // project cancelled in Production returns as Lead.
    case S::Cancelled:
    case S::Lost:
        return { S::Lead };
    }
    // For a value outside the enum: no moves at all, rather than those of some other stage.
    return {};
}

ProjectFacility ProjectFacility::fromJson(const Json &json)
{
    // Checked first, so that a list or plain text in place of a facility is reported under this
    // name and not as a missing field.
    jsonio::requireObject(json, "facility");
    return recordfields::readFields(json, projectFacilityFields());
}

Json ProjectFacility::toJson() const
{
    return recordfields::writeFields(*this, projectFacilityFields());
}

QString ProjectFacility::toText() const
{
    return recordfields::textFields(*this, projectFacilityFields());
}

std::size_t qHash(const ProjectFacility &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectFacilityFields());
}

ProjectActivitySummary ProjectActivitySummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "activity summary");
    return recordfields::readFields(json, projectActivitySummaryFields());
}

// Works in two steps whose order matters: the table writes "type" as the marker for Custom, then
// the stored text overwrites it. Without the second step, every type of a company's own would come
// back as the same marker.
Json ProjectActivitySummary::toJson() const
{
    Json json = recordfields::writeFields(*this, projectActivitySummaryFields());
    // Both conditions are needed. When type was since changed to a listed one, typeKey may still
    // hold the old text and must not win; when typeKey is none, the marker stays as the only thing
    // to write.
    if (type == ScheduledActivityType::Custom && typeKey)
        json["type"] = *typeKey;
    return json;
}

// Shows the type under two names: type with its enum value and typeKey with the raw text, so two
// company types that are both Custom can still be told apart.
QString ProjectActivitySummary::toText() const
{
    return recordfields::textFields(*this, projectActivitySummaryFields());
}

std::size_t qHash(const ProjectActivitySummary &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectActivitySummaryFields());
}

// Embedded records such as facility, client and phases are read by rows of this table, so one call
// builds the whole tree.
Project Project::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project");
    return recordfields::readFields(json, projectFields());
}

// Which fields are left out is decided by the rows and not here. Values kept in unread go back
// under their own keys, so reading and then writing a project does not replace them with defaults.
Json Project::toJson() const
{
    return recordfields::writeFields(*this, projectFields());
}

QString Project::toText() const
{
    return recordfields::textFields(*this, projectFields());
}

// Has to stay in step with operator==: projects that compare equal must hash alike, so nothing may
// enter the hash that the comparison ignores.
std::size_t qHash(const Project &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectFields());
}

// The edit works on a copy and this project stays as it was. The table is passed along because
// only it knows which member belongs to which key, and that is needed to drop the unread value of
// a field that was set.
Project Project::copyWith(const std::function<void(Project &)> &edit) const
{
    return recordfields::copyWith(*this, edit, projectFields());
}

// All defaulted, so a new member is copied, moved and compared without a change here. Copying a
// project does not duplicate its embedded stage, users and client, which the copies share.
Project::Project() = default;
Project::Project(const Project &) = default;
Project::Project(Project &&) noexcept = default;
Project &Project::operator=(const Project &) = default;
Project &Project::operator=(Project &&) noexcept = default;
Project::~Project() = default;
// Takes in every member, including those the JSON leaves out: two projects that write the same
// JSON can still differ in activePhase or boxCount.
bool Project::operator==(const Project &) const = default;

ProjectFacility::ProjectFacility() = default;
ProjectFacility::ProjectFacility(const ProjectFacility &) = default;
ProjectFacility::ProjectFacility(ProjectFacility &&) noexcept = default;
ProjectFacility &ProjectFacility::operator=(const ProjectFacility &) = default;
ProjectFacility &ProjectFacility::operator=(ProjectFacility &&) noexcept = default;
ProjectFacility::~ProjectFacility() = default;
bool ProjectFacility::operator==(const ProjectFacility &) const = default;

ProjectActivitySummary::ProjectActivitySummary() = default;
ProjectActivitySummary::ProjectActivitySummary(const ProjectActivitySummary &) = default;
ProjectActivitySummary::ProjectActivitySummary(ProjectActivitySummary &&) noexcept = default;
ProjectActivitySummary &ProjectActivitySummary::operator=(const ProjectActivitySummary &) = default;
ProjectActivitySummary &ProjectActivitySummary::operator=(
    ProjectActivitySummary &&) noexcept = default;
ProjectActivitySummary::~ProjectActivitySummary() = default;
// Compares typeKey as well. A summary built in code has none, while one read without a type holds
// the appointment key, so the two differ even when all else agrees.
bool ProjectActivitySummary::operator==(const ProjectActivitySummary &) const = default;
