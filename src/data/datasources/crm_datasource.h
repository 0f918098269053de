#pragma once

#include "data/datasources/base_datasource.h"
#include "data/datasources/crm_client_requests.h"
#include "data/datasources/crm_control_requests.h"
#include "data/datasources/crm_project_requests.h"
#include "data/datasources/crm_acceptance_requests.h"
#include "data/datasources/crm_file_requests.h"
#include "data/datasources/crm_quote_requests.h"
#include "data/models/global_search_result.h"
#include "data/models/order.h"
#include "data/models/project_file.h"
#include "data/models/quote.h"
#include "data/models/quote_approval_history.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
class CrashReporting;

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

    /// The owner's folder tree and its loose files.
    QCoro::Task<ProjectFilesResponse> getProjectFiles(FileOwner owner);
    /// The project's inventory pieces that hold files.
    QCoro::Task<QList<InventoryGroup>> getProjectInventoryFiles(QString projectId);
    /// The activity's folder, made when it has none: at the activity's root, or inside the
    /// project's folders when `projectId` is given.
    QCoro::Task<ProjectFolder> getOrCreateActivityFolder(
        QString activityId, std::optional<QString> projectId);
    /// Uploads every file in one request, into `folderId` when given, and answers them as stored.
    QCoro::Task<QList<ProjectFile>> uploadProjectFiles(
        QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId);
    QCoro::Task<ProjectFile> updateProjectFile(FileOwner owner, ProjectFileUpdate update);
    QCoro::Task<> deleteProjectFile(FileOwner owner, QString fileId);
    QCoro::Task<> deleteProjectFilesBulk(QStringList fileIds, QString projectId);
    QCoro::Task<ProjectFolder> createProjectFolder(
        FileOwner owner, QString name, std::optional<QString> parentId);
    QCoro::Task<ProjectFolder> updateProjectFolder(FileOwner owner, ProjectFolderUpdate update);
    QCoro::Task<> deleteProjectFolder(FileOwner owner, QString folderId);
    /// The project's drawings as the backend keeps them.
    QCoro::Task<QList<Json>> getProjectDrawings(QString projectId);
    /// Saves the members of `drawing` (numbers that are not finite become 0, `reporting` hears
    /// where) and answers the drawing as stored.
    QCoro::Task<Json> updateDrawing(QString drawingId, Json drawing, CrashReporting &reporting);

    // Quotes, orders, payments and search

    /// Every quote that matches, read page after page (at most 50 pages of 100).
    QCoro::Task<QuoteList> getQuotes(QuoteFilters filters);
    QCoro::Task<Quote> getQuote(QString quoteId);
    QCoro::Task<QList<QuoteApprovalHistory>> getQuoteApprovalHistory(QString quoteId);
    /// The first page of the orders that match.
    QCoro::Task<QList<Order>> getOrders(OrderFilters filters);
    QCoro::Task<Json> getOrdersStats();
    /// The hits of `query` across the company's records; a reply that is not a success gives
    /// none.
    QCoro::Task<GlobalSearchResult> globalSearch(QString query, int limit);
    QCoro::Task<Quote> createQuote(QuoteDraft draft);
    QCoro::Task<Quote> updateQuote(QString quoteId, QuoteChanges changes);
    QCoro::Task<> deleteQuote(QString quoteId);
    QCoro::Task<Quote> sendQuote(QString quoteId, QuoteSending sending);
    /// Uploads the quote's PDF and answers the link that shares it.
    QCoro::Task<QString> shareQuotePdf(QString quoteId, QuotePdfShare share);
    QCoro::Task<> setQuoteFollowUpsStopped(QString quoteId, bool stopped);
    QCoro::Task<Quote> recordManualQuoteDeposit(QString quoteId, ManualDeposit deposit);
    /// E-mails the client a request for the deposit, to `email` and `cc` when given.
    QCoro::Task<Json> sendDepositRequest(QString quoteId, QStringList cc, QString email);
    QCoro::Task<Order> createOrderFromQuote(QString quoteId, OrderFromQuote terms);
    QCoro::Task<Order> recordPayment(
        double amount, QString method, QString orderId, std::optional<QString> reference);
    QCoro::Task<Json> sendPaymentLink(
        double amount, std::optional<QString> description, QString projectId);

    // Quote approval and acceptance, orders from quotes, deposit requests

    QCoro::Task<Quote> submitQuoteForApproval(
        QString quoteId, std::optional<QString> approverId, std::optional<QString> comment);
    QCoro::Task<Quote> approveQuote(QString quoteId, std::optional<QString> comment);
    QCoro::Task<Quote> rejectQuote(QString quoteId, QString comment);
    /// A 409 refusal carries the payment already taken on the project's accepted quote.
    QCoro::Task<Quote> markQuoteAsAccepted(QString quoteId, QuoteAcceptance acceptance);
    /// Undoes the acceptance, also when orders were made from the quote.
    QCoro::Task<Quote> cancelQuoteAcceptance(QString quoteId, std::optional<QString> reason);
    /// The link through which the client accepts the quote.
    QCoro::Task<QString> getQuoteAcceptLink(QString quoteId);
    /// The quote's line items as the backend keeps them.
    QCoro::Task<QList<Json>> getQuoteRawLineItems(QString quoteId);
    QCoro::Task<Json> depositRequestPreview(QString quoteId);
    QCoro::Task<Order> getOrder(QString orderId);
    /// Sets the members of `changes` on the order.
    QCoro::Task<Order> updateOrder(QString orderId, Json changes);
    QCoro::Task<Order> cancelOrder(QString orderId);
    QCoro::Task<> deleteOrder(QString orderId);
    QCoro::Task<Order> exportToQuickBooks(QString orderId);
    QCoro::Task<Order> retryQuickBooksExport(QString orderId);
    QCoro::Task<Order> disableQuickBooksExport(QString orderId);

private:
    std::shared_ptr<ApiClient> _client;
};
