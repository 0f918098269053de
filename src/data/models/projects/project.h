#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/calendar/scheduled_activity_enums.h"
#include "data/models/clients/client.h"
#include "data/models/identity/user.h"
#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/project_extensions.h"
#include "data/models/projects/project_phase.h"
#include "data/models/projects/project_type.h"
#include "data/models/shared_record.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// The administrative status of a project.
enum class ProjectStatus { Draft, Active, Completed, Cancelled };

inline constexpr std::array<jsonio::EnumName<ProjectStatus>, 4> kProjectStatusNames { {
    { ProjectStatus::Draft, "draft" },
    { ProjectStatus::Active, "active" },
    { ProjectStatus::Completed, "completed" },
    { ProjectStatus::Cancelled, "cancelled" },
} };

// The fixed stages of the pipeline, in the pipeline's order.
enum class ProjectStage {
    Lead,
    Design,
    Quoted,
    Approved,
    Production,
    Installation,
    Completed,
    Cancelled,
    Lost,
};

inline constexpr std::array<jsonio::EnumName<ProjectStage>, 9> kProjectStageNames { {
    { ProjectStage::Lead, "lead" },
    { ProjectStage::Design, "design" },
    { ProjectStage::Quoted, "quoted" },
    { ProjectStage::Approved, "approved" },
    { ProjectStage::Production, "production" },
    { ProjectStage::Installation, "installation" },
    { ProjectStage::Completed, "completed" },
    { ProjectStage::Cancelled, "cancelled" },
    { ProjectStage::Lost, "lost" },
} };

enum class ProjectPriority { Low, Medium, High, Urgent };

inline constexpr std::array<jsonio::EnumName<ProjectPriority>, 4> kProjectPriorityNames { {
    { ProjectPriority::Low, "low" },
    { ProjectPriority::Medium, "medium" },
    { ProjectPriority::High, "high" },
    { ProjectPriority::Urgent, "urgent" },
} };

// 0xAARRGGBB of a stage, shown when the project has no kanban stage.
std::uint32_t projectStageColor(ProjectStage stage);
// The name of a stage's icon in the icon font.
QString projectStageIcon(ProjectStage stage);
std::uint32_t projectPriorityColor(ProjectPriority priority);
// The fixed stages a project may move to from this one: forward first, then back, then out.
QList<ProjectStage> allowedTransitions(ProjectStage stage);

struct Project;
// The stage of `stages` the project stands in: the one of its kanban stage's id, else the one
// whose slug names its fixed stage; none when neither is on the list.
std::optional<KanbanStage> currentStageOf(const QList<KanbanStage> &stages, const Project &project);

// The facility (branch) of the company that runs a project.
struct ProjectFacility {
    QString id;
    QString name;
    std::optional<QString> code;
    std::optional<QString> city;
    std::optional<QString> state;
    bool isMain = false;

    static ProjectFacility fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    ProjectFacility();
    ProjectFacility(const ProjectFacility &);
    ProjectFacility(ProjectFacility &&) noexcept;
    ProjectFacility &operator=(const ProjectFacility &);
    ProjectFacility &operator=(ProjectFacility &&) noexcept;
    ~ProjectFacility();
    bool operator==(const ProjectFacility &) const;
};

std::size_t qHash(const ProjectFacility &value, std::size_t seed = 0);

// One calendar activity of a project, in short form.
struct ProjectActivitySummary {
    QString id;
    ScheduledActivityType type = ScheduledActivityType::Appointment;
    // The type's text as sent, or the key of the type an absent one reads as: for a company's own
    // type, the only record of which type it is.
    std::optional<QString> typeKey;
    ScheduledActivityStatus status = ScheduledActivityStatus::NotStarted;
    std::optional<DateTime> scheduledDate;
    std::optional<User> assignedUser;
    QList<User> participants;

    static ProjectActivitySummary fromJson(const nlohmann::ordered_json &json);
    // A company's own type is written back as the text it came as.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    ProjectActivitySummary();
    ProjectActivitySummary(const ProjectActivitySummary &);
    ProjectActivitySummary(ProjectActivitySummary &&) noexcept;
    ProjectActivitySummary &operator=(const ProjectActivitySummary &);
    ProjectActivitySummary &operator=(ProjectActivitySummary &&) noexcept;
    ~ProjectActivitySummary();
    bool operator==(const ProjectActivitySummary &) const;
};

std::size_t qHash(const ProjectActivitySummary &value, std::size_t seed = 0);

// A job of the company.
struct Project {
    QString id;
    std::optional<QString> code;
    QString companyId;
    QString clientId;
    std::optional<QString> pricingTierId;
    std::optional<bool> surchargeOverride;
    QList<ProjectType> projectTypes;
    std::optional<QString> title;
    std::optional<QString> customTitle;
    std::optional<QString> customTypeName;
    std::optional<QString> description;
    std::optional<QString> internalNotes;
    std::optional<double> lengthCm;
    std::optional<double> widthCm;
    std::optional<double> heightCm;
    std::optional<double> thicknessCm;
    std::optional<OpaqueJson> measurements;
    std::optional<QString> drawingUrl;
    QStringList drawingUrls;
    std::optional<QString> latestDrawingThumbnail;
    ProjectStatus status = ProjectStatus::Draft;
    ProjectStage stage = ProjectStage::Lead;
    std::optional<QString> kanbanStageId;
    // The embedded records, large beside the project's own members, are shared by its copies.
    SharedRecord<KanbanStage> kanbanStage;
    QList<ProjectPhase> phases;
    SharedRecord<ProjectPhase> activePhase;
    qint64 kanbanOrder = 0;
    std::optional<QString> stageLabel;
    std::optional<DateTime> stageChangedAt;
    qint64 daysInStage = 0;
    qint64 pendingTasksCount = 0;
    bool hasOverdueTasks = false;
    std::optional<qint64> checklistCompletion;
    ProjectPriority priority = ProjectPriority::Medium;
    std::optional<QString> priorityLabel;
    std::optional<QString> source;
    std::optional<double> estimatedValue;
    std::optional<double> totalValue;
    std::optional<QString> assignedTo;
    SharedRecord<User> assignedUser;
    std::optional<QString> salespersonId;
    SharedRecord<User> salesperson;
    QStringList tags;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    std::optional<QString> facilityId;
    std::optional<ProjectFacility> facility;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;
    QList<OpaqueJson> siteContacts;
    std::optional<QString> purchaseOrder;
    QString billToType = QStringLiteral("client");
    std::optional<QString> billToAccountId;
    std::optional<QString> billToAccountName;
    std::optional<QString> accountId;
    std::optional<QString> accountName;
    std::optional<DateTime> scheduledMeasurementAt;
    std::optional<DateTime> scheduledInstallationAt;
    std::optional<DateTime> quotedAt;
    std::optional<DateTime> approvedAt;
    std::optional<DateTime> productionStartedAt;
    std::optional<DateTime> installedAt;
    std::optional<DateTime> completedAt;
    std::optional<DateTime> deadline;
    std::optional<DateTime> productionDeadline;
    std::optional<DateTime> designDeadline;
    std::optional<QString> deadlineNotes;
    std::optional<qint64> daysUntilDeadline;
    bool isOverdue = false;
    bool isDeadlineApproaching = false;
    std::optional<QString> deadlineStatus;
    std::optional<QString> deadlineStatusLabel;
    std::optional<OpaqueJson> reminderSettings;
    std::optional<DateTime> lastReminderSentAt;
    qint64 quotesCount = 0;
    qint64 drawingsCount = 0;
    qint64 reservedPiecesCount = 0;
    std::optional<QString> editingUserId;
    std::optional<QString> editingUserName;
    std::optional<DateTime> editingHeartbeatAt;
    bool isBeingEdited = false;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    SharedRecord<Client> client;
    std::optional<DrawingSummary> latestCountertopDrawing;
    std::optional<qint64> boxCount;
    QList<ProjectActivitySummary> scheduledActivities;
    // Values the lenient fields could not understand, written back as they came.
    OpaqueJson unread;

    static Project fromJson(const nlohmann::ordered_json &json);
    // Every field but activePhase and boxCount.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // A copy with the fields that `edit` sets; a field given a value no longer writes back a
    // value that could not be read, even the value it read as.
    [[nodiscard]] Project copyWith(const std::function<void(Project &)> &edit) const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    Project();
    Project(const Project &);
    Project(Project &&) noexcept;
    Project &operator=(const Project &);
    Project &operator=(Project &&) noexcept;
    ~Project();
    bool operator==(const Project &) const;

    // Derived views.
    [[nodiscard]] QString name() const;
    [[nodiscard]] std::optional<QString> clientFacingDescription() const;
    [[nodiscard]] std::optional<QString> fullAddress() const;
    [[nodiscard]] std::optional<QString> shortLocation() const;
    [[nodiscard]] QList<OpaqueJson> activitySiteContacts() const;
    [[nodiscard]] bool hasParsedMeasurements() const;
    [[nodiscard]] bool hasDrawingShapes() const;
    // Parsed once, with no shapes left.
    [[nodiscard]] bool hasClearedDrawing() const;
    [[nodiscard]] QStringList areaNamesForTitle() const;
    [[nodiscard]] std::optional<QString> getSubtitleWithLocation() const;
    [[nodiscard]] std::uint32_t stageColor() const;
    [[nodiscard]] QString stageIcon() const;
    [[nodiscard]] bool isClosed() const;
};

std::size_t qHash(const Project &value, std::size_t seed = 0);

// The trimmed, non-empty names of the areas of parsed measurements.
QStringList areaNamesFromMeasurements(const std::optional<OpaqueJson> &measurements);
// Only a contact whose show_on_activity is the boolean false stays off activities.
bool siteContactShowsOnActivity(const OpaqueJson &contact);
