/*
 * Keeps an online or offline state in step with the platform's connectivity plug-in. `build`
 * subscribes to the plug-in's changes and asks for a first answer, while `checkConnectivity` asks
 * again on demand. Later answers, signalled or asked for, reach the state through `follow`.
 * `queryPlatform` reports a missing plug-in by throwing, so both callers handle it like a failed
 * query.
 */
#include "core/providers/connectivity_provider.h"

#include "core/providers/platform_providers.h"

#include "plugins/names.h"
#include "plugins/registry.h"

#include <QDebug>

using namespace Qt::StringLiterals;

bool isOnlineConnection(const QList<plugins::ConnectionKind> &kinds)
{
    return !kinds.isEmpty() && kinds.first() != plugins::ConnectionKind::None;
}

QString connectionKindName(plugins::ConnectionKind kind)
{
    switch (kind) {
    case plugins::ConnectionKind::Wifi:
        return u"wifi"_s;
    case plugins::ConnectionKind::Ethernet:
        return u"ethernet"_s;
    case plugins::ConnectionKind::Mobile:
        return u"mobile"_s;
    case plugins::ConnectionKind::Vpn:
        return u"vpn"_s;
    case plugins::ConnectionKind::Bluetooth:
        return u"bluetooth"_s;
    case plugins::ConnectionKind::Other:
        return u"other"_s;
    // With no default label, compilers can warn when a new kind is not handled here.
    case plugins::ConnectionKind::None:
        break;
    }
    return u"none"_s;
}

plugins::Connectivity *connectivityPlugin(const plugins::Registry *registry)
{
    if (!registry)
        return nullptr;
    return registry->get<plugins::Connectivity>(QString::fromLatin1(plugins::names::kConnectivity));
}

ConnectivityState ConnectivityNotifier::build()
{
    _platform = connectivityPlugin(read(pluginRegistryProvider));
    if (_platform) {
        const auto subscription = QObject::connect(_platform, &plugins::Connectivity::changed,
            _platform, [this](const QList<plugins::ConnectionKind> &kinds) { follow(kinds); });
        // The connection is bound to the plug-in's lifetime, not the notifier's. Without this, a
        // later signal would call `follow` on a notifier that is gone.
        onDispose([subscription] { QObject::disconnect(subscription); });
    }
    // Starts as online, so a first answer of offline is logged as a change and one of online is
    // not.
    const ConnectivityState initial;
    try {
        return stateAfter(initial, queryPlatform());
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"Error checking connectivity: "_s
                + QString::fromUtf8(failure.what());
        return initial;
    }
}

bool ConnectivityNotifier::checkConnectivity()
{
    try {
        const QList<plugins::ConnectionKind> kinds = queryPlatform();
        follow(kinds);
        return isOnlineConnection(kinds);
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"Error checking connectivity: "_s
                + QString::fromUtf8(failure.what());
        return false;
    }
}

QList<plugins::ConnectionKind> ConnectivityNotifier::queryPlatform() const
{
    if (!_platform)
        throw plugins::Unavailable("no connectivity service on this machine");
    return _platform->check();
}

ConnectivityState ConnectivityNotifier::stateAfter(
    const ConnectivityState &before, const QList<plugins::ConnectionKind> &kinds) const
{
    const ConnectivityState next { .isOnline = isOnlineConnection(kinds) };
    // Only a switch between online and offline is logged; going from wifi to mobile is silent.
    if (next.isOnline != before.isOnline) {
        // `first` must not be called on an empty list, which counts as `None`.
        const auto kind = kinds.isEmpty() ? plugins::ConnectionKind::None : kinds.first();
        qDebug().noquote() << u"Connectivity changed: "_s
                + (next.isOnline ? u"ONLINE"_s : u"OFFLINE"_s) + u" ("_s + connectionKindName(kind)
                + u")"_s;
    }
    return next;
}

void ConnectivityNotifier::follow(const QList<plugins::ConnectionKind> &kinds)
{
    setState(stateAfter(state(), kinds));
}
