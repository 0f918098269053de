#pragma once

#include "data/models/clients/account_type_item.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The company's account types; each change is followed by a full reload of the list. A
/// failed change reaches the caller and leaves the list as it was.
class AccountTypesNotifier final : public state::AsyncNotifier<QList<AccountTypeItem>> {
public:
    QCoro::Task<QList<AccountTypeItem>> build() override;

    QCoro::Task<> create(QString name);
    QCoro::Task<> rename(QString id, QString name);
    QCoro::Task<> toggleActive(QString id, bool active);
    QCoro::Task<> remove(QString id);
};

inline const auto accountTypesProvider
    = state::asyncNotifierProvider<AccountTypesNotifier>(state::Lifetime::KeepAlive);
