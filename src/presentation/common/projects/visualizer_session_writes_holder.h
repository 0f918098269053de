#pragma once

#include "data/models/projects/visualizer_requests.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// The visualizer writes' state: they keep none, a failure reaches the caller.
struct VisualizerSessionWritesIdle {
    bool operator==(const VisualizerSessionWritesIdle &) const = default;
};

/// Opens and removes a project's visualizer photo sessions. Each write throws its failure; its
/// change notice reloads the project's sessions.
class VisualizerSessionWritesHolder final : public state::Notifier<VisualizerSessionWritesIdle> {
public:
    VisualizerSessionWritesIdle build() override { return {}; }

    /// Opens a session for the client to take photos in; answers the link to send them.
    QCoro::Task<QString> createPhotoLink(VisualizerPhotoLinkRequest request);
    QCoro::Task<> deleteSession(QString sessionId);
};

/// Kept from its first use: a removal still on its way when its card closes finishes.
inline const auto visualizerSessionWritesProvider
    = state::notifierProvider<VisualizerSessionWritesHolder>(state::Lifetime::KeepAlive);
