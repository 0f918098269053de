#pragma once

#include "state/ref.h"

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
