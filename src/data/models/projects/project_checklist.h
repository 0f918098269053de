/*
 * Declares the production checklist of a project and the small records it holds: custom items,
 * assignees, notes on ignored items and history entries. All are plain value types with the same
 * set of operations, namely reading from JSON, writing, a text form, comparison and hashing. The
 * checklist comes last because it holds the other records by value and needs their full
 * definitions. Its two queries work on the flags and the ignored items as they stand at the time
 * of the call.
 */
#pragma once

#include "data/models/text_key_map.h"

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

// A new room type needs a row in kRoomTypeNames and a case in roomTypeIconName, which otherwise
// shows the general house icon.
enum class RoomType { Kitchen, Bathroom, Laundry, Bar, Outdoor, Office, Other };

// The size has to match the enum, seven rows for seven room types; a missing row would compile and
// leave an empty entry at the end.
inline constexpr std::array<jsonio::EnumName<RoomType>, 7> kRoomTypeNames { {
    { RoomType::Kitchen, "kitchen" },
    { RoomType::Bathroom, "bathroom" },
    { RoomType::Laundry, "laundry" },
    { RoomType::Bar, "bar" },
    { RoomType::Outdoor, "outdoor" },
    { RoomType::Office, "office" },
    { RoomType::Other, "other" },
} };

// The name of the room's icon in the standard icon set.
QString roomTypeIconName(RoomType type);

// An item that the company's default checklist or a user added to one project.
struct CustomChecklistItem {
    QString id;
    QString name;
    // Read from its own key, false when that key is missing. It is not derived from completedAt,
    // so code that changes one has to take care of the other.
    bool completed = false;
    std::optional<QString> deadline;
    std::optional<QString> category;
    // Held as the text received, not read as a date-time.
    std::optional<QString> createdAt;
    std::optional<QString> createdById;
    std::optional<QString> createdByName;
    std::optional<QString> assignedToId;
    std::optional<QString> assignedToName;
    std::optional<QString> assignedToAvatar;
    // A parsed date-time, unlike createdAt, deadline and ignoredAt, which are kept as text; the
    // two sorts cannot be compared directly.
    std::optional<DateTime> completedAt;
    std::optional<QString> completedById;
    std::optional<QString> completedByName;
    bool ignored = false;
    std::optional<QString> ignoredAt;
    std::optional<QString> ignoredById;
    std::optional<QString> ignoredByName;
    std::optional<QString> icon;
    std::optional<QString> color;
    // An unset list and an empty one are different values here and compare as unequal.
    std::optional<QStringList> options;
    std::optional<QString> selectedOption;

    static CustomChecklistItem fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CustomChecklistItem &) const = default;
};

std::size_t qHash(const CustomChecklistItem &value, std::size_t seed = 0);

// The value type of ProjectChecklist::itemAssignees; the item it belongs to is given by the map
// key and not stored in the record.
struct ChecklistItemAssignee {
    QString id;
    std::optional<QString> name;
    std::optional<QString> avatar;

    static ChecklistItemAssignee fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ChecklistItemAssignee &) const = default;
};

std::size_t qHash(const ChecklistItemAssignee &value, std::size_t seed = 0);

// The value type of ProjectChecklist::ignoredItems. It says when and by whom an item was ignored,
// but that it is ignored follows from its key being in the map.
struct IgnoredItemInfo {
    std::optional<QString> ignoredAt;
    std::optional<QString> ignoredById;
    std::optional<QString> ignoredByName;

    static IgnoredItemInfo fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const IgnoredItemInfo &) const = default;
};

std::size_t qHash(const IgnoredItemInfo &value, std::size_t seed = 0);

// One change of a yes/no value, with the field's name and label and the user who made it.
struct ChecklistHistoryEntry {
    QString id;
    QString fieldName;
    QString fieldLabel;
    // Unset means that no earlier value was given, which is not the same as false.
    std::optional<bool> oldValue;
    // The default applies to entries built in code; fromJson fails when the value is missing.
    bool newValue = false;
    DateTime changedAt;
    // Empty when the JSON gives no id, where the other user ids in this header are unset
    // optionals.
    QString changedById;
    QString changedByName;
    std::optional<QString> changedByAvatar;

    static ChecklistHistoryEntry fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ChecklistHistoryEntry &) const = default;
};

std::size_t qHash(const ChecklistHistoryEntry &value, std::size_t seed = 0);

// A project's production checklist. Fixed items are the record's own flags, under the item keys
// "deposit_received", "material_ordered", "material_received" and "tearout_completed".
struct ProjectChecklist {
    QString id;
    QString projectId;
    bool depositReceived = false;
    std::optional<DateTime> depositReceivedAt;
    std::optional<QString> depositReceivedById;
    std::optional<QString> depositReceivedByName;
    std::optional<double> depositAmount;
    bool materialOrdered = false;
    std::optional<DateTime> materialOrderedAt;
    std::optional<QString> materialOrderedById;
    std::optional<QString> materialOrderedByName;
    std::optional<QString> materialOrderReference;
    bool materialReceived = false;
    std::optional<DateTime> materialReceivedAt;
    std::optional<QString> materialReceivedById;
    std::optional<QString> materialReceivedByName;
    // Stands in for materialReceived when readiness is worked out.
    bool stockMaterial = false;
    std::optional<QString> stockMaterialNotes;
    // While this is false, the tearout does not hold up production and tearoutCompleted is not
    // consulted.
    bool tearoutRequired = false;
    bool tearoutCompleted = false;
    std::optional<DateTime> tearoutCompletedAt;
    std::optional<QString> tearoutCompletedById;
    std::optional<QString> tearoutCompletedByName;
    bool plumbingDisconnect = false;
    bool plumbingReconnect = false;
    std::optional<RoomType> roomType;
    std::optional<QString> materialType;
    std::optional<QString> materialColor;
    std::optional<double> sqft;
    std::optional<QString> edgeType;
    std::optional<QString> sinkType;
    std::optional<QString> sinkModel;
    bool sinkInStock = false;
    std::optional<QString> faucetInfo;
    std::optional<QList<CustomChecklistItem>> customItems;
    std::optional<TextKeyMap<ChecklistItemAssignee>> itemAssignees;
    // Keyed by item key. To ignore a fixed item, add an entry under its key; to take it up again,
    // remove the entry, as clearing the entry's members has no effect on the queries.
    std::optional<TextKeyMap<IgnoredItemInfo>> ignoredItems;
    std::optional<QList<ChecklistHistoryEntry>> history;
    std::optional<QString> notes;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    // Values that could not be read, written back as they arrived.
    OpaqueJson unread;

    // Whether the fixed item is ignored for this project, whatever its flag says.
    [[nodiscard]] bool isFixedItemIgnored(const QString &itemKey) const;
    // True when deposit, material and tearout are each done, not needed or ignored. A
    // default-built checklist is not ready, as it has neither deposit nor material.
    [[nodiscard]] bool isReadyForProduction() const;

    static ProjectChecklist fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Compares each member, unread included, so two checklists that differ just in their unread
    // values are not equal.
    bool operator==(const ProjectChecklist &) const = default;
};

std::size_t qHash(const ProjectChecklist &value, std::size_t seed = 0);
