/*
 * Forwards client, account, account-type and account-contact operations to two data sources,
 * `_sources.clients` and `_sources.accounts`. Each method is a coroutine that makes one data
 * source call, suspends until it ends and hands on the result; an exception from the call
 * resurfaces at `co_await` and leaves through the returned task. Ids and fields are not checked on
 * the way, so an empty id goes down as given. The repository has to outlive a running task,
 * because the coroutine frame holds `this` only as a plain pointer.
 */
#include "data/repositories/projects/crm_repository.h"

#include "data/datasources/clients/accounts_datasource.h"
#include "data/datasources/clients/clients_datasource.h"
#include "data/models/clients/account_grouping.h"
#include "data/models/clients/account_type_item.h"

#include <nlohmann/json.hpp>

// The query is taken by value so that it lives in the coroutine frame across the suspension, where
// a reference could dangle. The forwarding call is its last use, so it can be moved from.
QCoro::Task<QList<Client>> CrmRepository::getClients(ClientListQuery query)
{
    co_return co_await _sources.clients->getClients(std::move(query));
}

QCoro::Task<PaginatedClients> CrmRepository::getClientsPaginated(ClientPageQuery query)
{
    co_return co_await _sources.clients->getClientsPaginated(std::move(query));
}

// defaultDiscountForProject relies on this lookup too: it reads the client's discount first and
// goes on to getAccount only if that is absent or not above zero.
QCoro::Task<Client> CrmRepository::getClient(QString clientId)
{
    co_return co_await _sources.clients->getClient(clientId);
}

QCoro::Task<Client> CrmRepository::createClient(NewClient client)
{
    co_return co_await _sources.clients->createClient(std::move(client));
}

QCoro::Task<Client> CrmRepository::updateClient(ClientUpdate update)
{
    co_return co_await _sources.clients->updateClient(std::move(update));
}

// The arguments change places: callers give the fields first, the data source takes the id first.
QCoro::Task<Client> CrmRepository::patchClient(Json fields, QString clientId)
{
    co_return co_await _sources.clients->patchClient(clientId, std::move(fields));
}

QCoro::Task<> CrmRepository::deleteClient(QString clientId, bool detachProjects)
{
    co_await _sources.clients->deleteClient(clientId, detachProjects);
}

QCoro::Task<ClientFilterOptions> CrmRepository::getClientFilterOptions()
{
    co_return co_await _sources.clients->getClientFilterOptions();
}

QCoro::Task<Client> CrmRepository::togglePoRequired(QString clientId, bool poRequired)
{
    co_return co_await _sources.clients->togglePoRequired(clientId, poRequired);
}

// Limit and notes trade places on the way down: the arguments (c1, "agreed", 500) reach the data
// source as (c1, 500, "agreed").
QCoro::Task<Client> CrmRepository::setCreditLimit(
    QString clientId, std::optional<QString> notes, double limit)
{
    co_return co_await _sources.clients->setCreditLimit(clientId, limit, notes);
}

QCoro::Task<Client> CrmRepository::removeCreditLimit(QString clientId)
{
    co_return co_await _sources.clients->removeCreditLimit(clientId);
}

QCoro::Task<Client> CrmRepository::setPortalAccess(QString clientId, bool enabled)
{
    co_return co_await _sources.clients->setPortalAccess(clientId, enabled);
}

// The return type spells out `CrmRepository::Json` because it stands before the qualified method
// name that opens the class scope; parameter lists such as patchClient's can say just `Json`.
QCoro::Task<CrmRepository::Json> CrmRepository::sendMagicLinkEmail(QString clientId)
{
    co_return co_await _sources.clients->sendMagicLinkEmail(clientId);
}

QCoro::Task<CrmRepository::Json> CrmRepository::generateMagicLink(QString clientId)
{
    co_return co_await _sources.clients->generateMagicLink(clientId);
}

QCoro::Task<Client> CrmRepository::lockClient(QString clientId, std::optional<QString> reason)
{
    co_return co_await _sources.clients->lockClient(clientId, reason);
}

QCoro::Task<Client> CrmRepository::unlockClient(QString clientId)
{
    co_return co_await _sources.clients->unlockClient(clientId);
}

QCoro::Task<Client> CrmRepository::deactivateClient(QString clientId, std::optional<QString> reason)
{
    co_return co_await _sources.clients->deactivateClient(clientId, reason);
}

QCoro::Task<Client> CrmRepository::reactivateClient(QString clientId)
{
    co_return co_await _sources.clients->reactivateClient(clientId);
}

QCoro::Task<QList<Account>> CrmRepository::getAccounts()
{
    co_return co_await _sources.accounts->getAccounts();
}

QCoro::Task<Account> CrmRepository::getAccount(QString accountId)
{
    co_return co_await _sources.accounts->getAccount(accountId);
}

QCoro::Task<Account> CrmRepository::createAccount(NewAccount account)
{
    co_return co_await _sources.accounts->createAccount(std::move(account));
}

QCoro::Task<Account> CrmRepository::updateAccount(AccountUpdate update)
{
    co_return co_await _sources.accounts->updateAccount(std::move(update));
}

QCoro::Task<> CrmRepository::deleteAccount(QString accountId)
{
    co_await _sources.accounts->deleteAccount(accountId);
}

QCoro::Task<AccountGroupingResult> CrmRepository::getAccountGroupingSuggestions()
{
    co_return co_await _sources.accounts->getAccountGroupingSuggestions();
}

QCoro::Task<int> CrmRepository::groupClientsIntoAccount(ClientGrouping grouping)
{
    co_return co_await _sources.accounts->groupClientsIntoAccount(std::move(grouping));
}

QCoro::Task<QList<AccountTypeItem>> CrmRepository::getAccountTypes()
{
    co_return co_await _sources.accounts->getAccountTypes();
}

QCoro::Task<AccountTypeItem> CrmRepository::createAccountType(QString name)
{
    co_return co_await _sources.accounts->createAccountType(name);
}

// Both optionals go down untouched, so an absent value stays distinct from a given one: `isActive`
// as `nullopt` is not the same argument as `false`, and an absent name is not an empty name.
QCoro::Task<AccountTypeItem> CrmRepository::updateAccountType(
    QString typeId, std::optional<QString> name, std::optional<bool> isActive)
{
    co_return co_await _sources.accounts->updateAccountType(typeId, name, isActive);
}

QCoro::Task<> CrmRepository::deleteAccountType(QString typeId)
{
    co_await _sources.accounts->deleteAccountType(typeId);
}

QCoro::Task<QList<Contact>> CrmRepository::getAccountContacts(QString accountId)
{
    co_return co_await _sources.accounts->getAccountContacts(accountId);
}

QCoro::Task<Contact> CrmRepository::createAccountContact(
    QString accountId, AccountContactFields contact)
{
    co_return co_await _sources.accounts->createAccountContact(accountId, std::move(contact));
}

// Account id and contact id are both QString, so the compiler accepts them swapped; keep the
// account first.
QCoro::Task<Contact> CrmRepository::updateAccountContact(
    QString accountId, QString contactId, AccountContactFields contact)
{
    co_return co_await _sources.accounts->updateAccountContact(
        accountId, contactId, std::move(contact));
}

QCoro::Task<> CrmRepository::deleteAccountContact(QString accountId, QString contactId)
{
    co_await _sources.accounts->deleteAccountContact(accountId, contactId);
}
