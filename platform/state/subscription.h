#pragma once

#include <memory>

namespace state {

namespace detail {
class NodeBase;
struct ListenerBase;
} // namespace detail

/// A listener's registration; the listener is removed when the handle ends or is cancelled.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(
        std::weak_ptr<detail::NodeBase> node, std::shared_ptr<detail::ListenerBase> listener);
    Subscription(Subscription &&other) noexcept;
    Subscription &operator=(Subscription &&other) noexcept;
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription();

    void cancel();
    bool active() const;

private:
    std::weak_ptr<detail::NodeBase> _node;
    std::shared_ptr<detail::ListenerBase> _listener;
};

} // namespace state
