#pragma once

#include "state/async_value.h"
#include "state/subscription.h"

#include <QHash>
#include <QStringList>
#include <QtGlobal>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace state {

class Container;
class Ref;

/// Whether a provider's state is dropped once nothing watches or listens to it.
enum class Lifetime { AutoDispose, KeepAlive };

namespace detail {

template <typename A> std::size_t hashOf(const A &value)
{
    if constexpr (requires { qHash(value); })
        return static_cast<std::size_t>(qHash(value));
    else
        return std::hash<A> {}(value);
}

template <typename... E> std::size_t hashOf(const std::tuple<E...> &values)
{
    std::size_t seed = 0;
    std::apply(
        [&seed](const auto &...each) {
            ((seed ^= hashOf(each) + 0x9e3779b9 + (seed << 6) + (seed >> 2)), ...);
        },
        values);
    return seed;
}

// The argument of a family member, compared and hashed without knowing its type.
struct ArgBase {
    virtual ~ArgBase() = default;
    virtual std::size_t hash() const = 0;
    virtual bool equals(const ArgBase &other) const = 0;
};

template <typename A> struct Arg final : ArgBase {
    explicit Arg(A v)
        : value(std::move(v))
    { }
    std::size_t hash() const override { return hashOf(value); }
    bool equals(const ArgBase &other) const override
    {
        const auto *same = dynamic_cast<const Arg *>(&other);
        return same && same->value == value;
    }
    A value;
};

// What a provider or a family is; its address is the identity.
struct Identity {
    Lifetime lifetime = Lifetime::AutoDispose;
};

struct NodeKey {
    const Identity *identity = nullptr;
    std::shared_ptr<const ArgBase> arg;

    bool operator==(const NodeKey &other) const
    {
        if (identity != other.identity || bool(arg) != bool(other.arg))
            return false;
        return !arg || arg->equals(*other.arg);
    }
};

struct NodeKeyHash {
    std::size_t operator()(const NodeKey &key) const
    {
        return std::hash<const void *> {}(key.identity) ^ (key.arg ? key.arg->hash() : 0);
    }
};

struct ListenerBase {
    virtual ~ListenerBase() = default;
    bool active = true;
    quint64 seenVersion = 0;
};

template <typename S> struct Listener final : ListenerBase {
    std::function<void(const std::optional<S> &previous, const S &next)> callback;
};

enum class Status { Clean, Check, Dirty };

// One provider's state inside a container, with its place in the dependency graph.
class NodeBase : public std::enable_shared_from_this<NodeBase> {
public:
    NodeBase(Container &owner, NodeKey nodeKey);
    virtual ~NodeBase();
    NodeBase(const NodeBase &) = delete;
    NodeBase &operator=(const NodeBase &) = delete;

    // Computes the state, or starts computing it for asynchronous providers.
    virtual void build() = 0;
    // Tells listeners about a settled change.
    virtual void notify() = 0;
    // Forgets the last state told to listeners (nobody listened when it changed).
    virtual void forgetNotified() = 0;
    // Marks the current state as already told to new listeners.
    virtual void primeNotified() = 0;
    // Ends what the typed node holds (notifier, results in flight).
    virtual void release() { }
    // Whether a value is on its way (only asynchronous providers ever wait for one).
    virtual bool loading() const { return false; }
    // Why the last build failed, while no other try is on its way; null otherwise.
    virtual std::exception_ptr failure() const { return {}; }

    bool unused() const { return listeners.empty() && dependents.empty(); }
    bool observed() const { return !unused(); }

    struct Dependency {
        std::shared_ptr<NodeBase> node;
        quint64 seenVersion = 0;
    };

    Container *container;
    NodeKey key;
    bool keepAlive = false;
    bool disposed = false;
    bool building = false;
    Status status = Status::Dirty;
    quint64 version = 0;
    quint64 generation = 0;
    int depth = 0;
    std::vector<Dependency> dependencies;
    std::vector<NodeBase *> dependents;
    std::vector<std::shared_ptr<ListenerBase>> listeners;
    std::vector<std::function<void()>> disposeCallbacks;
    std::vector<Subscription> buildSubscriptions;
    // The backend resources the current build declared it reads.
    QStringList resources;
    std::vector<std::coroutine_handle<>> waiters;
    std::shared_ptr<Ref> ref;
};

// A node whose state is a value of type S.
template <typename S> class StateNode : public NodeBase {
public:
    using NodeBase::NodeBase;

    const std::optional<S> &current() const { return _state; }

    void notify() override
    {
        if (!_state || _notifiedVersion == version)
            return;
        _notifiedVersion = version;
        if constexpr (EqualityComparable<S>) {
            if (_notified && *_notified == *_state)
                return;
        }
        const std::optional<S> previous = std::exchange(_notified, _state);
        const S next = *_state;
        const auto self = shared_from_this();
        const auto receivers = listeners;
        for (const auto &each : receivers) {
            if (!each->active || each->seenVersion == version)
                continue;
            each->seenVersion = version;
            static_cast<Listener<S> &>(*each).callback(previous, next);
        }
    }

    void forgetNotified() override { _notified.reset(); }
    void primeNotified() override
    {
        if (!_notified) {
            _notified = _state;
            _notifiedVersion = version;
        }
    }

protected:
    // Stores a new state; returns whether it differs from the old one.
    bool store(S next)
    {
        if constexpr (EqualityComparable<S>) {
            if (_state && *_state == next)
                return false;
        }
        _state = std::move(next);
        ++version;
        return true;
    }

private:
    std::optional<S> _state;
    std::optional<S> _notified;
    quint64 _notifiedVersion = 0;
};

} // namespace detail
} // namespace state
