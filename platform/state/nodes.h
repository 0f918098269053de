/*
 * Turns a provider's recipe into a node's state: at once, from a coroutine, or through a notifier
 * object. The container calls build on a stale node; build renews the Ref, passes it to attach,
 * runs the recipe and reports a stored change back through stateChanged. An asynchronous run can
 * outlast build, so it carries the generation it began with and is ignored once the node has moved
 * on.
 */
#pragma once

#include "state/notifier_base.h"

#include <QTimer>

namespace state::detail {

// Each build gets its own Ref, after the one of the build before is deactivated. weak_from_this
// needs a node owned by a shared pointer, which the create functions provide.
inline std::shared_ptr<Ref> renewRef(NodeBase &node)
{
    if (node.ref)
        node.ref->deactivate();
    node.ref = std::make_shared<Ref>(node.weak_from_this(), *node.container);
    return node.ref;
}

// A provider whose state is computed at once; a failure is rethrown to whoever reads it.
template <typename T> class SyncNode : public StateNode<T> {
public:
    using Value = T;
    using Recipe = std::function<T(Ref &)>;
    using StateNode<T>::StateNode;

    static std::shared_ptr<SyncNode> create(Container &container, NodeKey key, Recipe recipe)
    {
        auto node = std::make_shared<SyncNode>(container, std::move(key));
        node->_recipe = std::move(recipe);
        return node;
    }

    T state() const
    {
        // A failure wins over an older value still stored. Without one, build must have run before
        // current is dereferenced; the container calls ensureFresh first for that.
        if (_failure)
            std::rethrow_exception(_failure);
        return *this->current();
    }

    void set(T value)
    {
        _failure = nullptr;
        if (this->store(std::move(value)))
            this->container->stateChanged(*this);
    }

    void build() override
    {
        const auto ref = renewRef(*this);
        attach(ref);
        try {
            T value = _recipe(*ref);
            _failure = nullptr;
            if (this->store(std::move(value)))
                this->container->stateChanged(*this);
        } catch (...) {
            _failure = std::current_exception();
            // A failure stores no state, so the version is raised by hand; otherwise ensureFresh
            // would find it unchanged and leave the readers as they are.
            ++this->version;
            this->container->stateChanged(*this);
        }
    }

    void release() override
    {
        if (this->ref)
            this->ref->deactivate();
    }

protected:
    virtual void attach(const std::shared_ptr<Ref> &) { }
    // What a run keeps alive until it ends; a synchronous run ends before build returns.
    virtual std::shared_ptr<void> keeper() const { return nullptr; }

    Recipe _recipe;

private:
    std::exception_ptr _failure;
};

// A provider whose state arrives from a coroutine; stale results are dropped by generation.
template <typename T> class AsyncNode : public StateNode<AsyncValue<T>> {
public:
    using Value = T;
    using Recipe = std::function<QCoro::Task<T>(Ref &)>;
    using StateNode<AsyncValue<T>>::StateNode;

    static std::shared_ptr<AsyncNode> create(Container &container, NodeKey key, Recipe recipe)
    {
        auto node = std::make_shared<AsyncNode>(container, std::move(key));
        node->_recipe = std::move(recipe);
        return node;
    }

    AsyncValue<T> state() const
    {
        const auto &current = this->current();
        return current ? *current : AsyncValue<T>::loading();
    }

    bool loading() const override { return state().isLoading(); }
    std::exception_ptr failure() const override
    {
        const AsyncValue<T> current = state();
        return current.isLoading() ? std::exception_ptr() : current.error();
    }

    void set(AsyncValue<T> value)
    {
        // Read before value is moved from. Waiters are woken even when store finds no difference,
        // since they wait for an answer and not for a change.
        const bool settled = !value.isLoading();
        if (this->store(std::move(value)))
            this->container->stateChanged(*this);
        if (settled)
            this->container->wakeWaiters(*this);
    }

    void build() override
    {
        // Only the retry timer sets _retrying. After two failures a timed retry goes on counting
        // from 2, while a build for another reason starts again at 0.
        if (!_retrying)
            _retryCount = 0;
        _retrying = false;
        const auto ref = renewRef(*this);
        attach(ref);
        // Taken before the recipe runs: if this is 4 and an invalidation makes it 5, drive drops
        // the result that belongs to 4.
        const quint64 generation = this->generation;
        set(state().asLoading());
        std::optional<QCoro::Task<T>> task;
        try {
            task.emplace(_recipe(*ref));
        } catch (...) {
            fail(std::current_exception(), ref->dependencyFailed());
            return;
        }
        drive(std::static_pointer_cast<AsyncNode>(this->shared_from_this()), generation, ref,
            keeper(), std::move(*task));
    }

    void release() override
    {
        if (this->ref)
            this->ref->deactivate();
        ++this->generation;
    }

protected:
    virtual void attach(const std::shared_ptr<Ref> &) { }
    virtual std::shared_ptr<void> keeper() const { return nullptr; }

    Recipe _recipe;

private:
    // Static and given a weak pointer, so an unfinished run does not keep the node alive; the node
    // is locked only once the answer is in.
    static QCoro::Task<> drive(std::weak_ptr<AsyncNode> weak, quint64 generation,
        std::shared_ptr<Ref> ref, std::shared_ptr<void> keeper, QCoro::Task<T> task)
    {
        // The notifier (when there is one) lives until its build has answered.
        const auto notifierKept = std::move(keeper);
        std::optional<T> value;
        std::exception_ptr failure;
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            failure = std::current_exception();
        }
        const auto node = weak.lock();
        if (!node || node->disposed || node->generation != generation)
            co_return;
        if (failure) {
            node->fail(failure, ref->dependencyFailed());
        } else {
            node->_retryCount = 0;
            node->set(AsyncValue<T>::data(std::move(*value)));
        }
    }

    void fail(std::exception_ptr failure, bool fromDependency)
    {
        std::optional<std::chrono::milliseconds> delay;
        if (const auto &policy = this->container->retryPolicy()) {
            // The wrapper is for the policy alone; the state gets the original failure. The first
            // failure passes count 0, the next one 1.
            delay = policy(_retryCount,
                fromDependency ? std::make_exception_ptr(DependencyFailure(failure)) : failure);
        }
        if (!delay) {
            set(state().withError(failure));
            return;
        }
        // An error that is loading again is not settled, so set wakes nobody and the waiters go on
        // waiting through the retry.
        ++_retryCount;
        set(state().withError(failure).asLoading());
        QTimer::singleShot(*delay, &this->container->context(),
            [weak = this->weak_from_this(), generation = this->generation] {
                const auto node = std::static_pointer_cast<AsyncNode>(weak.lock());
                if (!node || node->disposed || node->generation != generation)
                    return;
                node->_retrying = true;
                node->container->markDirty(*node);
            });
    }

    int _retryCount = 0;
    bool _retrying = false;
};

// A provider whose state belongs to a notifier object that the node creates and owns.
template <typename N> class NotifierNode : public N::NodeType {
public:
    using Recipe = std::function<std::shared_ptr<N>()>;
    using N::NodeType::NodeType;

    static std::shared_ptr<NotifierNode> create(Container &container, NodeKey key, Recipe recipe)
    {
        auto node = std::make_shared<NotifierNode>(container, std::move(key));
        // The notifier is made once and survives rebuilds, which only call its build method again.
        // The node holds both it and the recipe with the raw pointer.
        node->_notifier = recipe();
        node->_notifier->_node = node;
        node->_recipe = [raw = node->_notifier.get()](Ref &) { return raw->build(); };
        return node;
    }

    template <typename M> std::shared_ptr<M> notifierAs() const
    {
        return std::static_pointer_cast<M>(_notifier);
    }

    void release() override
    {
        N::NodeType::release();
        _notifier->_mounted = false;
    }

protected:
    // Runs before the recipe, so the notifier already has the new Ref when its build method is
    // called.
    void attach(const std::shared_ptr<Ref> &ref) override { _notifier->_ref = ref; }
    std::shared_ptr<void> keeper() const override { return _notifier; }

private:
    std::shared_ptr<N> _notifier;
};

} // namespace state::detail
