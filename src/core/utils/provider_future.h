#pragma once

#include "state/ref.h"

#include <QTimer>

#include <qcoro/qcorotask.h>

/// Waits for an asynchronous provider's value from outside any build (a screen, a helper that
/// only holds the container); its failure is rethrown. The provider stays alive while awaited.
template <typename P>
QCoro::Task<typename P::Node::Value> readProviderFuture(
    state::Container &container, const P &provider)
{
    const auto node = container.nodeOf(provider);
    container.ensureFresh(*node);
    return state::detail::awaitValue(node, nullptr);
}

/// Invalidates a provider (or family) on the next turn of the event loop: after a write, the
/// shared client forgets its remembered reads on that turn, and a read made before it would
/// bring back the state from before the write.
template <typename P> void invalidateAfterWrite(state::Container &container, const P &provider)
{
    QTimer::singleShot(
        0, &container.context(), [&container, provider] { container.invalidate(provider); });
}
