/*
 * Declares the coroutine interface for reading and changing accounts and what belongs to them. The
 * methods return QCoro tasks and are virtual, so a subclass can replace single operations, and
 * they all go through the one HTTP client given at construction.
 */
#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/clients/client_requests.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// Forward declarations are enough for the signatures below. Code that awaits a grouping result or
// an account type needs the full definition from its model header.
class ApiClient;
struct AccountGroupingResult;
struct AccountTypeItem;

/// Accounts, their contacts and types, and the grouping of clients into accounts, on the backend.
class AccountsDataSource : public BaseDataSource {
public:
    // The client must not be null, because the methods dereference it without a check.
    explicit AccountsDataSource(std::shared_ptr<ApiClient> client);

    // Keep the argument records in named locals while awaiting.
    virtual QCoro::Task<QList<Account>> getAccounts();
    virtual QCoro::Task<Account> getAccount(QString id);
    virtual QCoro::Task<QList<Contact>> getAccountContacts(QString accountId);
    virtual QCoro::Task<QList<AccountTypeItem>> getAccountTypes();
    virtual QCoro::Task<AccountGroupingResult> getAccountGroupingSuggestions();
    virtual QCoro::Task<Account> createAccount(NewAccount account);
    virtual QCoro::Task<Account> updateAccount(AccountUpdate update);
    virtual QCoro::Task<void> deleteAccount(QString id);
    virtual QCoro::Task<Contact> createAccountContact(
        QString accountId, AccountContactFields contact);
    virtual QCoro::Task<Contact> updateAccountContact(
        QString accountId, QString contactId, AccountContactFields contact);
    /// The number of clients linked to the account.
    virtual QCoro::Task<int> groupClientsIntoAccount(ClientGrouping grouping);
    virtual QCoro::Task<AccountTypeItem> createAccountType(QString name);
    // Either value may be left empty, independently of the other.
    virtual QCoro::Task<AccountTypeItem> updateAccountType(
        QString id, std::optional<QString> name, std::optional<bool> isActive);
    virtual QCoro::Task<void> deleteAccountType(QString id);
    virtual QCoro::Task<void> deleteAccountContact(QString accountId, QString contactId);

private:
    // Shared ownership keeps the client alive for as long as this data source exists.
    std::shared_ptr<ApiClient> _client;
};
