#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/clients/account.h"
#include "data/models/clients/client.h"
#include "data/models/clients/contact.h"
#include "data/models/messaging/concierge_prefill.h"
#include "data/models/projects/crm_workflow_settings.h"
#include "data/models/projects/project.h"
#include "data/models/projects/project_requests.h"
#include "data/models/team/team_member.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

struct AddressDetails;

/// What the project form was opened with; fixed for the form's life.
struct ProjectFormArgs {
    std::optional<QString> clientId;
    std::optional<QString> accountId;
    /// Given: the form edits this project.
    std::optional<Project> project;
    bool skipNextSteps = false;
    std::optional<ConciergePrefill> prefill;
};

/// One person on the job site, as the form holds them.
struct SiteContactRow {
    QString name;
    /// The value the phone input last reported; none for a row that never had one.
    std::optional<QString> phone;
    QString email;
    bool showOnActivity = true;

    bool operator==(const SiteContactRow &) const = default;
};

/// The project form's one state: texts as typed (untrimmed), choices as they stand.
struct ProjectFormState {
    QString title;
    QString description;
    QString internalNotes;
    QString address;
    QString addressLine2;
    QString city;
    QString state;
    QString zipCode;
    QString code;
    QString purchaseOrder;

    std::optional<QString> clientId;
    std::optional<Client> client;
    std::optional<Account> account;
    QString billToType = QStringLiteral("client");

    QList<ProjectType> projectTypes;
    std::optional<QString> customTypeName;
    ProjectStatus status = ProjectStatus::Draft;
    ProjectPriority priority = ProjectPriority::Medium;
    std::optional<DateTime> deadline;
    std::optional<QString> source;
    std::optional<QString> assignedTo;
    std::optional<QString> salespersonId;
    std::optional<QString> facilityId;
    std::optional<QString> pricingTierId;
    std::optional<bool> surchargeOverride;

    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    /// The address text the position belongs to.
    std::optional<QString> geocodedAddress;

    bool useClientAddress = false;
    bool useAccountAddress = false;
    bool useClientContact = false;
    QList<SiteContactRow> siteContacts;

    bool facilityDefaultApplied = false;
    bool deadlineDefaultApplied = false;

    QList<DrawingAreaSummary> areas;
    QStringList areaNames;
};

inline constexpr int kMaxSiteContacts = 5;
inline constexpr int kMaxProjectCodeLength = 20;

/// The state a form opens with: the project's values when editing, the prefill's otherwise.
ProjectFormState projectFormStateOf(const ProjectFormArgs &args);

/// Whether a save may go without a client.
bool clientOptional(const ProjectFormArgs &args, const ProjectFormState &state);

/// What stops a save, in the order the save looks.
enum class SaveObstacle { none, createdAlready, noClient, invalidField, noProjectType };
SaveObstacle saveObstacle(const ProjectFormArgs &args, const ProjectFormState &state,
    bool holdsCreatedProject, bool fieldsValid);

/// Empty when the code passes (at most 20 characters once trimmed).
bool projectCodeTooLong(const QString &code);
/// Whether the client asks for a purchase order that the form lacks.
bool purchaseOrderMissing(const ProjectFormState &state);

/// The job-site address a save sends: the client's or the account's when its switch is on,
/// else the typed one.
struct JobSiteAddress {
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
};
JobSiteAddress jobSiteAddressOf(const ProjectFormState &state);

NewProject newProjectRequest(const ProjectFormState &state);
ProjectUpdate projectUpdateRequest(const Project &project, const ProjectFormState &state);

// Job-site address.
void clearAddressFields(ProjectFormState &state, const std::optional<QString> &line2);
void applyAddressSuggestion(ProjectFormState &state, const AddressDetails &details);
/// The address input's new text; a text other than the geocoded one drops the position.
void addressTextChanged(ProjectFormState &state, const QString &text);
void setUseClientAddress(ProjectFormState &state, bool on);
void setUseAccountAddress(ProjectFormState &state, bool on);
/// The second line of a "use this address" row.
QString offeredAddressLine(const std::optional<QString> &formatted,
    const std::optional<QString> &address, const std::optional<QString> &city);

// Client and account.
/// Applies a chosen (or loaded) client; answers the account to load next, if any.
std::optional<QString> chooseClient(
    ProjectFormState &state, const std::optional<Client> &client, const ProjectFormArgs &args);
void chooseAccount(ProjectFormState &state, const Account &account, bool editing);
void accountLoaded(ProjectFormState &state, const Account &account, bool editing);

// Defaults of a new project.
void applyDefaultDeadline(
    ProjectFormState &state, std::optional<qint64> days, const DateTime &now, bool force);
void applyDefaultPeople(ProjectFormState &state, const std::optional<QString> &userId);
/// The members one may choose as assigned user or salesperson.
QList<TeamMember> assignableMembers(
    const QList<TeamMember> &members, const std::optional<CrmWorkflowSettings> &settings);
QList<TeamMember> salespersonMembers(
    const QList<TeamMember> &members, const std::optional<CrmWorkflowSettings> &settings);

// Site contacts.
QList<SiteContactRow> initialSiteContacts(const std::optional<Project> &project);
void addSiteContact(ProjectFormState &state);
void removeSiteContact(ProjectFormState &state, int index);
void setUseClientContact(ProjectFormState &state, bool on);
/// A picked account contact's name: its full name, else first and last name.
QString accountContactName(const Contact &contact);
void addPickedContacts(ProjectFormState &state, const QList<Contact> &contacts);
QList<OpaqueJson> collectSiteContacts(const QList<SiteContactRow> &rows);

// Drawing areas.
void loadAreas(ProjectFormState &state, const std::optional<Project> &project);
/// The id of the drawing the areas were read from: the project's latest countertop drawing.
std::optional<QString> latestDrawingId(const Project &project);
/// The renamed areas, as {id, name}; areas without an id are never renamed.
nlohmann::ordered_json areaNameChanges(const ProjectFormState &state);
