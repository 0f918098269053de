/*
 * Answers which kinds of connection are up and signals changes by polling. Everything goes through
 * one replaceable `_probe`: a given one stays for good, while an empty one becomes
 * `fromInterfaces` at the first look and `systemProbe`'s choice at the first poll. `_last` holds
 * the state that `refresh` compares with, and `check` sets it only when it is still empty.
 */
#include "plugins/connectivity.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

using namespace std::chrono_literals;

namespace plugins {

namespace {

constexpr auto kPollInterval = 5s;

ConnectionKind kindOf(QNetworkInterface::InterfaceType type)
{
    switch (type) {
    case QNetworkInterface::Ethernet:
        return ConnectionKind::Ethernet;
    case QNetworkInterface::Wifi:
        return ConnectionKind::Wifi;
    case QNetworkInterface::Phonet:
    case QNetworkInterface::Ieee802154:
    case QNetworkInterface::SixLoWPAN:
        return ConnectionKind::Mobile;
    case QNetworkInterface::Virtual:
        return ConnectionKind::Vpn;
    default:
        return ConnectionKind::Other;
    }
}

// Loopback, inactive and address-less interfaces are skipped, and each kind is listed once.
// Sorting follows the order of the enum's values, so that the system's listing order cannot look
// like a change: two Ethernet interfaces and one Wifi give `{Wifi, Ethernet}`. The list is never
// empty.
QList<ConnectionKind> fromInterfaces()
{
    QList<ConnectionKind> kinds;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack)
            || !flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning)
            || interface.addressEntries().isEmpty())
            continue;
        const ConnectionKind kind = kindOf(interface.type());
        if (!kinds.contains(kind))
            kinds.append(kind);
    }
    std::sort(kinds.begin(), kinds.end());
    return kinds.isEmpty() ? QList<ConnectionKind> { ConnectionKind::None } : kinds;
}

QList<ConnectionKind> fromNetworkInformation(const QNetworkInformation &information)
{
    if (information.reachability() == QNetworkInformation::Reachability::Disconnected)
        return { ConnectionKind::None };
    switch (information.transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
        return { ConnectionKind::Ethernet };
    case QNetworkInformation::TransportMedium::WiFi:
        return { ConnectionKind::Wifi };
    case QNetworkInformation::TransportMedium::Cellular:
        return { ConnectionKind::Mobile };
    case QNetworkInformation::TransportMedium::Bluetooth:
        return { ConnectionKind::Bluetooth };
    // Connected over a medium not named above: the interfaces may still tell more.
    default:
        return fromInterfaces();
    }
}

Connectivity::Probe systemProbe()
{
    if (QNetworkInformation::loadDefaultBackend()) {
        if (const QNetworkInformation *information = QNetworkInformation::instance()) {
            // A backend that cannot tell the reachability is passed over for the interfaces. The
            // choice is made once, but the returned probe reads the current state at each call.
            if (information->reachability() != QNetworkInformation::Reachability::Unknown)
                return [information] { return fromNetworkInformation(*information); };
        }
    }
    return fromInterfaces;
}

} // namespace

Connectivity::Connectivity(Probe probe, QObject *parent)
    : Plugin(parent)
    , _probe(std::move(probe))
{
    connect(&_timer, &QTimer::timeout, this, &Connectivity::refresh);
    _timer.start(kPollInterval);
}

const Connectivity::Probe &Connectivity::probe() const
{
    // Until the first poll the network interfaces answer: loading the system's backend maps a
    // dozen libraries and asks the system's services, which would hold back the first frame.
    if (!_probe) {
        _probe = fromInterfaces;
        _systemBackendPending = true;
    }
    return _probe;
}

QList<ConnectionKind> Connectivity::check() const
{
    QList<ConnectionKind> now = probe()();
    // The first answer is the state later looks compare with, so that a change made before the
    // first poll is still signalled.
    if (!_last)
        _last = now;
    // A later `check` leaves `_last` alone; otherwise it would swallow a change that `refresh` has
    // yet to signal.
    return now;
}

void Connectivity::refresh()
{
    // Called for its effect: without an earlier `check`, `_probe` may still be empty, and this
    // fills it and sets the flag that the next lines act on.
    probe();
    if (_systemBackendPending) {
        _systemBackendPending = false;
        _probe = systemProbe();
    }
    QList<ConnectionKind> now = _probe();
    if (!_last) {
        _last = std::move(now); // the first look is the starting state, no change
        return;
    }
    if (now == *_last)
        return;
    // Stored before the signal, so that a slot calling `refresh` again compares with the new state
    // and does not signal the same change twice.
    _last = std::move(now);
    emit changed(*_last);
}

} // namespace plugins
