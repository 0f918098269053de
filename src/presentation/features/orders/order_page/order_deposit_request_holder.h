#pragma once

#include "state/state.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The deposit request writes' state: they keep none, a failure reaches the caller.
struct OrderDepositRequestsIdle {
    bool operator==(const OrderDepositRequestsIdle &) const = default;
};

/// The deposit request of an order's source quote, as the backend writes it: its preview (asked
/// once per opening of the dialog) and its sending to the address and the copies.
class OrderDepositRequests final : public state::Notifier<OrderDepositRequestsIdle> {
public:
    OrderDepositRequestsIdle build() override { return {}; }

    /// `subject`, `html` and `contacts` as the backend answers them.
    QCoro::Task<nlohmann::ordered_json> preview(QString quoteId);
    /// An empty `email` leaves the address to the backend (the client's own).
    QCoro::Task<> send(QString quoteId, QStringList copies, QString email);
};

inline const auto orderDepositRequestsProvider
    = state::notifierProvider<OrderDepositRequests>(state::Lifetime::KeepAlive);
