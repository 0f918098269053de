/*
 * Loads the accounts from the CRM repository and carries out the writes on them. The two loaders
 * and `build` declare which backend resources they read, and the mutations fetch the repository
 * afresh for each call. Creating and updating wait for the readers of the accounts to settle
 * before they answer, while deleting edits the held list first and puts it back on failure. A
 * failed mutation is logged and thrown on, so the caller must still handle it.
 */
#include "presentation/common/clients/accounts_notifier.h"

#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include <QDebug>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kAccountsRegistration(u"accountsProvider"_s, accountsProvider);

void logAccountFailure(const QString &action, const std::exception_ptr &failure)
{
    qDebug().noquote() << u"Error %1: %2"_s.arg(action, describeFailure(failure));
}

// Order is kept, and an unknown id gives back the same accounts: from a, b, c, removing b leaves
// a, c.
QList<Account> withoutAccount(const QList<Account> &accounts, const QString &accountId)
{
    QList<Account> rest;
    std::copy_if(accounts.cbegin(), accounts.cend(), std::back_inserter(rest),
        [&accountId](const Account &account) { return account.id != accountId; });
    return rest;
}

} // namespace

QCoro::Task<QList<Account>> loadAccountsList(state::Ref &ref)
{
    ref.reads({ backendresource::accounts });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getAccounts();
}

QCoro::Task<Account> loadAccountDetail(state::Ref &ref, QString accountId)
{
    // The account's record counts its clients, so a client's write reads it again as well.
    ref.reads({ backendresource::accounts, backendresource::clients });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getAccount(accountId);
}

QCoro::Task<QList<Account>> AccountsNotifier::build()
{
    // The accounts page counts each account's clients, and shows it active while it has any.
    reads({ backendresource::accounts, backendresource::clients });
    // The company id's value is not used here; watching it ties this list to the current company.
    watch(currentCompanyIdProvider);
    const auto repository = read(crmRepositoryProvider);
    co_return co_await repository->getAccounts();
}

QCoro::Task<Account> AccountsNotifier::createAccount(NewAccount account)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Account created = co_await repository->createAccount(std::move(account));
        co_await readersSettled(backendresource::accounts);
        co_return created;
    } catch (...) {
        logAccountFailure(u"creating account"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<Account> AccountsNotifier::updateAccount(AccountUpdate update)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Account updated = co_await repository->updateAccount(std::move(update));
        co_await readersSettled(backendresource::accounts);
        co_return updated;
    } catch (...) {
        logAccountFailure(u"updating account"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<int> AccountsNotifier::groupClients(ClientGrouping grouping)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        // Neither the held list nor `readersSettled` is touched here; the caller gets the count as
        // soon as the repository answers.
        const int linked = co_await repository->groupClientsIntoAccount(std::move(grouping));
        co_return linked;
    } catch (...) {
        logAccountFailure(u"grouping clients"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<void> AccountsNotifier::deleteAccount(QString accountId)
{
    // Taken before the list is edited, as this snapshot is what a refusal restores.
    const state::AsyncValue<QList<Account>> previous = state();
    if (previous.hasValue())
        setData(withoutAccount(previous.value(), accountId));
    try {
        const auto repository = read(crmRepositoryProvider);
        co_await repository->deleteAccount(accountId);
    } catch (...) {
        logAccountFailure(u"deleting account"_s, std::current_exception());
        // The notifier may have gone away during the wait, and then its state must not be set.
        if (mounted())
            setState(previous);
        throw;
    }
}
