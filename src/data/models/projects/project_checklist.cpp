/*
 * Reads and writes a project's production checklist and the records inside it, and decides whether
 * the project may go to production. Each record type has one field table, built on first use,
 * which its fromJson, toJson, toText and qHash share. Every fromJson takes the same path: inside
 * readNamingRecord it requires an object, limits the nesting, and only then reads the fields.
 * Readiness is worked out on demand from the checklist's flags and its map of ignored items;
 * nothing is cached, so a changed flag counts at the next call.
 */
#include "data/models/projects/project_checklist.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"
#include "data/models/text_key_map_json.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Makes the new value of a history entry mandatory, while the old value in the same record may be
// missing.
bool readHistoryNewValue(const Json &json, std::string_view key)
{
    const auto flag = jsonio::readOptionalBool(json, key);
    // Tests whether a value is present, not whether it is true: a JSON false gives an optional
    // that holds false, passes this test and is returned as false. The dereference below relies on
    // failMissing not returning.
    if (!flag)
        jsonio::failMissing(key);
    return *flag;
}

std::optional<TextKeyMap<ChecklistItemAssignee>> readChecklistAssignees(
    const Json &json, std::string_view key)
{
    // The wrapper fixes the record type and the reader for the map's members, which leaves the
    // two-argument form (json, key) that a field row takes.
    return jsonio::readOptionalTextKeyMap<ChecklistItemAssignee>(
        json, key, jsonio::recordMember<ChecklistItemAssignee>);
}

std::optional<TextKeyMap<IgnoredItemInfo>> readIgnoredChecklistItems(
    const Json &json, std::string_view key)
{
    // Same shape as the assignee reader. The keys of this map are what isFixedItemIgnored looks
    // up, so they have to arrive unchanged.
    return jsonio::readOptionalTextKeyMap<IgnoredItemInfo>(
        json, key, jsonio::recordMember<IgnoredItemInfo>);
}

const auto &customChecklistItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CustomChecklistItem;
    // The readers set what may be missing: completed and ignored fall back to false, and the
    // optional readers leave the member unset. Among the times, completed_at alone is parsed as a
    // date-time; deadline, created_at and ignored_at stay text, so their members are QString.
    // Changing a reader means changing the member's type with it.
    static const auto fields = describe("CustomChecklistItem", field("id", &R::id, readString),
        field("name", &R::name, readString), field("completed", &R::completed, readBoolOr, false),
        field("deadline", &R::deadline, readOptionalString),
        field("category", &R::category, readOptionalString),
        field("created_at", &R::createdAt, readOptionalString),
        field("created_by_id", &R::createdById, readOptionalIdText),
        field("created_by_name", &R::createdByName, readOptionalString),
        field("assigned_to_id", &R::assignedToId, readOptionalIdText),
        field("assigned_to_name", &R::assignedToName, readOptionalString),
        field("assigned_to_avatar", &R::assignedToAvatar, readOptionalString),
        field("completed_at", &R::completedAt, readOptionalDateTime),
        field("completed_by_id", &R::completedById, readOptionalIdText),
        field("completed_by_name", &R::completedByName, readOptionalString),
        field("ignored", &R::ignored, readBoolOr, false),
        field("ignored_at", &R::ignoredAt, readOptionalString),
        field("ignored_by_id", &R::ignoredById, readOptionalIdText),
        field("ignored_by_name", &R::ignoredByName, readOptionalString),
        field("icon", &R::icon, readOptionalString), field("color", &R::color, readOptionalString),
        field("options", &R::options, readOptionalStringList),
        field("selected_option", &R::selectedOption, readOptionalString));
    return fields;
}

const auto &checklistItemAssigneeFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ChecklistItemAssignee;
    // The id has a plain string reader, while name and avatar may be missing, so an assignee can
    // be known by id alone.
    static const auto fields = describe("ChecklistItemAssignee", field("id", &R::id, readString),
        field("name", &R::name, readOptionalString),
        field("avatar", &R::avatar, readOptionalString));
    return fields;
}

const auto &ignoredItemInfoFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = IgnoredItemInfo;
    // Each row is optional, so an empty object is a valid entry. It still marks its item as
    // ignored, since the key in the surrounding map is what counts.
    static const auto fields
        = describe("IgnoredItemInfo", field("ignored_at", &R::ignoredAt, readOptionalString),
            field("ignored_by_id", &R::ignoredById, readOptionalIdText),
            field("ignored_by_name", &R::ignoredByName, readOptionalString));
    return fields;
}

const auto &checklistHistoryEntryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ChecklistHistoryEntry;
    // Three readers differ from their neighbours for a reason: old_value may be missing, new_value
    // may not, and changed_by_id goes through textFormOrEmpty, which gives an empty text rather
    // than an unset optional when there is no id.
    static const auto fields = describe("ChecklistHistoryEntry", field("id", &R::id, readString),
        field("field_name", &R::fieldName, readString),
        field("field_label", &R::fieldLabel, readString),
        field("old_value", &R::oldValue, readOptionalBool),
        field("new_value", &R::newValue, readHistoryNewValue),
        field("changed_at", &R::changedAt, readDateTime),
        field("changed_by_id", &R::changedById, textFormOrEmpty),
        field("changed_by_name", &R::changedByName, readString),
        field("changed_by_avatar", &R::changedByAvatar, readOptionalString));
    return fields;
}

const auto &projectChecklistFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectChecklist;
    // Flags use readBoolOr with false, so a checklist that lacks them reads as "not done" and "not
    // required". The stamps beside a flag, such as deposit_received_at, are read on their own and
    // are not checked against it. deposit_amount and room_type go through lenientField and
    // enumField instead of field. The member unread is the one without a row of its own.
    static const auto fields = describe("ProjectChecklist", field("id", &R::id, readString),
        field("project_id", &R::projectId, readString),
        field("deposit_received", &R::depositReceived, readBoolOr, false),
        field("deposit_received_at", &R::depositReceivedAt, readOptionalDateTime),
        field("deposit_received_by_id", &R::depositReceivedById, readOptionalIdText),
        field("deposit_received_by_name", &R::depositReceivedByName, readOptionalString),
        lenientField("deposit_amount", &R::depositAmount, readLenientReal, numbers::records),
        field("material_ordered", &R::materialOrdered, readBoolOr, false),
        field("material_ordered_at", &R::materialOrderedAt, readOptionalDateTime),
        field("material_ordered_by_id", &R::materialOrderedById, readOptionalIdText),
        field("material_ordered_by_name", &R::materialOrderedByName, readOptionalString),
        field("material_order_reference", &R::materialOrderReference, readOptionalString),
        field("material_received", &R::materialReceived, readBoolOr, false),
        field("material_received_at", &R::materialReceivedAt, readOptionalDateTime),
        field("material_received_by_id", &R::materialReceivedById, readOptionalIdText),
        field("material_received_by_name", &R::materialReceivedByName, readOptionalString),
        field("stock_material", &R::stockMaterial, readBoolOr, false),
        field("stock_material_notes", &R::stockMaterialNotes, readOptionalString),
        field("tearout_required", &R::tearoutRequired, readBoolOr, false),
        field("tearout_completed", &R::tearoutCompleted, readBoolOr, false),
        field("tearout_completed_at", &R::tearoutCompletedAt, readOptionalDateTime),
        field("tearout_completed_by_id", &R::tearoutCompletedById, readOptionalIdText),
        field("tearout_completed_by_name", &R::tearoutCompletedByName, readOptionalString),
        field("plumbing_disconnect", &R::plumbingDisconnect, readBoolOr, false),
        field("plumbing_reconnect", &R::plumbingReconnect, readBoolOr, false),
        enumField("room_type", &R::roomType, enumNames("RoomType", kRoomTypeNames)),
        field("material_type", &R::materialType, readOptionalString),
        field("material_color", &R::materialColor, readOptionalString),
        field("sqft", &R::sqft, readOptionalDouble),
        field("edge_type", &R::edgeType, readOptionalString),
        field("sink_type", &R::sinkType, readOptionalString),
        field("sink_model", &R::sinkModel, readOptionalString),
        field("sink_in_stock", &R::sinkInStock, readBoolOr, false),
        field("faucet_info", &R::faucetInfo, readOptionalString),
        field("custom_items", &R::customItems, readOptionalRecordList<CustomChecklistItem>),
        field("item_assignees", &R::itemAssignees, readChecklistAssignees),
        field("ignored_items", &R::ignoredItems, readIgnoredChecklistItems),
        field("history", &R::history, readOptionalRecordList<ChecklistHistoryEntry>),
        field("notes", &R::notes, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

// The room type is optional in ProjectChecklist, so a caller has to settle what an unset room
// shows before calling this.
QString roomTypeIconName(RoomType type)
{
    switch (type) {
    case RoomType::Kitchen:
        return u"kitchen"_s;
    case RoomType::Bathroom:
        return u"bathtub"_s;
    case RoomType::Laundry:
        return u"local_laundry_service"_s;
    case RoomType::Bar:
        return u"local_bar"_s;
    case RoomType::Outdoor:
        return u"deck"_s;
    case RoomType::Office:
        return u"business"_s;
    // Listed although it just leaves the switch: each enumerator then has a case, and a compiler
    // that checks enum switches stays quiet until a new room type is added.
    case RoomType::Other:
        break;
    }
    // Serves Other as well as a value outside the enumerators.
    return u"home"_s;
}

CustomChecklistItem CustomChecklistItem::fromJson(const Json &json)
{
    // The checks and the field reading all run inside the callback, so a failure in any of them
    // passes through readNamingRecord, which is given the record's type name. The lambda captures
    // json by reference, which is sound as it is used within this call.
    return jsonio::readNamingRecord("CustomChecklistItem", json, [&]() -> CustomChecklistItem {
        jsonio::requireObject(json, "custom checklist item");
        // The depth is limited before any field is read, so the readers do not start on a value
        // that is nested too deeply.
        jsonio::requireNestingWithin(json, "custom checklist item");
        return recordfields::readFields(json, customChecklistItemFields());
    });
}

Json CustomChecklistItem::toJson() const
{
    // Uses the table that fromJson reads with, so both directions agree on the key names.
    return recordfields::writeFields(*this, customChecklistItemFields());
}

QString CustomChecklistItem::toText() const
{
    return recordfields::textFields(*this, customChecklistItemFields());
}

std::size_t qHash(const CustomChecklistItem &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, customChecklistItemFields());
}

ChecklistItemAssignee ChecklistItemAssignee::fromJson(const Json &json)
{
    // Same order as for the other records here: object, nesting, then fields.
    return jsonio::readNamingRecord("ChecklistItemAssignee", json, [&]() -> ChecklistItemAssignee {
        jsonio::requireObject(json, "checklist item assignee");
        jsonio::requireNestingWithin(json, "checklist item assignee");
        return recordfields::readFields(json, checklistItemAssigneeFields());
    });
}

Json ChecklistItemAssignee::toJson() const
{
    return recordfields::writeFields(*this, checklistItemAssigneeFields());
}

QString ChecklistItemAssignee::toText() const
{
    return recordfields::textFields(*this, checklistItemAssigneeFields());
}

std::size_t qHash(const ChecklistItemAssignee &value, std::size_t seed)
{
    // Hashes through the field table, while operator== compares the members directly. Every member
    // has a row, so each takes part in both.
    return recordfields::hashFields(value, seed, checklistItemAssigneeFields());
}

IgnoredItemInfo IgnoredItemInfo::fromJson(const Json &json)
{
    // An object with none of the three keys passes and gives an entry whose members are all unset.
    return jsonio::readNamingRecord("IgnoredItemInfo", json, [&]() -> IgnoredItemInfo {
        jsonio::requireObject(json, "ignored item");
        jsonio::requireNestingWithin(json, "ignored item");
        return recordfields::readFields(json, ignoredItemInfoFields());
    });
}

Json IgnoredItemInfo::toJson() const
{
    return recordfields::writeFields(*this, ignoredItemInfoFields());
}

QString IgnoredItemInfo::toText() const
{
    return recordfields::textFields(*this, ignoredItemInfoFields());
}

std::size_t qHash(const IgnoredItemInfo &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, ignoredItemInfoFields());
}

ChecklistHistoryEntry ChecklistHistoryEntry::fromJson(const Json &json)
{
    // An entry without new_value fails here by way of readHistoryNewValue instead of being read as
    // a change to false.
    return jsonio::readNamingRecord("ChecklistHistoryEntry", json, [&]() -> ChecklistHistoryEntry {
        jsonio::requireObject(json, "checklist history entry");
        jsonio::requireNestingWithin(json, "checklist history entry");
        return recordfields::readFields(json, checklistHistoryEntryFields());
    });
}

Json ChecklistHistoryEntry::toJson() const
{
    return recordfields::writeFields(*this, checklistHistoryEntryFields());
}

QString ChecklistHistoryEntry::toText() const
{
    return recordfields::textFields(*this, checklistHistoryEntryFields());
}

std::size_t qHash(const ChecklistHistoryEntry &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, checklistHistoryEntryFields());
}

bool ProjectChecklist::isFixedItemIgnored(const QString &itemKey) const
{
    // The map itself may be unset, hence the test before the lookup; without a map nothing is
    // ignored. The stored IgnoredItemInfo is not looked at. An entry under "deposit_received" with
    // no time and no user still gives true.
    return ignoredItems && ignoredItems->contains(itemKey);
}

// Three conditions must hold together: deposit, material and tearout. For example, a received
// deposit, stock material and no tearout required give true; set tearoutRequired with the tearout
// neither completed nor ignored, and the result is false. materialOrdered, the plumbing flags and
// customItems have no say.
bool ProjectChecklist::isReadyForProduction() const
{
    // The key must match the one stored in ignoredItems letter for letter; a misspelt key would
    // simply never be found.
    const bool deposit = depositReceived || isFixedItemIgnored(u"deposit_received"_s);
    // Material from stock counts as being there, so it needs neither an order nor a receipt.
    // Ignoring "material_ordered" changes nothing here, because the key looked up is
    // "material_received".
    const bool material
        = materialReceived || stockMaterial || isFixedItemIgnored(u"material_received"_s);
    // A tearout that is not required passes at once, whatever tearoutCompleted says. In a
    // default-built checklist this is the one condition of the three that already holds.
    const bool tearout
        = !tearoutRequired || tearoutCompleted || isFixedItemIgnored(u"tearout_completed"_s);
    return deposit && material && tearout;
}

ProjectChecklist ProjectChecklist::fromJson(const Json &json)
{
    // The limit on nesting is applied to the whole checklist, with its custom items, maps and
    // history, before the first of them is read.
    return jsonio::readNamingRecord("ProjectChecklist", json, [&]() -> ProjectChecklist {
        jsonio::requireObject(json, "project checklist");
        jsonio::requireNestingWithin(json, "project checklist");
        return recordfields::readFields(json, projectChecklistFields());
    });
}

Json ProjectChecklist::toJson() const
{
    // Goes through the same table as reading, so a key added there is both read and written.
    return recordfields::writeFields(*this, projectChecklistFields());
}

QString ProjectChecklist::toText() const
{
    return recordfields::textFields(*this, projectChecklistFields());
}

std::size_t qHash(const ProjectChecklist &value, std::size_t seed)
{
    // The seed is handed on, so a caller can chain this hash with others.
    return recordfields::hashFields(value, seed, projectChecklistFields());
}
