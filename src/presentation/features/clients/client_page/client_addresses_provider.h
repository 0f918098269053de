#pragma once

#include "data/models/clients/address.h"
#include "data/models/clients/address_requests.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<Address>> loadClientAddresses(state::Ref &ref, QString clientId);

/// The addresses of one client.
inline const auto clientAddressesProvider
    = state::futureProviderFamily<QString>(loadClientAddresses);

/// The address writes hold nothing: their state is always this.
struct ClientAddressWritesIdle {
    bool operator==(const ClientAddressWritesIdle &) const = default;
};

/// Adds, changes, marks and deletes a client's addresses. Each throws `AppException` when
/// refused; its change notice makes the client's addresses load again.
class ClientAddressWrites final : public state::Notifier<ClientAddressWritesIdle> {
public:
    ClientAddressWritesIdle build() override { return {}; }

    QCoro::Task<> create(NewAddress address);
    QCoro::Task<> update(AddressUpdate update);
    QCoro::Task<> remove(QString addressId);
    /// Makes the address the client's primary one, or its billing one.
    QCoro::Task<> mark(QString addressId, bool primary);
};

/// Kept from its first use: a save still on its way when the dialog closes finishes.
inline const auto clientAddressWritesProvider
    = state::notifierProvider<ClientAddressWrites>(state::Lifetime::KeepAlive);
