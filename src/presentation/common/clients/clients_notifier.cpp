/*
 * Loads the company's client list and carries out the writes on clients. The list declares in
 * build that it reads the clients resource, and most writes make one repository call and then
 * await readersSettled on that same resource, so the caller resumes when the readers have caught
 * up. setNotes and the two portal link calls skip that wait. deleteClient goes the other way
 * round: it changes the list first and puts the old state back when the backend refuses.
 */
#include "presentation/common/clients/clients_notifier.h"

#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include <QDebug>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Nothing below uses this object by name: constructing it at program start is what pairs the name
// with the provider, so it must stay although it looks unused.
const ProviderRegistration kClientsRegistration(u"clientsProvider"_s, clientsProvider);

void logClientFailure(const QString &action, const std::exception_ptr &failure)
{
    qDebug().noquote() << u"Error %1: %2"_s.arg(action, describeFailure(failure));
}

// Builds a new list in the same order and leaves the given one alone, which deleteClient relies on
// to restore it. An id that is not in the list gives an equal list.
QList<Client> withoutClient(const QList<Client> &clients, const QString &clientId)
{
    QList<Client> rest;
    std::copy_if(clients.cbegin(), clients.cend(), std::back_inserter(rest),
        [&clientId](const Client &client) { return client.id != clientId; });
    return rest;
}

} // namespace

QCoro::Task<QList<Client>> ClientsNotifier::build()
{
    // This must be the resource that the writes pass to readersSettled, or their wait would not
    // cover this list.
    reads({ backendresource::clients });
    // The id itself is not used here; watching it is what ties the list to the current company.
    watch(currentCompanyIdProvider);
    const auto repository = read(crmRepositoryProvider);
    // A query left at its defaults, with no filter set.
    const ClientListQuery everyClient;
    co_return co_await repository->getClients(everyClient);
}

// The argument is taken by value, as in the other writes, because the coroutine suspends: a
// reference to the caller's object could be dangling when it resumes.
QCoro::Task<Client> ClientWritesNotifier::createClient(NewClient client)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Client created = co_await repository->createClient(std::move(client));
        // Stands inside the try block, so a failure while waiting is logged and thrown too, at a
        // point where the client is already stored.
        co_await readersSettled(backendresource::clients);
        co_return created;
    } catch (...) {
        logClientFailure(u"creating client"_s, std::current_exception());
        // Rethrows the same exception, so the caller can still show the refusal; the log does not
        // replace it.
        throw;
    }
}

QCoro::Task<Client> ClientWritesNotifier::updateClient(ClientUpdate update)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Client updated = co_await repository->updateClient(std::move(update));
        co_await readersSettled(backendresource::clients);
        co_return updated;
    } catch (...) {
        logClientFailure(u"updating client"_s, std::current_exception());
        throw;
    }
}

// There is no try block here or in the writes down to emailPortalLink: a failure passes through
// co_await to the caller without a log line from this class.
QCoro::Task<void> ClientWritesNotifier::setPoRequired(QString clientId, bool poRequired)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->togglePoRequired(std::move(clientId), poRequired);
    co_await readersSettled(backendresource::clients);
}

QCoro::Task<void> ClientWritesNotifier::setCreditLimit(
    QString clientId, std::optional<QString> notes, double limit)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->setCreditLimit(std::move(clientId), std::move(notes), limit);
    co_await readersSettled(backendresource::clients);
}

QCoro::Task<void> ClientWritesNotifier::removeCreditLimit(QString clientId)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->removeCreditLimit(std::move(clientId));
    co_await readersSettled(backendresource::clients);
}

QCoro::Task<void> ClientWritesNotifier::lockClient(QString clientId, std::optional<QString> reason)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->lockClient(std::move(clientId), std::move(reason));
    co_await readersSettled(backendresource::clients);
}

QCoro::Task<void> ClientWritesNotifier::unlockClient(QString clientId)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->unlockClient(std::move(clientId));
    co_await readersSettled(backendresource::clients);
}

QCoro::Task<void> ClientWritesNotifier::deactivateClient(
    QString clientId, std::optional<QString> reason)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->deactivateClient(std::move(clientId), std::move(reason));
    co_await readersSettled(backendresource::clients);
}

QCoro::Task<void> ClientWritesNotifier::reactivateClient(QString clientId)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->reactivateClient(std::move(clientId));
    co_await readersSettled(backendresource::clients);
}

QCoro::Task<void> ClientWritesNotifier::setNotes(QString clientId, QString notes)
{
    const auto repository = read(crmRepositoryProvider);
    // Makes an object with the single field "notes", so no other field of the client is sent.
    // Cleared notes go out as an empty text, not as a missing field. The object is a local of the
    // coroutine and lives until the call has finished.
    const nlohmann::ordered_json fields { { "notes", notes.toStdString() } };
    // Not awaiting the readers: the page draws the notes card anew from the client read again,
    // and the card that saved tells the user first.
    co_await repository->patchClient(fields, std::move(clientId));
}

QCoro::Task<void> ClientWritesNotifier::setPortalAccess(QString clientId, bool enabled)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->setPortalAccess(std::move(clientId), enabled);
    co_await readersSettled(backendresource::clients);
}

// Hands the backend's answer on as it came, without checking its fields, and does not wait for the
// readers of clients.
QCoro::Task<nlohmann::ordered_json> ClientWritesNotifier::generatePortalLink(QString clientId)
{
    const auto repository = read(crmRepositoryProvider);
    nlohmann::ordered_json answer = co_await repository->generateMagicLink(std::move(clientId));
    co_return answer;
}

QCoro::Task<nlohmann::ordered_json> ClientWritesNotifier::emailPortalLink(QString clientId)
{
    const auto repository = read(crmRepositoryProvider);
    nlohmann::ordered_json answer = co_await repository->sendMagicLinkEmail(std::move(clientId));
    co_return answer;
}

QCoro::Task<void> ClientsNotifier::deleteClient(QString clientId, bool detachProjects)
{
    // Taken before the list is changed, since this copy is what a refusal brings back. It is the
    // whole state, not just the list, so a loading or failed state is kept as well.
    const state::AsyncValue<QList<Client>> previous = state();
    // Without a loaded list there is nothing to take the client out of, but the delete is still
    // sent.
    if (previous.hasValue())
        setData(withoutClient(previous.value(), clientId));
    try {
        const auto repository = read(crmRepositoryProvider);
        // No wait for the readers follows: the list set above already lacks the client.
        co_await repository->deleteClient(clientId, detachProjects);
    } catch (...) {
        logClientFailure(u"deleting client"_s, std::current_exception());
        // The notifier may have been disposed of while the call was running, and its state must
        // not be set then. The exception is thrown in either case.
        if (mounted())
            setState(previous);
        throw;
    }
}
