/*
 * Provides recording versions of the CRM repository's data sources for tests. RecordingCrm is the
 * log itself and builds the sources, which hold a reference to it, so calls to different sources
 * end up in one list in the order they were made. A source method forwards its operation name and
 * arguments to reply, done or replyFrom; these note the call, look for a failure and then for a
 * value, and wrap the outcome in a finished task. A test fills answers, failures and the tables
 * before a call and reads calls after it. The log must outlive the sources made from it.
 */
#pragma once

#include "data/datasources/clients/accounts_datasource.h"
#include "data/datasources/clients/clients_datasource.h"
#include "data/datasources/files/project_files_datasource.h"
#include "data/datasources/projects/project_types_datasource.h"
#include "data/datasources/projects/projects_datasource.h"
#include "data/datasources/projects/reminders_datasource.h"
#include "data/datasources/projects/visualizer_sessions_datasource.h"
#include "data/datasources/quotes/estimates_datasource.h"
#include "data/datasources/quotes/orders_datasource.h"
#include "data/datasources/quotes/quotes_datasource.h"
#include "data/datasources/search/global_search_datasource.h"
#include "data/repositories/projects/crm_repository.h"

#include "core/errors/crash_reporting.h"
#include "data/models/clients/account_grouping.h"
#include "data/models/clients/account_type_item.h"
#include "data/models/files/client_files.h"
#include "data/models/files/client_storage.h"
#include "data/models/projects/deadline_reminder.h"
#include "data/models/projects/project_activity.h"
#include "data/models/projects/project_details_bundle.h"
#include "data/models/projects/project_estimate.h"
#include "data/models/projects/project_pending_warning.h"
#include "data/models/projects/project_summary.h"
#include "data/models/projects/project_type.h"
#include "data/models/projects/stage_update_result.h"
#include "data/models/projects/stage_warning.h"
#include "data/models/projects/visualizer_photo_session.h"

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
    // A copy of the argument, so it can still be compared after the call's own parameters are
    // gone.
    std::any value;
    // Remembers the type that std::any has erased. Call it with the value of another Arg to
    // compare the two.
    std::function<bool(const std::any &)> equals;
};

// T is deduced without const or reference, and has to be copyable and have operator==. The types
// must match exactly: arg(5) equals a received int 5 but not a double 5.0, and a bare QString does
// not equal a std::optional<QString> holding the same text.
template <typename T> Arg arg(T value)
{
    return { value, [value](const std::any &other) {
                // The pointer form of any_cast gives null for another type instead of throwing, so
                // a type mismatch simply compares unequal.
                const T *received = std::any_cast<T>(&other);
                return received && *received == value;
            } };
}

/// One data-source operation as it was called.
struct Received {
    // The name the data source method passes in, which is also the key into answers and failures.
    std::string operation;
    // In the order the data source method passes them; empty for an operation without parameters.
    std::vector<Arg> args;
};

/// A task that has already ended, with `value` or, when there is one, with `failure`: one
/// coroutine per result type serves every operation, where a coroutine per operation would be
/// compiled for each of the hundred and more.
template <typename T> QCoro::Task<T> ended(std::exception_ptr failure, T value)
{
    // Thrown inside the coroutine, so the exception is stored in the task and reaches the caller
    // at co_await rather than at the call. Both parameters are taken by value, so the coroutine
    // holds its own copies and depends on nothing of the caller's.
    if (failure)
        std::rethrow_exception(failure);
    co_return value;
}

// The form for operations without a result, chosen by its single argument.
inline QCoro::Task<> ended(std::exception_ptr failure)
{
    if (failure)
        std::rethrow_exception(failure);
    // This statement makes the function a coroutine; without it a failure would be thrown at the
    // call and not from the task.
    co_return;
}

/// What the CRM's recording data sources share: every call with its arguments, in order, and
/// what the test put in `answers` (by operation), else an empty value, or in `failures`.
/// Projects, clients and accounts come from their tables by id when there.
struct CallLog {
    // Nothing here clears the list, so it holds the calls of the log's whole life, including any
    // made while a test was setting up.
    std::vector<Received> calls;
    // A value must be stored as exactly the operation's result type: a Quote for "getQuote", and a
    // QString, not a string literal, for "shareQuotePdf".
    std::map<std::string, std::any> answers;
    // Entries are looked up but not removed, so an operation with a failure fails on each call
    // until the test takes the entry out.
    std::map<std::string, std::exception_ptr> failures;
    // The three tables are read by getProject, getClient and getAccount. List operations such as
    // getProjects do not look at them and need their own entry in answers.
    QHash<QString, Project> projects;
    QHash<QString, Client> clients;
    QHash<QString, Account> accounts;

    /// Notes the call; the failure the test put in `failures` for it, if any.
    template <typename... A> std::exception_ptr note(const std::string &operation, const A &...args)
    {
        // Appended before the failure is looked up, so a failing call is recorded too. Each
        // argument gets its own Arg: note("getPendingWarnings", 20, 0) adds one call with two of
        // them, both int.
        calls.push_back({ operation, { arg(args)... } });
        const auto failure = failures.find(operation);
        return failure == failures.end() ? nullptr : failure->second;
    }

    // Without an entry the result is T {}: an empty list, 0, a default record or a null Json. A
    // misspelt key in answers looks the same as no entry, so an unexpectedly empty result is a
    // reason to check the key.
    template <typename T> T answer(const std::string &operation) const
    {
        const auto found = answers.find(operation);
        // This any_cast throws std::bad_any_cast when the stored type is not T. The lookup runs
        // outside any coroutine, so that exception comes out at the call itself and not from the
        // task.
        return found == answers.end() ? T {} : std::any_cast<T>(found->second);
    }

    // A plain function and not a coroutine, so the call is noted at once, even if the returned
    // task is never awaited. T has to be named by the caller, since it appears only in the return
    // type and cannot be deduced.
    template <typename T, typename... A>
    QCoro::Task<T> reply(const std::string &operation, const A &...args)
    {
        const std::exception_ptr failure = note(operation, args...);
        // With a failure set, answers is not consulted: ended throws before it uses the value, and
        // T {} just fills the parameter. T therefore needs a default constructor.
        return ended<T>(failure, failure ? T {} : answer<T>(operation));
    }

    // For operations that end without a value. Only failures can change the outcome here; an entry
    // in answers for such an operation is not read.
    template <typename... A> QCoro::Task<> done(const std::string &operation, const A &...args)
    {
        return ended(note(operation, args...));
    }

    /// The record of `table` with the id when it is there, else the answer.
    template <typename T>
    QCoro::Task<T> replyFrom(
        const QHash<QString, T> &table, const std::string &operation, const QString &id)
    {
        // The order of choice is failure, then table, then answer. With just "p1" in projects,
        // getProject("p1") gives that record, while getProject("p2") gives the entry for
        // "getProject" in answers, or an empty Project when there is none.
        const std::exception_ptr failure = note(operation, id);
        if (failure || !table.contains(id))
            return ended<T>(failure, failure ? T {} : answer<T>(operation));
        // The value is a copy of the record, so what the caller does to it does not change the
        // table.
        return ended<T>(nullptr, table.value(id));
    }
};

// The recording sources below follow the same pattern: an override returns the task that the log
// makes, without being a coroutine itself. The operation string repeats the method's name by hand
// and nothing checks it, so renaming a method means changing its string and the keys that tests
// use. The sources share one set of keys, so a new operation needs a name that no other source
// uses.
class RecordingProjectsDataSource final : public ProjectsDataSource {
public:
    explicit RecordingProjectsDataSource(CallLog &log)
        : ProjectsDataSource(nullptr)
        , _log(log)
    { }

    QCoro::Task<QList<Project>> getProjects(ProjectListQuery query) override
    {
        return _log.reply<QList<Project>>("getProjects", query);
    }
    QCoro::Task<PaginatedProjects> getProjectsPaginated(ProjectPageQuery query) override
    {
        return _log.reply<PaginatedProjects>("getProjectsPaginated", query);
    }
    QCoro::Task<Project> getProject(QString id) override
    {
        // Reads the table, so a test can have several projects with different ids at once.
        return _log.replyFrom(_log.projects, "getProject", id);
    }
    QCoro::Task<ProjectSummary> getProjectSummary(QString id) override
    {
        return _log.reply<ProjectSummary>("getProjectSummary", id);
    }
    QCoro::Task<ProjectDetailsBundle> getProjectDetailsBundle(QString id) override
    {
        return _log.reply<ProjectDetailsBundle>("getProjectDetailsBundle", id);
    }
    QCoro::Task<QList<ProjectPendingWarning>> getPendingWarnings(int limit, int offset) override
    {
        // Both arguments are int, so just their position tells the limit from the offset.
        return _log.reply<QList<ProjectPendingWarning>>("getPendingWarnings", limit, offset);
    }
    QCoro::Task<QByteArray> exportJobHeaderPdf(QString id) override
    {
        return _log.reply<QByteArray>("exportJobHeaderPdf", id);
    }
    QCoro::Task<Project> createProject(NewProject project) override
    {
        // The new project is noted but not put into the projects table; a later getProject finds
        // it only if the test has added it there.
        return _log.reply<Project>("createProject", project);
    }
    QCoro::Task<Project> updateProject(ProjectUpdate update) override
    {
        return _log.reply<Project>("updateProject", update);
    }
    QCoro::Task<Project> patchProject(Json fields, QString id) override
    {
        // The fields come before the id here, while patchClient and patchProjectEstimate take the
        // id first. Expected arguments have to follow the order of the method in question.
        return _log.reply<Project>("patchProject", fields, id);
    }
    QCoro::Task<Project> updateProjectNotes(ProjectNotesUpdate update) override
    {
        return _log.reply<Project>("updateProjectNotes", update);
    }
    QCoro::Task<ProjectActivity> addProjectNote(QString note, QString projectId) override
    {
        // Two strings with the text first and the project id second; swapped arguments would have
        // the right types and differ only in value.
        return _log.reply<ProjectActivity>("addProjectNote", note, projectId);
    }
    QCoro::Task<Project> generateProjectCode(QString id) override
    {
        return _log.reply<Project>("generateProjectCode", id);
    }
    QCoro::Task<Project> patchProjectCode(QString code, QString id) override
    {
        return _log.reply<Project>("patchProjectCode", code, id);
    }
    QCoro::Task<StageUpdateResult> updateProjectStage(StageChange change) override
    {
        return _log.reply<StageUpdateResult>("updateProjectStage", change);
    }
    QCoro::Task<StageUpdateResult> reorderProject(ProjectReorder reorder) override
    {
        return _log.reply<StageUpdateResult>("reorderProject", reorder);
    }
    // QCoro::Task<void> and QCoro::Task<> are the same type, so done serves both spellings.
    QCoro::Task<void> deleteProject(QString id) override { return _log.done("deleteProject", id); }
    QCoro::Task<QList<StageWarning>> skipStageRequirement(
        QString projectId, QString reqKey, std::optional<QString> mode) override
    {
        // The mode is noted as a std::optional<QString> even when it holds a value, so the
        // expected argument has to be an optional as well.
        return _log.reply<QList<StageWarning>>("skipStageRequirement", projectId, reqKey, mode);
    }
    QCoro::Task<Project> patchProjectDescription(QString projectId, QString description) override
    {
        return _log.reply<Project>("patchProjectDescription", projectId, description);
    }

private:
    // Not owned. The source may be kept alive through a shared_ptr, but the log it points to must
    // still exist at each call.
    CallLog &_log;
};

class RecordingProjectTypesDataSource final : public ProjectTypesDataSource {
public:
    explicit RecordingProjectTypesDataSource(CallLog &log)
        : ProjectTypesDataSource(nullptr)
        , _log(log)
    { }

    QCoro::Task<QList<ProjectType>> getProjectTypes() override
    {
        // There are no parameters, so the call is noted with an empty args list.
        return _log.reply<QList<ProjectType>>("getProjectTypes");
    }
    QCoro::Task<ProjectType> createProjectType(ProjectTypeFields type) override
    {
        return _log.reply<ProjectType>("createProjectType", type);
    }
    QCoro::Task<ProjectType> updateProjectType(QString id, ProjectTypeFields type) override
    {
        // Two arguments are noted, the id and then the fields as one value; createProjectType
        // notes the fields alone.
        return _log.reply<ProjectType>("updateProjectType", id, type);
    }
    QCoro::Task<void> reorderProjectTypes(QStringList ids) override
    {
        // The whole list is one argument, so the order of the ids counts: a list of "a", "b" does
        // not equal a list of "b", "a".
        return _log.done("reorderProjectTypes", ids);
    }
    QCoro::Task<void> deleteProjectType(QString id) override
    {
        return _log.done("deleteProjectType", id);
    }

private:
    CallLog &_log;
};

class RecordingRemindersDataSource final : public RemindersDataSource {
public:
    explicit RecordingRemindersDataSource(CallLog &log)
        : RemindersDataSource(nullptr)
        , _log(log)
    { }

    QCoro::Task<QList<DeadlineReminder>> getReminders(
        std::optional<QString> status, std::optional<QString> type) override
    {
        // Two optionals of the same type, status first. An unset one is noted as an empty optional
        // and not dropped, so there are 2 arguments whichever filters are set.
        return _log.reply<QList<DeadlineReminder>>("getReminders", status, type);
    }
    QCoro::Task<DeadlineReminder> updateReminder(ReminderUpdate update) override
    {
        return _log.reply<DeadlineReminder>("updateReminder", update);
    }
    QCoro::Task<DeadlineReminder> rescheduleReminder(QString id, DateTime remindDate) override
    {
        // The new date is noted as a DateTime of its own, after the id, whereas updateReminder
        // notes its whole change as one value.
        return _log.reply<DeadlineReminder>("rescheduleReminder", id, remindDate);
    }
    QCoro::Task<void> cancelReminder(QString id) override
    {
        return _log.done("cancelReminder", id);
    }
    QCoro::Task<void> deleteReminder(QString id) override
    {
        return _log.done("deleteReminder", id);
    }
    QCoro::Task<DailySummary> getDailySummary() override
    {
        // Without an entry in answers the caller gets a default DailySummary and no failure.
        return _log.reply<DailySummary>("getDailySummary");
    }

private:
    CallLog &_log;
};

class RecordingVisualizerSessionsDataSource final : public VisualizerSessionsDataSource {
public:
    explicit RecordingVisualizerSessionsDataSource(CallLog &log)
        : VisualizerSessionsDataSource(nullptr)
        , _log(log)
    { }

    QCoro::Task<QList<VisualizerPhotoSession>> getVisualizerPhotoSessions(
        QString projectId) override
    {
        return _log.reply<QList<VisualizerPhotoSession>>("getVisualizerPhotoSessions", projectId);
    }
    QCoro::Task<QString> createVisualizerPhotoLink(VisualizerPhotoLinkRequest request) override
    {
        // Without an entry the link is an empty QString, so a test that looks at the link has to
        // set one.
        return _log.reply<QString>("createVisualizerPhotoLink", request);
    }
    QCoro::Task<void> deleteVisualizerPhotoSession(QString id) override
    {
        // The id is the session's own, unlike the project id that getVisualizerPhotoSessions
        // notes.
        return _log.done("deleteVisualizerPhotoSession", id);
    }

private:
    CallLog &_log;
};

class RecordingClientsDataSource final : public ClientsDataSource {
public:
    explicit RecordingClientsDataSource(CallLog &log)
        : ClientsDataSource(nullptr)
        , _log(log)
    { }

    QCoro::Task<QList<Client>> getClients(ClientListQuery query) override
    {
        return _log.reply<QList<Client>>("getClients", query);
    }
    QCoro::Task<PaginatedClients> getClientsPaginated(ClientPageQuery query) override
    {
        return _log.reply<PaginatedClients>("getClientsPaginated", query);
    }
    QCoro::Task<Client> getClient(QString id) override
    {
        // Reads the clients table by id, then falls back to the entry in answers, as getProject
        // does with projects.
        return _log.replyFrom(_log.clients, "getClient", id);
    }
    QCoro::Task<ClientStorage> getClientStorage(QString clientId) override
    {
        return _log.reply<ClientStorage>("getClientStorage", clientId);
    }
    QCoro::Task<ClientFilesResponse> getClientFiles(QString clientId) override
    {
        return _log.reply<ClientFilesResponse>("getClientFiles", clientId);
    }
    QCoro::Task<ClientFilterOptions> getClientFilterOptions() override
    {
        return _log.reply<ClientFilterOptions>("getClientFilterOptions");
    }
    QCoro::Task<Client> createClient(NewClient client) override
    {
        return _log.reply<Client>("createClient", client);
    }
    QCoro::Task<Client> updateClient(ClientUpdate update) override
    {
        // The log does not act as a store: after this call getClient still gives the record the
        // test put in the table, not the updated one.
        return _log.reply<Client>("updateClient", update);
    }
    QCoro::Task<void> deleteClient(QString id, bool detachProjects) override
    {
        // The flag is noted next to the id, so a test can tell a deletion that detaches projects
        // from one that does not.
        return _log.done("deleteClient", id, detachProjects);
    }
    QCoro::Task<Client> patchClient(QString id, Json fields) override
    {
        return _log.reply<Client>("patchClient", id, fields);
    }
    QCoro::Task<Client> togglePoRequired(QString id, bool poRequired) override
    {
        return _log.reply<Client>("togglePoRequired", id, poRequired);
    }
    QCoro::Task<Client> setCreditLimit(
        QString id, double creditLimit, std::optional<QString> notes) override
    {
        // The limit is compared exactly and as a double, so the expected argument is written
        // arg(500.0); arg(500) would hold an int and never match.
        return _log.reply<Client>("setCreditLimit", id, creditLimit, notes);
    }
    QCoro::Task<Client> removeCreditLimit(QString id) override
    {
        return _log.reply<Client>("removeCreditLimit", id);
    }
    QCoro::Task<Client> setPortalAccess(QString id, bool enabled) override
    {
        return _log.reply<Client>("setPortalAccess", id, enabled);
    }
    QCoro::Task<Json> sendMagicLinkEmail(QString id) override
    {
        // Without an entry the reply is a null Json and not an empty object, which matters to a
        // caller that looks up keys in it.
        return _log.reply<Json>("sendMagicLinkEmail", id);
    }
    QCoro::Task<Json> generateMagicLink(QString id) override
    {
        return _log.reply<Json>("generateMagicLink", id);
    }
    QCoro::Task<Client> lockClient(QString id, std::optional<QString> reason) override
    {
        // The reason is optional here and in deactivateClient, while unlockClient and
        // reactivateClient note the id alone.
        return _log.reply<Client>("lockClient", id, reason);
    }
    QCoro::Task<Client> unlockClient(QString id) override
    {
        return _log.reply<Client>("unlockClient", id);
    }
    QCoro::Task<Client> deactivateClient(QString id, std::optional<QString> reason) override
    {
        return _log.reply<Client>("deactivateClient", id, reason);
    }
    QCoro::Task<Client> reactivateClient(QString id) override
    {
        return _log.reply<Client>("reactivateClient", id);
    }

private:
    CallLog &_log;
};

class RecordingAccountsDataSource final : public AccountsDataSource {
public:
    explicit RecordingAccountsDataSource(CallLog &log)
        : AccountsDataSource(nullptr)
        , _log(log)
    { }

    QCoro::Task<QList<Account>> getAccounts() override
    {
        return _log.reply<QList<Account>>("getAccounts");
    }
    QCoro::Task<Account> getAccount(QString id) override
    {
        // Reads the accounts table. The contacts of an account are not taken from it but from the
        // answer to getAccountContacts.
        return _log.replyFrom(_log.accounts, "getAccount", id);
    }
    QCoro::Task<QList<Contact>> getAccountContacts(QString accountId) override
    {
        return _log.reply<QList<Contact>>("getAccountContacts", accountId);
    }
    QCoro::Task<QList<AccountTypeItem>> getAccountTypes() override
    {
        return _log.reply<QList<AccountTypeItem>>("getAccountTypes");
    }
    QCoro::Task<AccountGroupingResult> getAccountGroupingSuggestions() override
    {
        return _log.reply<AccountGroupingResult>("getAccountGroupingSuggestions");
    }
    QCoro::Task<Account> createAccount(NewAccount account) override
    {
        return _log.reply<Account>("createAccount", account);
    }
    QCoro::Task<Account> updateAccount(AccountUpdate update) override
    {
        return _log.reply<Account>("updateAccount", update);
    }
    QCoro::Task<void> deleteAccount(QString id) override { return _log.done("deleteAccount", id); }
    QCoro::Task<Contact> createAccountContact(
        QString accountId, AccountContactFields contact) override
    {
        // The account id is noted apart from the contact's fields; updateAccountContact puts the
        // contact id between the two.
        return _log.reply<Contact>("createAccountContact", accountId, contact);
    }
    QCoro::Task<Contact> updateAccountContact(
        QString accountId, QString contactId, AccountContactFields contact) override
    {
        return _log.reply<Contact>("updateAccountContact", accountId, contactId, contact);
    }
    QCoro::Task<int> groupClientsIntoAccount(ClientGrouping grouping) override
    {
        // The one operation with an int result: it gives 0 unless answers holds an int, and an
        // entry stored as another number type makes any_cast throw.
        return _log.reply<int>("groupClientsIntoAccount", grouping);
    }
    QCoro::Task<AccountTypeItem> createAccountType(QString name) override
    {
        return _log.reply<AccountTypeItem>("createAccountType", name);
    }
    QCoro::Task<AccountTypeItem> updateAccountType(
        QString id, std::optional<QString> name, std::optional<bool> isActive) override
    {
        // Three arguments are noted whatever is set. An isActive that was not given is an empty
        // optional, which differs from one that holds false.
        return _log.reply<AccountTypeItem>("updateAccountType", id, name, isActive);
    }
    QCoro::Task<void> deleteAccountType(QString id) override
    {
        return _log.done("deleteAccountType", id);
    }
    QCoro::Task<void> deleteAccountContact(QString accountId, QString contactId) override
    {
        // Account id first, then contact id; both are strings, so just the position tells them
        // apart.
        return _log.done("deleteAccountContact", accountId, contactId);
    }

private:
    CallLog &_log;
};

class RecordingProjectFilesDataSource final : public ProjectFilesDataSource {
public:
    explicit RecordingProjectFilesDataSource(CallLog &log)
        : ProjectFilesDataSource(nullptr)
        , _log(log)
    { }

    QCoro::Task<ProjectFilesResponse> getProjectFiles(FileOwner owner) override
    {
        // The owner is compared as one value, so the expected argument is a whole FileOwner and
        // not a bare id.
        return _log.reply<ProjectFilesResponse>("getProjectFiles", owner);
    }
    QCoro::Task<QList<InventoryGroup>> getProjectInventoryFiles(QString projectId) override
    {
        return _log.reply<QList<InventoryGroup>>("getProjectInventoryFiles", projectId);
    }
    QCoro::Task<ProjectFolder> getOrCreateActivityFolder(
        QString activityId, std::optional<QString> projectId) override
    {
        // The activity id is a plain QString and the project id an optional one, so the expected
        // types differ although both are ids.
        return _log.reply<ProjectFolder>("getOrCreateActivityFolder", activityId, projectId);
    }
    QCoro::Task<QList<ProjectFile>> uploadProjectFiles(
        QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId) override
    {
        // The files are one argument, compared as a list: a missing, extra or reordered file makes
        // it unequal. The folder is noted even when it is not set.
        return _log.reply<QList<ProjectFile>>("uploadProjectFiles", files, owner, folderId);
    }
    QCoro::Task<ProjectFile> updateProjectFile(FileOwner owner, ProjectFileUpdate update) override
    {
        return _log.reply<ProjectFile>("updateProjectFile", owner, update);
    }
    QCoro::Task<> deleteProjectFile(FileOwner owner, QString fileId) override
    {
        return _log.done("deleteProjectFile", owner, fileId);
    }
    QCoro::Task<ProjectFolder> createProjectFolder(
        FileOwner owner, QString name, std::optional<QString> parentId) override
    {
        return _log.reply<ProjectFolder>("createProjectFolder", owner, name, parentId);
    }
    QCoro::Task<ProjectFolder> updateProjectFolder(
        FileOwner owner, ProjectFolderUpdate update) override
    {
        return _log.reply<ProjectFolder>("updateProjectFolder", owner, update);
    }
    QCoro::Task<> deleteProjectFolder(FileOwner owner, QString folderId) override
    {
        return _log.done("deleteProjectFolder", owner, folderId);
    }
    QCoro::Task<QList<Json>> getProjectDrawings(QString projectId) override
    {
        return _log.reply<QList<Json>>("getProjectDrawings", projectId);
    }
    QCoro::Task<Json> updateDrawing(
        QString drawingId, Json drawing, CrashReporting &reporting) override
    {
        // The address is noted rather than the object, which arg would otherwise have to copy and
        // compare. The expected argument is a CrashReporting pointer, and it is equal only when it
        // points to the same instance.
        return _log.reply<Json>("updateDrawing", drawingId, drawing, &reporting);
    }

private:
    CallLog &_log;
};

class RecordingQuotesDataSource final : public QuotesDataSource {
public:
    explicit RecordingQuotesDataSource(CallLog &log)
        : QuotesDataSource(nullptr)
        , _log(log)
    { }

    QCoro::Task<QuoteList> getQuotes(QuoteFilters filters) override
    {
        return _log.reply<QuoteList>("getQuotes", filters);
    }
    QCoro::Task<Quote> getQuote(QString quoteId) override
    {
        // Quotes have no table, so every id gets the same answer and just the noted argument shows
        // which quote was asked for.
        return _log.reply<Quote>("getQuote", quoteId);
    }
    QCoro::Task<QList<QuoteApprovalHistory>> getQuoteApprovalHistory(QString quoteId) override
    {
        return _log.reply<QList<QuoteApprovalHistory>>("getQuoteApprovalHistory", quoteId);
    }
    QCoro::Task<Quote> createQuote(QuoteDraft draft) override
    {
        return _log.reply<Quote>("createQuote", draft);
    }
    QCoro::Task<Quote> updateQuote(QString quoteId, QuoteChanges changes) override
    {
        // The answer does not depend on the changes: the caller gets the entry in answers, or a
        // default Quote, whatever it sent.
        return _log.reply<Quote>("updateQuote", quoteId, changes);
    }
    QCoro::Task<> deleteQuote(QString quoteId) override
    {
        return _log.done("deleteQuote", quoteId);
    }
    QCoro::Task<Quote> sendQuote(QString quoteId, QuoteSending sending) override
    {
        return _log.reply<Quote>("sendQuote", quoteId, sending);
    }
    QCoro::Task<QString> shareQuotePdf(QString quoteId, QuotePdfShare share) override
    {
        return _log.reply<QString>("shareQuotePdf", quoteId, share);
    }
    QCoro::Task<> setQuoteFollowUpsStopped(QString quoteId, bool stopped) override
    {
        return _log.done("setQuoteFollowUpsStopped", quoteId, stopped);
    }
    QCoro::Task<Quote> recordManualQuoteDeposit(QString quoteId, ManualDeposit deposit) override
    {
        return _log.reply<Quote>("recordManualQuoteDeposit", quoteId, deposit);
    }
    QCoro::Task<Json> sendDepositRequest(QString quoteId, QStringList cc, QString email) override
    {
        // The copy recipients come before the main address here, as one list argument followed by
        // one string.
        return _log.reply<Json>("sendDepositRequest", quoteId, cc, email);
    }
    QCoro::Task<Quote> submitQuoteForApproval(
        QString quoteId, std::optional<QString> approverId, std::optional<QString> comment) override
    {
        // The approver and the comment have the same optional type, so an approver passed as the
        // comment shows up by position only.
        return _log.reply<Quote>("submitQuoteForApproval", quoteId, approverId, comment);
    }
    QCoro::Task<Quote> approveQuote(QString quoteId, std::optional<QString> comment) override
    {
        return _log.reply<Quote>("approveQuote", quoteId, comment);
    }
    QCoro::Task<Quote> rejectQuote(QString quoteId, QString comment) override
    {
        // The comment is a plain QString here but a std::optional<QString> in approveQuote, so the
        // expected arguments of the two are not interchangeable.
        return _log.reply<Quote>("rejectQuote", quoteId, comment);
    }
    QCoro::Task<Quote> markQuoteAsAccepted(QString quoteId, QuoteAcceptance acceptance) override
    {
        return _log.reply<Quote>("markQuoteAsAccepted", quoteId, acceptance);
    }
    QCoro::Task<Quote> cancelQuoteAcceptance(
        QString quoteId, std::optional<QString> reason) override
    {
        return _log.reply<Quote>("cancelQuoteAcceptance", quoteId, reason);
    }
    QCoro::Task<QString> getQuoteAcceptLink(QString quoteId) override
    {
        return _log.reply<QString>("getQuoteAcceptLink", quoteId);
    }
    QCoro::Task<QList<Json>> getQuoteRawLineItems(QString quoteId) override
    {
        // The items are an empty list by default. An entry must be a QList<Json>; a single Json
        // array is another type and makes any_cast throw.
        return _log.reply<QList<Json>>("getQuoteRawLineItems", quoteId);
    }
    QCoro::Task<Json> depositRequestPreview(QString quoteId) override
    {
        return _log.reply<Json>("depositRequestPreview", quoteId);
    }
    QCoro::Task<Json> quoteEmailPreview(QString quoteId, QuoteEmailPreviewRequest request) override
    {
        return _log.reply<Json>("quoteEmailPreview", quoteId, request);
    }

private:
    CallLog &_log;
};

class RecordingOrdersDataSource final : public OrdersDataSource {
public:
    explicit RecordingOrdersDataSource(CallLog &log)
        : OrdersDataSource(nullptr)
        , _log(log)
    { }

    QCoro::Task<QList<Order>> getOrders(OrderFilters filters) override
    {
        // The filters are noted but not applied: the caller gets the list from answers as it
        // stands.
        return _log.reply<QList<Order>>("getOrders", filters);
    }
    QCoro::Task<Json> getOrdersStats() override { return _log.reply<Json>("getOrdersStats"); }
    QCoro::Task<Order> createOrderFromQuote(QString quoteId, OrderFromQuote terms) override
    {
        return _log.reply<Order>("createOrderFromQuote", quoteId, terms);
    }
    QCoro::Task<Order> recordPayment(
        double amount, QString method, QString orderId, std::optional<QString> reference) override
    {
        // The order id is third here, after the amount and the method, whereas the other
        // operations on an existing order take it as their one or first argument. The amount is a
        // double and is compared exactly.
        return _log.reply<Order>("recordPayment", amount, method, orderId, reference);
    }
    QCoro::Task<Json> sendPaymentLink(
        double amount, std::optional<QString> description, QString projectId) override
    {
        // The description sits between the amount and the project id and is noted as an empty
        // optional when it is not given, so the project id stays the third argument.
        return _log.reply<Json>("sendPaymentLink", amount, description, projectId);
    }
    QCoro::Task<Order> getOrder(QString orderId) override
    {
        return _log.reply<Order>("getOrder", orderId);
    }
    QCoro::Task<Order> updateOrder(QString orderId, Json changes) override
    {
        return _log.reply<Order>("updateOrder", orderId, changes);
    }
    QCoro::Task<Order> cancelOrder(QString orderId) override
    {
        return _log.reply<Order>("cancelOrder", orderId);
    }
    QCoro::Task<> deleteOrder(QString orderId) override
    {
        return _log.done("deleteOrder", orderId);
    }
    QCoro::Task<Order> exportToQuickBooks(QString orderId) override
    {
        // The three QuickBooks operations take the same argument and give the same type, so the
        // operation name in the log is what tells them apart.
        return _log.reply<Order>("exportToQuickBooks", orderId);
    }
    QCoro::Task<Order> retryQuickBooksExport(QString orderId) override
    {
        return _log.reply<Order>("retryQuickBooksExport", orderId);
    }
    QCoro::Task<Order> disableQuickBooksExport(QString orderId) override
    {
        return _log.reply<Order>("disableQuickBooksExport", orderId);
    }

private:
    CallLog &_log;
};

class RecordingEstimatesDataSource final : public EstimatesDataSource {
public:
    explicit RecordingEstimatesDataSource(CallLog &log)
        : EstimatesDataSource(nullptr)
        , _log(log)
    { }

    QCoro::Task<QList<ProjectEstimate>> getProjectEstimates(QString projectId) override
    {
        return _log.reply<QList<ProjectEstimate>>("getProjectEstimates", projectId);
    }
    QCoro::Task<ProjectEstimate> getProjectEstimate(QString id) override
    {
        // Answers alike for any id, since estimates have no table either.
        return _log.reply<ProjectEstimate>("getProjectEstimate", id);
    }
    QCoro::Task<ProjectEstimate> patchProjectEstimate(QString id, Json fields) override
    {
        return _log.reply<ProjectEstimate>("patchProjectEstimate", id, fields);
    }
    QCoro::Task<void> deleteProjectEstimate(QString id) override
    {
        return _log.done("deleteProjectEstimate", id);
    }
    QCoro::Task<void> recordProjectEstimatePayment(EstimatePayment payment) override
    {
        // The payment is noted as one value, unlike recordPayment for orders, which notes its four
        // parameters separately.
        return _log.done("recordProjectEstimatePayment", payment);
    }
    QCoro::Task<void> exportProjectEstimateToQuickBooks(QString id) override
    {
        // Gives no result, unlike exportToQuickBooks for orders, so just an entry in failures has
        // an effect here.
        return _log.done("exportProjectEstimateToQuickBooks", id);
    }
    QCoro::Task<ProjectEstimate> acceptProjectEstimate(QString id) override
    {
        return _log.reply<ProjectEstimate>("acceptProjectEstimate", id);
    }
    QCoro::Task<ProjectEstimate> sendProjectEstimate(QString id) override
    {
        return _log.reply<ProjectEstimate>("sendProjectEstimate", id);
    }

private:
    CallLog &_log;
};

class RecordingGlobalSearchDataSource final : public GlobalSearchDataSource {
public:
    explicit RecordingGlobalSearchDataSource(CallLog &log)
        : GlobalSearchDataSource(nullptr)
        , _log(log)
    { }

    QCoro::Task<GlobalSearchResult> globalSearch(QString query, int limit) override
    {
        // The limit is noted but does not shorten the answer; a test that sets 10 results gets 10
        // back even with a limit of 5.
        return _log.reply<GlobalSearchResult>("globalSearch", query, limit);
    }

private:
    CallLog &_log;
};

/// The CRM's data sources, each of which sends nothing and notes its calls in this one log.
class RecordingCrm final : public CallLog {
public:
    // Each call builds a new set of sources that all write to this same object. They keep a
    // reference to it, so it must outlive them. A copy of this object has a log of its own, which
    // these sources do not write to.
    [[nodiscard]] CrmDataSources dataSources()
    {
        // Designated initialisers must follow the order in which CrmDataSources declares its
        // members, so a new source goes in at its place there and not simply at the end. Each
        // constructor takes *this as the CallLog it is derived from.
        return { .projects = std::make_shared<RecordingProjectsDataSource>(*this),
            .projectTypes = std::make_shared<RecordingProjectTypesDataSource>(*this),
            .reminders = std::make_shared<RecordingRemindersDataSource>(*this),
            .visualizerSessions = std::make_shared<RecordingVisualizerSessionsDataSource>(*this),
            .clients = std::make_shared<RecordingClientsDataSource>(*this),
            .accounts = std::make_shared<RecordingAccountsDataSource>(*this),
            .files = std::make_shared<RecordingProjectFilesDataSource>(*this),
            .quotes = std::make_shared<RecordingQuotesDataSource>(*this),
            .orders = std::make_shared<RecordingOrdersDataSource>(*this),
            .estimates = std::make_shared<RecordingEstimatesDataSource>(*this),
            .search = std::make_shared<RecordingGlobalSearchDataSource>(*this) };
    }
};

} // namespace crmrepositorytest
