/*
 * Gathers the CRM's backend operations in one class that works over a bundle of eleven shared data
 * sources. Each operation is a QCoro task: the caller awaits it and gets the value, or the failure
 * is rethrown at that await. Arguments are mostly taken by value, so the coroutine frame keeps its
 * own copies while a request is suspended. The bundle is the class's only state, so one call
 * leaves nothing behind here for the next.
 */
#pragma once

#include "data/datasources/quotes/quote_acceptance_requests.h"
#include "data/models/clients/client_requests.h"
#include "data/models/files/project_file_requests.h"
#include "data/models/projects/project_requests.h"
#include "data/models/projects/visualizer_requests.h"
#include "data/models/quotes/estimate_requests.h"
#include "data/models/quotes/quote_requests.h"

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Forward declarations keep the data source and result headers out of this one; code that builds
// the bundle or reads a result includes what it needs. Request structs come from the includes
// above instead, because a default argument such as `query = {}` needs the complete type.
class AccountsDataSource;
class ClientsDataSource;
class CrashReporting;
class EstimatesDataSource;
class GlobalSearchDataSource;
class OrdersDataSource;
class ProjectFilesDataSource;
class ProjectTypesDataSource;
class ProjectsDataSource;
class QuotesDataSource;
class RemindersDataSource;
class VisualizerSessionsDataSource;
struct AccountGroupingResult;
struct AccountTypeItem;
struct ClientFilesResponse;
struct ClientStorage;
struct DailySummary;
struct DeadlineReminder;
struct GlobalSearchResult;
struct Order;
struct ProjectActivity;
struct ProjectDetailsBundle;
struct ProjectEstimate;
struct ProjectFile;
struct ProjectFilesResponse;
struct ProjectFolder;
struct ProjectPendingWarning;
struct ProjectSummary;
struct ProjectType;
struct QuoteApprovalHistory;
struct StageUpdateResult;
struct StageWarning;
struct VisualizerPhotoSession;

/// The data sources the CRM goes through, one per resource.
struct CrmDataSources {
    // A source left out when the bundle is filled is a null pointer, and nothing in the type
    // reports it.
    std::shared_ptr<ProjectsDataSource> projects;
    std::shared_ptr<ProjectTypesDataSource> projectTypes;
    std::shared_ptr<RemindersDataSource> reminders;
    std::shared_ptr<VisualizerSessionsDataSource> visualizerSessions;
    std::shared_ptr<ClientsDataSource> clients;
    std::shared_ptr<AccountsDataSource> accounts;
    std::shared_ptr<ProjectFilesDataSource> files;
    std::shared_ptr<QuotesDataSource> quotes;
    std::shared_ptr<OrdersDataSource> orders;
    // Serves the project estimates, which have their own operations apart from quotes.
    std::shared_ptr<EstimatesDataSource> estimates;
    std::shared_ptr<GlobalSearchDataSource> search;
};

/// The CRM's one way to the backend. Each operation hands its inputs to the data source as they
/// came and gives back its result or failure as it came; only the project's default discount
/// combines several reads.
class CrmRepository {
public:
    using Json = nlohmann::ordered_json;

    // Takes the whole bundle, so adding a source changes CrmDataSources and not this signature.
    explicit CrmRepository(CrmDataSources dataSources);

    // Projects
    QCoro::Task<QList<Project>> getProjects(ProjectListQuery query = {});
    // Has no default query, unlike getProjects: the caller must say which page it wants.
    QCoro::Task<PaginatedProjects> getProjectsPaginated(ProjectPageQuery query);
    QCoro::Task<Project> getProject(QString projectId);
    QCoro::Task<ProjectSummary> getProjectSummary(QString projectId);
    QCoro::Task<ProjectDetailsBundle> getProjectDetailsBundle(QString projectId);
    // getPendingWarnings(20) asks with limit 20 and offset 0; a caller that pages has to advance
    // the offset itself.
    QCoro::Task<QList<ProjectPendingWarning>> getPendingWarnings(int limit, int offset = 0);
    QCoro::Task<Project> createProject(NewProject project);
    QCoro::Task<Project> updateProject(ProjectUpdate update);
    // This and reorderProject give a StageUpdateResult rather than a bare Project, so their
    // results can't be handled like those of updateProject.
    QCoro::Task<StageUpdateResult> updateProjectStage(StageChange change);
    QCoro::Task<StageUpdateResult> reorderProject(ProjectReorder reorder);
    // The fields come before the id here and in patchProjectEstimate and patchClient, while
    // updateOrder takes the id first.
    QCoro::Task<Project> patchProject(Json fields, QString projectId);
    QCoro::Task<Project> patchProjectDescription(QString description, QString projectId);
    QCoro::Task<Project> generateProjectCode(QString projectId);
    // The new code comes first and the project id second. Both are strings, so check the order at
    // each call.
    QCoro::Task<Project> patchProjectCode(QString code, QString projectId);
    QCoro::Task<> deleteProject(QString projectId);
    QCoro::Task<QByteArray> exportJobHeaderPdf(QString projectId);
    /// The project's stage warnings after the skip; no `mode` undoes an earlier skip.
    QCoro::Task<QList<StageWarning>> skipStageRequirement(
        std::optional<QString> mode, QString projectId, QString requirementKey);

    // Quotes
    /// Every page of the quotes that match.
    QCoro::Task<QuoteList> getQuotes(QuoteFilters filters = {});
    QCoro::Task<Quote> getQuote(QString quoteId);
    QCoro::Task<QList<QuoteApprovalHistory>> getQuoteApprovalHistory(QString quoteId);
    // Line items stay as ordered JSON, which keeps the keys in the order they were inserted
    // instead of sorting them.
    QCoro::Task<QList<Json>> getQuoteRawLineItems(QString quoteId);
    QCoro::Task<Quote> createQuote(QuoteDraft draft);
    QCoro::Task<Quote> updateQuote(QString quoteId, QuoteChanges changes);
    QCoro::Task<> deleteQuote(QString quoteId);
    QCoro::Task<Quote> sendQuote(QString quoteId, QuoteSending sending);
    /// The link of the shared PDF.
    QCoro::Task<QString> shareQuotePdf(QString quoteId, QuotePdfShare share);
    QCoro::Task<QString> getQuoteAcceptLink(QString quoteId);
    // Sets the state instead of flipping it: pass true to stop the follow-ups and false to lift
    // the stop.
    QCoro::Task<> setQuoteFollowUpsStopped(QString quoteId, bool stopped);
    // Both the approver and the comment may be left empty; use std::nullopt, since an empty string
    // counts as a given value.
    QCoro::Task<Quote> submitQuoteForApproval(
        QString quoteId, std::optional<QString> approverId, std::optional<QString> comment);
    QCoro::Task<Quote> approveQuote(QString quoteId, std::optional<QString> comment);
    // The comment is required here, though optional in approveQuote. The type still accepts an
    // empty string.
    QCoro::Task<Quote> rejectQuote(QString quoteId, QString comment);
    QCoro::Task<Quote> markQuoteAsAccepted(QString quoteId, QuoteAcceptance acceptance);
    QCoro::Task<Quote> cancelQuoteAcceptance(QString quoteId, std::optional<QString> reason);

    // Deposits and payment link
    QCoro::Task<Quote> recordManualQuoteDeposit(QString quoteId, ManualDeposit deposit);
    // The copy recipients come before the main address; an empty list means no copies.
    QCoro::Task<Json> sendDepositRequest(QString quoteId, QStringList cc, QString email);
    QCoro::Task<Json> depositRequestPreview(QString quoteId);
    QCoro::Task<Json> quoteEmailPreview(QString quoteId, QuoteEmailPreviewRequest request);
    // The amount is a plain double and comes last, after the description and the project id.
    QCoro::Task<Json> sendPaymentLink(
        std::optional<QString> description, QString projectId, double amount);

    // Orders
    QCoro::Task<Order> createOrderFromQuote(QString quoteId, OrderFromQuote terms);
    /// Every order that matches, all pages.
    QCoro::Task<QList<Order>> getOrders(OrderFilters filters = {});
    QCoro::Task<Order> getOrder(QString orderId);
    QCoro::Task<Json> getOrdersStats();
    QCoro::Task<Order> updateOrder(QString orderId, Json fields);
    // Gives back the cancelled order, whereas deleteOrder returns nothing that could still be
    // shown.
    QCoro::Task<Order> cancelOrder(QString orderId);
    QCoro::Task<> deleteOrder(QString orderId);
    // The payment method stands before the order id and both are QString. A check of 250 for order
    // "o1" is recordPayment("check", "o1", std::nullopt, 250.0); with the first two swapped it
    // would still compile.
    QCoro::Task<Order> recordPayment(
        QString paymentMethod, QString orderId, std::optional<QString> reference, double amount);
    // The three QuickBooks calls for orders each return the order, so its export state can be
    // taken from the result.
    QCoro::Task<Order> exportToQuickBooks(QString orderId);
    QCoro::Task<Order> retryQuickBooksExport(QString orderId);
    QCoro::Task<Order> disableQuickBooksExport(QString orderId);

    // Project estimates
    QCoro::Task<QList<ProjectEstimate>> getProjectEstimates(QString projectId);
    QCoro::Task<ProjectEstimate> getProjectEstimate(QString estimateId);
    QCoro::Task<ProjectEstimate> patchProjectEstimate(Json fields, QString estimateId);
    QCoro::Task<> deleteProjectEstimate(QString estimateId);
    // Returns no estimate, unlike recordPayment for orders; call getProjectEstimate afterwards to
    // show the new state.
    QCoro::Task<> recordProjectEstimatePayment(EstimatePayment payment);
    QCoro::Task<> exportProjectEstimateToQuickBooks(QString estimateId);
    QCoro::Task<ProjectEstimate> acceptProjectEstimate(QString estimateId);
    QCoro::Task<ProjectEstimate> sendProjectEstimate(QString estimateId);

    // Clients
    QCoro::Task<QList<Client>> getClients(ClientListQuery query = {});
    // The page query is required here, while getClients can be called with no arguments.
    QCoro::Task<PaginatedClients> getClientsPaginated(ClientPageQuery query);
    QCoro::Task<Client> getClient(QString clientId);
    QCoro::Task<Client> createClient(NewClient client);
    QCoro::Task<Client> updateClient(ClientUpdate update);
    QCoro::Task<Client> patchClient(Json fields, QString clientId);
    // `detachProjects` has no default, so each caller has to decide what happens to the client's
    // projects.
    QCoro::Task<> deleteClient(QString clientId, bool detachProjects);
    QCoro::Task<ClientFilterOptions> getClientFilterOptions();
    // Despite its name this takes the wanted value: calling it twice with true asks for true both
    // times.
    QCoro::Task<Client> togglePoRequired(QString clientId, bool poRequired);
    // A plain double cannot say "no limit", which is why removeCreditLimit is a separate call. The
    // notes come before the limit.
    QCoro::Task<Client> setCreditLimit(
        QString clientId, std::optional<QString> notes, double limit);
    QCoro::Task<Client> removeCreditLimit(QString clientId);
    QCoro::Task<Client> setPortalAccess(QString clientId, bool enabled);
    QCoro::Task<Json> sendMagicLinkEmail(QString clientId);
    /// The link signs the client in: it never goes into a log or a failure.
    QCoro::Task<Json> generateMagicLink(QString clientId);
    // The reason is optional here and in deactivateClient; their opposites, unlockClient and
    // reactivateClient, take the id alone.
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
    // Each optional is a separate change: updateAccountType(id, std::nullopt, false) passes no
    // name and an isActive of false. With both left at their defaults the call carries no change.
    QCoro::Task<AccountTypeItem> updateAccountType(QString typeId,
        std::optional<QString> name = std::nullopt, std::optional<bool> isActive = std::nullopt);
    QCoro::Task<> deleteAccountType(QString typeId);
    QCoro::Task<QList<Contact>> getAccountContacts(QString accountId);
    QCoro::Task<Contact> createAccountContact(QString accountId, AccountContactFields contact);
    // The account id comes first and the contact id second, here and in deleteAccountContact; both
    // are strings. The fields type is the one createAccountContact takes.
    QCoro::Task<Contact> updateAccountContact(
        QString accountId, QString contactId, AccountContactFields contact);
    QCoro::Task<> deleteAccountContact(QString accountId, QString contactId);

    /// The discount percentage a new quote of the project starts with: the client's own, else
    /// that of the client's account, else that of the project's account. A percentage of zero
    /// or less is none.
    QCoro::Task<std::optional<double>> defaultDiscountForProject(QString projectId);

    // Files, folders and drawings
    QCoro::Task<ProjectFilesResponse> getProjectFiles(FileOwner owner);
    // The files come before the owner here, whereas the other file and folder calls with an owner
    // take it first. An empty `folderId` names no folder.
    QCoro::Task<QList<ProjectFile>> uploadProjectFiles(
        QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId);
    QCoro::Task<ProjectFile> updateProjectFile(FileOwner owner, ProjectFileUpdate update);
    QCoro::Task<> deleteProjectFile(FileOwner owner, QString fileId);
    // An empty `parentId` means that no parent folder is named.
    QCoro::Task<ProjectFolder> createProjectFolder(
        FileOwner owner, QString name, std::optional<QString> parentId);
    QCoro::Task<ProjectFolder> updateProjectFolder(FileOwner owner, ProjectFolderUpdate update);
    QCoro::Task<> deleteProjectFolder(FileOwner owner, QString folderId);
    /// The activity's folder, made by the backend when it has none.
    QCoro::Task<ProjectFolder> getOrCreateActivityFolder(
        QString activityId, std::optional<QString> projectId);
    QCoro::Task<QList<InventoryGroup>> getProjectInventoryFiles(QString projectId);
    QCoro::Task<QList<Json>> getProjectDrawings(QString projectId);
    /// `reporting` hears of numbers that could not be saved as they were.
    QCoro::Task<Json> updateDrawing(QString drawingId, Json drawing, CrashReporting &reporting);
    // Takes a client id and not a FileOwner, as does getClientFiles.
    QCoro::Task<ClientStorage> getClientStorage(QString clientId);
    QCoro::Task<ClientFilesResponse> getClientFiles(QString clientId);

    // Notes and reminders
    QCoro::Task<ProjectActivity> addProjectNote(QString note, QString projectId);
    QCoro::Task<Project> updateProjectNotes(ProjectNotesUpdate update);
    /// The first page.
    QCoro::Task<QList<DeadlineReminder>> getReminders(
        std::optional<QString> status, std::optional<QString> type);
    QCoro::Task<DeadlineReminder> updateReminder(ReminderUpdate update);
    QCoro::Task<DeadlineReminder> rescheduleReminder(QString reminderId, DateTime remindDate);
    // Cancelling and deleting are separate requests, and neither gives the reminder back, so a
    // displayed list has to be updated by the caller.
    QCoro::Task<> cancelReminder(QString reminderId);
    QCoro::Task<> deleteReminder(QString reminderId);

    // Project types, visualizer, search and summary
    QCoro::Task<QList<ProjectType>> getProjectTypes();
    QCoro::Task<ProjectType> createProjectType(ProjectTypeFields type);
    // Takes the same fields as createProjectType, with the id kept apart from them.
    QCoro::Task<ProjectType> updateProjectType(QString typeId, ProjectTypeFields type);
    QCoro::Task<> deleteProjectType(QString typeId);
    /// `typeIds` in their new order.
    QCoro::Task<> reorderProjectTypes(QStringList typeIds);
    /// The link the client opens to upload photos.
    QCoro::Task<QString> createVisualizerPhotoLink(VisualizerPhotoLinkRequest request);
    QCoro::Task<QList<VisualizerPhotoSession>> getVisualizerPhotoSessions(QString projectId);
    QCoro::Task<> deleteVisualizerPhotoSession(QString sessionId);
    /// Empty when the backend does not report success.
    QCoro::Task<GlobalSearchResult> globalSearch(int limit, QString query);
    QCoro::Task<DailySummary> getDailySummary();

private:
    // Held by value, but its members are shared pointers: a copy of the repository works on the
    // same data sources.
    CrmDataSources _sources;
};
