#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/projects/kanban_stage_ref.h"
#include "data/models/projects/project.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which projects the project list asks for; always its first page.
struct ProjectListQuery {
    std::optional<QString> accountId;
    std::optional<QString> clientId;
    std::optional<int> perPage;
    // Sent even when empty.
    std::optional<QString> search;

    bool operator==(const ProjectListQuery &) const = default;
};

struct ProjectPageQuery {
    int page = 1;
    std::optional<QString> clientId;
    // Not sent when empty.
    std::optional<QString> search;
    std::optional<QString> status;
    // Not sent when absent: the backend's default page size.
    std::optional<int> perPage;

    bool operator==(const ProjectPageQuery &) const = default;
};

// One page of the project list.
struct PaginatedProjects {
    QList<Project> data;
    int currentPage = 1;
    int lastPage = 1;
    int total = 0;

    bool operator==(const PaginatedProjects &) const = default;
};

// The values that the project form sends both when it creates and when it changes a project.
struct ProjectFormFields {
    std::optional<QString> title;
    std::optional<QString> customTypeName;
    std::optional<QString> description;
    std::optional<QString> internalNotes;
    std::optional<QString> priority;
    std::optional<DateTime> deadline;
    std::optional<QString> source;
    std::optional<QString> assignedTo;
    std::optional<QString> salespersonId;
    std::optional<QString> facilityId;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    // The site contacts as the form builds them (name, phone, email, show_on_activity).
    std::optional<QList<OpaqueJson>> siteContacts;
    std::optional<QString> purchaseOrder;
    std::optional<QString> billToType;
    std::optional<QString> billToAccountId;
    std::optional<QString> accountId;
    std::optional<QString> pricingTierId;
    // "inherit", "on" or "off".
    std::optional<QString> surchargeOverride;
    QStringList projectTypeIds;

    bool operator==(const ProjectFormFields &) const = default;
};

struct NewProject {
    ProjectFormFields fields;
    // Not sent when empty.
    std::optional<QString> clientId;
    std::optional<double> lengthCm;
    std::optional<double> widthCm;
    std::optional<double> heightCm;
    std::optional<double> thicknessCm;
    std::optional<QString> country;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;

    bool operator==(const NewProject &) const = default;
};

struct ProjectUpdate {
    QString id;
    ProjectFormFields fields;
    // Not sent when empty.
    QString clientId;
    std::optional<QString> status;
    std::optional<QString> code;
    // Forget the coordinates, the place and the formatted address that are not given.
    bool clearAddressGeo = false;
    bool clearPricingTier = false;
    // Forget the deadline when none is given; without it an update leaves the deadline alone.
    bool clearDeadline = false;

    bool operator==(const ProjectUpdate &) const = default;
};

// What a stage move may skip of the target stage's automatic actions, and the choices of the
// stage-move dialog, passed through unchanged. Only what is given is sent.
struct StageMoveOptions {
    std::optional<bool> skipClientNotification;
    std::optional<bool> skipNotifyTeam;
    std::optional<bool> skipAutoScheduling;
    std::optional<bool> skipReviewRequest;
    std::optional<bool> skipUpdateField;
    std::optional<bool> skipSendContract;
    std::optional<bool> skipCreateTask;
    std::optional<bool> skipRequestDeposit;
    std::optional<QList<OpaqueJson>> activityOverrides;
    std::optional<OpaqueJson> recipientOverrides;
    std::optional<QList<OpaqueJson>> additionalActions;

    bool operator==(const StageMoveOptions &) const = default;
};

struct StageChange {
    QString projectId;
    // The backend knows the stage a project goes to by its slug.
    KanbanStageRef stage;
    StageMoveOptions options;

    bool operator==(const StageChange &) const = default;
};

// A card moved within its column, or into another stage's column at a position.
struct ProjectReorder {
    QString projectId;
    int newOrder = 0;
    // The backend knows the stage a project goes to by its slug.
    std::optional<KanbanStageRef> stage;
    StageMoveOptions options;

    bool operator==(const ProjectReorder &) const = default;
};

struct ProjectTypeFields {
    QString name;
    std::optional<QString> icon;
    std::optional<QString> color;

    bool operator==(const ProjectTypeFields &) const = default;
};

struct ReminderUpdate {
    QString id;
    QString title;
    QString message;
    DateTime remindDate;
    // HH:MM.
    std::optional<QString> remindTime;
    QStringList channels;

    bool operator==(const ReminderUpdate &) const = default;
};

// A project's description and internal notes; only what is given is sent.
struct ProjectNotesUpdate {
    QString id;
    std::optional<QString> description;
    std::optional<QString> internalNotes;

    bool operator==(const ProjectNotesUpdate &) const = default;
};
