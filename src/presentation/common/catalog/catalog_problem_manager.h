#pragma once

#include "presentation/common/catalog/catalog_problem_ticket.h"

#include "state/state.h"

/// The problem reports hold nothing: their state is always this.
struct CatalogProblemsIdle {
    bool operator==(const CatalogProblemsIdle &) const = default;
};

/// Sends a user's report of a wrong catalog item or line as a support ticket of the catalog.
/// A refused ticket is logged and reaches the caller.
class CatalogProblemManager : public state::AsyncNotifier<CatalogProblemsIdle> {
public:
    QCoro::Task<CatalogProblemsIdle> build() override;

    QCoro::Task<> report(CatalogProblem problem);
};

/// Kept from its first use: a report still on its way when the page closes is sent.
inline const auto catalogProblemManagerProvider
    = state::asyncNotifierProvider<CatalogProblemManager>(state::Lifetime::KeepAlive);
