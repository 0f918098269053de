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
    virtual QCoro::Task<QList<Client>> getClients(ClientListQuery query);
    virtual QCoro::Task<PaginatedClients> getClientsPaginated(ClientPageQuery query);
    virtual QCoro::Task<Client> getClient(QString id);
    virtual QCoro::Task<ClientStorage> getClientStorage(QString clientId);
    virtual QCoro::Task<ClientFilesResponse> getClientFiles(QString clientId);
    virtual QCoro::Task<ClientFilterOptions> getClientFilterOptions();
    virtual QCoro::Task<QList<Account>> getAccounts();
    virtual QCoro::Task<Account> getAccount(QString id);
    virtual QCoro::Task<QList<Contact>> getAccountContacts(QString accountId);
    virtual QCoro::Task<QList<AccountTypeItem>> getAccountTypes();
    virtual QCoro::Task<AccountGroupingResult> getAccountGroupingSuggestions();
    virtual QCoro::Task<Client> createClient(NewClient client);
    virtual QCoro::Task<Client> updateClient(ClientUpdate update);
    /// With `detachProjects`, the client's projects stay, without a client.
    virtual QCoro::Task<void> deleteClient(QString id, bool detachProjects);
    virtual QCoro::Task<Account> createAccount(NewAccount account);
    virtual QCoro::Task<Account> updateAccount(AccountUpdate update);
    virtual QCoro::Task<void> deleteAccount(QString id);
    virtual QCoro::Task<Contact> createAccountContact(
        QString accountId, AccountContactFields contact);
    virtual QCoro::Task<Contact> updateAccountContact(
        QString accountId, QString contactId, AccountContactFields contact);
    /// The number of clients linked to the account.
    virtual QCoro::Task<int> groupClientsIntoAccount(ClientGrouping grouping);

    // Projects, project types, warnings and reminders
    virtual QCoro::Task<QList<Project>> getProjects(ProjectListQuery query);
    virtual QCoro::Task<PaginatedProjects> getProjectsPaginated(ProjectPageQuery query);
    virtual QCoro::Task<Project> getProject(QString id);
    virtual QCoro::Task<ProjectSummary> getProjectSummary(QString id);
    virtual QCoro::Task<ProjectDetailsBundle> getProjectDetailsBundle(QString id);
    virtual QCoro::Task<QList<ProjectPendingWarning>> getPendingWarnings(int limit, int offset = 0);
    /// The job header PDF document.
    virtual QCoro::Task<QByteArray> exportJobHeaderPdf(QString id);
    virtual QCoro::Task<QList<ProjectType>> getProjectTypes();
    virtual QCoro::Task<QList<DeadlineReminder>> getReminders(
        std::optional<QString> status, std::optional<QString> type);
    virtual QCoro::Task<Project> createProject(NewProject project);
    virtual QCoro::Task<Project> updateProject(ProjectUpdate update);
    /// Sends `fields` as they stand.
    virtual QCoro::Task<Project> patchProject(Json fields, QString id);
    virtual QCoro::Task<Project> updateProjectNotes(ProjectNotesUpdate update);
    virtual QCoro::Task<ProjectActivity> addProjectNote(QString note, QString projectId);
    virtual QCoro::Task<Project> generateProjectCode(QString id);
    virtual QCoro::Task<Project> patchProjectCode(QString code, QString id);
    virtual QCoro::Task<StageUpdateResult> updateProjectStage(StageChange change);
    virtual QCoro::Task<StageUpdateResult> reorderProject(ProjectReorder reorder);
    virtual QCoro::Task<void> deleteProject(QString id);
    virtual QCoro::Task<ProjectType> createProjectType(ProjectTypeFields type);
    virtual QCoro::Task<ProjectType> updateProjectType(QString id, ProjectTypeFields type);
    /// `ids` in their new order.
    virtual QCoro::Task<void> reorderProjectTypes(QStringList ids);
    virtual QCoro::Task<void> deleteProjectType(QString id);
    virtual QCoro::Task<DeadlineReminder> updateReminder(ReminderUpdate update);
    virtual QCoro::Task<DeadlineReminder> rescheduleReminder(QString id, DateTime remindDate);
    virtual QCoro::Task<void> cancelReminder(QString id);
    virtual QCoro::Task<void> deleteReminder(QString id);

    // Client controls, account lists, project estimates, visualizer sessions, daily summary
    /// Sends `fields` as they stand.
    virtual QCoro::Task<Client> patchClient(QString id, Json fields);
    virtual QCoro::Task<Client> togglePoRequired(QString id, bool poRequired);
    virtual QCoro::Task<Client> setCreditLimit(
        QString id, double creditLimit, std::optional<QString> notes);
    virtual QCoro::Task<Client> removeCreditLimit(QString id);
    virtual QCoro::Task<Client> setPortalAccess(QString id, bool enabled);
    /// `success` and `message` of the reply.
    virtual QCoro::Task<Json> sendMagicLinkEmail(QString id);
    /// `url` and `expires_at` of the client's new sign-in link. The link signs the client in:
    /// it never goes into a log or a failure.
    virtual QCoro::Task<Json> generateMagicLink(QString id);
    virtual QCoro::Task<Client> lockClient(QString id, std::optional<QString> reason);
    virtual QCoro::Task<Client> unlockClient(QString id);
    virtual QCoro::Task<Client> deactivateClient(QString id, std::optional<QString> reason);
    virtual QCoro::Task<Client> reactivateClient(QString id);
    virtual QCoro::Task<AccountTypeItem> createAccountType(QString name);
    virtual QCoro::Task<AccountTypeItem> updateAccountType(
        QString id, std::optional<QString> name, std::optional<bool> isActive);
    virtual QCoro::Task<void> deleteAccountType(QString id);
    virtual QCoro::Task<void> deleteAccountContact(QString accountId, QString contactId);
    virtual QCoro::Task<QList<ProjectEstimate>> getProjectEstimates(QString projectId);
    virtual QCoro::Task<ProjectEstimate> getProjectEstimate(QString id);
    virtual QCoro::Task<ProjectEstimate> patchProjectEstimate(QString id, Json fields);
    virtual QCoro::Task<void> deleteProjectEstimate(QString id);
    virtual QCoro::Task<void> recordProjectEstimatePayment(EstimatePayment payment);
    virtual QCoro::Task<void> exportProjectEstimateToQuickBooks(QString id);
    virtual QCoro::Task<ProjectEstimate> acceptProjectEstimate(QString id);
    virtual QCoro::Task<ProjectEstimate> sendProjectEstimate(QString id);
    /// `mode` "completed" or "no_scheduling" overrides the requirement, none undoes that; gives
    /// the project's stage warnings afterwards.
    virtual QCoro::Task<QList<StageWarning>> skipStageRequirement(
        QString projectId, QString reqKey, std::optional<QString> mode);
    virtual QCoro::Task<Project> patchProjectDescription(QString projectId, QString description);
    virtual QCoro::Task<QList<VisualizerPhotoSession>> getVisualizerPhotoSessions(
        QString projectId);
    /// The link the client opens to upload photos.
    virtual QCoro::Task<QString> createVisualizerPhotoLink(VisualizerPhotoLinkRequest request);
    virtual QCoro::Task<void> deleteVisualizerPhotoSession(QString id);
    virtual QCoro::Task<DailySummary> getDailySummary();

    // Files, folders and drawings

    // Quotes, orders, payments and search

    // Quote approval and acceptance, orders from quotes, deposit requests

private:
    std::shared_ptr<ApiClient> _client;
};
