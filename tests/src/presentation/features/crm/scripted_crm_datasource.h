/*
 * Lets tests run CRM code against scripted answers instead of a server. Each override boils its
 * arguments down to a short detail text and awaits reply(), which logs the call, takes the next
 * step for that operation, waits out its delay, then throws or returns the value. Tests fill the
 * steps with script() beforehand and afterwards inspect `calls`, count() and the recorded stage
 * changes and reorders. The type put into a step must be exactly the one the override asks for,
 * since it travels through std::any.
 */
#pragma once

#include "core/errors/app_exception.h"
#include "data/datasources/crm_datasource.h"
#include "data/models/project_pending_warning.h"
#include "data/models/stage_update_result.h"

#include <QStringList>

#include <qcoro/qcorotimer.h>

#include <any>
#include <chrono>
#include <exception>
#include <map>
#include <string>

namespace crmstatetest {

/// One answer of the data source: after `delayMs`, the value or the failure.
struct Step {
    // Zero answers without suspending; a positive delay needs a running event loop before the
    // answer arrives.
    int delayMs = 0;
    // Left empty, it makes the operation answer a default-constructed result.
    std::any value;
    // Takes precedence: when it is set, the value is not looked at.
    std::exception_ptr failure;
};

// T is deduced from the argument and becomes the stored type, so pass a Client for getClient, not
// an optional holding one. Operations that return nothing are scripted with a bool.
template <typename T> Step answer(T value, int delayMs = 0)
{
    return Step { delayMs, std::move(value), nullptr };
}

inline Step failure(const QString &message = QStringLiteral("refused"), int delayMs = 0)
{
    return Step { delayMs, {}, std::make_exception_ptr(AppException(message, 422)) };
}

/// A CRM data source that sends nothing: it notes each call ("operation detail") and answers
/// the steps the test scripted for the operation in order, the last one again and again; an
/// operation without steps answers an empty value.
class ScriptedCrmDataSource final : public CrmDataSource {
public:
    ScriptedCrmDataSource()
        : CrmDataSource(nullptr)
    { }

    // Entries are written when the call starts, so failed and still delayed calls are included.
    // The separating space is there even without a detail: getAccounts is logged as "getAccounts "
    // with a trailing space.
    QStringList calls;
    // The stage moves and reorders as they were asked for.
    QList<StageChange> stageChanges;
    QList<ProjectReorder> reorders;
    // Keyed by the operation name that the override passes to reply(). A misspelt key raises no
    // error; the operation just answers its empty value.
    std::map<std::string, QList<Step>> steps;

    // Replaces what is left of an earlier script rather than adding to it. A call already waiting
    // out its delay keeps the step it took.
    void script(const std::string &operation, QList<Step> answers)
    {
        steps[operation] = std::move(answers);
    }
    // Compares the whole first word of each entry, so getProjectsPaginated does not count towards
    // getProjects.
    [[nodiscard]] qsizetype count(const QString &operation) const
    {
        qsizetype n = 0;
        for (const QString &call : calls)
            n += call.section(u' ', 0, 0) == operation ? 1 : 0;
        return n;
    }

    QCoro::Task<QList<Project>> getProjects(ProjectListQuery query) override
    {
        co_return co_await reply<QList<Project>>("getProjects", query.clientId.value_or(QString()));
    }
    QCoro::Task<PaginatedProjects> getProjectsPaginated(ProjectPageQuery query) override
    {
        // Page 2 with the search "oak" is logged as "2 oak", and without a search as "2 " with the
        // space kept.
        const QString detail
            = QString::number(query.page) + u" "_qs + query.search.value_or(QString());
        co_return co_await reply<PaginatedProjects>("getProjectsPaginated", detail);
    }
    QCoro::Task<Project> getProject(QString id) override
    {
        co_return co_await reply<Project>("getProject", id);
    }
    QCoro::Task<Project> createProject(NewProject project) override
    {
        co_return co_await reply<Project>("createProject", project.clientId.value_or(QString()));
    }
    QCoro::Task<StageUpdateResult> updateProjectStage(StageChange change) override
    {
        // Noted before the reply is awaited, so a move that is then refused can still be
        // inspected.
        stageChanges.append(change);
        co_return co_await reply<StageUpdateResult>("updateProjectStage", change.stage);
    }
    QCoro::Task<StageUpdateResult> reorderProject(ProjectReorder reorder) override
    {
        reorders.append(reorder);
        co_return co_await reply<StageUpdateResult>("reorderProject", reorder.projectId);
    }
    QCoro::Task<void> deleteProject(QString id) override
    {
        // A void result cannot be held in a step, so a bool stands for success and is dropped; a
        // scripted failure still reaches the caller.
        co_await reply<bool>("deleteProject", id);
    }
    QCoro::Task<QList<ProjectPendingWarning>> getPendingWarnings(int limit, int offset) override
    {
        const QString detail = QString::number(limit) + u" "_qs + QString::number(offset);
        co_return co_await reply<QList<ProjectPendingWarning>>("getPendingWarnings", detail);
    }
    QCoro::Task<QList<ProjectType>> getProjectTypes() override
    {
        co_return co_await reply<QList<ProjectType>>("getProjectTypes", QString());
    }
    QCoro::Task<Client> getClient(QString id) override
    {
        co_return co_await reply<Client>("getClient", id);
    }
    QCoro::Task<QList<Client>> getClients(ClientListQuery query) override
    {
        // An absent page size reads as 0 and absent texts as empty, for example "all=1 inactive=0
        // perPage=0 search=ann account=". The two texts go into one arg() call, so a "%5" typed in
        // the search is not taken for a placeholder.
        const QString detail
            = u"all=%1 inactive=%2 perPage=%3 search=%4 account=%5"_qs.arg(query.all ? 1 : 0)
                  .arg(query.includeInactive ? 1 : 0)
                  .arg(query.perPage.value_or(0))
                  .arg(query.search.value_or(QString()), query.accountId.value_or(QString()));
        co_return co_await reply<QList<Client>>("getClients", detail);
    }
    QCoro::Task<PaginatedClients> getClientsPaginated(ClientPageQuery query) override
    {
        const QString detail
            = u"%1 search=%2 type=%3 source=%4 status=%5 tags=%6"_qs.arg(query.page)
                  .arg(query.search.value_or(QString()), query.type.value_or(QString()),
                      query.source.value_or(QString()), query.status.value_or(QString()),
                      query.tags.join(u','));
        co_return co_await reply<PaginatedClients>("getClientsPaginated", detail);
    }
    QCoro::Task<void> deleteClient(QString id, bool detachProjects) override
    {
        // "c1 detach" against plain "c1" lets a test tell the two kinds of deletion apart.
        const QString detail = id + (detachProjects ? u" detach"_qs : QString());
        co_await reply<bool>("deleteClient", detail);
    }
    QCoro::Task<QList<Account>> getAccounts() override
    {
        const QString detail;
        co_return co_await reply<QList<Account>>("getAccounts", detail);
    }
    QCoro::Task<Account> getAccount(QString id) override
    {
        co_return co_await reply<Account>("getAccount", id);
    }
    QCoro::Task<Quote> getQuote(QString quoteId) override
    {
        co_return co_await reply<Quote>("getQuote", quoteId);
    }
    // The sending options are left out of the log; only the quote id is noted.
    QCoro::Task<Quote> sendQuote(QString quoteId, QuoteSending) override
    {
        co_return co_await reply<Quote>("sendQuote", quoteId);
    }
    QCoro::Task<void> deleteAccount(QString id) override
    {
        co_await reply<bool>("deleteAccount", id);
    }
    QCoro::Task<QuoteList> getQuotes(QuoteFilters filters) override
    {
        co_return co_await reply<QuoteList>("getQuotes", filters.status.value_or(QString()));
    }
    QCoro::Task<> deleteQuote(QString quoteId) override
    {
        co_await reply<bool>("deleteQuote", quoteId);
    }

private:
    // Scripted with A then B, three calls get A, B and B. The step is returned by value, so a
    // later script() cannot change it under a waiting call.
    Step take(const std::string &operation)
    {
        QList<Step> &queue = steps[operation];
        if (queue.isEmpty())
            return {};
        return queue.size() > 1 ? queue.takeFirst() : queue.first();
    }

    // The arguments are taken by value because the coroutine may outlive the expression that
    // started it.
    template <typename T> QCoro::Task<T> reply(std::string operation, QString detail)
    {
        calls.append(QString::fromStdString(operation) + u" "_qs + detail);
        // Taken before the delay, so overlapping calls get their steps in calling order. A slow
        // first answer can then arrive after a quick second one, which lets tests play out late
        // replies.
        const Step step = take(operation);
        if (step.delayMs > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(step.delayMs));
        if (step.failure)
            std::rethrow_exception(step.failure);
        if (!step.value.has_value())
            co_return T {};
        // Throws std::bad_any_cast when the script holds another type than T.
        co_return std::any_cast<T>(step.value);
    }
};

} // namespace crmstatetest
