#pragma once

#include "state/node.h"
#include "state/retry.h"

#include <QObject>

#include <any>
#include <exception>
#include <functional>
#include <unordered_map>

namespace state {

/// Holds the state of every provider used through it. The application has one; each test makes
/// its own, with overrides. Everything runs on the thread that owns it.
class Container {
public:
    Container();
    ~Container();
    Container(const Container &) = delete;
    Container &operator=(const Container &) = delete;

    /// Replaces how a provider is built (a fake value or factory); set before its first use.
    template <typename P> void overrideWith(const P &provider, typename P::Recipe recipe)
    {
        Q_ASSERT(!_nodes.contains(provider.key()));
        _overrides[provider.key()] = std::move(recipe);
    }
    template <typename P, typename V> void overrideWithValue(const P &provider, V value)
    {
        overrideWith(provider, P::recipeOf(std::move(value)));
    }

    void setRetryPolicy(RetryPolicy policy) { _retryPolicy = std::move(policy); }
    const RetryPolicy &retryPolicy() const { return _retryPolicy; }

    /// The provider's current state, built first when needed; does not keep it alive.
    template <typename P> auto read(const P &provider)
    {
        const auto node = nodeOf(provider);
        ensureFresh(*node);
        considerDisposal(*node);
        return node->state();
    }

    /// The notifier object of a notifier provider; hold the pointer while one of its methods runs.
    template <typename P> auto notifier(const P &provider)
    {
        const auto node = nodeOf(provider);
        ensureFresh(*node);
        considerDisposal(*node);
        return node->template notifierAs<typename P::NotifierType>();
    }

    /// Calls `callback(previous, next)` after each settled change of the provider's state.
    template <typename P, typename F>
    Subscription listen(const P &provider, F callback, bool fireImmediately = false)
    {
        using S = decltype(std::declval<typename P::Node &>().state());
        const auto node = nodeOf(provider);
        ensureFresh(*node);
        auto listener = std::make_shared<detail::Listener<S>>();
        listener->callback = std::move(callback);
        listener->seenVersion = node->version;
        node->primeNotified();
        node->listeners.push_back(listener);
        Subscription subscription(node, listener);
        if (fireImmediately)
            listener->callback(std::nullopt, node->state());
        return subscription;
    }

    /// Drops the provider's state (every member for a family); watched ones rebuild.
    template <typename P> void invalidate(const P &provider)
    {
        if constexpr (requires { provider.familyIdentity(); })
            invalidateAll(provider.familyIdentity());
        else if (const auto it = _nodes.find(provider.key()); it != _nodes.end())
            invalidateNode(*it->second);
    }

    /// Invalidates and reads again.
    template <typename P> auto refresh(const P &provider)
    {
        invalidate(provider);
        return read(provider);
    }

    /// Sets the value of a simple mutable provider.
    template <typename P, typename V> void set(const P &provider, V value)
    {
        static_assert(P::kMutable, "only a state provider can be set from outside");
        const auto node = nodeOf(provider);
        ensureFresh(*node);
        node->set(std::move(value));
        considerDisposal(*node);
    }

    /// After a write to the backend: every holder that declared it reads one of `resources`
    /// rebuilds when watched, and is only marked stale otherwise (it rebuilds when next used).
    void resourcesChanged(const QStringList &resources);

    /// Every asynchronous holder whose last build failed for a reason `which` takes is built
    /// again: the watched ones now, the others when next used (a server that answers again after
    /// reads found none).
    void retryFailed(const std::function<bool(const std::exception_ptr &)> &which);

    /// Runs the pending rebuilds, disposals and notifications now instead of on the next turn.
    void settle();

    /// Whether the provider currently has a state in this container.
    template <typename P> bool contains(const P &provider) const
    {
        return _nodes.contains(provider.key());
    }

    /// How many provider states the container holds now, each family member counted.
    [[nodiscard]] std::size_t liveStateCount() const { return _nodes.size(); }

    // The engine, used by providers, references and notifiers.
    template <typename P> std::shared_ptr<typename P::Node> nodeOf(const P &provider)
    {
        auto key = provider.key();
        auto it = _nodes.find(key);
        if (it == _nodes.end()) {
            typename P::Recipe recipe = provider.recipe();
            if (const auto o = _overrides.find(key); o != _overrides.end())
                recipe = std::any_cast<typename P::Recipe>(o->second);
            auto node = P::Node::create(*this, key, std::move(recipe));
            node->keepAlive = provider.lifetime() == Lifetime::KeepAlive;
            it = _nodes.emplace(std::move(key), std::move(node)).first;
        }
        return std::static_pointer_cast<typename P::Node>(it->second);
    }
    void ensureFresh(detail::NodeBase &node);
    void addDependency(
        detail::NodeBase &dependent, const std::shared_ptr<detail::NodeBase> &dependency);
    void invalidateNode(detail::NodeBase &node);
    void invalidateAll(const detail::Identity *family);
    void markDirty(detail::NodeBase &node);
    void stateChanged(detail::NodeBase &node);
    void considerDisposal(detail::NodeBase &node);
    void removeListener(detail::NodeBase &node, const detail::ListenerBase &listener);
    void wakeWaiters(detail::NodeBase &node);
    std::vector<std::shared_ptr<detail::NodeBase>> readersOf(const QStringList &resources) const;
    QObject &context() { return _context; }

private:
    void schedule();
    void rebuild(detail::NodeBase &node);
    void markDependentsStale(detail::NodeBase &node);
    void refreshStale();
    void disposeUnused();
    void dispose(detail::NodeBase &node);

    QObject _context;
    std::unordered_map<detail::NodeKey, std::shared_ptr<detail::NodeBase>, detail::NodeKeyHash>
        _nodes;
    std::unordered_map<detail::NodeKey, std::any, detail::NodeKeyHash> _overrides;
    std::vector<std::weak_ptr<detail::NodeBase>> _stale;
    std::vector<std::weak_ptr<detail::NodeBase>> _changed;
    std::vector<std::weak_ptr<detail::NodeBase>> _disposalCandidates;
    std::vector<std::coroutine_handle<>> _readyWaiters;
    RetryPolicy _retryPolicy;
    bool _scheduled = false;
    bool _settling = false;
    bool _destroying = false;
};

/// Widgets receive the application's container under this name.
using Scope = Container;

} // namespace state
