/*
 * Declares the activity log entry as a plain value type, together with the closed set of entry
 * kinds and their wire names. An entry is normally obtained through fromJson and can be compared,
 * hashed, shown as text or written back with toJson. The JSON type is only forward-declared here,
 * so a source file that calls fromJson or toJson has to include the full library header.
 */
#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/identity/user.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

// A new kind needs a row in kProjectActivityTypeNames and a case in both the colour and the icon
// switch.
enum class ProjectActivityType {
    ProjectCreated,
    ProjectApproved,
    StageChange,
    Note,
    DrawingAdded,
    DrawingUpdated,
    QuoteCreated,
    QuoteSent,
    QuoteApproved,
    QuoteRejected,
    MeasurementScheduled,
    InstallationScheduled,
    ActivityCancelled,
    ActivityReinstated,
    PriorityChanged,
    Assigned,
    FileUploaded,
};

// The size is written out and must follow the enum: 17 kinds, 17 rows. A row too many does not
// compile, but a row too few does, and leaves an empty entry at the end.
inline constexpr std::array<jsonio::EnumName<ProjectActivityType>, 17> kProjectActivityTypeNames { {
    { ProjectActivityType::ProjectCreated, "project_created" },
    { ProjectActivityType::ProjectApproved, "project_approved" },
    { ProjectActivityType::StageChange, "stage_change" },
    { ProjectActivityType::Note, "note" },
    { ProjectActivityType::DrawingAdded, "drawing_added" },
    { ProjectActivityType::DrawingUpdated, "drawing_updated" },
    { ProjectActivityType::QuoteCreated, "quote_created" },
    { ProjectActivityType::QuoteSent, "quote_sent" },
    { ProjectActivityType::QuoteApproved, "quote_approved" },
    { ProjectActivityType::QuoteRejected, "quote_rejected" },
    { ProjectActivityType::MeasurementScheduled, "measurement_scheduled" },
    { ProjectActivityType::InstallationScheduled, "installation_scheduled" },
    { ProjectActivityType::ActivityCancelled, "activity_cancelled" },
    { ProjectActivityType::ActivityReinstated, "activity_reinstated" },
    { ProjectActivityType::PriorityChanged, "priority_changed" },
    { ProjectActivityType::Assigned, "assigned" },
    { ProjectActivityType::FileUploaded, "file_uploaded" },
} };

// The timeline colour of a kind of entry, 0xAARRGGBB.
quint32 projectActivityTypeColor(ProjectActivityType type);
// The name of the icon the timeline shows for an entry of this kind without a user.
const char *projectActivityTypeIconName(ProjectActivityType type);

// One entry of a project's activity log, as the backend wrote it.
struct ProjectActivity {
    // Empty when the JSON has no id or a null one, so an empty text here means "not given".
    QString id;
    QString projectId;
    // Read from a separate key than user, so either can be set without the other.
    std::optional<QString> userId;
    std::optional<User> user;
    // The default applies to entries built in code; fromJson requires the key and does not fall
    // back to Note.
    ProjectActivityType type = ProjectActivityType::Note;
    QString title;
    std::optional<QString> description;
    // Held as the backend sent it; empty when it sent no object.
    OpaqueJson metadata;
    std::optional<QString> icon;
    std::optional<QString> color;
    std::optional<DateTime> createdAt;

    static ProjectActivity fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ProjectActivity &) const = default;
};

// With operator== this lets entries serve as QHash keys or QSet members. The default seed stands
// in the declaration alone, as C++ forbids repeating it in the definition.
std::size_t qHash(const ProjectActivity &value, std::size_t seed = 0);
