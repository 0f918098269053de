#pragma once

#include "plugins/plugin.h"

#include <QList>
#include <QTimer>

#include <functional>
#include <optional>

namespace plugins {

/// A kind of network connection; `None` means offline.
enum class ConnectionKind { Wifi, Ethernet, Mobile, Vpn, Bluetooth, Other, None };

/// The machine's network connections, and a signal when they change.
///
/// Uses the system's network information where Qt has a backend for it, else the state of the
/// network interfaces, looked at again every few seconds. The interfaces answer until the first
/// of those looks, which loads the system's backend.
class Connectivity final : public Plugin {
    Q_OBJECT

public:
    using Probe = std::function<QList<ConnectionKind>()>;

    /// `probe` replaces the system's (tests); empty: this machine's.
    explicit Connectivity(Probe probe = {}, QObject *parent = nullptr);

    /// The current connections, most important first; `{None}` when offline.
    [[nodiscard]] QList<ConnectionKind> check() const;
    /// Looks now and signals `changed` when the connections differ from the last look.
    void refresh();

signals:
    void changed(const QList<plugins::ConnectionKind> &kinds);

private:
    [[nodiscard]] const Probe &probe() const;

    mutable Probe _probe; // chosen at the first look, so the host's start stays light
    mutable bool _systemBackendPending = false; // the system's backend is loaded at the first poll
    QTimer _timer;
    mutable std::optional<QList<ConnectionKind>> _last;
};

} // namespace plugins
