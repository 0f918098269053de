#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// The approval writes' state: they keep none, a failure reaches the caller.
struct CompanyApprovalIdle {
    bool operator==(const CompanyApprovalIdle &) const = default;
};

/// Sends the company back to the review that approves it.
class CompanyApprovalHolder final : public state::Notifier<CompanyApprovalIdle> {
public:
    CompanyApprovalIdle build() override { return {}; }

    /// Resubmits the company and brings the session the review status the resubmission set.
    /// Throws its failure.
    QCoro::Task<> resubmitForApproval(QString companyId);
};

/// Kept from its first use: a resubmission still on its way when its banner closes finishes.
inline const auto companyApprovalProvider
    = state::notifierProvider<CompanyApprovalHolder>(state::Lifetime::KeepAlive);
