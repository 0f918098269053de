#pragma once

#include "plugins/connectivity.h"
#include "state/providers.h"

#include <QList>
#include <QString>

namespace plugins {
class Registry;
}

/// Online when the first connection the platform names is not `None`; no connection at all
/// counts as `None`.
bool isOnlineConnection(const QList<plugins::ConnectionKind> &kinds);
/// The kind's name for log lines ("wifi", "none", ...).
QString connectionKindName(plugins::ConnectionKind kind);
/// The registry's connectivity plug-in, or null when there is none.
plugins::Connectivity *connectivityPlugin(const plugins::Registry *registry);

struct ConnectivityState {
    bool isOnline = true;

    bool operator==(const ConnectivityState &) const = default;
};

/// Online or offline, as the platform's connectivity service reports it.
class ConnectivityNotifier final : public state::Notifier<ConnectivityState> {
public:
    ConnectivityState build() override;

    /// Asks the platform now; false when offline or when the platform could not be asked (the
    /// state then stays as it was).
    bool checkConnectivity();

private:
    /// The platform's answer; throws when there is no platform service or it fails.
    [[nodiscard]] QList<plugins::ConnectionKind> queryPlatform() const;
    [[nodiscard]] ConnectivityState stateAfter(
        const ConnectivityState &before, const QList<plugins::ConnectionKind> &kinds) const;
    void follow(const QList<plugins::ConnectionKind> &kinds);

    plugins::Connectivity *_platform = nullptr;
};

inline const auto connectivityProvider
    = state::notifierProvider<ConnectivityNotifier>(state::Lifetime::KeepAlive);
