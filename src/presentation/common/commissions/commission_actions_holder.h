#pragma once

#include "data/models/accounting/commission_payable.h"

#include "state/state.h"

#include <QString>

#include <optional>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The commission writes keep no state of their own: a failure reaches the caller.
struct CommissionActionsIdle {
    bool operator==(const CommissionActionsIdle &) const = default;
};

/// Approves, cancels, pays, deletes and creates commissions. Each write throws `AppException`
/// when refused; its change notice reloads the commission lists and totals, and a refusal
/// reloads them as well.
class CommissionActions final : public state::Notifier<CommissionActionsIdle> {
public:
    CommissionActionsIdle build() override { return {}; }

    QCoro::Task<CommissionPayable> approve(QString commissionId);
    QCoro::Task<CommissionPayable> cancel(QString commissionId);
    /// `payment` holds `amount`, and `payment_method` and `payment_reference` when chosen.
    QCoro::Task<CommissionPayable> markPaid(QString commissionId, nlohmann::ordered_json payment);
    QCoro::Task<> deleteCommission(QString commissionId);
    /// `commission` as the manual commission form built it; the backend computes the amount.
    QCoro::Task<CommissionPayable> createManual(nlohmann::ordered_json commission);

private:
    /// Reloads the lists, the totals and the one commission when given.
    void showBackendAgain(const std::optional<QString> &commissionId);
    /// Reloads what the write touched, then throws the failure as `AppException`, whatever
    /// failed.
    [[noreturn]] void refused(
        const std::exception_ptr &failure, const std::optional<QString> &commissionId);
};

/// Kept from its first use: a write still on its way when the report closes finishes.
inline const auto commissionActionsProvider
    = state::notifierProvider<CommissionActions>(state::Lifetime::KeepAlive);
