#pragma once

#include "data/models/quotes/estimate_requests.h"

#include "state/state.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The estimate writes' state: they keep none, a failure reaches the caller.
struct ProjectEstimateWritesIdle {
    bool operator==(const ProjectEstimateWritesIdle &) const = default;
};

/// Sends, accepts, exports, pays, changes and deletes a project's estimates. Each write throws
/// its failure. Their paths name no resource, so the estimate page reads the estimate again
/// itself once one went through.
class ProjectEstimateWritesHolder final : public state::Notifier<ProjectEstimateWritesIdle> {
public:
    ProjectEstimateWritesIdle build() override { return {}; }

    QCoro::Task<> send(QString estimateId);
    QCoro::Task<> accept(QString estimateId);
    QCoro::Task<> exportToQuickBooks(QString estimateId);
    QCoro::Task<> recordPayment(EstimatePayment payment);
    /// Sends only the fields given.
    QCoro::Task<> patch(QString estimateId, nlohmann::ordered_json fields);
    QCoro::Task<> remove(QString estimateId);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto projectEstimateWritesProvider
    = state::notifierProvider<ProjectEstimateWritesHolder>(state::Lifetime::KeepAlive);
