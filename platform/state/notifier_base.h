#pragma once

#include "state/ref.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace state {

namespace detail {
template <typename N> class NotifierNode;
} // namespace detail

/// What every notifier shares: access to other providers through its current build, and the
/// mounted test that methods make after each co_await.
class NotifierBase {
public:
    NotifierBase() = default;
    virtual ~NotifierBase() = default;
    NotifierBase(const NotifierBase &) = delete;
    NotifierBase &operator=(const NotifierBase &) = delete;

    /// False once the container disposed this notifier's provider.
    bool mounted() const { return _mounted; }

protected:
    template <typename P> auto watch(const P &provider) { return ref().watch(provider); }
    template <typename P> auto read(const P &provider) { return ref().read(provider); }
    template <typename P> auto watchFuture(const P &provider)
    {
        return ref().watchFuture(provider);
    }
    template <typename P> auto readFuture(const P &provider) { return ref().readFuture(provider); }
    template <typename P, typename F>
    void listen(const P &provider, F callback, bool fireImmediately = false)
    {
        ref().listen(provider, std::move(callback), fireImmediately);
    }
    /// Invalidates another provider or family; does nothing once unmounted.
    template <typename P> void invalidate(const P &provider)
    {
        if (_mounted && _ref)
            _ref->invalidate(provider);
    }
    void invalidateSelf()
    {
        if (_mounted && _ref)
            _ref->invalidateSelf();
    }
    void onDispose(std::function<void()> callback) { ref().onDispose(std::move(callback)); }
    /// Declares, from `build()`, the backend resources this notifier's state comes from.
    void reads(const QStringList &resources) { ref().reads(resources); }
    /// After a write of its own: waits until the watched readers of `resource`, and this
    /// notifier whether watched or not, hold the backend's new data (see
    /// `state::readersSettled`); returns at once once unmounted.
    QCoro::Task<> readersSettled(QString resource);

    /// The reference of the current build; throws DisposedError once unmounted.
    Ref &ref() const
    {
        if (!_mounted || !_ref)
            throw DisposedError();
        return *_ref;
    }

    std::weak_ptr<detail::NodeBase> node() const { return _node; }

private:
    template <typename N> friend class detail::NotifierNode;

    std::shared_ptr<Ref> _ref;
    std::weak_ptr<detail::NodeBase> _node;
    bool _mounted = true;
};

} // namespace state
