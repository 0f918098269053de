#pragma once

#include "data/datasources/base_datasource.h"
#include "data/datasources/crm_client_requests.h"
#include "data/datasources/crm_control_requests.h"
#include "data/datasources/crm_project_requests.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class ApiClient;
struct AccountGroupingResult;
struct AccountTypeItem;
struct ClientFilesResponse;
struct ClientStorage;
struct DailySummary;
struct DeadlineReminder;
struct ProjectActivity;
struct ProjectDetailsBundle;
struct ProjectEstimate;
struct ProjectPendingWarning;
struct ProjectSummary;
struct ProjectType;
struct StageUpdateResult;
struct StageWarning;
struct VisualizerPhotoSession;

/// Clients, accounts, projects, their files, quotes, orders and payments on the backend.
class CrmDataSource : public BaseDataSource {
public:
    explicit CrmDataSource(std::shared_ptr<ApiClient> client);

    // Clients and accounts
    // Keep the argument records in named locals while awaiting.
    QCoro::Task<QList<Client>> getClients(ClientListQuery query);
    QCoro::Task<PaginatedClients> getClientsPaginated(ClientPageQuery query);
    QCoro::Task<Client> getClient(QString id);
    QCoro::Task<ClientStorage> getClientStorage(QString clientId);
    QCoro::Task<ClientFilesResponse> getClientFiles(QString clientId);
    QCoro::Task<ClientFilterOptions> getClientFilterOptions();
    QCoro::Task<QList<Account>> getAccounts();
    QCoro::Task<Account> getAccount(QString id);
    QCoro::Task<QList<Contact>> getAccountContacts(QString accountId);
    QCoro::Task<QList<AccountTypeItem>> getAccountTypes();
    QCoro::Task<AccountGroupingResult> getAccountGroupingSuggestions();
    QCoro::Task<Client> createClient(NewClient client);
    QCoro::Task<Client> updateClient(ClientUpdate update);
    /// With `detachProjects`, the client's projects stay, without a client.
    QCoro::Task<void> deleteClient(QString id, bool detachProjects);
    QCoro::Task<Account> createAccount(NewAccount account);
    QCoro::Task<Account> updateAccount(AccountUpdate update);
    QCoro::Task<void> deleteAccount(QString id);
    QCoro::Task<Contact> createAccountContact(QString accountId, AccountContactFields contact);
    QCoro::Task<Contact> updateAccountContact(
        QString accountId, QString contactId, AccountContactFields contact);
    /// The number of clients linked to the account.
    QCoro::Task<int> groupClientsIntoAccount(ClientGrouping grouping);

    // Projects, project types, warnings and reminders
    QCoro::Task<QList<Project>> getProjects(ProjectListQuery query);
    QCoro::Task<PaginatedProjects> getProjectsPaginated(ProjectPageQuery query);
    QCoro::Task<Project> getProject(QString id);
    QCoro::Task<ProjectSummary> getProjectSummary(QString id);
    QCoro::Task<ProjectDetailsBundle> getProjectDetailsBundle(QString id);
    QCoro::Task<QList<ProjectPendingWarning>> getPendingWarnings(int limit, int offset = 0);
    /// The job header PDF document.
    QCoro::Task<QByteArray> exportJobHeaderPdf(QString id);
    QCoro::Task<QList<ProjectType>> getProjectTypes();
    QCoro::Task<QList<DeadlineReminder>> getReminders(
        std::optional<QString> status, std::optional<QString> type);
    QCoro::Task<Project> createProject(NewProject project);
    QCoro::Task<Project> updateProject(ProjectUpdate update);
    /// Sends `fields` as they stand.
    QCoro::Task<Project> patchProject(Json fields, QString id);
    QCoro::Task<Project> updateProjectNotes(ProjectNotesUpdate update);
    QCoro::Task<ProjectActivity> addProjectNote(QString note, QString projectId);
    QCoro::Task<Project> generateProjectCode(QString id);
    QCoro::Task<Project> patchProjectCode(QString code, QString id);
    QCoro::Task<StageUpdateResult> updateProjectStage(StageChange change);
    QCoro::Task<StageUpdateResult> reorderProject(ProjectReorder reorder);
    QCoro::Task<void> deleteProject(QString id);
    QCoro::Task<ProjectType> createProjectType(ProjectTypeFields type);
    QCoro::Task<ProjectType> updateProjectType(QString id, ProjectTypeFields type);
    /// `ids` in their new order.
    QCoro::Task<void> reorderProjectTypes(QStringList ids);
    QCoro::Task<void> deleteProjectType(QString id);
    QCoro::Task<DeadlineReminder> updateReminder(ReminderUpdate update);
    QCoro::Task<DeadlineReminder> rescheduleReminder(QString id, DateTime remindDate);
    QCoro::Task<void> cancelReminder(QString id);
    QCoro::Task<void> deleteReminder(QString id);

    // Client controls, account lists, project estimates, visualizer sessions, daily summary
    /// Sends `fields` as they stand.
    QCoro::Task<Client> patchClient(QString id, Json fields);
    QCoro::Task<Client> togglePoRequired(QString id, bool poRequired);
    QCoro::Task<Client> setCreditLimit(
        QString id, double creditLimit, std::optional<QString> notes);
    QCoro::Task<Client> removeCreditLimit(QString id);
    QCoro::Task<Client> setPortalAccess(QString id, bool enabled);
    /// `success` and `message` of the reply.
    QCoro::Task<Json> sendMagicLinkEmail(QString id);
    /// `url` and `expires_at` of the client's new sign-in link. The link signs the client in:
    /// it never goes into a log or a failure.
    QCoro::Task<Json> generateMagicLink(QString id);
    QCoro::Task<Client> lockClient(QString id, std::optional<QString> reason);
    QCoro::Task<Client> unlockClient(QString id);
    QCoro::Task<Client> deactivateClient(QString id, std::optional<QString> reason);
    QCoro::Task<Client> reactivateClient(QString id);
    QCoro::Task<AccountTypeItem> createAccountType(QString name);
    QCoro::Task<AccountTypeItem> updateAccountType(
        QString id, std::optional<QString> name, std::optional<bool> isActive);
    QCoro::Task<void> deleteAccountType(QString id);
    QCoro::Task<void> deleteAccountContact(QString accountId, QString contactId);
    QCoro::Task<QList<ProjectEstimate>> getProjectEstimates(QString projectId);
    QCoro::Task<ProjectEstimate> getProjectEstimate(QString id);
    QCoro::Task<ProjectEstimate> patchProjectEstimate(QString id, Json fields);
    QCoro::Task<void> deleteProjectEstimate(QString id);
    QCoro::Task<void> recordProjectEstimatePayment(EstimatePayment payment);
    QCoro::Task<void> exportProjectEstimateToQuickBooks(QString id);
    QCoro::Task<ProjectEstimate> acceptProjectEstimate(QString id);
    QCoro::Task<ProjectEstimate> sendProjectEstimate(QString id);
    /// `mode` "completed" or "no_scheduling" overrides the requirement, none undoes that; gives
    /// the project's stage warnings afterwards.
    QCoro::Task<QList<StageWarning>> skipStageRequirement(
        QString projectId, QString reqKey, std::optional<QString> mode);
    QCoro::Task<Project> patchProjectDescription(QString projectId, QString description);
    QCoro::Task<QList<VisualizerPhotoSession>> getVisualizerPhotoSessions(QString projectId);
    /// The link the client opens to upload photos.
    QCoro::Task<QString> createVisualizerPhotoLink(VisualizerPhotoLinkRequest request);
    QCoro::Task<void> deleteVisualizerPhotoSession(QString id);
    QCoro::Task<DailySummary> getDailySummary();

    // Files, folders and drawings

    // Quotes, orders, payments and search

    // Quote approval and acceptance, orders from quotes, deposit requests

private:
    std::shared_ptr<ApiClient> _client;
};
