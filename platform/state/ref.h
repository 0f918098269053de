#pragma once

#include "state/container.h"

#include <qcoro/qcorotask.h>

namespace state {

namespace detail {

// Resumes an awaiting coroutine once the node's state is no longer loading (or it is disposed).
// Holds a plain pointer: GCC 12 destroys non-trivial temporaries of a co_await operand twice.
struct SettledAwaiter {
    NodeBase *node;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { node->waiters.push_back(handle); }
    void await_resume() const noexcept { }
};

template <typename Node>
QCoro::Task<typename Node::Value> awaitValue(
    std::shared_ptr<Node> node, std::shared_ptr<bool> dependencyFailed)
{
    // Listening keeps the provider alive while it is awaited, even when nothing else uses it.
    auto keeper = std::make_shared<Listener<AsyncValue<typename Node::Value>>>();
    keeper->callback = [](const auto &, const auto &) {};
    keeper->seenVersion = node->version;
    node->listeners.push_back(keeper);
    const Subscription keepAlive(node, keeper);
    while (true) {
        if (node->disposed)
            throw DisposedError();
        const auto value = node->state();
        if (!value.isLoading()) {
            if (value.hasError()) {
                if (dependencyFailed)
                    *dependencyFailed = true;
                std::rethrow_exception(value.error());
            }
            co_return value.value();
        }
        co_await SettledAwaiter { node.get() };
    }
}

} // namespace detail

/// What a provider's build receives: watch, read and listen to other providers, invalidate them,
/// and register clean-up. A reference stops working once its build is replaced or disposed.
class Ref {
public:
    Ref(std::weak_ptr<detail::NodeBase> node, Container &container)
        : _node(std::move(node))
        , _container(&container)
    { }

    /// The provider's state; this one rebuilds when it changes.
    template <typename P> auto watch(const P &provider)
    {
        const auto self = active();
        const auto node = _container->nodeOf(provider);
        _container->ensureFresh(*node);
        _container->addDependency(*self, node);
        return node->state();
    }

    /// The provider's state, without rebuilding on its changes.
    template <typename P> auto read(const P &provider)
    {
        active();
        return _container->read(provider);
    }

    /// Waits for an asynchronous provider's value and watches it; its failure is rethrown.
    template <typename P> QCoro::Task<typename P::Node::Value> watchFuture(const P &provider)
    {
        const auto self = active();
        const auto node = _container->nodeOf(provider);
        _container->ensureFresh(*node);
        _container->addDependency(*self, node);
        return detail::awaitValue(node, _dependencyFailed);
    }

    /// Waits for an asynchronous provider's value without watching it.
    template <typename P> QCoro::Task<typename P::Node::Value> readFuture(const P &provider)
    {
        active();
        const auto node = _container->nodeOf(provider);
        _container->ensureFresh(*node);
        _container->considerDisposal(*node);
        return detail::awaitValue(node, _dependencyFailed);
    }

    template <typename P> auto notifier(const P &provider)
    {
        active();
        return _container->notifier(provider);
    }

    /// Calls `callback(previous, next)` on settled changes until this build ends.
    template <typename P, typename F>
    void listen(const P &provider, F callback, bool fireImmediately = false)
    {
        const auto self = active();
        auto subscription = _container->listen(provider, std::move(callback), fireImmediately);
        self->buildSubscriptions.push_back(std::move(subscription));
    }

    /// Invalidates a provider, or every member of a family; does nothing once this build ended.
    template <typename P> void invalidate(const P &provider)
    {
        if (mounted())
            _container->invalidate(provider);
    }

    template <typename P> auto refresh(const P &provider)
    {
        active();
        return _container->refresh(provider);
    }

    /// Declares backend resources this build reads: a change to one of them rebuilds it.
    void reads(const QStringList &resources)
    {
        const auto self = active();
        for (const QString &resource : resources) {
            if (!self->resources.contains(resource))
                self->resources.append(resource);
        }
    }

    void invalidateSelf()
    {
        if (const auto self = _node.lock(); self && !self->disposed && _active)
            _container->invalidateNode(*self);
    }

    /// Runs when this build is replaced or the provider is disposed.
    void onDispose(std::function<void()> callback)
    {
        active()->disposeCallbacks.push_back(std::move(callback));
    }

    /// Whether this build is still the provider's current one.
    bool mounted() const
    {
        const auto self = _node.lock();
        return _active && self && !self->disposed;
    }

    void deactivate() { _active = false; }
    bool dependencyFailed() const { return *_dependencyFailed; }
    Container &container() const { return *_container; }

private:
    std::shared_ptr<detail::NodeBase> active() const
    {
        auto self = _node.lock();
        if (!_active || !self || self->disposed)
            throw DisposedError();
        return self;
    }

    std::weak_ptr<detail::NodeBase> _node;
    Container *_container;
    bool _active = true;
    std::shared_ptr<bool> _dependencyFailed = std::make_shared<bool>(false);
};

} // namespace state
