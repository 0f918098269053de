#pragma once

#include "data/models/projects/project_pending_warning.h"

#include "state/state.h"

#include <QList>

/// The pending card's pages after the first, which the card asks for one at a time.
class PendingPagesHolder final : public state::Notifier<bool> {
public:
    bool build() override { return false; }

    /// Up to `limit` projects with open requirements from `offset` on; a failure reaches the
    /// caller.
    QCoro::Task<QList<ProjectPendingWarning>> page(int limit, int offset);
};

inline const auto pendingPagesHolderProvider = state::notifierProvider<PendingPagesHolder>();
