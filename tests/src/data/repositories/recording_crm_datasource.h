/*
 * Stands in for the CRM back end in repository tests, running each operation in memory. A call
 * goes through `record`, which logs it and may throw, and only then is a result picked, from an id
 * table or from `answers`. The method's own name is the key that ties the log, `answers` and
 * `failures` together, so a test must spell it exactly. Tests fill the tables before the call and
 * read `calls` afterwards, comparing arguments through the `equals` function held by each `Arg`.
 */
#pragma once

#include "data/datasources/crm_datasource.h"

#include "core/services/crash_reporting.h"
#include "data/models/account_grouping.h"
#include "data/models/account_type_item.h"
#include "data/models/client_files.h"
#include "data/models/client_storage.h"
#include "data/models/deadline_reminder.h"
#include "data/models/project_activity.h"
#include "data/models/project_details_bundle.h"
#include "data/models/project_estimate.h"
#include "data/models/project_pending_warning.h"
#include "data/models/project_summary.h"
#include "data/models/project_type.h"
#include "data/models/stage_update_result.h"
#include "data/models/stage_warning.h"
#include "data/models/visualizer_photo_session.h"

#include <QHash>

#include <nlohmann/json.hpp>

#include <any>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace crmrepositorytest {

/// One argument as the data source received it; equal only to a value of the same type.
struct Arg {
    // Holds a copy of the argument with its static type erased, so arguments of different types
    // can share one vector in `Received`.
    std::any value;
    // Remembers the erased type on behalf of `value`. Pass it the other side's `value`, not the
    // whole `Arg`: an `Arg` would itself be wrapped in a `std::any`, and the comparison would then
    // be false whatever it contains.
    std::function<bool(const std::any &)> equals;
};

// Builds the comparison while the type is still known, so the type needs both a copy constructor
// and `==`; an argument type without `==` fails to compile here. The type is deduced as written:
// `arg("7")` holds a `const char *` and does not match a recorded `QString`, while
// `arg(QString("7"))` does.
template <typename T> Arg arg(T value)
{
    // The value is copied twice, once into the `std::any` and once into the lambda, so the
    // comparison stays valid after the caller's variable has gone and after the `Arg` itself is
    // copied.
    return { value, [value](const std::any &other) {
                // The pointer form of `any_cast` gives null on a type mismatch or an empty
                // `std::any`, where the value form would throw.
                const T *received = std::any_cast<T>(&other);
                // The null test must come first, as it turns a mismatch into false instead of a
                // null dereference. No conversion is attempted: an `int` 5 is not equal to a
                // `double` 5.0, and a `QString` is not equal to a `std::optional<QString>` holding
                // the same text.
                return received && *received == value;
            } };
}

/// One data-source operation as it was called.
struct Received {
    // Name of the called method, the same text that is looked up in `answers` and `failures`.
    std::string operation;
    // Arguments in the order of the method's parameters; empty for an operation that takes none.
    std::vector<Arg> args;
};

/// A CRM data source that sends nothing: it notes every call with its arguments and answers
/// what the test put in `answers` (by operation), else an empty value, or throws what the test
/// put in `failures`. Projects, clients and accounts come from their tables by id when there.
class RecordingCrmDataSource final : public CrmDataSource {
public:
    // The base gets a null pointer because the overrides below work only from this object's own
    // fields and never call a base implementation. An operation added to the base needs an
    // override here too, or it would not be recorded.
    RecordingCrmDataSource()
        : CrmDataSource(nullptr)
    { }

    // Grows by one entry per call, oldest first, and includes calls that went on to throw. Nothing
    // here clears it, so a test that wants only the later calls has to clear it or remember the
    // size.
    std::vector<Received> calls;
    // One answer per operation whatever the arguments, and it is not used up: a second call gets
    // the same value again. The stored type must be exactly the method's result type, for example
    // `QString` and not a string literal for `getQuoteAcceptLink`.
    std::map<std::string, std::any> answers;
    // An entry makes its operation throw on each call until it is erased. The pointer must not be
    // null, since rethrowing a null `exception_ptr` is undefined; to let an operation succeed
    // again, erase the entry rather than assigning null.
    std::map<std::string, std::exception_ptr> failures;
    // Looked up only by `getProject`, under the key the test chose. Creating, updating or deleting
    // a project leaves this table as it was, and the list, summary and details calls answer from
    // `answers` instead.
    QHash<QString, Project> projects;
    // Looked up only by `getClient`; `getClients` and `getClientsPaginated` do not see these
    // entries.
    QHash<QString, Client> clients;
    // Looked up only by `getAccount`; `getAccounts` does not see these entries.
    QHash<QString, Account> accounts;

    // The pattern for most methods below: QCoro starts a `Task` at once and the body awaits
    // nothing, so the call is already in `calls` when the method returns, even if the task is
    // never awaited. A planned failure is kept in the task and reaches the test at `co_await`.
    QCoro::Task<QList<Client>> getClients(ClientListQuery query) override
    {
        co_return reply<QList<Client>>("getClients", query);
    }
    QCoro::Task<PaginatedClients> getClientsPaginated(ClientPageQuery query) override
    {
        co_return reply<PaginatedClients>("getClientsPaginated", query);
    }
    QCoro::Task<Client> getClient(QString id) override
    {
        // Recorded separately, not through `reply`, because the table has to be tried between
        // recording and answering. A planned failure therefore wins even over a client that is in
        // the table.
        record("getClient", id);
        // The `contains` test is what lets the general answer through: `value` alone would return
        // a default `Client` for an unknown id. With only "a" in the table, asking for "a" gives
        // that client, and asking for "b" gives the `getClient` entry of `answers`, or an empty
        // client if there is none.
        co_return clients.contains(id) ? clients.value(id) : answer<Client>("getClient");
    }
    QCoro::Task<ClientStorage> getClientStorage(QString clientId) override
    {
        co_return reply<ClientStorage>("getClientStorage", clientId);
    }
    QCoro::Task<ClientFilesResponse> getClientFiles(QString clientId) override
    {
        co_return reply<ClientFilesResponse>("getClientFiles", clientId);
    }
    QCoro::Task<ClientFilterOptions> getClientFilterOptions() override
    {
        co_return reply<ClientFilterOptions>("getClientFilterOptions");
    }
    QCoro::Task<QList<Account>> getAccounts() override
    {
        co_return reply<QList<Account>>("getAccounts");
    }
    QCoro::Task<Account> getAccount(QString id) override
    {
        record("getAccount", id);
        // Same order as in `getClient`: the table first, then the general answer, then an empty
        // account.
        co_return accounts.contains(id) ? accounts.value(id) : answer<Account>("getAccount");
    }
    QCoro::Task<QList<Contact>> getAccountContacts(QString accountId) override
    {
        co_return reply<QList<Contact>>("getAccountContacts", accountId);
    }
    QCoro::Task<QList<AccountTypeItem>> getAccountTypes() override
    {
        co_return reply<QList<AccountTypeItem>>("getAccountTypes");
    }
    QCoro::Task<AccountGroupingResult> getAccountGroupingSuggestions() override
    {
        co_return reply<AccountGroupingResult>("getAccountGroupingSuggestions");
    }
    QCoro::Task<Client> createClient(NewClient client) override
    {
        co_return reply<Client>("createClient", client);
    }
    QCoro::Task<Client> updateClient(ClientUpdate update) override
    {
        co_return reply<Client>("updateClient", update);
    }
    QCoro::Task<void> deleteClient(QString id, bool detachProjects) override
    {
        // Operations without a result call `record` alone, so an entry for them in `answers` is
        // never read, while one in `failures` still takes effect.
        record("deleteClient", id, detachProjects);
        // Looks redundant but makes the body a coroutine. Without it the function would have no
        // `Task` to return, and an exception from `record` would leave the call directly instead
        // of travelling in the task.
        co_return;
    }
    QCoro::Task<Account> createAccount(NewAccount account) override
    {
        co_return reply<Account>("createAccount", account);
    }
    QCoro::Task<Account> updateAccount(AccountUpdate update) override
    {
        co_return reply<Account>("updateAccount", update);
    }
    QCoro::Task<void> deleteAccount(QString id) override
    {
        record("deleteAccount", id);
        co_return;
    }
    QCoro::Task<Contact> createAccountContact(
        QString accountId, AccountContactFields contact) override
    {
        co_return reply<Contact>("createAccountContact", accountId, contact);
    }
    QCoro::Task<Contact> updateAccountContact(
        QString accountId, QString contactId, AccountContactFields contact) override
    {
        co_return reply<Contact>("updateAccountContact", accountId, contactId, contact);
    }
    QCoro::Task<int> groupClientsIntoAccount(ClientGrouping grouping) override
    {
        // Without an answer the count is 0. An answer must be stored as `int`; a `long` or
        // `qsizetype` would make the cast in `answer` throw.
        co_return reply<int>("groupClientsIntoAccount", grouping);
    }

    QCoro::Task<QList<Project>> getProjects(ProjectListQuery query) override
    {
        co_return reply<QList<Project>>("getProjects", query);
    }
    QCoro::Task<PaginatedProjects> getProjectsPaginated(ProjectPageQuery query) override
    {
        co_return reply<PaginatedProjects>("getProjectsPaginated", query);
    }
    QCoro::Task<Project> getProject(QString id) override
    {
        record("getProject", id);
        // Same order as in `getClient`: a project in the table hides an answer stored for
        // `getProject`, but only for that id.
        co_return projects.contains(id) ? projects.value(id) : answer<Project>("getProject");
    }
    QCoro::Task<ProjectSummary> getProjectSummary(QString id) override
    {
        co_return reply<ProjectSummary>("getProjectSummary", id);
    }
    QCoro::Task<ProjectDetailsBundle> getProjectDetailsBundle(QString id) override
    {
        co_return reply<ProjectDetailsBundle>("getProjectDetailsBundle", id);
    }
    QCoro::Task<QList<ProjectPendingWarning>> getPendingWarnings(int limit, int offset) override
    {
        // Both arguments are `int`, so only their position tells them apart: a limit of 20 with an
        // offset of 40 is recorded as 20, 40.
        co_return reply<QList<ProjectPendingWarning>>("getPendingWarnings", limit, offset);
    }
    QCoro::Task<QByteArray> exportJobHeaderPdf(QString id) override
    {
        co_return reply<QByteArray>("exportJobHeaderPdf", id);
    }
    QCoro::Task<QList<ProjectType>> getProjectTypes() override
    {
        co_return reply<QList<ProjectType>>("getProjectTypes");
    }
    QCoro::Task<QList<DeadlineReminder>> getReminders(
        std::optional<QString> status, std::optional<QString> type) override
    {
        // The optionals are recorded as optionals, so a missing filter still takes its place in
        // `args`. Two arguments are always recorded, and an expected value has to be wrapped in
        // `std::optional<QString>` to match.
        co_return reply<QList<DeadlineReminder>>("getReminders", status, type);
    }
    QCoro::Task<Project> createProject(NewProject project) override
    {
        co_return reply<Project>("createProject", project);
    }
    QCoro::Task<Project> updateProject(ProjectUpdate update) override
    {
        co_return reply<Project>("updateProject", update);
    }
    QCoro::Task<Project> patchProject(Json fields, QString id) override
    {
        // The fields come before the id here, whereas `patchClient` takes the id first; expected
        // arguments must follow each signature.
        co_return reply<Project>("patchProject", fields, id);
    }
    QCoro::Task<Project> updateProjectNotes(ProjectNotesUpdate update) override
    {
        co_return reply<Project>("updateProjectNotes", update);
    }
    QCoro::Task<ProjectActivity> addProjectNote(QString note, QString projectId) override
    {
        co_return reply<ProjectActivity>("addProjectNote", note, projectId);
    }
    QCoro::Task<Project> generateProjectCode(QString id) override
    {
        co_return reply<Project>("generateProjectCode", id);
    }
    QCoro::Task<Project> patchProjectCode(QString code, QString id) override
    {
        // Code and id are both `QString`, so a caller that swaps them still compiles; the recorded
        // order is what shows the mix-up.
        co_return reply<Project>("patchProjectCode", code, id);
    }
    QCoro::Task<StageUpdateResult> updateProjectStage(StageChange change) override
    {
        co_return reply<StageUpdateResult>("updateProjectStage", change);
    }
    QCoro::Task<StageUpdateResult> reorderProject(ProjectReorder reorder) override
    {
        co_return reply<StageUpdateResult>("reorderProject", reorder);
    }
    QCoro::Task<void> deleteProject(QString id) override
    {
        record("deleteProject", id);
        co_return;
    }
    QCoro::Task<ProjectType> createProjectType(ProjectTypeFields type) override
    {
        co_return reply<ProjectType>("createProjectType", type);
    }
    QCoro::Task<ProjectType> updateProjectType(QString id, ProjectTypeFields type) override
    {
        co_return reply<ProjectType>("updateProjectType", id, type);
    }
    QCoro::Task<void> reorderProjectTypes(QStringList ids) override
    {
        record("reorderProjectTypes", ids);
        co_return;
    }
    QCoro::Task<void> deleteProjectType(QString id) override
    {
        record("deleteProjectType", id);
        co_return;
    }
    QCoro::Task<DeadlineReminder> updateReminder(ReminderUpdate update) override
    {
        co_return reply<DeadlineReminder>("updateReminder", update);
    }
    QCoro::Task<DeadlineReminder> rescheduleReminder(QString id, DateTime remindDate) override
    {
        co_return reply<DeadlineReminder>("rescheduleReminder", id, remindDate);
    }
    QCoro::Task<void> cancelReminder(QString id) override
    {
        record("cancelReminder", id);
        co_return;
    }
    QCoro::Task<void> deleteReminder(QString id) override
    {
        record("deleteReminder", id);
        co_return;
    }

    QCoro::Task<Client> patchClient(QString id, Json fields) override
    {
        co_return reply<Client>("patchClient", id, fields);
    }
    QCoro::Task<Client> togglePoRequired(QString id, bool poRequired) override
    {
        co_return reply<Client>("togglePoRequired", id, poRequired);
    }
    QCoro::Task<Client> setCreditLimit(
        QString id, double creditLimit, std::optional<QString> notes) override
    {
        // The limit is compared as an exact `double`: expect 5000.0, as a plain 5000 is an `int`
        // and does not match.
        co_return reply<Client>("setCreditLimit", id, creditLimit, notes);
    }
    QCoro::Task<Client> removeCreditLimit(QString id) override
    {
        co_return reply<Client>("removeCreditLimit", id);
    }
    QCoro::Task<Client> setPortalAccess(QString id, bool enabled) override
    {
        co_return reply<Client>("setPortalAccess", id, enabled);
    }
    QCoro::Task<Json> sendMagicLinkEmail(QString id) override
    {
        co_return reply<Json>("sendMagicLinkEmail", id);
    }
    QCoro::Task<Json> generateMagicLink(QString id) override
    {
        co_return reply<Json>("generateMagicLink", id);
    }
    QCoro::Task<Client> lockClient(QString id, std::optional<QString> reason) override
    {
        co_return reply<Client>("lockClient", id, reason);
    }
    QCoro::Task<Client> unlockClient(QString id) override
    {
        co_return reply<Client>("unlockClient", id);
    }
    QCoro::Task<Client> deactivateClient(QString id, std::optional<QString> reason) override
    {
        co_return reply<Client>("deactivateClient", id, reason);
    }
    QCoro::Task<Client> reactivateClient(QString id) override
    {
        co_return reply<Client>("reactivateClient", id);
    }
    QCoro::Task<AccountTypeItem> createAccountType(QString name) override
    {
        co_return reply<AccountTypeItem>("createAccountType", name);
    }
    QCoro::Task<AccountTypeItem> updateAccountType(
        QString id, std::optional<QString> name, std::optional<bool> isActive) override
    {
        co_return reply<AccountTypeItem>("updateAccountType", id, name, isActive);
    }
    QCoro::Task<void> deleteAccountType(QString id) override
    {
        record("deleteAccountType", id);
        co_return;
    }
    QCoro::Task<void> deleteAccountContact(QString accountId, QString contactId) override
    {
        record("deleteAccountContact", accountId, contactId);
        co_return;
    }
    QCoro::Task<QList<ProjectEstimate>> getProjectEstimates(QString projectId) override
    {
        co_return reply<QList<ProjectEstimate>>("getProjectEstimates", projectId);
    }
    QCoro::Task<ProjectEstimate> getProjectEstimate(QString id) override
    {
        co_return reply<ProjectEstimate>("getProjectEstimate", id);
    }
    QCoro::Task<ProjectEstimate> patchProjectEstimate(QString id, Json fields) override
    {
        co_return reply<ProjectEstimate>("patchProjectEstimate", id, fields);
    }
    QCoro::Task<void> deleteProjectEstimate(QString id) override
    {
        record("deleteProjectEstimate", id);
        co_return;
    }
    QCoro::Task<void> recordProjectEstimatePayment(EstimatePayment payment) override
    {
        record("recordProjectEstimatePayment", payment);
        co_return;
    }
    QCoro::Task<void> exportProjectEstimateToQuickBooks(QString id) override
    {
        record("exportProjectEstimateToQuickBooks", id);
        co_return;
    }
    QCoro::Task<ProjectEstimate> acceptProjectEstimate(QString id) override
    {
        co_return reply<ProjectEstimate>("acceptProjectEstimate", id);
    }
    QCoro::Task<ProjectEstimate> sendProjectEstimate(QString id) override
    {
        co_return reply<ProjectEstimate>("sendProjectEstimate", id);
    }
    QCoro::Task<QList<StageWarning>> skipStageRequirement(
        QString projectId, QString reqKey, std::optional<QString> mode) override
    {
        co_return reply<QList<StageWarning>>("skipStageRequirement", projectId, reqKey, mode);
    }
    QCoro::Task<Project> patchProjectDescription(QString projectId, QString description) override
    {
        co_return reply<Project>("patchProjectDescription", projectId, description);
    }
    QCoro::Task<QList<VisualizerPhotoSession>> getVisualizerPhotoSessions(
        QString projectId) override
    {
        co_return reply<QList<VisualizerPhotoSession>>("getVisualizerPhotoSessions", projectId);
    }
    QCoro::Task<QString> createVisualizerPhotoLink(VisualizerPhotoLinkRequest request) override
    {
        co_return reply<QString>("createVisualizerPhotoLink", request);
    }
    QCoro::Task<void> deleteVisualizerPhotoSession(QString id) override
    {
        record("deleteVisualizerPhotoSession", id);
        co_return;
    }
    QCoro::Task<DailySummary> getDailySummary() override
    {
        co_return reply<DailySummary>("getDailySummary");
    }

    QCoro::Task<ProjectFilesResponse> getProjectFiles(FileOwner owner) override
    {
        co_return reply<ProjectFilesResponse>("getProjectFiles", owner);
    }
    QCoro::Task<QList<InventoryGroup>> getProjectInventoryFiles(QString projectId) override
    {
        co_return reply<QList<InventoryGroup>>("getProjectInventoryFiles", projectId);
    }
    QCoro::Task<ProjectFolder> getOrCreateActivityFolder(
        QString activityId, std::optional<QString> projectId) override
    {
        co_return reply<ProjectFolder>("getOrCreateActivityFolder", activityId, projectId);
    }
    QCoro::Task<QList<ProjectFile>> uploadProjectFiles(
        QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId) override
    {
        co_return reply<QList<ProjectFile>>("uploadProjectFiles", files, owner, folderId);
    }
    QCoro::Task<ProjectFile> updateProjectFile(FileOwner owner, ProjectFileUpdate update) override
    {
        co_return reply<ProjectFile>("updateProjectFile", owner, update);
    }
    QCoro::Task<> deleteProjectFile(FileOwner owner, QString fileId) override
    {
        record("deleteProjectFile", owner, fileId);
        co_return;
    }
    QCoro::Task<ProjectFolder> createProjectFolder(
        FileOwner owner, QString name, std::optional<QString> parentId) override
    {
        co_return reply<ProjectFolder>("createProjectFolder", owner, name, parentId);
    }
    QCoro::Task<ProjectFolder> updateProjectFolder(
        FileOwner owner, ProjectFolderUpdate update) override
    {
        co_return reply<ProjectFolder>("updateProjectFolder", owner, update);
    }
    QCoro::Task<> deleteProjectFolder(FileOwner owner, QString folderId) override
    {
        record("deleteProjectFolder", owner, folderId);
        co_return;
    }
    QCoro::Task<QList<Json>> getProjectDrawings(QString projectId) override
    {
        co_return reply<QList<Json>>("getProjectDrawings", projectId);
    }
    QCoro::Task<Json> updateDrawing(
        QString drawingId, Json drawing, CrashReporting &reporting) override
    {
        // The reporter arrives by reference, so its address is recorded instead of a copy. The
        // check is thus for the same object, and the expected argument must be a non-const
        // `CrashReporting *`.
        co_return reply<Json>("updateDrawing", drawingId, drawing, &reporting);
    }

    QCoro::Task<QuoteList> getQuotes(QuoteFilters filters) override
    {
        co_return reply<QuoteList>("getQuotes", filters);
    }
    QCoro::Task<Quote> getQuote(QString quoteId) override
    {
        co_return reply<Quote>("getQuote", quoteId);
    }
    QCoro::Task<QList<QuoteApprovalHistory>> getQuoteApprovalHistory(QString quoteId) override
    {
        co_return reply<QList<QuoteApprovalHistory>>("getQuoteApprovalHistory", quoteId);
    }
    QCoro::Task<QList<Order>> getOrders(OrderFilters filters) override
    {
        co_return reply<QList<Order>>("getOrders", filters);
    }
    QCoro::Task<Json> getOrdersStats() override { co_return reply<Json>("getOrdersStats"); }
    QCoro::Task<GlobalSearchResult> globalSearch(QString query, int limit) override
    {
        co_return reply<GlobalSearchResult>("globalSearch", query, limit);
    }
    QCoro::Task<Quote> createQuote(QuoteDraft draft) override
    {
        co_return reply<Quote>("createQuote", draft);
    }
    QCoro::Task<Quote> updateQuote(QString quoteId, QuoteChanges changes) override
    {
        co_return reply<Quote>("updateQuote", quoteId, changes);
    }
    QCoro::Task<> deleteQuote(QString quoteId) override
    {
        record("deleteQuote", quoteId);
        co_return;
    }
    QCoro::Task<Quote> sendQuote(QString quoteId, QuoteSending sending) override
    {
        co_return reply<Quote>("sendQuote", quoteId, sending);
    }
    QCoro::Task<QString> shareQuotePdf(QString quoteId, QuotePdfShare share) override
    {
        co_return reply<QString>("shareQuotePdf", quoteId, share);
    }
    QCoro::Task<> setQuoteFollowUpsStopped(QString quoteId, bool stopped) override
    {
        record("setQuoteFollowUpsStopped", quoteId, stopped);
        co_return;
    }
    QCoro::Task<Quote> recordManualQuoteDeposit(QString quoteId, ManualDeposit deposit) override
    {
        co_return reply<Quote>("recordManualQuoteDeposit", quoteId, deposit);
    }
    QCoro::Task<Json> sendDepositRequest(QString quoteId, QStringList cc, QString email) override
    {
        co_return reply<Json>("sendDepositRequest", quoteId, cc, email);
    }
    QCoro::Task<Order> createOrderFromQuote(QString quoteId, OrderFromQuote terms) override
    {
        co_return reply<Order>("createOrderFromQuote", quoteId, terms);
    }
    QCoro::Task<Order> recordPayment(
        double amount, QString method, QString orderId, std::optional<QString> reference) override
    {
        // Four arguments are recorded even when no reference is given; the last one is then an
        // empty optional.
        co_return reply<Order>("recordPayment", amount, method, orderId, reference);
    }
    QCoro::Task<Json> sendPaymentLink(
        double amount, std::optional<QString> description, QString projectId) override
    {
        co_return reply<Json>("sendPaymentLink", amount, description, projectId);
    }
    QCoro::Task<Quote> submitQuoteForApproval(
        QString quoteId, std::optional<QString> approverId, std::optional<QString> comment) override
    {
        co_return reply<Quote>("submitQuoteForApproval", quoteId, approverId, comment);
    }
    QCoro::Task<Quote> approveQuote(QString quoteId, std::optional<QString> comment) override
    {
        co_return reply<Quote>("approveQuote", quoteId, comment);
    }
    QCoro::Task<Quote> rejectQuote(QString quoteId, QString comment) override
    {
        co_return reply<Quote>("rejectQuote", quoteId, comment);
    }
    QCoro::Task<Quote> markQuoteAsAccepted(QString quoteId, QuoteAcceptance acceptance) override
    {
        co_return reply<Quote>("markQuoteAsAccepted", quoteId, acceptance);
    }
    QCoro::Task<Quote> cancelQuoteAcceptance(
        QString quoteId, std::optional<QString> reason) override
    {
        co_return reply<Quote>("cancelQuoteAcceptance", quoteId, reason);
    }
    QCoro::Task<QString> getQuoteAcceptLink(QString quoteId) override
    {
        co_return reply<QString>("getQuoteAcceptLink", quoteId);
    }
    QCoro::Task<QList<Json>> getQuoteRawLineItems(QString quoteId) override
    {
        co_return reply<QList<Json>>("getQuoteRawLineItems", quoteId);
    }
    QCoro::Task<Json> quoteEmailPreview(QString quoteId, QuoteEmailPreviewRequest request) override
    {
        co_return reply<Json>("quoteEmailPreview", quoteId, request);
    }
    QCoro::Task<Json> depositRequestPreview(QString quoteId) override
    {
        co_return reply<Json>("depositRequestPreview", quoteId);
    }
    QCoro::Task<Order> getOrder(QString orderId) override
    {
        co_return reply<Order>("getOrder", orderId);
    }
    QCoro::Task<Order> updateOrder(QString orderId, Json changes) override
    {
        co_return reply<Order>("updateOrder", orderId, changes);
    }
    QCoro::Task<Order> cancelOrder(QString orderId) override
    {
        co_return reply<Order>("cancelOrder", orderId);
    }
    QCoro::Task<> deleteOrder(QString orderId) override
    {
        record("deleteOrder", orderId);
        co_return;
    }
    QCoro::Task<Order> exportToQuickBooks(QString orderId) override
    {
        co_return reply<Order>("exportToQuickBooks", orderId);
    }
    QCoro::Task<Order> retryQuickBooksExport(QString orderId) override
    {
        co_return reply<Order>("retryQuickBooksExport", orderId);
    }
    QCoro::Task<Order> disableQuickBooksExport(QString orderId) override
    {
        co_return reply<Order>("disableQuickBooksExport", orderId);
    }

private:
    // Shared first step of each operation. Arguments are taken by const reference and copied by
    // `arg`, so the log does not depend on the coroutine's parameters, which end with the call.
    template <typename... A> void record(const std::string &operation, const A &...args)
    {
        // Must come before the failure check, so that a test can still see which arguments a
        // failing call was given.
        calls.push_back({ operation, { arg(args)... } });
        // Uses `find` because `operator[]` would insert a null entry for each operation that has
        // no failure planned.
        if (const auto failure = failures.find(operation); failure != failures.end())
            std::rethrow_exception(failure->second);
    }

    // Picks the general answer without recording anything, so callers must have called `record`
    // first.
    template <typename T> T answer(const std::string &operation) const
    {
        const auto found = answers.find(operation);
        // A missing entry gives a value-initialised result, such as 0 or an empty list. An entry
        // of another type, or an empty `std::any`, throws `std::bad_any_cast`, so a wrongly typed
        // answer shows up as a failed call and not as an empty result.
        return found == answers.end() ? T {} : std::any_cast<T>(found->second);
    }

    // The result type is named by the caller, since it cannot be deduced, while the argument types
    // are deduced from the call.
    template <typename T, typename... A> T reply(const std::string &operation, const A &...args)
    {
        // If this throws, the answer is not looked up: with entries in both `failures` and
        // `answers`, the failure wins.
        record(operation, args...);
        return answer<T>(operation);
    }
};

} // namespace crmrepositorytest
