#pragma once

#include "data/datasources/crm_client_requests.h"
#include "data/datasources/crm_control_requests.h"
#include "data/datasources/crm_project_requests.h"

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class CrmDataSource;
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

/// The CRM's one way to the backend. Each operation hands its inputs to the data source as they
/// came and gives back its result or failure as it came; only the project's default discount
/// combines several reads.
class CrmRepository {
public:
    using Json = nlohmann::ordered_json;

    explicit CrmRepository(std::shared_ptr<CrmDataSource> dataSource);

    // Projects
    QCoro::Task<QList<Project>> getProjects(ProjectListQuery query = {});
    QCoro::Task<PaginatedProjects> getProjectsPaginated(ProjectPageQuery query);
    QCoro::Task<Project> getProject(QString projectId);
    QCoro::Task<ProjectSummary> getProjectSummary(QString projectId);
    QCoro::Task<ProjectDetailsBundle> getProjectDetailsBundle(QString projectId);
    QCoro::Task<QList<ProjectPendingWarning>> getPendingWarnings(int limit, int offset = 0);
    QCoro::Task<Project> createProject(NewProject project);
    QCoro::Task<Project> updateProject(ProjectUpdate update);
    QCoro::Task<StageUpdateResult> updateProjectStage(StageChange change);
    QCoro::Task<StageUpdateResult> reorderProject(ProjectReorder reorder);
    QCoro::Task<Project> patchProject(Json fields, QString projectId);
    QCoro::Task<Project> patchProjectDescription(QString description, QString projectId);
    QCoro::Task<Project> generateProjectCode(QString projectId);
    QCoro::Task<Project> patchProjectCode(QString code, QString projectId);
    QCoro::Task<> deleteProject(QString projectId);
    QCoro::Task<QByteArray> exportJobHeaderPdf(QString projectId);
    /// The project's stage warnings after the skip; no `mode` undoes an earlier skip.
    QCoro::Task<QList<StageWarning>> skipStageRequirement(
        std::optional<QString> mode, QString projectId, QString requirementKey);

    // Project estimates
    QCoro::Task<QList<ProjectEstimate>> getProjectEstimates(QString projectId);
    QCoro::Task<ProjectEstimate> getProjectEstimate(QString estimateId);
    QCoro::Task<ProjectEstimate> patchProjectEstimate(Json fields, QString estimateId);
    QCoro::Task<> deleteProjectEstimate(QString estimateId);
    QCoro::Task<> recordProjectEstimatePayment(EstimatePayment payment);
    QCoro::Task<> exportProjectEstimateToQuickBooks(QString estimateId);
    QCoro::Task<ProjectEstimate> acceptProjectEstimate(QString estimateId);
    QCoro::Task<ProjectEstimate> sendProjectEstimate(QString estimateId);

    // Clients
    QCoro::Task<QList<Client>> getClients(ClientListQuery query = {});
    QCoro::Task<PaginatedClients> getClientsPaginated(ClientPageQuery query);
    QCoro::Task<Client> getClient(QString clientId);
    QCoro::Task<Client> createClient(NewClient client);
    QCoro::Task<Client> updateClient(ClientUpdate update);
    QCoro::Task<Client> patchClient(Json fields, QString clientId);
    QCoro::Task<> deleteClient(QString clientId, bool detachProjects);
    QCoro::Task<ClientFilterOptions> getClientFilterOptions();
    QCoro::Task<Client> togglePoRequired(QString clientId, bool poRequired);
    QCoro::Task<Client> setCreditLimit(
        QString clientId, std::optional<QString> notes, double limit);
    QCoro::Task<Client> removeCreditLimit(QString clientId);
    QCoro::Task<Client> setPortalAccess(QString clientId, bool enabled);
    QCoro::Task<Json> sendMagicLinkEmail(QString clientId);
    /// The link signs the client in: it never goes into a log or a failure.
    QCoro::Task<Json> generateMagicLink(QString clientId);
    QCoro::Task<Client> lockClient(QString clientId, std::optional<QString> reason);
    QCoro::Task<Client> unlockClient(QString clientId);
    QCoro::Task<Client> deactivateClient(QString clientId, std::optional<QString> reason);
    QCoro::Task<Client> reactivateClient(QString clientId);

    // Accounts, account types and account contacts
    QCoro::Task<QList<Account>> getAccounts();
    QCoro::Task<Account> getAccount(QString accountId);
    QCoro::Task<Account> createAccount(NewAccount account);
    QCoro::Task<Account> updateAccount(AccountUpdate update);
    QCoro::Task<> deleteAccount(QString accountId);
    QCoro::Task<AccountGroupingResult> getAccountGroupingSuggestions();
    /// The number of clients linked.
    QCoro::Task<int> groupClientsIntoAccount(ClientGrouping grouping);
    QCoro::Task<QList<AccountTypeItem>> getAccountTypes();
    QCoro::Task<AccountTypeItem> createAccountType(QString name);
    QCoro::Task<AccountTypeItem> updateAccountType(QString typeId,
        std::optional<QString> name = std::nullopt, std::optional<bool> isActive = std::nullopt);
    QCoro::Task<> deleteAccountType(QString typeId);
    QCoro::Task<QList<Contact>> getAccountContacts(QString accountId);
    QCoro::Task<Contact> createAccountContact(QString accountId, AccountContactFields contact);
    QCoro::Task<Contact> updateAccountContact(
        QString accountId, QString contactId, AccountContactFields contact);
    QCoro::Task<> deleteAccountContact(QString accountId, QString contactId);

    /// The discount percentage a new quote of the project starts with: the client's own, else
    /// that of the client's account, else that of the project's account. A percentage of zero
    /// or less is none.
    QCoro::Task<std::optional<double>> defaultDiscountForProject(QString projectId);

    // Client files, notes and reminders
    QCoro::Task<ClientStorage> getClientStorage(QString clientId);
    QCoro::Task<ClientFilesResponse> getClientFiles(QString clientId);
    QCoro::Task<ProjectActivity> addProjectNote(QString note, QString projectId);
    QCoro::Task<Project> updateProjectNotes(ProjectNotesUpdate update);
    /// The first page.
    QCoro::Task<QList<DeadlineReminder>> getReminders(
        std::optional<QString> status, std::optional<QString> type);
    QCoro::Task<DeadlineReminder> updateReminder(ReminderUpdate update);
    QCoro::Task<DeadlineReminder> rescheduleReminder(QString reminderId, DateTime remindDate);
    QCoro::Task<> cancelReminder(QString reminderId);
    QCoro::Task<> deleteReminder(QString reminderId);

    // Project types, visualizer and summary
    QCoro::Task<QList<ProjectType>> getProjectTypes();
    QCoro::Task<ProjectType> createProjectType(ProjectTypeFields type);
    QCoro::Task<ProjectType> updateProjectType(QString typeId, ProjectTypeFields type);
    QCoro::Task<> deleteProjectType(QString typeId);
    /// `typeIds` in their new order.
    QCoro::Task<> reorderProjectTypes(QStringList typeIds);
    /// The link the client opens to upload photos.
    QCoro::Task<QString> createVisualizerPhotoLink(VisualizerPhotoLinkRequest request);
    QCoro::Task<QList<VisualizerPhotoSession>> getVisualizerPhotoSessions(QString projectId);
    QCoro::Task<> deleteVisualizerPhotoSession(QString sessionId);
    QCoro::Task<DailySummary> getDailySummary();

private:
    std::shared_ptr<CrmDataSource> _dataSource;
};
