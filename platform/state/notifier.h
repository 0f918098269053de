#pragma once

#include "state/nodes.h"

namespace state {

/// A state holder whose build computes the first state and whose methods change it.
template <typename T> class Notifier : public NotifierBase {
public:
    using NodeType = detail::SyncNode<T>;

    virtual T build() = 0;

    /// The current state; throws DisposedError once unmounted.
    T state() const { return typedNode()->state(); }

protected:
    /// Publishes a new state; does nothing once unmounted.
    void setState(T value)
    {
        if (mounted())
            typedNode()->set(std::move(value));
    }

private:
    std::shared_ptr<NodeType> typedNode() const
    {
        auto node = std::static_pointer_cast<NodeType>(this->node().lock());
        if (!node || !mounted())
            throw DisposedError();
        return node;
    }
};

/// A state holder whose build is a coroutine; its state is an AsyncValue.
template <typename T> class AsyncNotifier : public NotifierBase {
public:
    using NodeType = detail::AsyncNode<T>;

    virtual QCoro::Task<T> build() = 0;

    /// The current state; loading once unmounted.
    AsyncValue<T> state() const
    {
        const auto node = typedNode();
        return node ? node->state() : AsyncValue<T>::loading();
    }
    T valueOr(T fallback) const { return state().valueOr(std::move(fallback)); }

protected:
    /// Publishes a value; does nothing once unmounted.
    void setData(T value) { setState(AsyncValue<T>::data(std::move(value))); }
    void setError(std::exception_ptr failure) { setState(state().withError(std::move(failure))); }
    void setState(AsyncValue<T> value)
    {
        if (const auto node = typedNode())
            node->set(std::move(value));
    }

private:
    std::shared_ptr<NodeType> typedNode() const
    {
        if (!mounted())
            return nullptr;
        return std::static_pointer_cast<NodeType>(this->node().lock());
    }
};

} // namespace state
