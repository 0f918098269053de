#pragma once

#include "data/models/clients/account.h"
#include "data/models/clients/client_requests.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The signed-in company's business accounts, with their mutations.
class AccountsNotifier final : public state::AsyncNotifier<QList<Account>> {
public:
    QCoro::Task<QList<Account>> build() override;

    QCoro::Task<Account> createAccount(NewAccount account);
    QCoro::Task<Account> updateAccount(AccountUpdate update);
    /// Removes the account at once; the list comes back and the refusal is thrown when the
    /// backend refuses.
    QCoro::Task<void> deleteAccount(QString accountId);
    /// Groups the clients under an account, an existing one or a new one; answers the number of
    /// clients linked.
    QCoro::Task<int> groupClients(ClientGrouping grouping);
};

QCoro::Task<QList<Account>> loadAccountsList(state::Ref &ref);
QCoro::Task<Account> loadAccountDetail(state::Ref &ref, QString accountId);

inline const auto accountsProvider
    = state::asyncNotifierProvider<AccountsNotifier>(state::Lifetime::KeepAlive);
inline const auto accountsListProvider
    = state::futureProvider(loadAccountsList, state::Lifetime::KeepAlive);
inline const auto accountDetailProvider = state::futureProviderFamily<QString>(loadAccountDetail);
