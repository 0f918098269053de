/*
 * Stands in for the CRM's data sources in tests, answering from a script instead of the network. A
 * provider calls one of the scripted data sources, which turns the arguments into a short detail
 * text and passes it to the shared script object; that notes the call, takes the next step and
 * returns its value or throws its failure. Writes take the same way and then announce their path,
 * so that dependent providers can refresh. The data sources hold a reference to the script object,
 * so it must outlive them and keep its address. The overrides must be put in the container before
 * a write, or no change notice is sent.
 */
#pragma once

#include "core/errors/app_exception.h"
#include "core/network/api_mutation_events.h"
#include "core/providers/shared_state_providers.h"
#include "data/datasources/clients/accounts_datasource_provider.h"
#include "data/datasources/clients/clients_datasource_provider.h"
#include "data/datasources/projects/project_types_datasource_provider.h"
#include "data/datasources/projects/projects_datasource_provider.h"
#include "data/datasources/quotes/quotes_datasource_provider.h"
#include "data/models/clients/account_type_item.h"
#include "data/models/projects/project_pending_warning.h"
#include "data/models/projects/stage_update_result.h"

#include "state/container.h"

#include <QStringList>

#include <qcoro/qcorotimer.h>

#include <any>
#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <string>

namespace crmstatetest {

/// One answer of the data source: after `delayMs`, the value or the failure.
struct Step {
    // Zero means no timer at all: the reply then finishes without going back to the event loop.
    int delayMs = 0;
    // Must hold exactly the type the operation returns; left empty, it stands for a default value
    // of that type.
    std::any value;
    // When set it wins, and the value is not looked at.
    std::exception_ptr failure;
};

// The stored type is the deduced T, so the argument has to be of the operation's result type
// itself, not something convertible to it. The delete operations are the special case: they are
// scripted with a bool, as in answer(true).
template <typename T> Step answer(T value, int delayMs = 0)
{
    return Step { delayMs, std::move(value), nullptr };
}

inline Step failure(const QString &message = QStringLiteral("refused"), int delayMs = 0)
{
    return Step { delayMs, {}, std::make_exception_ptr(AppException(message, 422)) };
}

/// The CRM's data sources for a test: they send nothing, note each call ("operation detail") and
/// answer the steps the test scripted for the operation in order, the last one again and again;
/// an operation without steps answers an empty value. A write that succeeds sends the change
/// notice of its path, as the shared client does.
class ScriptedCrm {
public:
    ScriptedCrm();

    // The operation, a space and the detail. The space is there even when the detail is empty, so
    // a call without one reads "getProjectTypes ".
    QStringList calls;
    // The stage moves and reorders as they were asked for.
    QList<StageChange> stageChanges;
    QList<ProjectReorder> reorders;
    // The quotes created and the changes sent, as they were asked for.
    QList<QuoteDraft> quoteDrafts;
    QList<QuoteChanges> quoteChanges;
    std::map<std::string, QList<Step>> steps;

    void script(const std::string &operation, QList<Step> answers)
    {
        // Replaces the steps left from an earlier script of the same operation instead of adding
        // to them.
        steps[operation] = std::move(answers);
    }
    [[nodiscard]] qsizetype count(const QString &operation) const
    {
        qsizetype n = 0;
        // Compares just the part before the first space, so "getProjectsPaginated 1 " counts for
        // getProjectsPaginated but not for getProjects.
        for (const QString &call : calls)
            n += call.section(u' ', 0, 0) == operation ? 1 : 0;
        return n;
    }

    /// Puts the scripted data sources in place of the real ones in `container`.
    void overrideIn(state::Container &container);

    Step take(const std::string &operation)
    {
        // Creates an empty list for an operation that was not scripted, which then gives a step
        // with no value and no failure.
        QList<Step> &queue = steps[operation];
        if (queue.isEmpty())
            return {};
        // The last step is copied and stays in place. With steps A and B, three calls get A, B and
        // B.
        return queue.size() > 1 ? queue.takeFirst() : queue.first();
    }

    // The arguments are taken by value because the coroutine may be suspended by the delay after
    // the caller's own strings are gone.
    template <typename T> QCoro::Task<T> reply(std::string operation, QString detail)
    {
        calls.append(QString::fromStdString(operation) + u" "_qs + detail);
        // Taken before the delay, so calls that overlap get their steps in the order they were
        // made, even if a later one finishes first.
        const Step step = take(operation);
        if (step.delayMs > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(step.delayMs));
        if (step.failure)
            std::rethrow_exception(step.failure);
        if (!step.value.has_value())
            co_return T {};
        // A step scripted with another type throws std::bad_any_cast here, which reaches the
        // provider like any other failure.
        co_return std::any_cast<T>(step.value);
    }

    /// A write: the reply, then the change notice of `path` when it succeeded.
    template <typename T>
    QCoro::Task<T> written(std::string operation, QString detail, QString path)
    {
        // A scripted failure leaves the coroutine at this line, so a refused write sends no
        // notice.
        T value = co_await reply<T>(std::move(operation), std::move(detail));
        // Empty until overrideIn has run, and again once the container's events are gone; the
        // write then still returns its value, just without a notice. Otherwise the notice goes out
        // before the caller gets its result.
        if (const auto events = _events.lock())
            events->emitChange(path);
        co_return value;
    }

private:
    // Weak, so that the script does not keep the events alive longer than their owner does.
    std::weak_ptr<ApiMutationEvents> _events;
    std::shared_ptr<ProjectsDataSource> _projects;
    std::shared_ptr<ProjectTypesDataSource> _projectTypes;
    std::shared_ptr<ClientsDataSource> _clients;
    std::shared_ptr<AccountsDataSource> _accounts;
    std::shared_ptr<QuotesDataSource> _quotes;
};

// Overrides project reads and writes. The base class gets a null client, so a method that is not
// overridden here has nothing to send with.
class ScriptedProjectsDataSource final : public ProjectsDataSource {
public:
    explicit ScriptedProjectsDataSource(ScriptedCrm &script)
        : ProjectsDataSource(nullptr)
        , _script(script)
    { }

    QCoro::Task<QList<Project>> getProjects(ProjectListQuery query) override
    {
        co_return co_await _script.reply<QList<Project>>(
            "getProjects", query.clientId.value_or(QString()));
    }
    QCoro::Task<PaginatedProjects> getProjectsPaginated(ProjectPageQuery query) override
    {
        // Page 2 with the search "oak" is noted as "2 oak", and without a search as "2 ".
        const QString detail
            = QString::number(query.page) + u" "_qs + query.search.value_or(QString());
        co_return co_await _script.reply<PaginatedProjects>("getProjectsPaginated", detail);
    }
    QCoro::Task<Project> getProject(QString id) override
    {
        co_return co_await _script.reply<Project>("getProject", id);
    }
    QCoro::Task<Project> createProject(NewProject project) override
    {
        co_return co_await _script.written<Project>(
            "createProject", project.clientId.value_or(QString()), u"/projects"_qs);
    }
    QCoro::Task<Project> updateProject(ProjectUpdate update) override
    {
        co_return co_await _script.written<Project>(
            "updateProject", update.id, u"/projects/"_qs + update.id);
    }
    // The sent fields are not noted; a test sees only which project was patched.
    QCoro::Task<Project> patchProject(Json, QString id) override
    {
        co_return co_await _script.written<Project>("patchProject", id, u"/projects/"_qs + id);
    }
    QCoro::Task<Project> generateProjectCode(QString id) override
    {
        co_return co_await _script.written<Project>(
            "generateProjectCode", id, u"/projects/"_qs + id + u"/generate-code"_qs);
    }
    QCoro::Task<Project> patchProjectCode(QString, QString id) override
    {
        co_return co_await _script.written<Project>("patchProjectCode", id, u"/projects/"_qs + id);
    }
    QCoro::Task<StageUpdateResult> updateProjectStage(StageChange change) override
    {
        // Noted before the answer is taken, so a move that is then refused is in the list as well.
        _script.stageChanges.append(change);
        const QString path = u"/projects/"_qs + change.projectId + u"/stage"_qs;
        // The detail is the slug of the target stage, not the project's id; the id is found in the
        // noted change and in the path.
        co_return co_await _script.written<StageUpdateResult>(
            "updateProjectStage", change.stage.slug, path);
    }
    QCoro::Task<StageUpdateResult> reorderProject(ProjectReorder reorder) override
    {
        _script.reorders.append(reorder);
        const QString path = u"/projects/"_qs + reorder.projectId + u"/reorder"_qs;
        co_return co_await _script.written<StageUpdateResult>(
            "reorderProject", reorder.projectId, path);
    }
    QCoro::Task<void> deleteProject(QString id) override
    {
        // A step cannot hold void, so a bool takes its place and is dropped. Left unscripted, the
        // delete succeeds.
        co_await _script.written<bool>("deleteProject", id, u"/projects/"_qs + id);
    }
    QCoro::Task<QList<ProjectPendingWarning>> getPendingWarnings(int limit, int offset) override
    {
        const QString detail = QString::number(limit) + u" "_qs + QString::number(offset);
        co_return co_await _script.reply<QList<ProjectPendingWarning>>(
            "getPendingWarnings", detail);
    }

private:
    ScriptedCrm &_script;
};

class ScriptedProjectTypesDataSource final : public ProjectTypesDataSource {
public:
    explicit ScriptedProjectTypesDataSource(ScriptedCrm &script)
        : ProjectTypesDataSource(nullptr)
        , _script(script)
    { }

    QCoro::Task<QList<ProjectType>> getProjectTypes() override
    {
        co_return co_await _script.reply<QList<ProjectType>>("getProjectTypes", QString());
    }

private:
    ScriptedCrm &_script;
};

class ScriptedClientsDataSource final : public ClientsDataSource {
public:
    explicit ScriptedClientsDataSource(ScriptedCrm &script)
        : ClientsDataSource(nullptr)
        , _script(script)
    { }

    QCoro::Task<Client> getClient(QString id) override
    {
        co_return co_await _script.reply<Client>("getClient", id);
    }
    QCoro::Task<QList<Client>> getClients(ClientListQuery query) override
    {
        // An unset page size is noted as 0 and unset texts as empty, for example "all=1 inactive=0
        // perPage=0 search=ana account=". Search and account go in through one arg call, so a
        // percent sign in the search text is not taken for a placeholder.
        const QString detail
            = u"all=%1 inactive=%2 perPage=%3 search=%4 account=%5"_qs.arg(query.all ? 1 : 0)
                  .arg(query.includeInactive ? 1 : 0)
                  .arg(query.perPage.value_or(0))
                  .arg(query.search.value_or(QString()), query.accountId.value_or(QString()));
        co_return co_await _script.reply<QList<Client>>("getClients", detail);
    }
    QCoro::Task<PaginatedClients> getClientsPaginated(ClientPageQuery query) override
    {
        // Tags are joined with commas, so page 1 with the tags a and b ends in "tags=a,b".
        const QString detail
            = u"%1 search=%2 type=%3 source=%4 status=%5 tags=%6"_qs.arg(query.page)
                  .arg(query.search.value_or(QString()), query.type.value_or(QString()),
                      query.source.value_or(QString()), query.status.value_or(QString()),
                      query.tags.join(u','));
        co_return co_await _script.reply<PaginatedClients>("getClientsPaginated", detail);
    }
    QCoro::Task<void> deleteClient(QString id, bool detachProjects) override
    {
        // Detaching shows only in the detail, as in "7 detach"; the path of the notice is the same
        // either way.
        const QString detail = id + (detachProjects ? u" detach"_qs : QString());
        co_await _script.written<bool>("deleteClient", detail, u"/clients/"_qs + id);
    }

private:
    ScriptedCrm &_script;
};

class ScriptedAccountsDataSource final : public AccountsDataSource {
public:
    explicit ScriptedAccountsDataSource(ScriptedCrm &script)
        : AccountsDataSource(nullptr)
        , _script(script)
    { }

    QCoro::Task<QList<Account>> getAccounts() override
    {
        const QString detail;
        co_return co_await _script.reply<QList<Account>>("getAccounts", detail);
    }
    QCoro::Task<Account> getAccount(QString id) override
    {
        co_return co_await _script.reply<Account>("getAccount", id);
    }
    QCoro::Task<void> deleteAccount(QString id) override
    {
        co_await _script.written<bool>("deleteAccount", id, u"/accounts/"_qs + id);
    }
    QCoro::Task<QList<AccountTypeItem>> getAccountTypes() override
    {
        const QString detail;
        co_return co_await _script.reply<QList<AccountTypeItem>>("getAccountTypes", detail);
    }

private:
    ScriptedCrm &_script;
};

class ScriptedQuotesDataSource final : public QuotesDataSource {
public:
    explicit ScriptedQuotesDataSource(ScriptedCrm &script)
        : QuotesDataSource(nullptr)
        , _script(script)
    { }

    QCoro::Task<Quote> getQuote(QString quoteId) override
    {
        co_return co_await _script.reply<Quote>("getQuote", quoteId);
    }
    QCoro::Task<Quote> createQuote(QuoteDraft draft) override
    {
        // Kept whole, since the noted call carries no more than the project's id.
        _script.quoteDrafts.append(draft);
        co_return co_await _script.written<Quote>(
            "createQuote", draft.projectId.value_or(QString()), u"/quotes"_qs);
    }
    QCoro::Task<Quote> updateQuote(QString quoteId, QuoteChanges changes) override
    {
        _script.quoteChanges.append(changes);
        co_return co_await _script.written<Quote>("updateQuote", quoteId, u"/quotes/"_qs + quoteId);
    }
    QCoro::Task<Quote> sendQuote(QString quoteId, QuoteSending) override
    {
        // The sending options are not noted. The notice names the action as well, as in
        // "/quotes/3/send".
        co_return co_await _script.written<Quote>(
            "sendQuote", quoteId, u"/quotes/"_qs + quoteId + u"/send"_qs);
    }
    QCoro::Task<QuoteList> getQuotes(QuoteFilters filters) override
    {
        // Of the filters, just the status reaches the detail.
        co_return co_await _script.reply<QuoteList>(
            "getQuotes", filters.status.value_or(QString()));
    }
    QCoro::Task<> deleteQuote(QString quoteId) override
    {
        co_await _script.written<bool>("deleteQuote", quoteId, u"/quotes/"_qs + quoteId);
    }

private:
    ScriptedCrm &_script;
};

// Defined after the data sources because creating them needs their complete types. They store the
// reference to this object without using it yet, so passing it on during construction is fine.
inline ScriptedCrm::ScriptedCrm()
    : _projects(std::make_shared<ScriptedProjectsDataSource>(*this))
    , _projectTypes(std::make_shared<ScriptedProjectTypesDataSource>(*this))
    , _clients(std::make_shared<ScriptedClientsDataSource>(*this))
    , _accounts(std::make_shared<ScriptedAccountsDataSource>(*this))
    , _quotes(std::make_shared<ScriptedQuotesDataSource>(*this))
{ }

inline void ScriptedCrm::overrideIn(state::Container &container)
{
    // Ties the change notices to this container. A later call with another container moves them
    // there, while the noted calls and the steps stay shared.
    _events = container.read(apiMutationEventsProvider);
    container.overrideWithValue(projectsDataSourceProvider, _projects);
    container.overrideWithValue(projectTypesDataSourceProvider, _projectTypes);
    container.overrideWithValue(clientsDataSourceProvider, _clients);
    container.overrideWithValue(accountsDataSourceProvider, _accounts);
    container.overrideWithValue(quotesDataSourceProvider, _quotes);
}

} // namespace crmstatetest
