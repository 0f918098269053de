#include "presentation/common/layout/design_time_queue.h"

#include "core/errors/app_exception.h"
#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

#include <nlohmann/json.hpp>

#include <qcoro/qcorosignal.h>

#include <QDebug>
#include <QPointer>

namespace {

using Json = nlohmann::ordered_json;

// Whether a refused window may go later: no answer at all, or an answer that says "not now".
bool worthRetrying(const AppException &error)
{
    const std::optional<int> status = error.statusCode();
    return !status || *status == 401 || *status == 408 || *status == 429 || *status >= 500;
}

} // namespace

DesignTimeQueue::DesignTimeQueue(Ports ports, QObject *parent)
    : QObject(parent)
    , _ports(std::move(ports))
{ }

QList<DesignTimeWindow> DesignTimeQueue::stored() const
{
    try {
        const std::optional<QString> text = _ports.prefs->open().getString(kPendingKey);
        if (!text)
            return {};
        QList<DesignTimeWindow> windows;
        const Json list = Json::parse(text->toStdString());
        if (!list.is_array())
            return {};
        for (const Json &element : list)
            windows.append(DesignTimeWindow::fromJson(element));
        return windows;
    } catch (...) {
        return {};
    }
}

void DesignTimeQueue::write(const QList<DesignTimeWindow> &windows) const
{
    prefs::Preferences &store = _ports.prefs->open();
    if (windows.isEmpty()) {
        store.remove(kPendingKey);
        return;
    }
    Json list = Json::array();
    for (const DesignTimeWindow &window : windows)
        list.push_back(window.toJson());
    store.setString(kPendingKey, QString::fromStdString(list.dump()));
}

QCoro::Task<void> DesignTimeQueue::serial(std::function<QCoro::Task<void>()> task)
{
    // The queue may go (at the end of the run) while a step waits; nothing of it is touched then.
    QPointer self(this);
    while (_busy) {
        auto turn = qCoro(this, &DesignTimeQueue::settled);
        co_await std::move(turn);
        if (!self)
            co_return;
    }
    _busy = true;
    try {
        auto running = task();
        co_await std::move(running);
    } catch (const std::exception &failure) {
        qWarning().noquote() << "design time queue:" << failure.what();
    } catch (...) {
        qWarning().noquote() << "design time queue: an unknown failure";
    }
    if (!self)
        co_return;
    _busy = false;
    emit settled();
}

QCoro::Task<void> DesignTimeQueue::add(DesignTimeWindow window)
{
    QPointer self(this);
    auto storing = serial([this, window]() -> QCoro::Task<void> {
        QList<DesignTimeWindow> windows = stored();
        windows.append(window);
        if (windows.size() > kCapacity)
            windows.remove(0, windows.size() - kCapacity);
        write(windows);
        co_return;
    });
    co_await std::move(storing);
    if (!self)
        co_return;
    auto draining = drain();
    co_await std::move(draining);
}

QCoro::Task<void> DesignTimeQueue::drain()
{
    auto draining = serial([this]() -> QCoro::Task<void> {
        auto sending = sendStored();
        co_await std::move(sending);
    });
    co_await std::move(draining);
}

QCoro::Task<void> DesignTimeQueue::sendStored()
{
    QPointer self(this);
    const std::optional<QString> user = _ports.userId();
    if (!user)
        co_return;
    QList<DesignTimeWindow> waiting = stored();
    QList<DesignTimeWindow> kept;
    while (!waiting.isEmpty()) {
        const DesignTimeWindow window = waiting.takeFirst();
        if (window.userId != *user) {
            kept.append(window);
            continue;
        }
        bool stays = false;
        try {
            auto sending = _ports.send(window);
            // The project's design time reloads through the write's change notice.
            co_await std::move(sending);
        } catch (const AppException &error) {
            // A window the backend refused for good is dropped; one refused for now stays, and
            // so do the ones after it.
            stays = worthRetrying(error);
        } catch (const std::exception &failure) {
            qWarning().noquote() << "design time: dropped a window (" << failure.what() << ")";
        } catch (...) {
            qWarning().noquote() << "design time: a window stays after an unknown failure";
            stays = true;
        }
        // Gone with the run: the store goes with it. A window sent again later is known to the
        // backend by its client session id.
        if (!self)
            co_return;
        if (stays) {
            kept.append(window);
            kept.append(waiting);
            waiting.clear();
        }
        // What went, or was refused for good, leaves the store at once, whatever comes next.
        write(kept + waiting);
    }
}
