#pragma once

#include "data/datasources/base_datasource.h"
#include "data/datasources/crm_acceptance_requests.h"
#include "data/datasources/crm_client_requests.h"
#include "data/datasources/crm_control_requests.h"
#include "data/datasources/crm_file_requests.h"
#include "data/datasources/crm_project_requests.h"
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

    /// The owner's folder tree and its loose files.
    virtual QCoro::Task<ProjectFilesResponse> getProjectFiles(FileOwner owner);
    /// The project's inventory pieces that hold files.
    virtual QCoro::Task<QList<InventoryGroup>> getProjectInventoryFiles(QString projectId);
    /// The activity's folder, made when it has none: at the activity's root, or inside the
    /// project's folders when `projectId` is given.
    virtual QCoro::Task<ProjectFolder> getOrCreateActivityFolder(
        QString activityId, std::optional<QString> projectId);
    /// Uploads every file in one request, into `folderId` when given, and answers them as stored.
    virtual QCoro::Task<QList<ProjectFile>> uploadProjectFiles(
        QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId);
    virtual QCoro::Task<ProjectFile> updateProjectFile(FileOwner owner, ProjectFileUpdate update);
    virtual QCoro::Task<> deleteProjectFile(FileOwner owner, QString fileId);
    virtual QCoro::Task<> deleteProjectFilesBulk(QStringList fileIds, QString projectId);
    virtual QCoro::Task<ProjectFolder> createProjectFolder(
        FileOwner owner, QString name, std::optional<QString> parentId);
    virtual QCoro::Task<ProjectFolder> updateProjectFolder(
        FileOwner owner, ProjectFolderUpdate update);
    virtual QCoro::Task<> deleteProjectFolder(FileOwner owner, QString folderId);
    /// The project's drawings as the backend keeps them.
    virtual QCoro::Task<QList<Json>> getProjectDrawings(QString projectId);
    /// Saves the members of `drawing` (numbers that are not finite become 0, `reporting` hears
    /// where) and answers the drawing as stored.
    virtual QCoro::Task<Json> updateDrawing(
        QString drawingId, Json drawing, CrashReporting &reporting);

    // Quotes, orders, payments and search

    /// Every quote that matches, read page after page (at most 50 pages of 100).
    virtual QCoro::Task<QuoteList> getQuotes(QuoteFilters filters);
    virtual QCoro::Task<Quote> getQuote(QString quoteId);
    virtual QCoro::Task<QList<QuoteApprovalHistory>> getQuoteApprovalHistory(QString quoteId);
    /// The first page of the orders that match.
    virtual QCoro::Task<QList<Order>> getOrders(OrderFilters filters);
    virtual QCoro::Task<Json> getOrdersStats();
    /// The hits of `query` across the company's records; a reply that is not a success gives
    /// none.
    virtual QCoro::Task<GlobalSearchResult> globalSearch(QString query, int limit);
    virtual QCoro::Task<Quote> createQuote(QuoteDraft draft);
    virtual QCoro::Task<Quote> updateQuote(QString quoteId, QuoteChanges changes);
    virtual QCoro::Task<> deleteQuote(QString quoteId);
    virtual QCoro::Task<Quote> sendQuote(QString quoteId, QuoteSending sending);
    /// Uploads the quote's PDF and answers the link that shares it.
    virtual QCoro::Task<QString> shareQuotePdf(QString quoteId, QuotePdfShare share);
    virtual QCoro::Task<> setQuoteFollowUpsStopped(QString quoteId, bool stopped);
    virtual QCoro::Task<Quote> recordManualQuoteDeposit(QString quoteId, ManualDeposit deposit);
    /// E-mails the client a request for the deposit, to `email` and `cc` when given.
    virtual QCoro::Task<Json> sendDepositRequest(QString quoteId, QStringList cc, QString email);
    virtual QCoro::Task<Order> createOrderFromQuote(QString quoteId, OrderFromQuote terms);
    virtual QCoro::Task<Order> recordPayment(
        double amount, QString method, QString orderId, std::optional<QString> reference);
    virtual QCoro::Task<Json> sendPaymentLink(
        double amount, std::optional<QString> description, QString projectId);

    // Quote approval and acceptance, orders from quotes, deposit requests

    virtual QCoro::Task<Quote> submitQuoteForApproval(
        QString quoteId, std::optional<QString> approverId, std::optional<QString> comment);
    virtual QCoro::Task<Quote> approveQuote(QString quoteId, std::optional<QString> comment);
    virtual QCoro::Task<Quote> rejectQuote(QString quoteId, QString comment);
    /// A 409 refusal carries the payment already taken on the project's accepted quote.
    virtual QCoro::Task<Quote> markQuoteAsAccepted(QString quoteId, QuoteAcceptance acceptance);
    /// Undoes the acceptance, also when orders were made from the quote.
    virtual QCoro::Task<Quote> cancelQuoteAcceptance(
        QString quoteId, std::optional<QString> reason);
    /// The link through which the client accepts the quote.
    virtual QCoro::Task<QString> getQuoteAcceptLink(QString quoteId);
    /// The quote's line items as the backend keeps them.
    virtual QCoro::Task<QList<Json>> getQuoteRawLineItems(QString quoteId);
    virtual QCoro::Task<Json> depositRequestPreview(QString quoteId);
    /// The e-mail the backend would send for the quote, as the backend words it.
    virtual QCoro::Task<Json> quoteEmailPreview(QString quoteId, QuoteEmailPreviewRequest request);
    virtual QCoro::Task<Order> getOrder(QString orderId);
    /// Sets the members of `changes` on the order.
    virtual QCoro::Task<Order> updateOrder(QString orderId, Json changes);
    virtual QCoro::Task<Order> cancelOrder(QString orderId);
    virtual QCoro::Task<> deleteOrder(QString orderId);
    virtual QCoro::Task<Order> exportToQuickBooks(QString orderId);
    virtual QCoro::Task<Order> retryQuickBooksExport(QString orderId);
    virtual QCoro::Task<Order> disableQuickBooksExport(QString orderId);

private:
    std::shared_ptr<ApiClient> _client;
};
