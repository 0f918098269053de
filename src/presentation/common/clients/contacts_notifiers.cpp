/*
 * Loads and changes the contacts of one client or one business account through their repositories.
 * Both notifiers work alike: build() registers the contacts resource and fetches the list, while a
 * write goes to the backend first and then waits on readersSettled for that same resource. A
 * failed repository call in a write is logged and rethrown, so the caller still has to handle it.
 * Failures in build() are not logged here.
 */
#include "presentation/common/clients/contacts_notifiers.h"

#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "data/repositories/clients/contact_repository_provider.h"
#include "data/repositories/projects/crm_repository_provider.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// Writes one debug line and leaves the exception untouched; "deleting client contact" as the
// action gives "Error deleting client contact: " followed by the described failure.
void logContactFailure(const QString &action, const std::exception_ptr &failure)
{
    // Passing both values to one arg() call fills them in a single pass, so a "%2" inside the
    // action text would not be replaced.
    qDebug().noquote() << u"Error %1: %2"_s.arg(action, describeFailure(failure));
}

} // namespace

QCoro::Task<QList<Contact>> ClientContactsCrudNotifier::build()
{
    // Names the same resource that the writes below pass to readersSettled; the two must match for
    // a write to wait on this list.
    reads({ backendresource::contacts });
    const auto repository = read(contactRepositoryProvider);
    co_return co_await repository->getClientContacts(_clientId);
}

QCoro::Task<Contact> ClientContactsCrudNotifier::createContact(ContactFields contact)
{
    try {
        const auto repository = read(contactRepositoryProvider);
        const Contact created = co_await repository->createContact(_clientId, std::move(contact));
        // Waited for before returning, so the caller receives the new contact only after the
        // readers of the contacts have settled.
        co_await readersSettled(backendresource::contacts);
        co_return created;
    } catch (...) {
        logContactFailure(u"creating client contact"_s, std::current_exception());
        throw;
    }
}

// The parameters are taken by value because a coroutine outlives the call that started it; a
// reference could dangle after the first suspension.
QCoro::Task<Contact> ClientContactsCrudNotifier::updateContact(
    QString contactId, ContactFields contact)
{
    try {
        const auto repository = read(contactRepositoryProvider);
        const Contact updated
            = co_await repository->updateContact(_clientId, contactId, std::move(contact));
        co_await readersSettled(backendresource::contacts);
        co_return updated;
    } catch (...) {
        logContactFailure(u"updating client contact"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<void> ClientContactsCrudNotifier::deleteContact(QString contactId)
{
    try {
        const auto repository = read(contactRepositoryProvider);
        co_await repository->deleteContact(_clientId, contactId);
    } catch (...) {
        logContactFailure(u"deleting client contact"_s, std::current_exception());
        throw;
    }
    // Outside the try, so the log line above speaks only of the delete itself.
    co_await readersSettled(backendresource::contacts);
}

QCoro::Task<void> ClientContactsCrudNotifier::setPrimary(QString contactId)
{
    try {
        const auto repository = read(contactRepositoryProvider);
        co_await repository->setPrimaryContact(_clientId, contactId);
    } catch (...) {
        logContactFailure(u"setting primary contact"_s, std::current_exception());
        throw;
    }
    co_await readersSettled(backendresource::contacts);
}

// Goes through the CRM repository rather than the contact repository, yet registers the same
// resource as the client list.
QCoro::Task<QList<Contact>> AccountContactsNotifier::build()
{
    reads({ backendresource::contacts });
    const auto repository = read(crmRepositoryProvider);
    co_return co_await repository->getAccountContacts(_accountId);
}

QCoro::Task<Contact> AccountContactsNotifier::createContact(AccountContactFields contact)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Contact created
            = co_await repository->createAccountContact(_accountId, std::move(contact));
        co_await readersSettled(backendresource::contacts);
        co_return created;
    } catch (...) {
        logContactFailure(u"creating account contact"_s, std::current_exception());
        // A bare throw passes on the same exception with its type, so callers can still catch it
        // by class.
        throw;
    }
}

QCoro::Task<Contact> AccountContactsNotifier::updateContact(
    QString contactId, AccountContactFields contact)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Contact updated
            = co_await repository->updateAccountContact(_accountId, contactId, std::move(contact));
        co_await readersSettled(backendresource::contacts);
        co_return updated;
    } catch (...) {
        logContactFailure(u"updating account contact"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<void> AccountContactsNotifier::deleteContact(QString contactId)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        co_await repository->deleteAccountContact(_accountId, contactId);
    } catch (...) {
        logContactFailure(u"deleting account contact"_s, std::current_exception());
        throw;
    }
    // Reached only when the delete succeeded, since the catch block above rethrows.
    co_await readersSettled(backendresource::contacts);
}
